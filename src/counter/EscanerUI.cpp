/*
 * Moves the scanner gun with the pointer, changes its look by fading alphas, and passes barcode
 * contacts on to the Item that owns them. A drag stops any glide home, and letting go starts one.
 * OnStart records the resting place that IniciarDia and the glide return to, so it has to run
 * before either.
 */
#include "counter/EscanerUI.h"

#include "audio/Sound.h"
#include "core/Nucleo.h"
#include "counter/Item.h"
#include "engine/BoxCollider.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

constexpr float kSegundosAlCoger = 0.1f;
constexpr float kSegundosAlDejar = 0.2f;

}  // namespace

void EscanerUI::OnStart() {
  canvas = nucleo->canvas;
  posicionInicial = rectTransform->position;
  SetImageTransparency(*imagenActiva, 0);
  SetImageTransparency(*SombraActiva, 0);
  SetImageTransparency(*imagenInactiva, 1);
  Launch(InterpolateParticleTransparency(particleLaser, 0, 0));
}

void EscanerUI::IniciarDia() {
  StopSequences();
  rectTransform->position = posicionInicial;
  CambiarAspecto(kEnReposo, 0);
}

bool EscanerUI::Bloqueado() const { return nucleo->tutorial->BloqueoTutorial->IsActiveInTree(); }

void EscanerUI::EmpezarArrastre(PointerEvent& eventData) {
  // A refused drag leaves enMano false, so Arrastrar ignores its moves even if the tutorial's
  // block lifts meanwhile.
  if (Bloqueado()) return;
  enMano = true;
  // A glide still running would pull the gun away from the pointer.
  retornoSecuencia.Stop();
  parentScale = rectTransform->Parent()->ToWorld().scale;
  offset = rectTransform->WorldPosition() - eventData.position;
  CambiarAspecto(kEnMano, kSegundosAlCoger);
  nucleo->sound->Sonido("pistola_out", 1);
}

void EscanerUI::Arrastrar(const PointerEvent& eventData) {
  // A block that appears in mid-drag freezes the gun, but enMano stays set, so it follows again
  // once the block is gone.
  if (!enMano || Bloqueado() || !canvas) return;
  rectTransform->SetWorldPosition(eventData.position + offset);
}

void EscanerUI::TerminarArrastre(const PointerEvent&) {
  enMano = false;
  if (!retornoSecuencia.Running()) retornoSecuencia = Launch(VolverAPosicionInicial());
}

// Each frame covers a share of the distance left, about a twelfth at 60 frames a second and speed
// 5. The steps shrink without quite arriving, so the loop stops within 0.1 and the last line sets
// the exact place. The sound and the fade start earlier, within 10 units, and startedTransition
// keeps them to one time.
Sequence EscanerUI::VolverAPosicionInicial() {
  constexpr float kCerca = 10;
  constexpr float kEnSuSitio = 0.1f;
  Vec2& posicion = rectTransform->position;
  bool startedTransition = false;
  while (Distance(posicion, posicionInicial) > kEnSuSitio) {
    posicion = Lerp(posicion, posicionInicial, DeltaTime() * velocidadRetorno);
    if (!startedTransition && Distance(posicion, posicionInicial) < kCerca) {
      nucleo->sound->Sonido("pistola_in", 1);
      CambiarAspecto(kEnReposo, kSegundosAlDejar);
      startedTransition = true;
    }
    co_await NextFrame();
  }
  // Reached with the flag unset only if the gun was already home and the loop never ran. The
  // resting look is still needed then.
  if (!startedTransition) CambiarAspecto(kEnReposo, kSegundosAlDejar);
  posicion = posicionInicial;
}

void EscanerUI::DetectarCodigo(const BoxCollider& other) {
  if (other.GetNode().name != "Codigo") return;
  // The collider sits on a node below the product, so the Item is looked for among its parents.
  if (Item* item = other.GetNode().GetInParents<Item>()) {
    item->Escanear();
  } else {
    Log::Warning("No se encontró el componente Item en los niveles superiores.");
  }
}

void EscanerUI::CambiarAspecto(const Aspecto& aspecto, float duration) {
  Launch(InterpolateImageTransparency(imagenActiva, aspecto.activa, duration));
  Launch(InterpolateImageTransparency(SombraActiva, aspecto.sombra, duration));
  Launch(InterpolateImageTransparency(imagenLaser, aspecto.laser, duration));
  Launch(InterpolateParticleTransparency(particleLaser, aspecto.particulas, duration));
  Launch(InterpolateImageTransparency(imagenInactiva, aspecto.inactiva, duration));
}

Sequence EscanerUI::InterpolateImageTransparency(Image* image, float targetAlpha, float duration) {
  return Fundir(&image->color, targetAlpha, duration);
}

Sequence EscanerUI::InterpolateParticleTransparency(ParticleSystem* particleSystem,
                                                    float targetAlpha, float duration) {
  Color* color = nullptr;
  // The tint may go by either name, depending on the material. If neither is found, Fundir gets
  // null and ends at once.
  if (particleSystem && particleSystem->material) {
    color = particleSystem->material->FindColor("_Color");
    if (!color) color = particleSystem->material->FindColor("_TintColor");
  }
  return Fundir(color, targetAlpha, duration);
}

// A duration of 0 skips the loop, and its division, and sets the target directly. Otherwise the
// ratio can pass 1: frames of 0.04 seconds in a fade of 0.1 give 0.4, 0.8 and 1.2, and the last
// line then sets the exact alpha.
Sequence EscanerUI::Fundir(Color* color, float targetAlpha, float duration) {
  if (!color) co_return;
  const float start = color->a;
  for (float tiempo = 0; tiempo < duration;) {
    tiempo += DeltaTime();
    color->a = Lerp(start, targetAlpha, tiempo / duration);
    co_await NextFrame();
  }
  color->a = targetAlpha;
}

}  // namespace checkout
