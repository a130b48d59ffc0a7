/*
 * Tests how the game starts its advertisement and online services, when it asks for an
 * advertisement and how it takes the answers. The tests of requests put in a spy that notes calls
 * and never answers, while the others use the local services, with a card on the screen for the
 * advertisement. Prepare runs no frame, so a test can still replace a service or make one of its
 * steps fail before anything starts. PressPlay then runs the first frame and goes on into the day.
 * While an advertisement shows, the world's timeScale is 0, and it must be 1 again however the
 * showing ends.
 */
#include "core/Game.h"
#include "engine/Fixtures.h"
#include "engine/LocalServices.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "services/AdsInitializer.h"
#include "services/AdsManager.h"
#include "services/ServicesInitializer.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr int kFirstDayWithAds = 6;
/// Longer than any advertisement, and than any answer of a service takes.
constexpr float kAWhile = 8;
// The line logged for a reward, which is how the tests tell that one was given.
const std::string kReward = "Reward the player";

/// A service that only notes what it is asked.
struct SpyAds final : AdService {
  // Both flags are set by the tests alone. Initialize leaves them as they are, so a spy that was
  // asked to start still reports that it is not running.
  bool supported = true;
  bool initialized = false;
  Events calls;

  std::string Name() const override { return "Spy"; }
  bool IsSupported() const override { return supported; }
  bool IsInitialized() const override { return initialized; }
  void Initialize(const std::string& gameId, bool testMode, InitializationListener&) override {
    calls.push_back(fmt::format("initialize {} {}", gameId, testMode ? "test" : "live"));
  }
  void Load(const std::string& placement, LoadListener&) override {
    calls.push_back("load " + placement);
  }
  void Show(const std::string& placement, ShowListener&) override {
    calls.push_back("show " + placement);
  }
};

class ServicesTest : public SceneTest {
 public:
  /// Builds the scene with a saved day. No service has been asked anything yet.
  void Prepare(int day = kFirstDayWithAds) {
    platform.preferences.SetInt("NivelDia", day);
    Forget();
    Build(platform.Services(seed));
  }

  // Finds the component in the scene of the moment, so it has to be fetched again after each
  // Prepare.
  template <class T>
  T& Service() {
    return *At("Nucleo/Servicios").Get<T>();
  }

  /// From the main screen. Ends in the frame of the click.
  void PressPlay() {
    // The services start in this frame. Two taps then lead from the main screen into the day,
    // where one is enough after Avanzar.
    Frame();
    ASSERT_TRUE(TapMenu("Jugar"));
    ASSERT_TRUE(TapMenu("Jugar"));
  }

  Events LoggedAbout(const std::string& words) const {
    Events lines = Logged();
    // Keeps the lines that contain the words anywhere, with case respected: "Ad" finds "Ad Loaded:
    // Rewarded_Android" and also "Local Ads initialization complete."
    std::erase_if(lines, [&](const auto& line) { return line.find(words) == std::string::npos; });
    return lines;
  }
};

/// What the game asks of an advertisement service.
class AdRequests : public ServicesTest {
 public:
  SpyAds spy;

  void PrepareWithSpy(int day = kFirstDayWithAds) {
    Prepare(day);
    // The spy outlives the scene, so in a loop it still holds the calls of the round before.
    spy.calls.clear();
    // The two components have a pointer each. Both must be changed before the first frame, or one
    // of them would go on talking to the local service.
    Service<AdsInitializer>().service = Service<AdsManager>().service = &spy;
  }

  /// The same, with the service running and the placements loaded.
  void LaunchWithSpy(int day) {
    // A service that already runs is not started again, so the second of waiting brings just the
    // two loads, and clearing them leaves the list to what the test does next.
    spy.initialized = true;
    PrepareWithSpy(day);
    Wait(1);
    spy.calls.clear();
  }
};

TEST_F(AdRequests, StartTheServiceWithOneIdentifierAndThenLoadTheSystemsPlacements) {
  // Only the placements follow the system. The first identifier is expected on the iPhone too, and
  // the two differ so that a mix-up would show.
  for (const auto& [system, suffix] : {std::pair{OperatingSystem::kDesktop, "Android"},
                                       {OperatingSystem::kAndroid, "Android"},
                                       {OperatingSystem::kIPhone, "iOS"}}) {
    platform.device.system = system;
    PrepareWithSpy();
    Service<AdsInitializer>()._androidGameId = "first";
    Service<AdsInitializer>()._iOSGameId = "second";
    Wait(1);
    EXPECT_THAT(spy.calls,
                ElementsAre("initialize first test", fmt::format("load Interstitial_{}", suffix),
                            fmt::format("load Rewarded_{}", suffix)));
  }
}

TEST_F(AdRequests, PassOnTheScenesTestMode) {
  PrepareWithSpy();
  Service<AdsInitializer>()._testMode = false;
  Frame();
  EXPECT_THAT(spy.calls, Contains(testing::EndsWith(" live")));
}

TEST_F(AdRequests, DoNotStartAServiceThatRunsAlreadyOrIsUnsupported) {
  for (const bool running : {true, false}) {
    // Covers one reason at a time: first a supported service that is already running, then an
    // unsupported one that is not. The loads are asked for in both cases.
    spy.initialized = spy.supported = running;
    PrepareWithSpy();
    Frame();
    EXPECT_THAT(spy.calls, ElementsAre("load Interstitial_Android", "load Rewarded_Android"));
  }
}

TEST_F(AdRequests, ComeFromThePlayButtonFromDaySixOnAndFollowTheToggles) {
  struct Case {
    int day;
    bool shopOn;
    bool customersOn;
    Events calls;
  };
  for (const auto& [day, shopOn, customersOn, calls] : {
           // Day 5 shows nothing whatever the toggles say. From day 6 on, both toggles on bring an
           // interstitial, and either one off brings a rewarded placement instead. Day 51 is what
           // is stored once day 50 is finished.
           Case{5, true, true, {}},
           Case{5, false, false, {}},
           Case{6, true, true, {"show Interstitial_Android"}},
           Case{51, true, true, {"show Interstitial_Android"}},
           Case{6, false, true, {"show Rewarded_Android"}},
           Case{6, true, false, {"show Rewarded_Android"}},
       }) {
    SCOPED_TRACE(fmt::format("day {}, toggles {} and {}", day, shopOn, customersOn));
    LaunchWithSpy(day);
    nucleo->menu->SkinTienda[0]->isOn = shopOn;
    nucleo->menu->SkinClientes[0]->isOn = customersOn;
    PressPlay();
    EXPECT_EQ(spy.calls, calls);
    // The spy never answers, and the day does not wait for it.
    EXPECT_THAT(ScreensShown(), IsEmpty());
    EXPECT_THAT(Goods(), Not(IsEmpty()));
  }
}

TEST_F(AdRequests, NeverComeFromTheTutorialButtonOrTheLevelPicker) {
  for (const char* button : {"Tutorial", "Selector/Probar"}) {
    SCOPED_TRACE(button);
    // Day 20 is late enough for the play button to bring an advertisement, so the silence must
    // come from the button used.
    LaunchWithSpy(20);
    ASSERT_TRUE(TapMenu("Opciones"));
    ASSERT_TRUE(TapMenu(button));
    EXPECT_THAT(ScreensShown(), IsEmpty());
    EXPECT_THAT(spy.calls, IsEmpty());
  }
}

TEST_F(AdRequests, AreDroppedInSilenceWhileTheServiceIsNotRunning) {
  LaunchWithSpy(kFirstDayWithAds);
  spy.initialized = false;
  Forget();
  nucleo->ads->ShowInterstitial();
  nucleo->ads->ShowRewardedAd();
  // With the service running again, a request that had been kept for later would now reach the
  // spy.
  spy.initialized = true;
  Wait(1);
  EXPECT_THAT(spy.calls, IsEmpty());
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(AdRequests, ThatFailAreLoggedAndLetTimeRunAgain) {
  LaunchWithSpy(kFirstDayWithAds);
  Forget();
  // The spy never answers, so the test calls the listeners itself. OnAdShowStart stops the world's
  // time, and a failure after it has to start it again, or the day would stay frozen.
  Service<AdsInitializer>().OnInitializationFailed("BLOCKED", "no way");
  nucleo->ads->OnAdFailedToLoad("Here", "NO_FILL", "none left");
  nucleo->ads->OnAdShowStart("Here");
  EXPECT_EQ(GetWorld().timeScale, 0);
  nucleo->ads->OnAdShowFailure("Here", "TIMEOUT", "too slow");
  EXPECT_EQ(GetWorld().timeScale, 1);
  EXPECT_THAT(Logged(), ElementsAre("Spy Initialization Failed: BLOCKED - no way",
                                    "Failed to load Ad Here: NO_FILL - none left",
                                    "Failed to show Ad Here: TIMEOUT - too slow"));
  Wait(kAWhile);
  EXPECT_THAT(spy.calls, IsEmpty()) << "Nothing is tried again.";
}

/// The game with the local stand-in and its card.
class TestAdvertisement : public ServicesTest {
 public:
  Node& Card() { return At("CanvasAnuncio/Anuncio"); }
  Label& OnCard(const std::string& name) { return *Card().Find(name)->Get<Label>(); }
  bool Close() { return Tap("CanvasAnuncio/Anuncio/Esquina/Cerrar"); }

  void PlayUntilCardShows() {
    PressPlay();
    // The local service answers a request in the frame after it, so the card is not up yet when
    // PressPlay returns.
    Frame();
    ASSERT_TRUE(AdShown());
    // The walk shows a frame's time in the frame after it.
    Frame();
  }

  DrawList BeneathCard() {
    // Read before the card is hidden, so that it is put back as it was. With the card out of the
    // list, two calls can be compared to see whether the game beneath has moved.
    const bool shown = AdShown();
    DrawList list;
    Card().Hide();
    DrawWorld(GetWorld(), list);
    Card().SetActive(shown);
    return list;
  }
};

TEST_F(TestAdvertisement, AnswersOnALaterFrame) {
  Prepare();
  Frame();
  EXPECT_THAT(LoggedAbout("Ad"), IsEmpty());
  // One more frame brings the answer to the start and to both loads.
  Frame();
  EXPECT_THAT(LoggedAbout("Ad"),
              ElementsAre("Local Ads initialization complete.", "Ad Loaded: Interstitial_Android",
                          "Ad Loaded: Rewarded_Android"));
  PressPlay();
  EXPECT_FALSE(AdShown());
  Frame();
  EXPECT_TRUE(AdShown());
}

TEST_F(TestAdvertisement, CountsDownWhileTheDayStandsStillAndThenLetsItGoOn) {
  Prepare();
  PlayUntilCardShows();
  Forget();
  const DrawList atFirst = BeneathCard();
  const double began = Now();
  Events counted;
  // Notes a number only when it changes. The limit of 8 seconds ends the loop even if the card
  // never closes.
  for (; AdShown() && Now() < began + kAWhile; Frame()) {
    const std::string count = OnCard("Cuenta").ShownText();
    if (counted.empty() || counted.back() != count) counted.push_back(count);
  }
  EXPECT_THAT(counted, ElementsAre("5", "4", "3", "2", "1"));
  // Now keeps counting while timeScale is 0, so it can measure the showing.
  EXPECT_NEAR(Now() - began, 5, 0.05);
  EXPECT_TRUE(BeneathCard() == atFirst);
  EXPECT_THAT(Heard(), IsEmpty());

  Wait(0.5f);
  EXPECT_FALSE(BeneathCard() == atFirst);
}

TEST_F(TestAdvertisement, RewardsOnlyARewardedPlacementThatIsWatchedOut) {
  Prepare();
  Wait(1);
  // In one run, so that no showing can leave anything behind for the next.
  for (const bool rewarded : {true, false}) {
    for (const bool watched : {false, true}) {
      SCOPED_TRACE(fmt::format("rewarded {}, watched {}", rewarded, watched));
      Forget();
      rewarded ? nucleo->ads->ShowRewardedAd() : nucleo->ads->ShowInterstitial();
      Frame();
      EXPECT_EQ(GetWorld().timeScale, 0);
      if (watched) {
        // Longer than the countdown of 5 seconds, so the card closes by itself.
        Wait(kAWhile);
      } else {
        ASSERT_TRUE(Close());
      }
      EXPECT_FALSE(AdShown());
      EXPECT_EQ(GetWorld().timeScale, 1);
      // Of the four rounds only the rewarded one that is watched out logs anything. The others
      // must log nothing at all.
      EXPECT_EQ(Logged(), rewarded && watched ? Events{kReward} : Events{});
    }
  }
}

TEST_F(TestAdvertisement, TakesAllInputAndShowsWholeOnEveryShapeOfScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{} by {}", width, height));
    platform.screen.SetResolution(width, height);
    Prepare();
    PlayUntilCardShows();
    const Rect screen = platform.screen.SafeArea();
    // Points just inside two opposite corners. For a maximum of 1280 by 720 they are (1.28, 0.72)
    // and (1278.72, 719.28).
    for (const Vec2 corner : {Vec2{0.001f, 0.001f}, Vec2{0.999f, 0.999f}}) {
      EXPECT_TRUE(Reaches(Card(), screen.max * corner));
    }
    for (const char* name : {"Texto", "Cuenta", "Esquina/Cerrar"}) {
      const Rect area = Card().Find(name)->WorldRect();
      // The part on the screen equals the whole area only if nothing sticks out.
      EXPECT_EQ(area.Intersection(screen), area) << name;
    }

    const DrawList before = BeneathCard();
    TapAt(Centre(At("Canvas/Todo/Pausa")));
    Drag(Centre(At("Canvas/Todo/Pistola")), screen.Centre());
    EXPECT_TRUE(BeneathCard() == before);
    EXPECT_TRUE(AdShown()) << "Only its button closes it.";
    EXPECT_EQ(GetWorld().timeScale, 0);
  }
}

TEST_F(TestAdvertisement, EndsAGestureThatBeganJustBeforeIt) {
  Prepare();
  PressPlay();
  const Node& gun = At("Canvas/Todo/Pistola");
  const Vec2 atRest = Centre(gun);
  ASSERT_TRUE(Reaches(gun, atRest));
  // PressPlay ended in the frame of the click, so the press still lands on the gun, and the card
  // comes up in the frame that the press takes. The move after it must not carry the gun along.
  Press(atRest);
  ASSERT_TRUE(AdShown());
  MoveTo(platform.screen.SafeArea().Centre());
  EXPECT_EQ(Centre(gun), atRest);
}

TEST_F(TestAdvertisement, SaysWhatItIsInEveryLanguage) {
  Prepare();
  PlayUntilCardShows();
  // Spelled out once, since the loop below compares the card only with the same table of texts
  // that the game uses.
  EXPECT_EQ(OnCard("Texto").ShownText(), "Test advertisement");
  for (const std::string& language : LocalizationManager::Instance->supportedLanguages) {
    LocalizationManager::Instance->LoadLanguage(language);
    EXPECT_EQ(OnCard("Texto").ShownText(), Localized("anuncio")) << language;
    EXPECT_TRUE(OnCard("Texto").Fits()) << language;
  }
}

TEST_F(TestAdvertisement, ShowsAgainOnEveryLaterDayOfTheRun) {
  frameSeconds = 1.0f / 30;
  // Starts on day 5, which has no advertisement. Each round finishes the day before and then
  // enters its own, so the first one plays day 5 and expects the card on day 6.
  Prepare(kFirstDayWithAds - 1);
  PressPlay();
  Frame();
  EXPECT_FALSE(AdShown());
  for (int day = kFirstDayWithAds; day < kFirstDayWithAds + 3; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    ASSERT_TRUE(FinishDay());
    ASSERT_TRUE(TapMenu("Avanzar"));
    ASSERT_TRUE(TapMenu("Jugar"));
    Frame();
    EXPECT_EQ(nucleo->game->NivelDia, day);
    ASSERT_TRUE(AdShown());
    ASSERT_TRUE(Close());
  }
  // One load for each of the two placements serves the whole run, however often they are shown.
  EXPECT_THAT(LoggedAbout("Ad Loaded"), testing::SizeIs(2));
}

TEST_F(TestAdvertisement, NeverHoldsUpTheDayWhicheverStepFails) {
  using Step = LocalAds::Step;
  const auto started = StartsWith("Local Ads initialization complete.");
  const auto loaded = StartsWith("Ad Loaded: ");
  const auto notLoaded = StartsWith("Failed to load Ad ");
  const auto notShown = StartsWith("Failed to show Ad Interstitial_Android: ");
  struct Case {
    const char* name;
    bool supported;
    std::optional<Step> step;
    testing::Matcher<Events> log;
  };
  // The log tells how far each case got. Without support or a start the service is not running, so
  // the request to show is dropped without a line. If only a load fails the service does run, so
  // the showing is asked for and fails as well.
  for (const auto& [name, supported, step, log] : {
           Case{"support", false, {}, ElementsAre(notLoaded, notLoaded)},
           Case{"start", true, Step::kInitialize,
                ElementsAre(StartsWith("Local Ads Initialization Failed: "), notLoaded, notLoaded)},
           Case{"load", true, Step::kLoad, ElementsAre(started, notLoaded, notLoaded, notShown)},
           Case{"show", true, Step::kShow, ElementsAre(started, loaded, loaded, notShown)},
       }) {
    SCOPED_TRACE(name);
    Prepare();
    Service<LocalAds>().supported = supported;
    Service<LocalAds>().failingStep = step;
    PressPlay();
    // The wait is meant to run out: for 8 seconds no card may appear and time may not stop.
    EXPECT_FALSE(WaitUntil([this] { return AdShown() || GetWorld().timeScale != 1; }, kAWhile));
    EXPECT_THAT(Goods(), Not(IsEmpty()));
    EXPECT_THAT(LoggedAbout("Ad"), log);
    EXPECT_THAT(Errors(), IsEmpty());
  }
}

using OnlineStart = ServicesTest;

TEST_F(OnlineStart, AsksForProductionAndLogsSuccessOnALaterFrame) {
  Prepare();
  Frame();
  EXPECT_EQ(Service<LocalOnlineCore>().Environment(), "production");
  EXPECT_THAT(LoggedAbout("Local Services"), IsEmpty());
  Wait(kAWhile);
  EXPECT_THAT(LoggedAbout("Local Services"),
              ElementsAre("Local Services inicializado correctamente."));
}

TEST_F(OnlineStart, LeavesARunningCoreAlone) {
  Prepare();
  Wait(1);
  Forget();
  GetWorld().Root().AddChild("Another").Add<ServicesInitializer>().core =
      &Service<LocalOnlineCore>();
  // Starting the core again would now fail and be logged, so an empty log shows that the second
  // initializer left it alone.
  Service<LocalOnlineCore>().failingStep = LocalOnlineCore::Step::kBegin;
  Wait(1);
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(OnlineStart, LogsAnEarlyOrALateFailureOnceAndTheGameGoesOn) {
  for (const auto step : {LocalOnlineCore::Step::kBegin, LocalOnlineCore::Step::kFinish}) {
    // Day 1 is too early for an advertisement, so no card gets in the way.
    Prepare(1);
    Service<LocalOnlineCore>().failingStep = step;
    PressPlay();
    EXPECT_THAT(Errors(),
                ElementsAre("Error inicializando Local Services: this step was set to fail"));
    // The error contains these words too, but Logged does not include errors. What must be absent
    // here is the line that reports success.
    EXPECT_THAT(LoggedAbout("Local Services"), IsEmpty());
    EXPECT_THAT(Goods(), Not(IsEmpty()));
  }
}

}  // namespace
}  // namespace checkout
