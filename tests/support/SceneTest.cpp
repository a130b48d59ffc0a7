/*
 * Starts the scene on a chosen day and picks out what the headless platform recorded. The platform
 * outlives each world, so preferences saved in one launch are there for the next.
 */
#include "support/SceneTest.h"

namespace checkout {

void SceneTest::Launch() {
  Build(platform.Services(seed));
  Frame();
}

void SceneTest::StartDay(int day) {
  platform.preferences.SetInt("NivelDia", day);
  Launch();
  ASSERT_TRUE(TapMenu("Jugar"));
  // Clears between the two taps, so that whatever the second one sets off is kept for the test.
  Forget();
  ASSERT_TRUE(TapMenu("Jugar"));
  Frame();
  if (AdShown()) MakeMove();
  ASSERT_THAT(ScreensShown(), testing::IsEmpty());
}

void SceneTest::Open(int day) {
  StartDay(day);
  Wait(2);
  Forget();
}

double SceneTest::SecondsUntil(const std::function<bool()>& condition) {
  const double start = Now();
  // A failure here does not stop the test, and the time waited is returned all the same.
  EXPECT_TRUE(WaitUntil(condition));
  return Now() - start;
}

void SceneTest::Forget() {
  platform.log.clear();
  platform.audio.played.clear();
}

std::vector<std::string> SceneTest::Heard() const {
  std::vector<std::string> names;
  for (const auto& [voice, playing] : platform.audio.played) names.push_back(playing.clip->name);
  return names;
}

int SceneTest::TimesHeard(const std::string& clip) const {
  return static_cast<int>(std::ranges::count(Heard(), clip));
}

std::vector<std::string> SceneTest::Logged(Log::Level level) const {
  std::vector<std::string> lines;
  for (const auto& line : platform.log) {
    if (line.level == level) lines.push_back(line.text);
  }
  return lines;
}

}  // namespace checkout
