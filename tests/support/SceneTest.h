#pragma once

#include <gmock/gmock.h>

#include "engine/headless/HeadlessPlatform.h"
#include "support/Player.h"

namespace checkout {

/// Waits end on a whole frame, so a chain of them runs a little late.
inline constexpr double kFewFrames = 0.06;
/// The first day with change that brings no hint.
inline constexpr int kDayWithChange = 11;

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
  /// The same, then lets the first customer walk in and forgets that too.
  void Open(int day);

  /// Game seconds until a condition holds. The test fails if it never does.
  double SecondsUntil(const std::function<bool()>& condition);
  /// A saved number, as a crash would leave it.
  int Stored(const std::string& key) const {
    return std::get<int>(platform.preferences.stored.at(key));
  }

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
