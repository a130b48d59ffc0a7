#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/World.h"

namespace engine {

struct Application {
  std::string title;
  /// Names the folder of the user's data and of the installed resources.
  std::string id;
  /// The path of the window's icon among the resources.
  std::string icon;
};

/// A real window, loudspeaker, clock and disk. This header keeps SDL to itself.
class SdlPlatform {
 public:
  /// Throws, with a message for the user, if there is no display or no resources folder.
  explicit SdlPlatform(const Application& application);
  ~SdlPlatform();

  Platform Services();
  /// Runs frames, sleeping between them, until the window is closed or `done` says so.
  void Run(World& world, const std::function<bool()>& done = {});
  /// Draws the world, unless it looks as it did last time. Says whether it drew.
  bool Present(World& world);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// The body of a main(): runs `program` on a new platform and returns its exit code. A failure to
/// start is one line in the log and a non-zero code.
int RunApplication(const Application& application, const std::function<int(SdlPlatform&)>& program);

}  // namespace engine
