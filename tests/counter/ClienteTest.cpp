/*
 * Drives the customer at the counter through arrival, walking, facial expressions and payment, and
 * reads the outcome back from the scene's nodes, the display, the sounds and the log. One fixture
 * serves every test; its aliases only file the tests under separate suite names. A test first puts
 * a day on the counter, then calls the customer directly and lets simulated time pass. Waits add
 * up within a test, each starting where the last one stopped, so moving a statement shifts every
 * later timing. Several checks run before any frame passes, because Launch carries a sequence up
 * to its first pause at once.
 */
#include <set>

#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/Pantalla.h"
#include "localisation/LocalizationManager.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

constexpr int kSkins = 5;

const std::string kEyesShut = "expresion_00";
const std::string kHappy = "expresion_01";
const std::string kSad = "expresion_02";

// The zero is a literal part of the name, so this suits one-digit skins only: 3 ends in "_03", but
// 10 would end in "_010".
std::string Sheet(int number) {
  return fmt::format("Skin/Personajes/Humanos/atlas_pnj_humano_0{}", number);
}

class CustomerTest : public SceneTest {
 protected:
  Cliente& Customer() { return *nucleo->cliente; }
  Vec2 Place() { return Customer().Personaje->LocalPosition(); }
  std::string Body() { return Customer().imagenBase->sprite->name; }
  /// Empty while nothing lies over the body's own face.
  std::string Face() {
    const Image& face = *Customer().ImageDelante;
    return face.GetNode().IsActiveInTree() ? face.sprite->name : "";
  }
  // Adds two bools, giving 0, 1 or 2. A hand under an inactive parent counts as hidden.
  int HandsShown() {
    return Customer().ManoDar->IsActiveInTree() + Customer().ManoRecibir->IsActiveInTree();
  }

  double SecondsUntilFace(const std::string& face) {
    return SecondsUntil([&] { return Face() == face; });
  }

  /// The frames that the body shows from now on, each once for as long as it stays.
  std::vector<std::string> BodyFrames(float seconds) {
    std::vector<std::string> frames;
    // The condition is really a sampler: it returns false so that the wait runs its full length.
    // It compares with the last name only, so a frame that comes back later is listed again, while
    // one that comes and goes between two checks is missed.
    WaitUntil(
        [&] {
          if (frames.empty() || frames.back() != Body()) frames.push_back(Body());
          return false;
        },
        seconds);
    return frames;
  }

  /// Takes some sprites out of every skin.
  void LoseSprites(const std::function<bool(const Sprite*)>& lost) {
    // Filters a copy of each sheet and then puts it back under the same name. A skin already worn
    // keeps its sprites, so this must run before the customer whose loading is to fail is created.
    for (int skin = 1; skin <= kSkins; ++skin) {
      std::vector<const Sprite*> sprites = platform.resources.LoadSheet(Sheet(skin));
      std::erase_if(sprites, lost);
      platform.resources.sheets[Sheet(skin)] = sprites;
    }
  }
};

using CustomerArrival = CustomerTest;

TEST_F(CustomerArrival, DayEndsWhenItsCustomersHaveAllCome) {
  // The tutorial has one customer, though its level lists two.
  for (const auto& [day, customers] : {std::pair{0, 1}, {1, 2}, {2, 3}}) {
    SCOPED_TRACE(fmt::format("day {}", day));
    StartDay(day);
    for (int come = 1; come <= customers; ++come) {
      EXPECT_FALSE(Shows("Fin"));
      EXPECT_EQ(Display(), Localized("nuevocliente"));
      // Overwrites the greeting so that a new one can be told from the old. On day 1 the first
      // CrearCliente writes "nuevocliente" again, while the second brings up "Fin" and leaves the
      // "-" standing.
      nucleo->pantalla->MostrarMensaje("-", "green");
      nucleo->cinta->IniciarDia();
      Customer().CrearCliente();
    }
    EXPECT_TRUE(Shows("Fin"));
    EXPECT_EQ(Display(), "-");
  }
}

TEST_F(CustomerArrival, BasketsComeInEverySizeOfTheLevelsRange) {
  for (const auto& [day, expected] :
       {std::pair<int, std::set<size_t>>{1, {2, 3}}, {6, {4}}, {13, {3, 4, 5}}}) {
    StartDay(day);
    std::set<size_t> sizes;
    // The sets must match exactly, so a size outside the range fails, and so does one that never
    // turns up. Were three sizes equally likely, 60 draws would miss one less than once in ten
    // billion runs.
    for (int i = 0; i < 60; ++i) {
      nucleo->IniciarDia();
      Frame();
      sizes.insert(Goods().size());
    }
    EXPECT_EQ(sizes, expected) << "day " << day;
  }
}

TEST_F(CustomerArrival, EachSkinHasItsOwnPicturesAndAVoiceToMatch) {
  StartDay(1);
  std::set<std::string> met;
  for (int i = 0; i < 100; ++i) {
    Customer().SkinPersonaje();
    for (int skin = 1; skin <= kSkins; ++skin) {
      // Finds the skin by looking for its first walking frame, by pointer, in each sheet. A
      // picture shared by skins of different voices would add a line such as "1 m_en_oh" and break
      // the list below.
      if (std::ranges::count(platform.resources.LoadSheet(Sheet(skin)), Customer().frameAndar[0])) {
        met.insert(fmt::format("{} {}", skin, Customer().voz("oh")));
      }
    }
  }
  EXPECT_THAT(met, ElementsAre("1 f_en_oh", "2 m_en_oh", "3 f_en_oh", "4 m_en_oh", "5 f_en_oh"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CustomerArrival, MissingSpritesAreNamedAndTheDayPlaysOn) {
  LoseSprites([](const Sprite* sprite) {
    return std::set<std::string>{kEyesShut, kSad, "0007", "0012"}.contains(sprite->name);
  });
  StartDay(10);
  EXPECT_THAT(Errors(), ElementsAre("Failed to load sprite: expresion_00",
                                    "Failed to load sprite: expresion_02",
                                    "Failed to load animation sprite: 0007",
                                    "Failed to load animation sprite: 0012"));
  // A lost frame leaves a null in its own slot and the later ones don't move up, so index 2 is
  // still "0013". Finishing the day then shows that play copes with the gap.
  EXPECT_EQ(Customer().framePagar[1], nullptr);
  EXPECT_EQ(Customer().framePagar[2]->name, "0013");
  EXPECT_TRUE(FinishDay());
}

TEST_F(CustomerArrival, AnEmptySheetLeavesTheLastSkinOn) {
  Open(2);
  const auto skin = [this] {
    return std::tuple(Customer().frameAndar, Customer().framePagar, Customer().FrameFeliz);
  };
  const auto before = skin();
  LoseSprites([](const Sprite*) { return true; });
  // Day 2 has three customers, so there is still one for CrearCliente to bring. The arrival goes
  // ahead in the old skin, with a basket and the usual starting place.
  nucleo->cinta->IniciarDia();
  Customer().CrearCliente();
  EXPECT_THAT(Errors(), ElementsAre("Failed to load sprites"));
  EXPECT_EQ(skin(), before);
  EXPECT_EQ(Place(), (Vec2{-1000, -200}));
  EXPECT_THAT(nucleo->cinta->items, Not(IsEmpty()));
}

TEST_F(CustomerArrival, LendsASpriteOfItsSkinOrSaysWhyNot) {
  Open(1);
  Node& node = GetWorld().Root().AddChild("Retrato");
  // Called before the node has an Image, to draw the first error. The second call succeeds, and
  // the third, with an unknown name, must leave that sprite in place.
  Customer().AssignSpriteToUI(node, "0002");
  const Image& image = node.Add<Image>();
  Customer().AssignSpriteToUI(node, "0002");
  Customer().AssignSpriteToUI(node, "0099");
  EXPECT_EQ(image.sprite, Customer().frameAndar[1]);
  EXPECT_THAT(Errors(),
              ElementsAre("Image component not found on Retrato", "Sprite not found: 0099"));
}

using CustomerWalk = CustomerTest;

TEST_F(CustomerWalk, TakesTheSameTimeAndStepsAtAnyFrameRate) {
  struct Walk {
    float from;
    float to;
    float speed;
    std::string mode;
    double seconds;
    int footsteps;
  };
  Open(1);
  for (const float rate : {20.0f, 60.0f, 144.0f}) {
    frameSeconds = 1 / rate;
    // The times fit 170 units a second for each unit of speed: 720 / 340 is 2.12, 1680 / 510 is
    // 3.29 and 600 / 340 is 1.76. The last walk covers no distance, so it ends at once without a
    // footstep, yet still greets.
    for (const Walk& walk : {Walk{-400, 320, 2, "nada", 2.12, 8},
                             {320, 2000, 3, "bye", 3.29, 18},
                             {-1000, -400, 2, "hello", 1.76, 7},
                             {50, 50, 2, "hello", 0, 0}}) {
      SCOPED_TRACE(fmt::format("from {} at {} frames a second", walk.from, rate));
      Frame();
      Forget();
      const SequenceHandle walking =
          Customer().Launch(Customer().MoverPersonaje(walk.from, walk.to, walk.speed, walk.mode));
      EXPECT_EQ(Place().x, walk.from);
      EXPECT_NEAR(SecondsUntil([&] { return !walking.Running(); }), walk.seconds, kFewFrames);
      EXPECT_EQ(Place(), (Vec2{walk.to, -200}));

      std::vector<std::string> sounds(static_cast<size_t>(walk.footsteps), "footstep");
      // Order matters in the comparison: a goodbye is spoken before the first footstep, a hello
      // after the last.
      if (walk.mode == "bye") sounds.insert(sounds.begin(), Customer().voz("bye"));
      if (walk.mode == "hello") sounds.push_back(Customer().voz("hello"));
      EXPECT_THAT(Heard(), ElementsAreArray(sounds));
    }
  }
}

TEST_F(CustomerWalk, BobsAndSwingsThroughItsFramesThenStands) {
  Open(1);
  std::set<float> heights;
  afterFrame = [&] { heights.insert(Place().y); };
  Customer().Launch(Customer().MoverPersonaje(-400, 320, 2, "nada"));
  EXPECT_THAT(BodyFrames(0.67f),
              ElementsAre("0001", "0002", "0003", "0004", "0005", "0006", "0007", "0006", "0005",
                          "0004", "0003", "0002", "0001", "0002"));
  // With the 0.67 seconds above this makes 2.22, just past the 2.12 that the walk takes, so what
  // follows is the standing pose.
  Wait(1.55f);
  EXPECT_THAT(BodyFrames(4), ElementsAre("0004"));
  EXPECT_NEAR(*heights.begin(), -200 - Customer().alturaPaso, 0.05);
  EXPECT_NEAR(*heights.rbegin(), -200 + Customer().alturaPaso, 0.05);
}

TEST_F(CustomerWalk, EndsInAGreetingOrInTheTutorialInTheFirstHint) {
  for (const int day : {1, 0}) {
    StartDay(day);
    // Exact comparison of floats works here because a walk finishes precisely on its target.
    EXPECT_NEAR(SecondsUntil([this] { return Place().x == -400; }), 1.76, kFewFrames);
    EXPECT_THAT(Heard(), Contains(EndsWith("_en_hello")).Times(day == 0 ? 0 : 1));
    EXPECT_EQ(Hint(), day == 0 ? Localized("tutorialEscanea") : "");
  }
}

using CustomerFace = CustomerTest;

TEST_F(CustomerFace, BlinksBrieflyEveryOneToThreeSeconds) {
  Open(1);
  // Lines the loop up with the start of a blink, so that each round measures a whole blink and
  // then a whole pause.
  SecondsUntilFace(kEyesShut);
  std::set<double> pauses;
  for (int i = 0; i < 40; ++i) {
    EXPECT_NEAR(SecondsUntilFace(""), 0.1, 0.02);
    pauses.insert(SecondsUntilFace(kEyesShut));
  }
  // The shortest pause must lie between 0.98 and 1.52 seconds and the longest between 2.48 and
  // 3.02. This checks the limits and also that the draws spread towards both ends.
  EXPECT_NEAR(*pauses.begin(), 1.25, 0.27);
  EXPECT_NEAR(*pauses.rbegin(), 2.75, 0.27);
}

TEST_F(CustomerFace, FirstGestureKeepsItForASecondThoughEveryOneIsVoiced) {
  Open(1);
  Customer().GestoError();
  Wait(0.5f);
  Customer().GestoError();
  LocalizationManager::Instance->SetLanguage("es");
  Customer().GestoAcierto();
  // There is no German voice, so the line falls back to English, whereas Spanish above has its
  // own.
  LocalizationManager::Instance->SetLanguage("de");
  Customer().GestoAcierto();
  EXPECT_THAT(Heard(), ElementsAre(EndsWith("_en_oh"), EndsWith("_en_oh"), EndsWith("_es_yeah"),
                                   EndsWith("_en_yeah")));
  EXPECT_EQ(Face(), kSad);
  // Half of the first gesture's second is gone, and the later ones neither extend it nor replace
  // the face. They aren't queued either, so no happy face follows.
  EXPECT_NEAR(SecondsUntil([this] { return Face() != kSad; }), 0.5, kFewFrames);
  EXPECT_NE(Face(), kHappy);

  Customer().GestoAcierto();
  EXPECT_EQ(Face(), kHappy);
}

TEST_F(CustomerFace, NoBlinkCutsAGestureShort) {
  Open(1);
  const auto lastsItsSecond = [this] {
    Customer().GestoAcierto();
    EXPECT_NEAR(SecondsUntil([this] { return Face() != kHappy; }), 1, 0.02);
  };
  // One that begins in mid-blink, and then enough of them for a blink to fall due.
  SecondsUntilFace(kEyesShut);
  lastsItsSecond();
  Wait(0.2f);
  for (int i = 0; i < 4; ++i) lastsItsSecond();
  // A fresh pause would last about a second at least. So short a wait shows that the blink fell
  // due during the gestures, over four seconds in all, and was only held back.
  EXPECT_LT(SecondsUntilFace(kEyesShut), 0.1 + kFewFrames);
}

TEST_F(CustomerFace, SettingOffWipesIt) {
  Open(1);
  Customer().GestoError();
  Customer().Launch(Customer().MoverPersonaje(-400, 320, 2, "nada"));
  // No frame has passed, so the walk must clear the face in its very first step.
  EXPECT_EQ(Face(), "");
}

TEST_F(CustomerFace, HoldingOutTheHandsEndsABlinkButNotAGesture) {
  Open(kDayWithChange);
  SecondsUntilFace(kEyesShut);
  Customer().IniciarPago();
  EXPECT_EQ(Face(), "");
  // Four seconds outlast the longest pause between blinks, so blinking has stopped while the hands
  // are out.
  EXPECT_FALSE(WaitUntil([this] { return !Face().empty(); }, 4));

  Open(kDayWithChange);
  Customer().GestoAcierto();
  Customer().IniciarPago();
  EXPECT_NEAR(SecondsUntilFace(""), 1, kFewFrames);
}

using CustomerPayment = CustomerTest;

TEST_F(CustomerPayment, HandsOverTwentiesAndThenOnePieceWorthMoreThanTheRest) {
  struct Case {
    float total;
    // Equals the total in an exact payment, even though no piece is shown.
    float handedOver;
    /// An exact payment shows none.
    std::vector<std::string> pieces;
  };
  const std::string twenty = "billete-20";
  Open(kDayWithChange);
  // The last piece must be worth strictly more than the rest: 67 takes three twenties, leaving 7,
  // which calls for a 10. A rest of 5 also calls for a 10, and a rest of 10 for another twenty.
  // Only multiples of 20 come out exact.
  for (const auto& [total, handedOver, pieces] :
       std::vector<Case>{{1, 2, {"moneda-2"}},
                         {2, 5, {"billete-5"}},
                         {4, 5, {"billete-5"}},
                         {5, 10, {"billete-10"}},
                         {9, 10, {"billete-10"}},
                         {10, 20, {twenty}},
                         {19, 20, {twenty}},
                         {20, 20, {}},
                         {21, 22, {twenty, "moneda-2"}},
                         {23, 25, {twenty, "billete-5"}},
                         {30, 40, {twenty, twenty}},
                         {40, 40, {}},
                         {67, 70, {twenty, twenty, twenty, "billete-10"}}}) {
    SCOPED_TRACE(total);
    // Resets the counter between cases, so that the hand holds this payment's pieces alone.
    nucleo->IniciarDia();
    Frame();
    Customer().Launch(Customer().Pagar(total));
    EXPECT_EQ(Customer().dineroentregado, handedOver);
    std::vector<std::string> inHand;
    for (const auto& piece : Customer().ManoDar->Children()) {
      inHand.push_back(piece->Get<Image>()->sprite->name);
    }
    EXPECT_EQ(inHand, pieces);
  }
}

TEST_F(CustomerPayment, AsksForChangeAfterTwoReceiptLinesAndHoldsItsHandsOutUntilPaid) {
  Open(kDayWithChange);
  const SequenceHandle paying = Customer().Launch(Customer().Pagar(25));
  EXPECT_THAT(Logged(),
              ElementsAre("Precio a pagar: 25 euros", "PlayAnimation: abrircajon",
                          "Moneda en mi mano -> billete-20", "Moneda en mi mano -> billete-10"));
  EXPECT_THAT(Heard(), ElementsAre("opencash"));
  EXPECT_NEAR(SecondsUntil([&] { return !paying.Running(); }), 1.4, kFewFrames);
  EXPECT_EQ(nucleo->pantalla->textoFull->text, "<color=yellow>Give the change</color>");

  // The arms take three frames to stretch out, and the hands appear only afterwards: none at 0.25
  // seconds, both at 0.35.
  EXPECT_THAT(BodyFrames(0.25f), ElementsAre("0011", "0012", "0013"));
  EXPECT_EQ(HandsShown(), 0);
  Wait(0.1f);
  EXPECT_EQ(HandsShown(), 2);
  EXPECT_THAT(BodyFrames(4), ElementsAre("0013"));

  Customer().YaPagado();
  EXPECT_EQ(HandsShown(), 0);
  EXPECT_THAT(BodyFrames(1), ElementsAre("0013", "0012", "0011"));
}

TEST_F(CustomerPayment, ExactMoneyOpensTheDrawerButBringsNoHandsOut) {
  Open(kDayWithChange);
  const SequenceHandle paying = Customer().Launch(Customer().Pagar(40));
  EXPECT_THAT(Heard(), ElementsAre("opencash"));
  EXPECT_NEAR(SecondsUntil([&] { return !paying.Running(); }), 1.4, kFewFrames);
  EXPECT_EQ(nucleo->pantalla->textoFull->text, "<color=yellow>Thank you!</color>");
  // With change due, the first paying frame would show at once; here the standing pose lasts
  // throughout.
  EXPECT_THAT(BodyFrames(2.5f), ElementsAre("0004"));
  EXPECT_EQ(HandsShown(), 0);
}

TEST_F(CustomerPayment, ChangeIsExplainedOnlyOnItsFirstDayAndOnlyWhenDue) {
  for (const auto& [day, total, explained] :
       {std::tuple{10, 7.0f, true}, {10, 20.0f, false}, {11, 7.0f, false}}) {
    Open(day);
    Customer().Launch(Customer().Pagar(total));
    // Outlasts the 1.4 seconds that Pagar runs, so a hint that comes at its end has had time to
    // show.
    Wait(1.6f);
    EXPECT_EQ(Hint(), explained ? Localized("tutorialdarcambio") : "") << total << " on " << day;
  }
}

}  // namespace
}  // namespace checkout
