/*
 * Drives the scanner gun through presses, moves and releases and judges it by its position, five
 * opacities and its sounds. The fixture lays out goods and notes the gun's resting place before
 * each test; a typical test then holds the gun at a point, lets it go and follows the glide home.
 * The later tests cover the blocker, scanning in passing and the colour of the sparks.
 */
#include "CounterTest.h"
#include "counter/EscanerUI.h"
#include "engine/BoxCollider.h"

namespace checkout {
namespace {

// Same order as Look() returns, so the two must change together. The floats are compared exactly,
// which means a finished fade has to land on its target and not just near it.
const auto kHeldLook = ElementsAre(1, 0.3f, 0.8f, 0.5f, 0);
const auto kRestLook = ElementsAre(0, 0, 0, 0, 1);

class ScannerGun : public CounterTest {
 protected:
  void SetUp() override {
    CounterTest::SetUp();
    Bring({"Leche", "Atun"});
    cradle = Gun().position;
  }

  Material& Sparks() const { return *nucleo->escaner->particleLaser->material; }
  /// The alphas of the held picture, its shadow, the beam, the sparks and the resting picture.
  std::vector<float> Look() const {
    const EscanerUI& gun = *nucleo->escaner;
    return {gun.imagenActiva->color.a, gun.SombraActiva->color.a, gun.imagenLaser->color.a,
            Sparks().Tint().a, gun.imagenInactiva->color.a};
  }
  float FromCradle() { return Distance(Gun().position, cradle); }
  /// A place from which the way home crosses no goods.
  Vec2 Aside() { return OnCounter({0, -400}); }
  void HoldAt(Vec2 point) {
    Press(Centre(Gun()));
    MoveTo(point);
    Wait(0.3f);
  }

  Vec2 cradle;
};

TEST_F(ScannerGun, LightsUpInATenthOfASecondAndHangsWhereItWasGripped) {
  const Vec2 grip{15, -30};
  Press(Centre(Gun()) + grip);
  frameSeconds = 0.05f;
  // A single frame of 0.05 s is half the fade, so each opacity stands midway between rest and
  // held: the beam at 0.8 / 2 = 0.4, the resting picture at 1 - 0.5.
  Frame(PointerInput{PointerInput::Kind::kMove, Aside()});
  EXPECT_THAT(Centre(Gun()), IsAt(Aside() - grip));
  EXPECT_THAT(Look(), testing::Pointwise(testing::FloatEq(), {0.5f, 0.15f, 0.4f, 0.25f, 0.5f}));
  Wait(0.1f);
  EXPECT_THAT(Look(), kHeldLook);
  EXPECT_EQ(TimesHeard("pistola_out"), 1);
}

TEST_F(ScannerGun, GlidesHomeEverSlowerAndClicksInOnceWithinTenUnits) {
  HoldAt(Aside());
  float left = FromCradle();
  Release();
  // Each frame leaves 11/12 of the distance, for example 120, 110, 100.8. The first factor comes
  // before the loop because Release() already includes one step of the glide.
  for (left *= 11.0f / 12; left >= 10; left *= 11.0f / 12, Frame()) {
    ASSERT_NEAR(FromCradle(), left, 0.01f);
    ASSERT_EQ(TimesHeard("pistola_in"), 0);
    ASSERT_THAT(Look(), kHeldLook);
  }
  EXPECT_EQ(TimesHeard("pistola_in"), 1);
  EXPECT_NEAR(SecondsUntil([this] { return Look().back() == 1; }), 0.2, 0.02);

  ASSERT_TRUE(WaitUntil([this] { return FromCradle() <= 0.1f; }));
  // Shrinking by a fraction would never arrive, so the gun snaps to its cradle once 0.1 or less
  // remains; hence the exact comparison after one more frame.
  Frame();
  EXPECT_EQ(Gun().position, cradle);
  EXPECT_THAT(Look(), kRestLook);
  EXPECT_EQ(TimesHeard("pistola_in"), 1);
}

TEST_F(ScannerGun, DoesNotOvershootAtAnyRate) {
  nucleo->escaner->velocidadRetorno = 1000;
  HoldAt(Aside());
  Release();
  EXPECT_THAT(Gun().position, IsAt(cradle));
  EXPECT_EQ(TimesHeard("pistola_in"), 1);
}

TEST_F(ScannerGun, LetGoInItsCradleItDimsInSilence) {
  const Vec2 home = Centre(Gun());
  HoldAt(Aside());
  MoveTo(home);
  Release();
  Wait(0.3f);
  EXPECT_THAT(Look(), kRestLook);
  EXPECT_EQ(TimesHeard("pistola_in"), 0);
}

TEST_F(ScannerGun, CanBeCaughtInMidGlide) {
  nucleo->escaner->velocidadRetorno = 1;
  HoldAt(Aside());
  Release();
  HoldAt(Aside());
  const Vec2 held = Gun().position;
  Wait(1);
  EXPECT_EQ(Gun().position, held);
  EXPECT_EQ(TimesHeard("pistola_out"), 2);
  Release();
  EXPECT_TRUE(WaitUntil([this] { return Gun().position == cradle; }));
}

TEST_F(ScannerGun, APickUpThatTheBlockerRefusedStaysRefusedWhenItLifts) {
  Press(Centre(Gun()));
  // The blocker comes between the press and the first move. The pick-up is decided at that move,
  // and a refusal lasts for the rest of the gesture.
  Blocker().Show();
  MoveTo(Aside());
  Blocker().Hide();
  MoveTo(Nowhere());
  EXPECT_EQ(Gun().position, cradle);
  EXPECT_THAT(Look(), kRestLook);
  Release();
  EXPECT_EQ(TimesHeard("pistola_out") + TimesHeard("pistola_in"), 0);
}

TEST_F(ScannerGun, StandsStillUnderTheBlockerButGlidesHomeWhenLetGo) {
  HoldAt(Aside());
  Blocker().Show();
  MoveTo(Nowhere());
  EXPECT_THAT(Centre(Gun()), IsAt(Aside()));
  Release();
  EXPECT_TRUE(WaitUntil([this] { return Gun().position == cradle; }));
}

TEST_F(ScannerGun, ScansWhatItGlidesAcross) {
  Bring({"Leche"});
  Press(Centre(Gun()));
  Frame(PointerInput{PointerInput::Kind::kMove, OnCounter({100, 450})});
  Wait(0.3f);
  ASSERT_FALSE(Nth(0).escaneado);
  Release();
  Wait(1);
  EXPECT_TRUE(Nth(0).escaneado);
}

TEST_F(ScannerGun, HeedsOnlyBarcodesAndWarnsOfOneWithoutGoods) {
  // The box sits at the cradle, so the resting gun touches it without moving. Case matters in the
  // name: codigo is ignored, while Codigo warns again and again as long as contact lasts.
  Node& box = At("Canvas/Todo").AddChild("codigo", {.position = cradle});
  box.Add<BoxCollider>().size = {100, 100};
  Wait(0.1f);
  EXPECT_THAT(Warnings(), IsEmpty());
  box.name = "Codigo";
  Wait(0.1f);
  EXPECT_THAT(Warnings(), Contains("No se encontró el componente Item en los niveles superiores.")
                              .Times(testing::Gt(1)));
}

TEST_F(ScannerGun, FadesWhicheverColourItsSparksHaveAndManagesWithoutOne) {
  const Color orange{1, 0.5f, 0, 0};
  const struct {
    std::string property;
    float alpha;
  } cases[] = {{"_Color", 0.5f}, {"_TintColor", 0.5f}, {"_Other", 0}};
  for (const auto& [property, alpha] : cases) {
    // Orange starts with opacity 0, so an untouched property stays at 0 while a recognised one
    // reaches 0.5.
    Sparks().colors = {{property, orange}};
    HoldAt(Aside());
    EXPECT_EQ(Sparks().colors.at(property), orange.WithAlpha(alpha)) << property;
    Release();
    Wait(3);
  }
  nucleo->escaner->particleLaser->material = nullptr;
  HoldAt(Aside());
  EXPECT_EQ(nucleo->escaner->imagenActiva->color.a, 1);
}

}  // namespace
}  // namespace checkout
