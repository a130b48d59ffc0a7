#pragma once

#include <gmock/gmock.h>

#include "engine/headless/HeadlessPlatform.h"
#include "support/Player.h"

namespace checkout {

/// A test on the real scene with no window, and the careful player to play it.
class SceneTest : public testing::Test, public Player {
 public:
  HeadlessPlatform platform{RESOURCES_DIR};
  std::uint32_t seed = 1;

  ~SceneTest() override { Quit(); }

  /// Starts the game, or starts it again with what was saved, and runs its first frame.
  void Launch();
  /// Launches with a saved day, taps through the menus, closes any advertisement, and forgets what
  /// was logged and heard before the day began.
  void StartDay(int day);

  /// Forgets what has been logged and heard so far.
  void Forget();
  /// The names of the clips that were started, in order.
  std::vector<std::string> Heard() const;
  int TimesHeard(const std::string& clip) const;
  std::vector<std::string> Logged(Log::Level level = Log::Level::kInfo) const;
  std::vector<std::string> Warnings() const { return Logged(Log::Level::kWarning); }
  std::vector<std::string> Errors() const { return Logged(Log::Level::kError); }
};

}  // namespace checkout
