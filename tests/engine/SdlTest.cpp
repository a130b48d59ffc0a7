/*
 * Feeds hand-built SDL events, environment variables and audio clips to the SDL layer and checks
 * what comes out. Events pass through the input translator into a world step, and a touchable
 * target records what it hears. Device and audio tests set environment variables before they build
 * the object, because it finds its folder, language, link opener or driver through them. Results
 * are read from the disk, the log and SDL_mixer itself.
 */
#include "Fixtures.h"
#include "engine/Files.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlInput.h"

namespace engine {
namespace {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  // The name is kept as a bare pointer and used again by the destructor, so it must outlive the
  // object. The earlier value is copied first because setenv may invalidate what getenv returned.
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  // A variable that did not exist is removed, not left empty. Nested scopes on one name unwind
  // correctly because locals die in reverse order.
  ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

/// Points are in the window's units, with y down.
class SdlEvents : public WorldTest {
 protected:
  static constexpr Vec2 kOnTarget{150, 570};

  // An event that translates to nothing causes no frame; otherwise it gets a frame of its own.
  void Send(const SDL_Event& event) {
    if (const auto pointer = input.Translate(event, window, platform.screen.Size())) {
      world.Step(kFrame, {&*pointer, 1});
    }
  }

  void Mouse(Uint32 type, Vec2 point, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    const auto fill = [&](auto& part) {
      part.type = type;
      part.which = mouse;
      part.x = static_cast<int>(point.x);
      part.y = static_cast<int>(point.y);
    };
    if (type == SDL_MOUSEMOTION) {
      fill(event.motion);
    } else {
      fill(event.button);
      event.button.button = button;
    }
    Send(event);
  }

  void Finger(Uint32 type, Vec2 point, SDL_FingerID finger = 0, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    // SDL reports touches as fractions of the window, so 150 in a width of 1280 is sent as about
    // 0.117.
    event.tfinger.x = point.x / window.x;
    event.tfinger.y = point.y / window.y;
    Send(event);
  }

  void Window(Uint8 what) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    Send(event);
  }

  Events Heard() { return std::exchange(target.events, {}); }

  SdlInput input;
  Vec2 window{1280, 720};
  Touchable& target = AddTarget(stage, {100, 100}, {100, 100}).Add<Touchable>();
};

TEST_F(SdlEvents, ATapOrAClickCountsOnceWheneverItsEchoComes) {
  // SDL can invent mouse events for a touch and marks them with SDL_TOUCH_MOUSEID. They come here
  // both before the finger lands and while it is down, and must add no press.
  const auto echo = [&] {
    Mouse(SDL_MOUSEBUTTONDOWN, kOnTarget, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, kOnTarget, SDL_TOUCH_MOUSEID);
  };
  echo();
  Finger(SDL_FINGERDOWN, kOnTarget);
  echo();
  Finger(SDL_FINGERUP, kOnTarget);
  EXPECT_THAT(Heard(), ElementsAre("press", "release", "click"));

  Mouse(SDL_MOUSEBUTTONDOWN, kOnTarget);
  Mouse(SDL_MOUSEBUTTONUP, kOnTarget);
  Finger(SDL_FINGERDOWN, kOnTarget, 0, SDL_MOUSE_TOUCHID);
  Finger(SDL_FINGERUP, kOnTarget, 0, SDL_MOUSE_TOUCHID);
  Mouse(SDL_MOUSEBUTTONDOWN, kOnTarget, 0, SDL_BUTTON_RIGHT);
  EXPECT_THAT(Heard(), ElementsAre("press", "release", "click"));
}

TEST_F(SdlEvents, ASecondFingerOrTheMouseDisturbsNoDrag) {
  Finger(SDL_FINGERDOWN, kOnTarget);
  Finger(SDL_FINGERMOTION, {300, 570});
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
    Finger(type, kOnTarget, 1);
  }
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP}) {
    Mouse(type, kOnTarget);
  }
  // Finger 2 lands while finger 0 still holds the pointer, so its release must not count either,
  // though finger 0 has let go by then.
  Finger(SDL_FINGERDOWN, kOnTarget, 2);
  Finger(SDL_FINGERUP, {400, 500});
  Finger(SDL_FINGERUP, kOnTarget, 2);
  EXPECT_THAT(Heard(), ElementsAre("press", "begin", "drag", "drag", "release", "end"));
  // From (150, 570) to (400, 500) is 250 across and 70 up. The pointer's y runs from the bottom:
  // 720 - 500 = 220.
  EXPECT_THAT(target.travelled, IsAt(250, 70));
  EXPECT_THAT(world.GetPointer().Position(), IsAt(400, 220));
}

TEST_F(SdlEvents, LostFocusEndsTheDragAndFreesThePointer) {
  Mouse(SDL_MOUSEBUTTONDOWN, kOnTarget);
  Mouse(SDL_MOUSEMOTION, {300, 570});
  Window(SDL_WINDOWEVENT_LEAVE);
  EXPECT_THAT(Heard(), ElementsAre("press", "begin", "drag"));
  // Leaving the window keeps the drag alive; losing focus ends it. The focus event has no
  // coordinates, so the drag ends at the last known point.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_THAT(Heard(), ElementsAre("release", "end"));
  EXPECT_THAT(target.endedAt, IsAt(300, 150));

  Finger(SDL_FINGERDOWN, kOnTarget);
  EXPECT_THAT(Heard(), ElementsAre("press"));
}

TEST_F(SdlEvents, TapsLandInAWindowOfAnySizeAndShape) {
  struct Case {
    Vec2 window;
    Vec2 point;
  };
  // The picture keeps its shape and is centred. A 2000 by 720 window has side bars of 360, so x is
  // 510 - 360 = 150. A 640 by 1000 window has scale 0.5 and bars of 320 above and below: 605 - 320
  // = 285, and (360 - 285) / 0.5 = 150.
  for (const Case& c : {Case{{640, 360}, {75, 285}}, Case{{2560, 1440}, {300, 1140}},
                        Case{{2000, 720}, {510, 570}}, Case{{640, 1000}, {75, 605}}}) {
    SCOPED_TRACE(testing::PrintToString(c.window));
    window = c.window;
    Mouse(SDL_MOUSEBUTTONDOWN, c.point);
    Mouse(SDL_MOUSEBUTTONUP, c.point);
    EXPECT_THAT(world.GetPointer().Position(), IsAt(150, 150));
    Finger(SDL_FINGERDOWN, c.point);
    Finger(SDL_FINGERUP, c.point);
    EXPECT_THAT(world.GetPointer().Position(), IsAt(150, 150));
    EXPECT_EQ(std::ranges::count(Heard(), "click"), 2);
  }
}

class Installation : public WorldTest {
 protected:
  // Must be declared before the variable that is set to its path.
  TemporaryFolder data;
  ScopedVariable dataHome{"XDG_DATA_HOME", data.Path()};
};

TEST_F(Installation, KeepsItsDataWhereTheUserSaysOrElseAtHome) {
  EXPECT_EQ(SdlDevice("game").DataFolder(), data.Path() / "game");
  const ScopedVariable unset("XDG_DATA_HOME", "");
  const ScopedVariable home("HOME", "/home/ana");
  EXPECT_EQ(SdlDevice("game").DataFolder(), "/home/ana/.local/share/game");
}

TEST_F(Installation, SpeaksTheLanguageOfTheFirstLocaleVariableThatIsSet) {
  struct Case {
    std::string language, all, messages, lang, expected;
  };
  // The first variable that is not empty decides, in the order of the fields. "pt_BR:en" is cut to
  // "pt". "C.UTF-8" decides too, for no language, so LANG is not consulted after it.
  for (const Case& c : std::vector<Case>{{"pt_BR:en", "fr_FR", "it_IT", "de_DE.UTF-8", "pt"},
                                         {"es:en", "", "", "de_DE.UTF-8", "es"},
                                         {"", "fr_FR@euro", "it_IT", "de_DE.UTF-8", "fr"},
                                         {"", "", "it.UTF-8", "de_DE.UTF-8", "it"},
                                         {"", "", "", "de_DE.UTF-8", "de"},
                                         {"", "C.UTF-8", "", "de_DE.UTF-8", ""},
                                         {"", "", "", "", ""}}) {
    const ScopedVariable variables[]{
        {"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
    EXPECT_EQ(SdlDevice("game").Language(), c.expected);
  }
}

TEST_F(Installation, HasAnIdentifierThatLastsExactlyAsLongAsItsData) {
  // Each call uses a new device, so an equal value must have come from the data folder.
  const std::string first = SdlDevice("game").Identifier();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(SdlDevice("game").Identifier(), first);
  remove_all(data.Path() / "game");
  EXPECT_NE(SdlDevice("game").Identifier(), first);
}

TEST_F(Installation, InAnUnwritableFolderKeepsOneIdentifierForTheRun) {
  // An ordinary file takes the place of the data folder, so nothing can be saved in it.
  ASSERT_FALSE(ReplaceFile(data.Path() / "game", ""));
  SdlDevice device("game");
  const std::string first = device.Identifier();
  EXPECT_NE(first, "");
  EXPECT_EQ(device.Identifier(), first);
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, "Cannot save")));
}

TEST_F(Installation, HandsALinkToTheOpenerUntouchedAndLogsEachFailureWithoutItsQuery) {
  const std::string link = "mailto:a@example.org?body=secret; echo $HOME";
  const std::filesystem::path opener = data.Path() / "xdg-open";
  // With nothing else in PATH, the opener is the script written below or none, and the script has
  // to make do with shell built-ins.
  const ScopedVariable path("PATH", data.Path().c_str());
  const auto open = [&](const std::string& script) {
    if (!script.empty()) {
      ASSERT_FALSE(ReplaceFile(opener, "#!/bin/sh\n" + script));
      permissions(opener, std::filesystem::perms::owner_all);
    }
    SdlDevice device("game");
    device.OpenLink(link);
    while (device.CheckLinks()) SDL_Delay(1);
  };

  // First there is no opener, then one that exits with status 3, then one that saves its argument
  // beside itself. Hence two warnings, whose address stops before the question mark.
  open("");
  open("exit 3");
  open(R"(printf %s "$1" > "$0.got")");
  EXPECT_EQ(ReadFile(data.Path() / "xdg-open.got"), link);
  const auto failure = Logged(Log::Level::kWarning, "Cannot open mailto:a@example.org with");
  EXPECT_THAT(platform.log, ElementsAre(failure, failure));
}

class Loudspeaker : public WorldTest {
 protected:
  // SDL chooses its audio driver when audio starts, so it is shut down here to let the next test's
  // choice count.
  ~Loudspeaker() override { SDL_Quit(); }

  const AudioClip& effect = *platform.resources.LoadClips("audio/effects").at(0);
  const AudioClip& tune = *platform.resources.LoadClips("audio/music").at(0);
};

TEST_F(Loudspeaker, ThatIsMissingCostsOneWarningAndClipsKeepTheirLengths) {
  const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
  SdlAudio audio;
  for (const AudioClip* clip : {&effect, &tune}) {
    const AudioDevice::Voice voice = audio.Play(*clip, 1, true);
    audio.SetVolume(voice, 0);
    audio.Stop(voice);
    EXPECT_GT(clip->seconds, 0);
  }
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, "No audio device")));
}

TEST_F(Loudspeaker, PlaysEachVoiceAtItsOwnVolume) {
  constexpr int kOnlyAsk = -1;
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio;
  const auto volumes = [] {
    // Passing -1 asks for a volume without changing it. Full volume is 128, so 0.5 reads as 64 and
    // 0.25 as 32.
    return std::array{Mix_VolumeMusic(kOnlyAsk), Mix_Volume(0, kOnlyAsk), Mix_Volume(1, kOnlyAsk)};
  };
  const AudioDevice::Voice music = audio.Play(tune, 0.5f, true);
  const AudioDevice::Voice hum = audio.Play(effect, 1, true);
  audio.PlayOnce(effect, 0.25f);
  EXPECT_THAT(volumes(), ElementsAre(64, 128, 32));

  audio.SetVolume(music, 0);
  EXPECT_THAT(volumes(), ElementsAre(0, 128, 32));
  audio.SetVolume(hum, 0);
  audio.SetVolume(music, 1);
  EXPECT_THAT(volumes(), ElementsAre(128, 0, 32));

  // A tune that starts while sound is off.
  audio.Stop(music);
  audio.Play(tune, 0, true);
  EXPECT_THAT(volumes(), ElementsAre(0, 0, 32));
}

TEST_F(Loudspeaker, MixesAnyNumberOfClipsAndForgetsAStoppedVoice) {
  constexpr int kAllChannels = -1;
  // More than the eight channels SDL_mixer begins with, so their number has to grow.
  constexpr int kMany = 20;
  const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  SdlAudio audio;
  // Looping, so that none ends by itself while the test counts.
  const AudioDevice::Voice music = audio.Play(tune, 1, true);
  const AudioDevice::Voice first = audio.Play(effect, 1, true);
  for (int i = 1; i < kMany; ++i) audio.Play(effect, 1, true);
  // Music plays outside the channels and is not counted: the first voice and 19 from the loop make
  // 20.
  EXPECT_EQ(Mix_Playing(kAllChannels), kMany);

  audio.Stop(first);
  EXPECT_EQ(Mix_Playing(kAllChannels), kMany - 1);
  audio.Play(effect, 1, true);
  audio.Stop(first);
  EXPECT_EQ(Mix_Playing(kAllChannels), kMany) << "its channel now belongs to another voice";

  EXPECT_TRUE(Mix_PlayingMusic());
  audio.Stop(music);
  EXPECT_FALSE(Mix_PlayingMusic());

  const AudioClip lost{"lost", "lost.ogg", 1};
  audio.PlayOnce(lost, 1);
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, "lost.ogg")));
}

}  // namespace
}  // namespace engine
