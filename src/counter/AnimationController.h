#pragma once

#include "core/Prelude.h"
#include "engine/Animation.h"

namespace checkout {

/// Plays the animations of the counter's two moving props: the cash drawer and the scale's tray.
class AnimationController : public Component {
 public:
  Animator* animatorCajon = nullptr;
  Animator* animatorBascula = nullptr;
  /// The drawer, and its still pictures.
  Image* Cajon = nullptr;
  const Sprite* CajonAbierto = nullptr;
  const Sprite* CajonCerrado = nullptr;

  /// Shuts the drawer at once, and in silence.
  void IniciarDia() { animatorCajon->Reset(); }
  /// A name with "cajon" in it plays on the drawer, one with "bascula" on the scale.
  void PlayAnimation(const std::string& animationName);

  /// Puts up the drawer's still picture once its animation is over. Not used in play.
  Sequence EsperarYMostrarImagen(const Animator* animator, std::string animationName);
  void MostrarCajonAbierto() { Cajon->sprite = CajonAbierto; }
  void MostrarCajonCerrado() { Cajon->sprite = CajonCerrado; }
};

}  // namespace checkout
