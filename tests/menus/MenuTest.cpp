/*
 * Checks the menu screens around a day: which button leads where, how a screen slides in, how a
 * day is picked, rated and followed by the next, and which links open. Most tests tap buttons as a
 * player would, then compare the screens shown, the sounds heard and the day kept in the
 * preferences. Others call the menu directly or set the error counts by hand to reach a state
 * quickly. The saved day ties the tests together: a launch reads it, and the picker, the tutorial
 * button and a passed day write it.
 */
#include "core/Game.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "support/SceneTest.h"
#include "support/ShownOn.h"

namespace checkout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

class Menus : public SceneTest {
 protected:
  Menu& GetMenu() { return *nucleo->menu; }
  int SavedDay() { return Stored("NivelDia"); }

  // The day has to be stored before the launch, which reads it. This stops at the main screen,
  // with no day begun.
  void LaunchOnDay(int day) {
    platform.preferences.SetInt("NivelDia", day);
    Launch();
  }

  /// Taps buttons one after another. "Pausa" is the counter's, and the rest are the menus'.
  bool TapAll(const std::vector<std::string>& buttons) {
    // Stops at the first tap that fails, so the later buttons are left untouched.
    return std::ranges::all_of(buttons, [this](const std::string& button) {
      return button == "Pausa" ? Tap("Canvas/Todo/Pausa") : TapMenu(button);
    });
  }

  // Ends the day at once with the given counts, without playing it. A day must be under way.
  void EndDayWith(int sumErrors, int changeErrors) {
    nucleo->game->ErroresSuma = sumErrors;
    nucleo->game->ErroresDevolucion = changeErrors;
    nucleo->game->AcabarPartida();
  }
};

// From screen to screen.

TEST_F(Menus, FirstLaunchSavesDayZeroAndOffersTheTutorial) {
  Launch();
  // Nothing was stored beforehand, so the launch itself must have written the zero.
  EXPECT_EQ(SavedDay(), 0);
  EXPECT_THAT(ScreensShown(), ElementsAre("Principal"));
  ASSERT_TRUE(TapMenu("Jugar"));
  EXPECT_EQ(GetMenu().DiaNivel->text, Localized("tutorial"));
}

TEST_F(Menus, LaterLaunchOffersTheSavedDay) {
  LaunchOnDay(12);
  EXPECT_FALSE(nucleo->ModeTutorial);
  ASSERT_TRUE(TapMenu("Jugar"));
  EXPECT_EQ(GetMenu().DiaNivel->text, Localized("dia") + " 12");
  EXPECT_EQ(SavedDay(), 12);
}

TEST_F(Menus, EachButtonLeadsToItsScreen) {
  // No screens means that the counter is in view. The entrances are counted by their swoosh, which
  // on this walk comes with the pause screen alone.
  struct Step {
    std::string button;
    std::vector<std::string> screens;
    bool backButton;
    int presses = 1;
    int entrances = 0;
  };
  const std::vector<Step> walk{
      {"Opciones", {"Opciones"}, true},
      {"Volver", {"Principal"}, true},
      {"Jugar", {"Partida"}, true},
      {"Volver", {"Principal"}, true},
      {"Jugar", {"Partida"}, true},
      {"Jugar", {}, false, 2},
      {"Pausa", {"Pausa"}, false, 1, 1},
      {"Continuar", {}, false},
      {"Pausa", {"Pausa"}, false, 1, 1},
      {"Opciones", {"Opciones"}, true},
      {"Volver", {"Pausa"}, false},
      {"Salir", {"Principal"}, true},
      // Leaving has ended the pause, so back from the options is the main screen again.
      {"Opciones", {"Opciones"}, true},
      {"Volver", {"Principal"}, true},
  };
  LaunchOnDay(1);
  Wait(1);
  // The launch brings in the main screen with a swoosh of its own. It is over before the walk,
  // where each step starts from a cleared record.
  EXPECT_THAT(Heard(), ElementsAre("menu", "swoosh"));

  for (const Step& step : walk) {
    SCOPED_TRACE(fmt::format("step {}, {}", &step - walk.data(), step.button));
    Forget();
    ASSERT_TRUE(TapAll({step.button}));
    // Longer than the half second of an entrance, so its swoosh falls within the step that caused
    // it.
    Wait(1);
    ASSERT_EQ(ScreensShown(), step.screens);
    EXPECT_EQ(GetMenu().menu->IsActiveSelf(), !step.screens.empty());
    EXPECT_EQ(GetMenu().volver->IsActiveSelf(), step.backButton);
    EXPECT_EQ(TimesHeard("press"), step.presses);
    EXPECT_EQ(TimesHeard("swoosh"), step.entrances);
  }
}

TEST_F(Menus, ShieldTheCounterButLetItsDayGoOn) {
  StartDay(1);
  ASSERT_TRUE(TapAll({"Pausa"}));
  for (const char* control : {"Pistola", "Caja/Tecla5", "Pausa"}) {
    const Node& node = At(std::string("Canvas/Todo/") + control);
    EXPECT_FALSE(Reaches(node, Centre(node))) << control;
  }
  const Node& goods = *Goods().front();
  float before = Centre(goods).x;
  // The goods move on under the pause screen, and below under the main screen too: a menu shields
  // the counter but does not freeze it.
  Wait(0.6f);
  EXPECT_GT(Centre(goods).x, before);

  before = Centre(goods).x;
  ASSERT_TRUE(TapMenu("Salir"));
  Wait(2);
  EXPECT_GT(Centre(goods).x, before);
  EXPECT_EQ(TimesHeard("menu"), 1);
  EXPECT_EQ(nucleo->game->volume->weight, 1);
}

TEST_F(Menus, EntranceTakesHalfASecondAndFollowsItsCurves) {
  // A power of two, so the frame times add up without rounding and the positions can be compared
  // exactly. Half a second is 32 frames.
  frameSeconds = 1.0f / 64;
  StartDay(1);
  Menu& menu = GetMenu();
  menu.curvaAnimacion = [](float t) { return t; };
  // Squared, to tell the two curves apart: half way, the linear one has covered 0.5 of the
  // contents' 1000, leaving -500, and this one 0.25 of the head's 500, leaving 375.
  menu.curvaAnimacionRebote = [](float t) { return t * t; };

  menu.Pausa();
  EXPECT_EQ(menu.contenidos->position, (Vec2{0, -1000}));
  EXPECT_EQ(menu.Head->position, (Vec2{0, 500}));
  EXPECT_EQ(menu.Panel->MainColor(), (Color{0, 0, 0, 0}));
  // Waits are made of whole frames: 0.18 s takes 12 and the next 0.06 s takes 4, so the swoosh
  // must fall between 0.1875 s and 0.25 s.
  Wait(0.18f);
  EXPECT_EQ(TimesHeard("swoosh"), 0);
  Wait(0.06f);
  EXPECT_EQ(TimesHeard("swoosh"), 1);

  // Those two waits came to sixteen frames: half way.
  EXPECT_EQ(menu.contenidos->position, (Vec2{0, -500}));
  EXPECT_EQ(menu.Head->position, (Vec2{0, 375}));
  EXPECT_EQ(menu.Panel->MainColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  Wait(0.25f);
  EXPECT_EQ(menu.contenidos->position, Vec2{});
  EXPECT_EQ(menu.Head->position, Vec2{});
  EXPECT_EQ(menu.Panel->MainColor(), kWhite);
  EXPECT_FALSE(menu.headSecuencia.Running());
}

TEST_F(Menus, EntranceRestartedInMidSlidePlaysInFull) {
  StartDay(1);
  Menu& menu = GetMenu();
  menu.Pausa();
  // Past the swoosh but short of the end, so that the next screen interrupts a slide under way.
  Wait(0.3f);
  EndDayWith(0, 0);
  EXPECT_EQ(menu.contenidos->position, (Vec2{0, -1000}));
  Wait(0.3f);
  // Had the first slide merely run on, it would have ended by now, 0.6 s after its start. The new
  // one is only 0.3 s old.
  EXPECT_TRUE(menu.headSecuencia.Running());
  Wait(0.3f);
  EXPECT_EQ(menu.contenidos->position, Vec2{});
  EXPECT_EQ(menu.Head->position, Vec2{});
  EXPECT_EQ(TimesHeard("swoosh"), 2);
}

TEST_F(Menus, DayThatEndsBeneathAScreenReplacesIt) {
  frameSeconds = 1.0f / 30;
  // The taps that lead from the running day to each screen.
  const std::map<std::string, std::vector<std::string>> ways{
      {"Pausa", {"Pausa"}},
      {"Opciones", {"Pausa", "Opciones"}},
      {"Principal", {"Pausa", "Salir"}},
      {"Partida", {"Pausa", "Salir", "Jugar"}},
  };
  for (const auto& [screen, buttons] : ways) {
    SCOPED_TRACE(screen);
    StartDay(0);
    // The customer has been thanked but the day is not over, which leaves time to open a screen
    // before it ends.
    ASSERT_TRUE(PlayUntil([this] { return Display() == Localized("gracias"); }));
    ASSERT_TRUE(TapAll(buttons));
    ASSERT_THAT(ScreensShown(), ElementsAre(screen));

    // Only time passes here, with no play: the day must end by itself beneath the screen.
    ASSERT_TRUE(WaitUntil([this] { return Shows("Fin"); }));
    EXPECT_THAT(ScreensShown(), ElementsAre("Fin"));
    ASSERT_TRUE(TapMenu("Volver"));
    EXPECT_THAT(ScreensShown(), ElementsAre("Principal"));
  }
}

TEST_F(Menus, NoDoubleTapOpensALinkChangesTheLanguageOrLowersTheDay) {
  constexpr int kDay = 3;
  const std::map<std::string, std::function<void()>> screens{
      {"main", [this] { GetMenu().Mostrarmenu(); }},
      {"before a day", [this] { GetMenu().PreJugar(); }},
      {"pause", [this] { GetMenu().Pausa(); }},
      {"passed day", [this] { EndDayWith(0, 0); }},
      {"failed day", [this] { EndDayWith(3, 0); }},
  };
  frameSeconds = 0.1f;
  for (const auto& [screen, open] : screens) {
    // Run anew for each point, because the taps before it may have changed the screen, the
    // language or the saved day.
    const auto arrive = [&] {
      LaunchOnDay(kDay);
      nucleo->game->IniciarPartida();
      open();
      // Lets the entrance finish, so that the buttons stand still at the places measured.
      Wait(0.6f);
    };
    // All over each button, rim included, and closer together than any button is wide or high.
    std::vector<Vec2> points;
    arrive();
    for (const Button* button : ShownOn<Button>(*GetMenu().menu)) {
      // Drawn in by one on each side, so that the outermost points still hit the button.
      const Rect area = button->GetNode().WorldRect().Grown({-1, -1});
      for (const float x : {0.0f, 0.17f, 0.33f, 0.5f, 0.67f, 0.83f, 1.0f}) {
        for (const float y : {0.0f, 0.5f, 1.0f})
          points.push_back(area.min + area.Size() * Vec2{x, y});
      }
    }
    ASSERT_THAT(points, testing::Not(IsEmpty()));

    for (const Vec2 point : points) {
      SCOPED_TRACE(fmt::format("{}, at ({}, {})", screen, point.x, point.y));
      arrive();
      TapAt(point);
      // Lands on whatever the first tap has brought to the same place, which is the danger this
      // test is about.
      TapAt(point);
      ASSERT_THAT(platform.device.openedLinks, IsEmpty());
      ASSERT_EQ(LocalizationManager::Instance->GetCurrentLanguage(), "en");
      // A passed day may move the saved day up, so only a drop counts as a failure.
      ASSERT_GE(SavedDay(), kDay);
    }
  }
}

// Into a day.

TEST_F(Menus, DayStartLeavesNoScreenAndNoPause) {
  StartDay(1);
  ASSERT_TRUE(TapAll({"Pausa", "Opciones"}));
  // Called directly, since no tap leads from the options opened in a pause straight into a day.
  GetMenu().Jugar();
  EXPECT_FALSE(GetMenu().enPausa);
  EXPECT_FALSE(GetMenu().menuOpciones->IsActiveSelf());
}

TEST_F(Menus, TutorialButtonSetsTheSavedDayBack) {
  LaunchOnDay(20);
  ASSERT_TRUE(TapAll({"Opciones", "Tutorial"}));
  EXPECT_THAT(ScreensShown(), IsEmpty());
  EXPECT_EQ(SavedDay(), 0);
  EXPECT_TRUE(nucleo->ModeTutorial);
}

TEST_F(Menus, LevelPickerStartsAnyDayFromOneToFifty) {
  // Shares of the track's width, the first and last beyond its ends.
  for (const auto& [share, day] : {std::pair{-0.3f, 1}, {0.25f, 13}, {0.3f, 16}, {1.3f, 50}}) {
    SCOPED_TRACE(day);
    LaunchOnDay(3);
    // The entrance must be over before the track is measured and dragged.
    Wait(1);
    ASSERT_TRUE(TapMenu("Opciones"));

    const Rect track = GetMenu().slider->GetNode().WorldRect();
    // The 50 days span 49 steps: a share of 0.25 gives 1 + 12.25, so day 13, and 0.3 gives 1 +
    // 14.7, so day 16. Shares below 0 or above 1 are held at the ends.
    Drag(track.Centre(), {track.min.x + share * track.Size().x, track.Centre().y});
    EXPECT_EQ(GetMenu().slider->Value(), day);
    EXPECT_EQ(GetMenu().nivelText->text, fmt::format("Nivel {}", day));
    // Moving the slider saves nothing. The day is stored only once it is started with the button
    // below.
    EXPECT_EQ(SavedDay(), 3);

    ASSERT_TRUE(TapMenu("Selector/Probar"));
    EXPECT_THAT(ScreensShown(), IsEmpty());
    EXPECT_EQ(SavedDay(), day);
    EXPECT_EQ(nucleo->game->NivelDia, day);
  }
}

TEST_F(Menus, LevelPickerStandsOnTheSavedDayWheneverItOpens) {
  Launch();
  for (const auto& [saved, shown] : {std::pair{0, 1}, {49, 49}, {51, 50}, {7, 7}}) {
    // Changed behind the menu's back, so the options must read the saved day each time they open.
    // Day 0 shows as 1 and day 51 as 50, the ends of the picker.
    platform.preferences.SetInt("NivelDia", saved);
    ASSERT_TRUE(TapMenu("Opciones"));
    EXPECT_EQ(GetMenu().nivelText->text, fmt::format("Nivel {}", shown));
    // Moves the slider off the saved day, so the next opening cannot pass by finding it where it
    // was left.
    TapAt(Centre(GetMenu().slider->GetNode()));
    ASSERT_TRUE(TapMenu("Volver"));
  }
}

TEST_F(Menus, LevelPickerRoundsHalvesToTheEvenDay) {
  Launch();
  // With whole numbers the slider would never hold a half, and the rounding would not be put to
  // the test.
  GetMenu().slider->wholeNumbers = false;
  for (const auto& [value, day] : {std::pair{2.5f, 2}, {3.5f, 4}, {4.6f, 5}}) {
    GetMenu().slider->SetValue(value);
    EXPECT_EQ(GetMenu().nivelText->text, fmt::format("Nivel {}", day));
    // The day started must be rounded just as the label is: 2.5 gives 2 in both, where rounding
    // halves up would give 3.
    GetMenu().JugarTest();
    EXPECT_EQ(nucleo->game->NivelDia, day);
  }
}

// Out of a day.

TEST(Ratings, GoByTheNumberOfErrors) {
  // Covers both sides of the limit between 5 and 6, and shows that a negative count falls in with
  // the middle rating.
  const std::map<int, std::string> ratings{{-1, "regular"}, {0, "excelente"}, {1, "muybien"},
                                           {2, "genial"},   {3, "regular"},   {5, "regular"},
                                           {6, "mal"},      {100, "mal"}};
  for (const auto& [errors, key] : ratings) EXPECT_EQ(Menu::EvaluarErrores(errors), key) << errors;
}

TEST_F(Menus, EndOfDayRatesBothCountsAndGatesOnEach) {
  // The gate opens only if both counts are below three: two and two pass on day 10, while none and
  // three do not. The change rating appears on day 10 but not on days 1 and 9.
  struct Day {
    int number;
    int sumErrors;
    int changeErrors;
    std::string sumRating;
    /// Empty where it is not shown.
    std::string changeRating;
    bool gateOpen;
  };
  // All in one run, so that each must undo what the one before has shown.
  const std::vector<Day> days{
      {1, 3, 0, "regular", "", false},
      {10, 2, 2, "genial", "genial", true},
      {10, 0, 3, "excelente", "regular", false},
      {10, 6, 1, "mal", "muybien", false},
      {9, 2, 0, "genial", "", true},
  };
  Launch();
  Menu& menu = GetMenu();
  for (const Day& day : days) {
    SCOPED_TRACE(&day - days.data());
    // Picks the day through the slider, because a fresh launch would wipe out what the day before
    // has left on the screen.
    menu.slider->SetValue(static_cast<float>(day.number));
    menu.JugarTest();
    EndDayWith(day.sumErrors, day.changeErrors);

    EXPECT_EQ(menu.stastSumar->text, Localized(day.sumRating));
    // The rating is hidden together with its parent node, so the parent is the one to ask.
    EXPECT_EQ(menu.stastRestar->GetNode().Parent()->IsActiveInTree(), !day.changeRating.empty());
    if (!day.changeRating.empty()) {
      EXPECT_EQ(menu.stastRestar->text, Localized(day.changeRating));
    }
    // No override means the button's usual look, which is right for an open gate.
    const Sprite* look = menu.AvanzarDia->GetNode().Get<Image>()->overrideSprite;
    EXPECT_EQ(look && look->name == "boton-gris", !day.gateOpen);
    Frame();
    EXPECT_EQ(Bears(*menu.menuFin, "fiesta"), day.gateOpen);
    EXPECT_EQ(Bears(*menu.menuFin, "icono-estrella"), day.gateOpen);
    EXPECT_EQ(Bears(*menu.volver, "boton-verde"), !day.gateOpen);

    // The button can be tapped even when grey: a shut gate leaves the player on the same screen
    // with the saved day unchanged.
    ASSERT_TRUE(TapMenu("Avanzar"));
    EXPECT_THAT(ScreensShown(), ElementsAre(day.gateOpen ? "Partida" : "Fin"));
    EXPECT_EQ(SavedDay(), day.gateOpen ? day.number + 1 : day.number);
  }
}

TEST_F(Menus, ThreeWrongTotalsShutTheGateUntilTheDayIsPlayedBetter) {
  frameSeconds = 1.0f / 30;
  StartDay(1);
  // Clears the belt and the tray first, since the sum is shown only once the goods are done with.
  ASSERT_TRUE(PlayUntil([this] { return !NextUnscanned() && !BagOnTray(); }));
  ASSERT_TRUE(WaitUntil([this] { return SumShown().has_value(); }));
  // Three totals of 99, each confirmed, make three errors, which is just enough to shut the gate.
  Type("99=99=99=");
  ASSERT_TRUE(FinishDay());
  EXPECT_EQ(GetMenu().stastSumar->text, Localized("regular"));
  ASSERT_TRUE(TapMenu("Avanzar"));
  ASSERT_THAT(ScreensShown(), ElementsAre("Fin"));

  ASSERT_TRUE(TapAll({"Volver", "Jugar"}));
  EXPECT_TRUE(Bears(*GetMenu().volver, "boton-naranja"));
  EXPECT_EQ(GetMenu().DiaNivel->text, Localized("dia") + " 1");
  // The same day again without mistakes. The errors of the first attempt must be forgotten, or the
  // gate would stay shut.
  ASSERT_TRUE(FinishDay());
  ASSERT_TRUE(TapMenu("Avanzar"));
  EXPECT_EQ(SavedDay(), 2);
}

TEST_F(Menus, NextDayStopsAtTheLargestNumber) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  // The first day goes up by one to the largest number, and the second is already there and must
  // stay instead of overflowing.
  for (const int day : {kLargest - 1, kLargest}) {
    StartDay(day);
    EndDayWith(0, 0);
    Forget();
    ASSERT_TRUE(TapMenu("Avanzar"));
    EXPECT_EQ(SavedDay(), kLargest);
    EXPECT_THAT(Logged(), Contains("Subiendo a nivel 2147483647"));
    // The button sounds the same whether or not there was a higher day to go to.
    EXPECT_EQ(TimesHeard("press"), 2);
  }
}

// Out of the game.

TEST_F(Menus, ContactButtonOpensAMailThatNamesLanguageAndDevice) {
  // The language and the texts are both read at launch, so they must be in place before it.
  platform.device.language = "fr";
  // With no text for "escribemensaje".
  platform.resources.texts["Languages"] = R"(<language name="fr">
      <entry tag="contacto">Où &amp; quoi?</entry>
      <entry tag="noborrar">1+1 = 100%</entry></language>)";
  Launch();
  GetMenu().buzonDeContacto = "shop@example.org";
  ASSERT_TRUE(TapMenu("Opciones"));
  ASSERT_TRUE(TapMenu("Contacto"));
  // The text without an entry appears as its key in brackets. Reserved characters are escaped, or
  // the ampersand would end the subject early and the percent sign would read as an escape. The
  // accented letter becomes its two UTF-8 bytes, C3 and B9.
  EXPECT_THAT(platform.device.openedLinks,
              ElementsAre("mailto:shop@example.org?subject=O%C3%B9%20%26%20quoi%3F"
                          "&body=%5Bescribemensaje%5D%0A%0A%0A%0A%0A%0A"
                          "1%2B1%20%3D%20100%25%3Afr%5Bheadless%5D"));
}

TEST_F(Menus, LinksOpenSilentlyAndTermsAreOnThePrivacyPage) {
  Launch();
  ASSERT_TRUE(TapMenu("Opciones"));
  // Drops the sound of opening the options, so that only the links are listened to.
  Forget();
  GetMenu().Contactar();
  ASSERT_TRUE(TapAll({"Condiciones", "Privacidad", "Contacto"}));
  const std::string& page = GetMenu().paginaDePrivacidad;
  EXPECT_THAT(page, StartsWith("http"));
  // The three buttons account for all three links, so the direct call to Contactar must open none.
  EXPECT_THAT(platform.device.openedLinks,
              ElementsAre(page, page, MatchesRegex(R"(mailto:.+@.+\?subject=.+)")));
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(ScreensShown(), ElementsAre("Opciones"));
}

}  // namespace
}  // namespace checkout
