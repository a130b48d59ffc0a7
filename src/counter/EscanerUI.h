#pragma once

#include "core/Arrastrable.h"
#include "engine/ParticleSystem.h"

namespace checkout {

/// The scanner gun. It follows the pointer, glides home when let go, and scans every barcode that
/// its trigger touches on the way.
class EscanerUI : public Arrastrable {
 public:
  /// A look: the alpha of each picture.
  struct Aspecto {
    float activa;
    float sombra;
    float laser;
    float particulas;
    float inactiva;
  };
  static constexpr Aspecto kEnMano{1, 0.3f, 0.8f, 0.5f, 0};
  static constexpr Aspecto kEnReposo{0, 0, 0, 0, 1};

  Nucleo* nucleo = nullptr;
  Node* rectTransform = nullptr;
  /// Not read.
  Node* rectTransformLaser = nullptr;
  Canvas* canvas = nullptr;
  /// The share of the way home that it makes in a second, at any moment's speed.
  float velocidadRetorno = 5;
  Image* imagenActiva = nullptr;
  Image* SombraActiva = nullptr;
  Image* imagenLaser = nullptr;
  ParticleSystem* particleLaser = nullptr;
  Image* imagenInactiva = nullptr;
  /// The parent's scale on screen at the last pick-up. Not read.
  Vec2 parentScale;

  /// Puts the gun back in its cradle at once.
  void IniciarDia();
  /// Fades to a look. Fades that are already running go on beside these.
  void CambiarAspecto(const Aspecto& aspecto, float duration);

  void EmpezarArrastre(PointerEvent& eventData) override;
  void Arrastrar(const PointerEvent& eventData) override;
  void TerminarArrastre(const PointerEvent& eventData) override;

  /// Sets the alpha that specks are born with. Not used in play, which fades their material.
  static void SetParticleSystemTransparency(ParticleSystem& particleSystem, float alpha) {
    particleSystem.startColor.a = alpha;
  }

 private:
  void OnStart() override;
  void OnContact(BoxCollider& other) override { DetectarCodigo(other); }
  static void DetectarCodigo(const BoxCollider& other);
  bool Bloqueado() const;
  Sequence VolverAPosicionInicial();
  Sequence InterpolateImageTransparency(Image* image, float targetAlpha, float duration);
  Sequence InterpolateParticleTransparency(ParticleSystem* particleSystem, float targetAlpha,
                                           float duration);
  Sequence Fundir(Color* color, float targetAlpha, float duration);
  static void SetImageTransparency(Image& image, float alpha) { image.color.a = alpha; }

  /// The cradle.
  Vec2 posicionInicial;
  SequenceHandle retornoSecuencia;
  bool enMano = false;
  /// From the pointer to the pivot, during a drag.
  Vec2 offset;
};

}  // namespace checkout
