/*
 * Routes an animation to the drawer or the scale by a word inside its name, so a caller needs no
 * animator.
 */
#include "counter/AnimationController.h"

namespace checkout {

void AnimationController::PlayAnimation(const std::string& animationName) {
  Log::Info("PlayAnimation: {}", animationName);
  const auto nombra = [&](const char* pieza) {
    return animationName.find(pieza) != std::string::npos;
  };
  // "abrircajon" contains "cajon" and goes to the drawer. A name with neither word gives null, and
  // is logged but not played.
  Animator* animator = nombra("cajon")     ? animatorCajon
                       : nombra("bascula") ? animatorBascula
                                           : nullptr;
  if (animator) animator->Play(animationName);
}

Sequence AnimationController::EsperarYMostrarImagen(const Animator* animator,
                                                    std::string animationName) {
  co_await EndOfFrame();
  co_await Seconds(animator->CurrentLength());
  if (animationName == "abrircajon") MostrarCajonAbierto();
  if (animationName == "cerrarcajon") MostrarCajonCerrado();
}

}  // namespace checkout
