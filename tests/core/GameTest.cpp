/*
 * Checks what happens as a day starts, ends, is left and is played again: the row and prices, the
 * tutorial's blocker, the music, the error counts and the blur behind the menus. Some tests go
 * through the buttons as a player would, and others call Game directly to see one step apart from
 * the menus. Each sets its saved day, seed or frame length before the launch that uses it.
 */
#include "core/Game.h"
#include "core/Productos.h"
#include "counter/Item.h"
#include "support/SceneTest.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

using testing::AnyOf, testing::Each, testing::ElementsAre, testing::Ge, testing::IsEmpty,
    testing::SizeIs, testing::UnorderedElementsAreArray;

class DayCycle : public SceneTest {
 protected:
  Game& Day() { return *nucleo->game; }
  float Blur() { return Day().volume->weight; }

  void LeaveDay() {
    ASSERT_TRUE(Tap("Canvas/Todo/Pausa"));
    ASSERT_TRUE(TapMenu("Salir"));
  }

  void RestartDay() {
    LeaveDay();
    ASSERT_TRUE(TapMenu("Jugar"));
    // The second tap is the one that starts the day, so what is counted afterwards belongs to that
    // start alone.
    Forget();
    ASSERT_TRUE(TapMenu("Jugar"));
  }

  /// The blur as it is now, and after each of the next frames.
  std::vector<float> WatchBlur(int frames) {
    // Holds one value more than `frames`, because the blur is also read before the first frame.
    std::vector<float> weights{Blur()};
    for (int i = 0; i < frames; ++i) {
      Frame();
      weights.push_back(Blur());
    }
    return weights;
  }
};

TEST_F(DayCycle, TheSavedDayGivesTheRowThePricesAndTheKeyNames) {
  struct Case {
    int day;
    size_t row;
    float oil;
    std::string keys;
  };
  // Shared by days 49, 57 and -1, which all get row 49.
  const std::string last = "Cebolla_5 Manzana_4 Naranja_8 Patata_3 Pera_6 Tomate_7";
  for (const auto& [day, row, oil, keys] : std::vector<Case>{
           {0, 0, 5, "Cebolla_3 Manzana_1 Naranja_1 Patata_1 Pera_2 Tomate_2"},
           {9, 9, 5, "Cebolla_3 Manzana_1 Naranja_1 Patata_1 Pera_2 Tomate_2"},
           {10, 10, 6, "Cebolla_3 Manzana_2 Naranja_2 Patata_1 Pera_3 Tomate_2"},
           {29, 29, 7, "Cebolla_4 Manzana_3 Naranja_4 Patata_2 Pera_4 Tomate_3"},
           {30, 30, 9, "Cebolla_4 Manzana_4 Naranja_6 Patata_2 Pera_5 Tomate_4"},
           {49, 49, 12, last},
           {57, 49, 12, last},
           {-1, 49, 12, last},
       }) {
    SCOPED_TRACE(day);
    StartDay(day);
    // The day keeps its saved number even where the row is limited: day 57 stays 57 on row 49.
    EXPECT_EQ(Day().NivelDia, day);
    EXPECT_EQ(nucleo->nivel, &nucleo->dificultad->niveles[row]);
    EXPECT_EQ(nucleo->ModeTutorial, day == 0);
    EXPECT_EQ(nucleo->tutorial->BloqueoTutorial->IsActiveSelf(), day == 0);

    const Node& templates = At("Canvas/Todo/Plantillas");
    EXPECT_EQ(templates.Find("Aceite")->Get<Item>()->precio, oil);
    // Even the first customer's goods bear the prices of the day.
    ASSERT_THAT(Goods(), SizeIs(Ge(2)));
    for (const Node* goods : Goods()) {
      const Item& item = *goods->Get<Item>();
      // Goods that need the scale are left out. The rest must cost the same as the template that
      // bears their name.
      if (item.requiereBascula) continue;
      EXPECT_EQ(item.precio, templates.Find(item.nombre)->Get<Item>()->precio) << item.nombre;
    }

    std::vector<std::string> names;
    for (const Node* key : nucleo->productos->BasculaProductos) names.push_back(key->name);
    EXPECT_THAT(names, UnorderedElementsAreArray(Split(keys, ' ')));
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
  }
}

TEST_F(DayCycle, WithNothingSavedTheTutorialStartsAndTheNextDayLiftsItsBlocker) {
  Launch();
  // Launching alone picks no row; that happens when a day starts.
  EXPECT_EQ(nucleo->nivel, nullptr);
  Day().IniciarPartida();
  EXPECT_TRUE(nucleo->ModeTutorial);
  EXPECT_TRUE(nucleo->tutorial->BloqueoTutorial->IsActiveSelf());

  // The world is not launched anew, so the second start must itself take down the blocker that the
  // first put up.
  platform.preferences.SetInt("NivelDia", 1);
  Day().IniciarPartida();
  EXPECT_FALSE(nucleo->ModeTutorial);
  EXPECT_FALSE(nucleo->tutorial->BloqueoTutorial->IsActiveSelf());
}

// Leaves in the middle, at step 2. A count carried over would put the new day out of step, and
// finishing it shows that no hint is left waiting.
TEST_F(DayCycle, AReplayedTutorialCountsItsStepsFromZeroAndCanBeFinished) {
  StartDay(0);
  ASSERT_TRUE(PlayUntil([&] { return nucleo->PasoTutorial == 2; }));
  RestartDay();
  EXPECT_EQ(nucleo->PasoTutorial, 0);
  EXPECT_TRUE(FinishDay());
}

TEST_F(DayCycle, TheEndBringsTheMenuMusicAndKeepsTheErrorsUntilTheNextStart) {
  StartDay(1);
  EXPECT_EQ(TimesHeard("fun"), 1);
  Day().ErroresSuma = 1;
  Day().ErroresDevolucion = 2;
  // Waits for a clear view first, so that the full blur at the end can only come from the day's
  // end.
  ASSERT_TRUE(PlayUntil([&] { return Blur() == 0; }));
  EXPECT_EQ(TimesHeard("menu"), 0);

  ASSERT_TRUE(FinishDay());
  // Slightly longer than the transition of 1.5 seconds, so the fade is over.
  Wait(1.6f);
  EXPECT_THAT(ScreensShown(), ElementsAre("Fin"));
  EXPECT_EQ(TimesHeard("menu"), 1);
  EXPECT_EQ(Blur(), 1);
  EXPECT_EQ(Day().ErroresSuma, 1);
  EXPECT_EQ(Day().ErroresDevolucion, 2);

  ASSERT_TRUE(TapMenu("Avanzar"));
  ASSERT_TRUE(TapMenu("Jugar"));
  EXPECT_EQ(Day().ErroresSuma, 0);
  EXPECT_EQ(Day().ErroresDevolucion, 0);
}

TEST_F(DayCycle, LeavingADayChangesOnlyTheMusicAndTheBlur) {
  StartDay(1);
  Wait(2);
  Day().ErroresSuma = 1;
  const std::vector<Node*> goods = Goods();
  // Called directly and not through the menu, so no screen opens. The same nodes must still be on
  // the counter afterwards, not just equal goods.
  Day().CerrarPartida();
  Wait(1.6f);
  EXPECT_EQ(TimesHeard("menu"), 1);
  EXPECT_EQ(Blur(), 1);
  EXPECT_THAT(ScreensShown(), IsEmpty());
  EXPECT_EQ(Goods(), goods);
  EXPECT_EQ(Day().ErroresSuma, 1);
}

TEST_F(DayCycle, TheBlurFadesFromItsFirstStepAndOnlyWhileTimeRuns) {
  // Sixteenths of a second are exact in binary, so the weights can be compared without a
  // tolerance.
  frameSeconds = 1.0f / 16;
  Launch();
  EXPECT_EQ(Blur(), 1);
  EXPECT_EQ(Day().duracionTransicion, 1.5f);

  // Four frames long, so each step takes off 0.25. The start takes the first one itself, which is
  // why 0.75 is seen before any frame has run.
  Day().duracionTransicion = 4 * frameSeconds;
  Day().IniciarPartida();
  EXPECT_THAT(WatchBlur(1), ElementsAre(0.75f, 0.5f));
  GetWorld().timeScale = 0;
  EXPECT_THAT(WatchBlur(10), Each(0.5f));
  GetWorld().timeScale = 1;
  // The first value is the one held during the pause. After reaching 0 the blur stays there and
  // does not go below.
  EXPECT_THAT(WatchBlur(3), ElementsAre(0.5f, 0.25f, 0, 0));

  // With no duration the blur is complete within the call, before any frame.
  Day().duracionTransicion = 0;
  Day().CerrarPartida();
  EXPECT_EQ(Blur(), 1);
}

TEST_F(DayCycle, OnlyAStartWithABagOnTheScaleSoundsTheScaleAndThatBagIsGone) {
  StartDay(1);
  RestartDay();
  EXPECT_EQ(TimesHeard("bascula"), 0);

  ASSERT_TRUE(PlayUntil([&] { return BagOnTray() != nullptr; }));
  // A Ref and not a plain pointer, since it gives null once the node is destroyed.
  const Ref<Node> bag = BagOnTray();
  RestartDay();
  EXPECT_EQ(TimesHeard("bascula"), 1);
  EXPECT_EQ(bag.Get(), nullptr);
  EXPECT_THAT(Goods(), SizeIs(AnyOf(2, 3)));
}

// Playing seed 7, then 8, then 7 again also shows that nothing from one launch leaks into the
// next. A basket is listed as the name of each item followed by its pieces, so their order counts
// too.
TEST_F(DayCycle, TheSeedAloneDecidesWhatCustomersBring) {
  const auto firstBasket = [&](std::uint32_t withSeed) {
    seed = withSeed;
    StartDay(45);
    std::vector<std::string> seen;
    for (const Node* goods : Goods()) {
      seen.push_back(goods->name);
      for (const std::string& piece : PiecesIn(*goods)) seen.push_back(piece);
    }
    return seen;
  };
  const std::vector<std::string> basket = firstBasket(7);
  EXPECT_NE(firstBasket(8), basket);
  EXPECT_EQ(firstBasket(7), basket);
}

}  // namespace
}  // namespace checkout
