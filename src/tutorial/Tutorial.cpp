/*
 * Plays the tutorial's hints as sequences. Each public hint only describes itself in a Pista, and
 * Reproducir does the rest: it blocks the counter, fades the marker and text in, starts the
 * narration, slides the marker if it has a target, and fades out again. The sequences share one
 * marker and one panel, so they rely on hints that do not overlap. The length of the narration
 * sets the pace of a hint.
 */
#include "tutorial/Tutorial.h"

#include "audio/Sound.h"
#include "core/Nucleo.h"
#include "localisation/LocalizationManager.h"

namespace checkout {
namespace {

constexpr float kAlfaVisible = 0.8f;
constexpr float kSegundosDeFundido = 0.6f;

// Places that more than one hint uses.
constexpr Vec2 kPanelDerecho{400, 0};
constexpr Vec2 kBolsaEnCinta{-334, 221};
constexpr Vec2 kBolsaEnBascula{-591, -110};

}  // namespace

/// A hint.
struct Tutorial::Pista {
  std::string texto;
  // Follows the text's key unless a hint names another. It reads `texto`, so it must stay declared
  // below it.
  std::string locucion = texto;
  Vec2 panel;
  /// Where the marker appears, and where it slides to half way through the narration.
  Vec2 inicio;
  // A hint without a target points at one place, and Reproducir then leaves out the slide.
  Vec2 destino = inicio;
  /// The marker's scale while unseen, and while it points.
  float escalaOculto = 90;
  float escalaVisible = 30;
};

Sequence Tutorial::TutorialEscanea(const std::string& name) {
  return Reproducir({.texto = "tutorialEscanea",
                     .locucion = name,
                     .panel = kPanelDerecho,
                     .inicio{-1033, -325},
                     .destino{-257, 334}});
}

Sequence Tutorial::TutorialPesar() {
  return Reproducir({.texto = "tutorialPesar",
                     .panel = kPanelDerecho,
                     .inicio = kBolsaEnCinta,
                     .destino = kBolsaEnBascula});
}

Sequence Tutorial::PulsaBotonBascula() {
  return Reproducir({.texto = "tutorialPulsaBotonBascula",
                     .panel = kPanelDerecho,
                     .inicio{-610, -409},
                     .escalaVisible = 40});
}

Sequence Tutorial::TutorialPegatina() {
  return Reproducir({.texto = "tutorialPegatina",
                     .panel = kPanelDerecho,
                     .inicio{-986, -38},
                     .destino = kBolsaEnBascula});
}

Sequence Tutorial::TutorialDevolverACinta() {
  return Reproducir({.texto = "tutorialDevolverACinta",
                     .panel = kPanelDerecho,
                     .inicio = kBolsaEnBascula,
                     .destino = kBolsaEnCinta});
}

Sequence Tutorial::TutorialSumar() {
  return Reproducir({.texto = "tutorialSumar",
                     .panel{-400, 295},
                     .inicio{668, 34},
                     .destino{-17, -278},
                     .escalaOculto = 120,
                     .escalaVisible = 60});
}

Sequence Tutorial::TutorialConfirmar() {
  return Reproducir({.texto = "tutorialConfirmar",
                     .panel{-400, 270},
                     .inicio{-72, -464},
                     .escalaOculto = 50,
                     .escalaVisible = 18});
}

Sequence Tutorial::TutorialDarCambio() {
  return Reproducir({.texto = "tutorialdarcambio",
                     .panel{-400, 0},
                     .inicio{668, 300},
                     .destino{668, -379},
                     .escalaVisible = 60});
}

void Tutorial::IniciarDia() {
  StopSequences();
  Ocultar();
  // Comes after Ocultar, which hides the blocker too and would undo this.
  BloqueoTutorial->SetActive(nucleo->ModeTutorial);
}

void Tutorial::Ocultar() {
  marcador->Hide();
  RtTutorial->Hide();
  BloqueoTutorial->Hide();
}

// Takes the hint by value, so that the sequence owns it: the temporary that the caller passes is
// gone long before the last wait.
Sequence Tutorial::Reproducir(Pista pista) {
  // However the hint ends, even with its host destroyed, it must not leave the counter blocked.
  const struct AlTerminar {
    Tutorial* tutorial;
    ~AlTerminar() { tutorial->Ocultar(); }
  } alTerminar{this};

  const Vec2 oculto{pista.escalaOculto, pista.escalaOculto};
  const Vec2 visible{pista.escalaVisible, pista.escalaVisible};
  BloqueoTutorial->Show();
  RtTutorial->Show();
  RtTutorial->SetLocalPosition(pista.panel);
  TextoTutorial->text = Localized(pista.texto);
  marcador->Show();
  marcador->position = pista.inicio;
  // Awaited, so the narration begins only once the marker is fully shown.
  co_await Launch(AnimarMarcador(pista.inicio, oculto, visible, 0, kAlfaVisible));

  float locucion = nucleo->sound->LocucionTutorial(ToLower(pista.locucion), 1);
  if (pista.destino != pista.inicio) {
    // A narration of 4 seconds gives a wait of 2, the start of the slide, and a second wait of 2.
    // Without a target the whole 4 seconds pass in the single wait below.
    locucion /= 2;
    co_await Seconds(locucion);
    // Not awaited, so that the slide runs during the second half of the narration. That half
    // should last at least `duracion`, because the closing fade also writes the marker's position.
    Launch(MoverMarcador(pista.destino));
  }
  co_await Seconds(locucion);
  co_await Launch(AnimarMarcador(pista.destino, visible, oculto, kAlfaVisible, 0));
}

Sequence Tutorial::AnimarMarcador(Vec2 destino, Vec2 escalaInicial, Vec2 escalaFinal,
                                  float alfaInicial, float alfaFinal) {
  const Vec2 inicio = marcador->position;
  // The marker stops at an alpha of 0.8 but the text becomes fully opaque: the comparison gives 1
  // for kAlfaVisible and 0 for anything else. It is exact, so callers must pass that very
  // constant.
  const auto colorDelTexto = [](float alfa) { return kWhite.WithAlpha(alfa == kAlfaVisible); };
  // Each turn draws before it adds the time, so the first frame shows the starting values
  // unchanged.
  for (float tiempo = 0; tiempo < kSegundosDeFundido;) {
    const float avance = tiempo / kSegundosDeFundido;
    TextoTutorial->color = Lerp(colorDelTexto(alfaInicial), colorDelTexto(alfaFinal), avance);
    marcador->position = Lerp(inicio, destino, avance);
    marcador->scale = Lerp(escalaInicial, escalaFinal, avance);
    marcadorMaterial->MainColor().a = Lerp(alfaInicial, alfaFinal, avance);
    tiempo += DeltaTime();
    co_await NextFrame();
  }
  // The loop ends without drawing full progress, so the final values are set here exactly.
  TextoTutorial->color = colorDelTexto(alfaFinal);
  marcador->position = destino;
  marcador->scale = escalaFinal;
  marcadorMaterial->MainColor().a = alfaFinal;
}

Sequence Tutorial::MoverMarcador(Vec2 destino) {
  const Vec2 inicio = marcador->position;
  // With a `duracion` of 0 the loop is skipped, which avoids the division, and the marker jumps
  // straight to its target.
  for (float tiempo = 0; tiempo < duracion;) {
    marcador->position = Lerp(inicio, destino, tiempo / duracion);
    tiempo += DeltaTime();
    co_await NextFrame();
  }
  marcador->position = destino;
}

}  // namespace checkout
