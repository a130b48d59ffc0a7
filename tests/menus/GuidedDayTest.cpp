/*
 * Plays whole days through pointer input and checks which tutorial hints sound, in what order, and
 * where their marker and panel stand. Hints are recognised by the clips heard, and the blocker
 * node tells whether one still holds the counter. Heard clips pile up until Forget clears them, so
 * a test that plays a second round must call it in between. The last test watches each frame
 * through the afterFrame hook while two days are played.
 */
#include "core/Game.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "support/SceneTest.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// In playing order, which the tests compare exactly. The change hint is absent because it belongs
// to day ten.
const std::vector<std::string> kHintsOfTheTutorial{
    "tutorialescanea",  "tutorialpesar",          "tutorialpulsabotonbascula",
    "tutorialpegatina", "tutorialdevolveracinta", "tutorialescaneaotro",
    "tutorialsumar",    "tutorialconfirmar"};

/// The hints as a player meets them, by pointer alone.
class GuidedDay : public SceneTest {
 protected:
  GuidedDay() { frameSeconds = 1.0f / 30; }

  std::vector<std::string> HintsHeard() const {
    std::vector<std::string> clips = Heard();
    std::erase_if(clips, [](const std::string& clip) { return !clip.starts_with("tutorial"); });
    return clips;
  }

  bool Blocked() const { return nucleo->tutorial->BloqueoTutorial->IsActiveInTree(); }
  // True at once if the clip was already heard since the last Forget.
  bool PlayUntilHint(const std::string& clip) {
    return PlayUntil([&] { return TimesHeard(clip) > 0; });
  }
  // Also true at once when nothing is blocked, so the hint must be up before this is called.
  bool HearHintOut() {
    return WaitUntil([this] { return !Blocked(); });
  }
  Rect Place(const std::string& path) { return At("Canvas/Todo/" + path).WorldRect(); }
  // A missing node gives an empty rectangle, so a check on it fails instead of crashing.
  static Rect PlaceOf(const Node* node) { return node ? node->WorldRect() : Rect{}; }
};

TEST_F(GuidedDay, LeadsFromNothingSavedToDayOneWhereARestartResumes) {
  Launch();
  ASSERT_TRUE(FinishDay());
  EXPECT_EQ(HintsHeard(), kHintsOfTheTutorial);
  EXPECT_FALSE(Blocked());
  ASSERT_TRUE(TapMenu("Avanzar"));
  EXPECT_THAT(Logged(), Contains("Subiendo a nivel 1"));
  EXPECT_THAT(ScreensShown(), ElementsAre("Partida"));
  EXPECT_EQ(nucleo->menu->DiaNivel->text, Localized("dia") + " 1");
  EXPECT_EQ(Stored("NivelDia"), 1);

  // The preferences outlive a launch, so this one finds day 1 stored and must play it without
  // hints.
  Launch();
  Forget();
  ASSERT_TRUE(FinishDay());
  EXPECT_EQ(nucleo->game->NivelDia, 1);
  EXPECT_THAT(HintsHeard(), IsEmpty());
}

TEST_F(GuidedDay, PlaysASecondTimeInOneRun) {
  Launch();
  ASSERT_TRUE(FinishDay());
  for (const char* button : {"Avanzar", "Volver", "Opciones", "Tutorial"}) {
    ASSERT_TRUE(TapMenu(button));
  }
  Forget();
  ASSERT_TRUE(FinishDay());
  EXPECT_EQ(HintsHeard(), kHintsOfTheTutorial);
}

TEST_F(GuidedDay, StartsOverAfterBeingLeftInAnyHint) {
  StartDay(0);
  for (const std::string& hint : kHintsOfTheTutorial) {
    SCOPED_TRACE(hint);
    if (hint == "tutorialconfirmar") {
      // The player would go on to confirm, and so sit this hint out.
      ASSERT_TRUE(PlayUntilHint("tutorialsumar"));
      // Typing the right total is what brings the confirm hint up, so it is typed here and the day
      // is left straight away.
      Type(std::to_string(SumShown().value()));
    } else {
      ASSERT_TRUE(PlayUntilHint(hint));
    }
    ASSERT_TRUE(At("Canvas/Todo/Tutorial/Panel").IsActiveInTree());
    ASSERT_TRUE(Tap("Canvas/Todo/Pausa"));
    for (const char* button : {"Salir", "Jugar", "Jugar"}) ASSERT_TRUE(TapMenu(button));
    EXPECT_TRUE(Blocked());
    // Without this, the clips of the abandoned round would satisfy the next PlayUntilHint
    // immediately.
    Forget();
  }
  ASSERT_TRUE(FinishDay());
  EXPECT_EQ(HintsHeard(), kHintsOfTheTutorial);
}

TEST_F(GuidedDay, ConfirmHintComesWheneverTheRightTotalIsTyped) {
  StartDay(0);
  ASSERT_TRUE(PlayUntilHint("tutorialsumar"));
  ASSERT_TRUE(HearHintOut());
  const int sum = SumShown().value();
  // With a sum of 12 this types 13 and clears it again, which must bring no hint.
  Type(fmt::format("{}C", sum + 1));
  EXPECT_FALSE(Blocked());
  for (int times = 1; times <= 2; ++times) {
    // The leading C empties the entry, so the second round types the right total afresh and the
    // hint must sound again.
    Type(fmt::format("C{}", sum));
    ASSERT_TRUE(HearHintOut());
    EXPECT_EQ(TimesHeard("tutorialconfirmar"), times);
  }
}

TEST_F(GuidedDay, ChangeHintComesOnDayTenAlone) {
  StartDay(10);
  ASSERT_TRUE(FinishDay());
  EXPECT_THAT(HintsHeard(), ElementsAre("tutorialdarcambio"));

  StartDay(11);
  ASSERT_TRUE(FinishDay());
  EXPECT_THAT(HintsHeard(), IsEmpty());
}

TEST_F(GuidedDay, MarkerRingsWhatEachHintSpeaksOfAndThePanelHidesNothingNeeded) {
  using Thing = std::function<Rect()>;
  // Looks the node up at each call, so the place is current even after the second StartDay.
  const auto fixed = [this](std::string path) -> Thing {
    return [this, path] { return Place(path); };
  };
  const Thing gun = fixed("Pistola");
  const Thing tray = fixed("Bascula/Bascula_Bandeja/base");
  const Thing nextGoods = [this] { return PlaceOf(NextUnscanned()); };
  const Thing bagOnTray = [this] { return PlaceOf(BagOnTray()); };
  const Thing sticker = [this] {
    // Only the part of the sticker that lies within the slot counts.
    return PlaceOf(StickerInSlot()).Intersection(Place("Bascula/Ranura"));
  };
  const Thing appleKey = [this] {
    // With its rim: the marker stands for the keypad, and so lies between two rows of keys.
    const Rect key = Place("Bascula/Manzana_1");
    return key.Grown(key.Size() * 0.1f);
  };
  // The customer, from the counter up to the hands held out on either side.
  const Thing hands = [this] {
    return Rect{{Place("ManoDar").min.x, Place("Cliente/Personaje").min.y},
                Place("ManoRecibir").max};
  };
  const Thing confirmKey = fixed("Caja/TeclaConfirmar");
  // Filled in when the weighing hint starts and read when the return hint ends: by then the bag
  // has left the belt, so its old place must be remembered.
  Rect bagOnBelt;

  struct Hint {
    std::string clip;
    Thing from;
    Thing to;
  };
  // Must follow the order of play, since one index walks the list: eight hints on day 0, then the
  // ninth on day 10.
  const std::vector<Hint> hints{
      {"tutorialescanea", gun, nextGoods},
      {"tutorialpesar", [&] { return bagOnBelt = nextGoods(); }, tray},
      {"tutorialpulsabotonbascula", appleKey, appleKey},
      {"tutorialpegatina", sticker, bagOnTray},
      {"tutorialdevolveracinta", bagOnTray, [&] { return bagOnBelt; }},
      {"tutorialescaneaotro", gun, nextGoods},
      {"tutorialsumar", fixed("Caja/Pantalla"), fixed("Caja/teclado")},
      {"tutorialconfirmar", confirmKey, confirmKey},
      {"tutorialdarcambio", hands, fixed("Caja/Hueco/cajon-abierto")},
  };

  // Watched frame by frame, because one move of the player can outlast a hint.
  size_t done = 0;
  // Empty until the current hint has been heard. The size is taken once, as the narration begins,
  // because the marker grows again while it fades out.
  std::optional<Vec2> ringSize;
  const auto expectRinged = [&](const Rect& thing) {
    const Rect panel = Place("Tutorial/Panel");
    const Vec2 centre = Place("Tutorial/Marcador").Centre();
    EXPECT_TRUE(thing.Contains(centre));
    EXPECT_LT(Distance(centre, thing.Centre()), ringSize->x / 2);
    EXPECT_FALSE(panel.Overlaps(thing));
    EXPECT_FALSE(panel.Overlaps(Rect::Around(centre, *ringSize)));
    // The numbers need to stay in view only while a sum is to be typed or change is to be given.
    if (!SumShown() && !ChangeAwaited()) return;
    for (const char* numbers : {"Caja/Pantalla", "Recibo", "ManoDar", "ManoRecibir"}) {
      EXPECT_FALSE(panel.Overlaps(Place(numbers))) << numbers;
    }
  };
  afterFrame = [&] {
    if (done == hints.size() || TimesHeard(hints[done].clip) == 0) return;
    SCOPED_TRACE(hints[done].clip);
    if (!ringSize) {
      ringSize = Place("Tutorial/Marcador").Size();
      expectRinged(hints[done].from());
    } else if (!Blocked()) {
      // The blocker has gone, so the marker has reached its target and the next hint's turn comes.
      expectRinged(hints[done++].to());
      ringSize.reset();
    }
  };
  for (const int day : {0, 10}) {
    StartDay(day);
    ASSERT_TRUE(FinishDay());
  }
  // A hint that never sounded would leave its checks unrun, and only this count would show it.
  EXPECT_EQ(done, hints.size());
}

}  // namespace
}  // namespace checkout
