/*
 * Plays named animations on the drawer and the scale and checks that each name reaches the right
 * prop, and that the drawer's still picture appears when its animation has run its length.
 */
#include "CounterTest.h"
#include "counter/AnimationController.h"

namespace checkout {
namespace {

using MovingProps = CounterTest;

TEST_F(MovingProps, TheNameOfAnAnimationPicksItsProp) {
  AnimationController& props = *nucleo->AnimationController;
  // Gives the drawer a state whose name also contains bascula, to show that the drawer wins when a
  // name fits both.
  props.animatorCajon->states["basculacajon"] = {1, [](float) {}};
  const struct {
    std::string name;
    std::string drawer;
    std::string scale;
  } steps[] = {
      {"ABRIRCAJON", "cerrarcajon", "subirbascula"},
      {"abrircajon", "abrircajon", "subirbascula"},
      {"bajarbascula", "abrircajon", "bajarbascula"},
      {"basculacajon", "basculacajon", "bajarbascula"},
  };
  // The rows share one run, so each expects what the one before left. ABRIRCAJON moves neither
  // prop, as upper case is not recognised.
  for (const auto& [name, drawer, scale] : steps) {
    Forget();
    props.PlayAnimation(name);
    EXPECT_EQ(props.animatorCajon->CurrentState(), drawer) << name;
    EXPECT_EQ(props.animatorBascula->CurrentState(), scale) << name;
    EXPECT_THAT(Logged(), ElementsAre("PlayAnimation: " + name));
    EXPECT_THAT(Warnings(), IsEmpty());
  }

  props.animatorCajon = nullptr;
  props.PlayAnimation("basculacajon");
  EXPECT_THAT(Warnings(), IsEmpty()) << "a missing drawer does not pass the name to the scale";
}

TEST_F(MovingProps, TheDrawersStillPictureGoesUpWhenItsAnimationIsOver) {
  AnimationController& props = *nucleo->AnimationController;
  for (const auto& step : {std::pair{"cerrarcajon", props.CajonCerrado},
                           std::pair{"abrircajon", props.CajonAbierto}}) {
    props.PlayAnimation(step.first);
    props.Launch(props.EsperarYMostrarImagen(props.animatorCajon, step.first));
    EXPECT_NEAR(SecondsUntil([&] { return props.Cajon->sprite == step.second; }),
                props.animatorCajon->CurrentLength(), 0.04);
  }
}

}  // namespace
}  // namespace checkout
