/*
 * Plays single tutorial hints on a bare host and checks their timing, texts, marker and cleaning
 * up. A hint fades in, speaks, moves its marker half way through the narration and fades out, and
 * the tests measure these stages against the length of the clip. All hints share one blocker,
 * marker and panel, which is why two at once, a lost host or a new day need tests of their own.
 * The last tests return to the real counter to see what the blocker lets through.
 */
#include "audio/Sound.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "support/SceneTest.h"
#include "support/ShownOn.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hints played on their own, on a host that does nothing else.
class Hints : public SceneTest {
 protected:
  // Has no behaviour of its own, so hiding or destroying its node stops the hint and nothing else.
  struct Host : Component {};
  // Taken once before the narration and once after it.
  static constexpr float kFade = 0.6f;
  /// Each of a hint's waits may overrun by a frame.
  static constexpr float kSlack = 0.05f;

  Tutorial* tutorial = nullptr;
  Node* marker = nullptr;
  Host* host = nullptr;

  void SetUp() override {
    frameSeconds = 0.01f;
    Launch();
    tutorial = nucleo->tutorial;
    marker = tutorial->marcador;
    host = &GetWorld().Root().AddChild("Host").Add<Host>();
    // Lets the main screen's entrance finish, so that its sounds are not mistaken for a narration.
    Wait(1);
    Forget();
  }

  /// Which of a hint's three things show.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // The order of this list is the order that AllThree expects.
    for (const Node* node : {tutorial->BloqueoTutorial, marker, tutorial->RtTutorial}) {
      if (node->IsActiveInTree()) names.push_back(node->name);
    }
    return names;
  }
  static auto AllThree() { return ElementsAre("Bloqueo", "Marcador", "Panel"); }
  float MarkerAlpha() const { return tutorial->marcadorMaterial->MainColor().a; }

  /// Waits for a narration to begin, and returns its length.
  float WaitForNarration() {
    // Any clip counts as the narration, so nothing else may sound meanwhile. Called once the hint
    // is already speaking, this would miss it. The result is 0 if no clip comes in time.
    Forget();
    if (!WaitUntil([this] { return !Heard().empty(); })) return 0;
    return platform.audio.played.begin()->second.clip->seconds;
  }
};

TEST_F(Hints, EachFadesInSpeaksPointsAndFadesOut) {
  // The clip shares its name with the text key unless given. The scan hint is the exception: its
  // second narration goes with the text of the first. Where start and target are equal, the marker
  // stays put.
  struct Hint {
    std::function<Sequence(Tutorial&)> play;
    std::string key;
    Vec2 panel;
    Vec2 start;
    Vec2 target;
    float scaleUnseen;
    float scaleSeen;
    std::string clip = key;
  };
  // clang-format off
  const std::vector<Hint> hints{
      {&Tutorial::PulsaBotonBascula, "tutorialpulsabotonbascula", {400, 0}, {-610, -409}, {-610, -409}, 90, 40},
      {&Tutorial::TutorialConfirmar, "tutorialconfirmar", {-400, 270}, {-72, -464}, {-72, -464}, 50, 18},
      {&Tutorial::TutorialDarCambio, "tutorialdarcambio", {-400, 0}, {668, 300}, {668, -379}, 90, 60},
      {&Tutorial::TutorialPegatina, "tutorialpegatina", {400, 0}, {-986, -38}, {-591, -110}, 90, 30},
      {&Tutorial::TutorialSumar, "tutorialsumar", {-400, 295}, {668, 34}, {-17, -278}, 120, 60},
      {&Tutorial::TutorialDevolverACinta, "tutorialdevolveracinta", {400, 0}, {-591, -110}, {-334, 221}, 90, 30},
      {&Tutorial::TutorialPesar, "tutorialpesar", {400, 0}, {-334, 221}, {-591, -110}, 90, 30},
      {[](Tutorial& t) { return t.TutorialEscanea("tutorialEscaneaotro"); },
       "tutorialescanea", {400, 0}, {-1033, -325}, {-257, 334}, 90, 30, "tutorialescaneaotro"},
  };
  // clang-format on
  ASSERT_THAT(Shown(), IsEmpty());

  for (const Hint& hint : hints) {
    SCOPED_TRACE(hint.clip);
    const double start = Now();
    host->Launch(hint.play(*tutorial));
    EXPECT_THAT(Shown(), AllThree());
    EXPECT_EQ(tutorial->TextoTutorial->text, Localized(hint.key));
    EXPECT_EQ(tutorial->RtTutorial->LocalPosition(), hint.panel);
    EXPECT_EQ(marker->position, hint.start);
    EXPECT_EQ(marker->scale, (Vec2{1, 1} * hint.scaleUnseen));
    EXPECT_EQ(MarkerAlpha(), 0);

    const float narration = WaitForNarration();
    EXPECT_THAT(Heard(), ElementsAre(hint.clip));
    EXPECT_NEAR(Now() - start, kFade, kSlack);
    // The marker starts large and shrinks onto its target as it fades in.
    EXPECT_EQ(marker->scale, (Vec2{1, 1} * hint.scaleSeen));
    EXPECT_EQ(MarkerAlpha(), 0.8f);

    // A marker that never moves would only run the wait out, so it is left aside.
    if (hint.target != hint.start) {
      EXPECT_NEAR(SecondsUntil([&] { return marker->position != hint.start; }), narration / 2,
                  kSlack);
    }
    // Stops as soon as any of the three is hidden. The next line then requires all of them to have
    // gone in the same frame.
    WaitUntil([this] { return Shown().size() < 3; });
    EXPECT_THAT(Shown(), IsEmpty());
    // With a narration of 3 s the whole hint takes 0.6 + 3 + 0.6 = 4.2 s.
    EXPECT_NEAR(Now() - start, kFade + narration + kFade, kSlack);
    EXPECT_EQ(marker->position, hint.target);
    EXPECT_EQ(marker->scale, (Vec2{1, 1} * hint.scaleUnseen));
    EXPECT_EQ(MarkerAlpha(), 0);
  }
}

TEST_F(Hints, FadeSteadilyAndKeepTheMarkersHue) {
  // Not white, so a fade that set the whole colour instead of its alpha would show.
  constexpr Color kHue{0.2f, 0.4f, 0.6f, 1};
  const auto expectFaded = [&](float share) {
    const Color& text = tutorial->TextoTutorial->color;
    EXPECT_NEAR(text.a, share, 0.04f);
    EXPECT_EQ(text.WithAlpha(1), kWhite);
    EXPECT_NEAR(MarkerAlpha(), 0.8f * share, 0.04f);
    EXPECT_EQ(tutorial->marcadorMaterial->MainColor().WithAlpha(1), kHue);
    // From 90 unseen to 40 seen: a quarter of the way in, the scale is 77.5.
    EXPECT_NEAR(marker->scale.x, 90 - 50 * share, 2);
  };
  tutorial->marcadorMaterial->MainColor() = kHue;
  host->Launch(tutorial->PulsaBotonBascula());
  expectFaded(0);
  Wait(kFade / 4);
  expectFaded(0.25f);
  const float narration = WaitForNarration();
  expectFaded(1);
  // A quarter into the fade out, which leaves three quarters of the hint's strength.
  Wait(narration + kFade / 4);
  expectFaded(0.75f);
  Wait(kFade);
  expectFaded(0);
}

TEST_F(Hints, MarkerSlidesForAsLongAsItIsSetTo) {
  constexpr Vec2 kTarget{-591, -110};
  EXPECT_EQ(tutorial->duracion, 1);
  // With zero or less, the marker must jump to its target at once.
  for (const float seconds : {0.8f, 0.3f, 0.0f, -1.0f}) {
    SCOPED_TRACE(seconds);
    tutorial->duracion = seconds;
    const SequenceHandle hint = host->Launch(tutorial->TutorialPesar());
    const float narration = WaitForNarration();
    // The slide starts half way through the narration: with a clip of 3 s and a slide of 0.8 s,
    // the marker arrives after 2.3 s.
    EXPECT_NEAR(SecondsUntil([&] { return marker->position == kTarget; }),
                narration / 2 + std::max(seconds, 0.0f), kSlack);
    // The hints share their nodes, so one still running would hide the next when it ends.
    WaitUntil([&] { return !hint.Running(); });
  }
}

TEST_F(Hints, WithoutItsNarrationAHintIsJustItsFades) {
  host->Launch(tutorial->TutorialEscanea("noSuchClip"));
  // No narration means no time between the two fades, so the hint lasts 1.2 s.
  EXPECT_NEAR(SecondsUntil([this] { return Shown().empty(); }), 2 * kFade, kSlack);
  Wait(1);
  // The marker still ends at its target, although it is hidden by then.
  EXPECT_EQ(marker->position, (Vec2{-257, 334}));
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(Hints, SettingsNeitherRewordNorSilenceAHint) {
  const std::string english = Localized("tutorialpesar");
  host->Launch(tutorial->TutorialPesar());
  // Both settings change during the fade in, after the text was chosen and before the narration
  // starts.
  nucleo->sound->CambiarEstadoSonido();
  LocalizationManager::Instance->SetLanguage("de");
  WaitForNarration();
  EXPECT_THAT(Heard(), ElementsAre("tutorialpesar"));
  EXPECT_EQ(tutorial->TextoTutorial->text, english);
}

TEST_F(Hints, OfTwoAtOnceTheLaterShowsAndTheEarlierHides) {
  const SequenceHandle first = host->Launch(tutorial->TutorialConfirmar());
  // Brings the first hint to the start of its fade out, so that it ends while the second is fading
  // in.
  Wait(WaitForNarration());
  const SequenceHandle second = host->Launch(tutorial->TutorialSumar());
  EXPECT_EQ(tutorial->TextoTutorial->text, Localized("tutorialsumar"));
  ASSERT_TRUE(WaitUntil([&] { return !first.Running(); }));
  // The first hint hides the shared nodes as it ends, even though the second is still running.
  EXPECT_THAT(Shown(), IsEmpty());
  // Gives the second hint the moment it needs to begin its narration.
  Wait(0.1f);
  EXPECT_TRUE(second.Running());
  EXPECT_EQ(TimesHeard("tutorialsumar"), 1);
}

TEST_F(Hints, HintThatLosesItsHostClearsUp) {
  host->Launch(tutorial->TutorialPesar());
  // Still in the fade in, so a hint that went on running would be heard during the wait below.
  Wait(kFade / 2);
  host->GetNode().Hide();
  EXPECT_THAT(Shown(), IsEmpty());
  Wait(2);
  EXPECT_THAT(Heard(), IsEmpty());

  host->GetNode().Show();
  host->Launch(tutorial->TutorialPesar());
  WaitForNarration();
  host->GetNode().Destroy();
  // Hiding the host clears the hint at once, but destroying it is given a frame to take effect.
  Frame();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Hints, DayStartClearsAHintAwayAndOnlyTheTutorialStaysBlocked) {
  // On a host that the day start does not stop, so the day start itself must do the hiding.
  host->Launch(tutorial->TutorialPesar());
  nucleo->menu->JugarTest();
  EXPECT_THAT(Shown(), IsEmpty());
  // Ends the hint left on the host, so that it cannot interfere with the rounds below.
  host->StopSequences();

  // The first hint runs on the customer and the second on the goods.
  for (const std::string clip : {"tutorialescanea", "tutorialpesar"}) {
    SCOPED_TRACE(clip);
    nucleo->menu->JugarTutorial();
    Forget();
    ASSERT_TRUE(PlayUntil([&] { return TimesHeard(clip) > 0; }));
    ASSERT_THAT(Shown(), AllThree());
    // Restarts the tutorial in the middle of a hint. The marker and the panel must go, while the
    // blocker stays up until the first hint of the new round.
    nucleo->menu->JugarTutorial();
    Wait(1);
    EXPECT_THAT(Shown(), ElementsAre("Bloqueo"));
  }
}

TEST_F(Hints, BlockerCoversEveryControlButThePauseButton) {
  frameSeconds = 1.0f / 30;
  // A day on which change is given, so the money is among the controls.
  StartDay(10);
  const Node& counter = At("Canvas/Todo");
  Node& blocker = At("Canvas/Todo/Tutorial/Bloqueo");
  const Node& pause = At("Canvas/Todo/Pausa");
  // Waits for the change hint itself, when the goods, the register and the money are all on the
  // counter.
  ASSERT_TRUE(PlayUntil([&] { return ChangeAwaited() && blocker.IsActiveInTree(); }));

  std::vector<Node*> controls = Goods();
  controls.push_back(&At("Canvas/Todo/Pistola"));
  for (const Button* button : ShownOn<Button>(counter)) controls.push_back(&button->GetNode());
  // Two goods, the gun, the scale's keys, the register's, the money, and pause.
  ASSERT_EQ(controls.size(), 2 + 1 + 6 + 12 + 5 + 1);
  for (const Node* control : controls) {
    // Tested at the centre of each control: pause must be the only one that the blocker lets
    // through.
    EXPECT_EQ(Reaches(*control, Centre(*control)), control == &pause) << control->name;
  }

  ASSERT_TRUE(WaitUntil([&] { return !blocker.IsActiveInTree(); }));
  // With the blocker gone every control can be reached, which proves that nothing else was
  // covering them before.
  for (const Node* control : controls) {
    EXPECT_TRUE(Reaches(*control, Centre(*control))) << control->name;
  }
}

}  // namespace
}  // namespace checkout
