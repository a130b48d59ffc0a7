/*
 * Switches between the menu's screens and starts the game from them. Mostrar makes one screen
 * visible, or none during play, and the buttons' methods go through it. The saved day links the
 * parts: the options slider and the tutorial set it, Avanzar raises it, and PreJugar and Jugar
 * read it for the title and the advertisements. enPausa records whether a game is waiting
 * underneath, which decides where Volver leads.
 */
#include "menus/Menu.h"

#include "audio/Sound.h"
#include "core/Game.h"
#include "core/Nucleo.h"
#include "localisation/LocalizationManager.h"
#include "services/AdsManager.h"

namespace checkout {
namespace {

// Day 5 is still free of advertisements; they begin with day 6.
constexpr int kUltimoDiaSinAnuncios = 5;
/// Of each kind, in a day that leads on to the next.
constexpr int kErroresPermitidos = 2;

/// To the nearest whole number, and halves to the even one.
int Redondear(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

void Menu::OnStart() {
  enPausa = false;
  if (!Guardado().Has(Saved::kDay)) Guardado().SetInt(Saved::kDay, 0);
  // Day 0 is the tutorial. The mode stays on until Avanzar ends it.
  if (Guardado().GetInt(Saved::kDay) == 0) nucleo->ModeTutorial = true;
  Mostrarmenu();

  slider->wholeNumbers = true;
  slider->SetRange(1, Dificultad::kNiveles);
  slider->AddListener([this](float value) { UpdateNivelText(value); });
  // Fills in the label for the starting value, without waiting for the slider to move.
  UpdateNivelText(slider->Value());
}

// Null hides every screen and the menu itself, which is how play begins and resumes.
void Menu::Mostrar(Node* pantalla) {
  for (Node* otra : {menuPrincipal, menuOpciones, menuPartida, menuPausa, menuFin}) {
    otra->SetActive(otra == pantalla);
  }
  volver->SetActive(pantalla && pantalla != menuPausa);
  menu->SetActive(pantalla != nullptr);
}

void Menu::Pulsar() { nucleo->sound->Sonido("press", 1); }

void Menu::ReiniciarEntrada() {
  // Stops an entrance that is still waiting, so that two of them do not share the one handle.
  headSecuencia.Stop();
  headSecuencia = Launch(SacarHead());
}

Sequence Menu::SacarHead() {
  constexpr float kSegundos = 0.5f;
  constexpr float kRetrasoDelSonido = 0.2f;
  constexpr Vec2 kEnSuSitio{0, 0};
  constexpr Vec2 kDebajo{0, -1000};
  constexpr Vec2 kEncima{0, 500};

  nucleo->sound->Launch(nucleo->sound->SonidoLapsus("swoosh", 1, kRetrasoDelSonido));
  Launch(nucleo->AnimarDesplazaro(contenidos, kDebajo, kEnSuSitio, curvaAnimacion, kSegundos));
  Launch(nucleo->CambiarColorMaterial(Panel, {0, 0, 0, 0}, kWhite, kSegundos));
  const SequenceHandle caida =
      Launch(nucleo->AnimarDesplazaro(Head, kEncima, kEnSuSitio, curvaAnimacionRebote, kSegundos));
  // The sound, contents, panel and head were all launched to run side by side; only the head's
  // fall is waited for before the handle is cleared.
  co_await caida;
  headSecuencia = {};
}

void Menu::Mostrarmenu() {
  Mostrar(menuPrincipal);
  ReiniciarEntrada();
}

void Menu::IrAOpciones() {
  Pulsar();
  slider->SetValue(static_cast<float>(Guardado().GetInt(Saved::kDay)));
  Mostrar(menuOpciones);
}

void Menu::Pausa() {
  enPausa = true;
  Pulsar();
  Mostrar(menuPausa);
  ReiniciarEntrada();
}

void Menu::QuitarPausa() {
  enPausa = false;
  Pulsar();
  Mostrar(nullptr);
}

void Menu::Volver() {
  Pulsar();
  Mostrar(enPausa ? menuPausa : menuPrincipal);
}

void Menu::VolverMenuDesdePausa() {
  // Cleared first, because Volver would otherwise lead back to the pause screen.
  enPausa = false;
  Volver();
}

void Menu::PreJugar() {
  Pulsar();
  DiaNivel->text = nucleo->ModeTutorial
                       ? Localized("tutorial")
                       : fmt::format("{} {}", Localized("dia"), Guardado().GetInt(Saved::kDay));
  Mostrar(menuPartida);
}

void Menu::Jugar() {
  Pulsar();
  if (Guardado().GetInt(Saved::kDay) > kUltimoDiaSinAnuncios) {
    // The rewarded kind is shown if the first skin of either list is off, and the interstitial if
    // both are on. The game starts straight after the call, without looking at a result.
    if (DebeMostrarAnuncio()) {
      MostrarAnuncioReward();
    } else {
      MostrarAnuncioSkip();
    }
  }
  IniciarPartida();
}

bool Menu::DebeMostrarAnuncio() const { return !SkinTienda[0]->isOn || !SkinClientes[0]->isOn; }

void Menu::MostrarAnuncioReward() { nucleo->ads->ShowRewardedAd(); }

void Menu::MostrarAnuncioSkip() { nucleo->ads->ShowInterstitial(); }

void Menu::JugarTutorial() {
  Guardado().SetInt(Saved::kDay, 0);
  IniciarPartida();
}

void Menu::JugarTest() {
  Guardado().SetInt(Saved::kDay, Redondear(slider->Value()));
  IniciarPartida();
}

void Menu::UpdateNivelText(float value) {
  nivelText->text = fmt::format("Nivel {}", Redondear(value));
}

// Takes no day as an argument: JugarTutorial and JugarTest save theirs before they call this.
void Menu::IniciarPartida() {
  Pulsar();
  enPausa = false;
  Mostrar(nullptr);
  nucleo->game->IniciarPartida();
}

void Menu::MostrarFin() {
  ReiniciarEntrada();
  CargarStast();
  // The day may have ended beneath any other screen.
  enPausa = false;
  Mostrar(menuFin);
}

void Menu::CargarStast() {
  const Game& dia = *nucleo->game;
  stastSumar->text = Localized(EvaluarErrores(dia.ErroresSuma));
  const bool conCambio = nucleo->nivel->devolucion;
  // Hides the parent node, not just the label, on days without change to give back.
  stastRestar->GetNode().Parent()->SetActive(conCambio);
  if (conCambio) stastRestar->text = Localized(EvaluarErrores(dia.ErroresDevolucion));
  // Both counts must be within the limit: 2 and 2 unlock the next day, while a 3 in either keeps
  // it locked.
  AvanzarDia->SetInteractable(dia.ErroresSuma <= kErroresPermitidos &&
                              dia.ErroresDevolucion <= kErroresPermitidos);
}

// Returns keys for Localized, not words to show. Counts of 3 to 5 give "regular", and 6 or more
// give "mal".
std::string Menu::EvaluarErrores(int numErrores) {
  constexpr int kMuchos = 6;
  switch (numErrores) {
    case 0:
      return "excelente";
    case 1:
      return "muybien";
    case 2:
      return "genial";
    default:
      return numErrores >= kMuchos ? "mal" : "regular";
  }
}

void Menu::Avanzar() {
  Pulsar();
  nucleo->ModeTutorial = false;
  int& dia = nucleo->game->NivelDia;
  // The reference changes the game's own day. At the largest int it stays put, since going further
  // would overflow.
  if (dia < std::numeric_limits<int>::max()) ++dia;
  Guardado().SetInt(Saved::kDay, dia);
  Log::Info("Subiendo a nivel {}", dia);
  // Comes last because it reads both the tutorial mode and the saved day that were set above.
  PreJugar();
}

void Menu::EnviarEmail() {
  Device& device = GetWorld().platform.device;
  const std::string dispositivo =
      fmt::format("{}:{}[{}]", Localized("noborrar"), Guardado().GetText(Saved::kLanguage),
                  device.Identifier());
  // The blank lines leave room to write above the device details.
  const std::string cuerpo =
      fmt::format("{}\n\n\n\n\n\n{}", Localized("escribemensaje"), dispositivo);
  // Both parts are escaped, as a line break or "&" in them would otherwise break up the link.
  device.OpenLink(fmt::format("mailto:{}?subject={}&body={}", buzonDeContacto,
                              EscapeURL(Localized("contacto")), EscapeURL(cuerpo)));
}

std::string Menu::EscapeURL(const std::string& url) {
  // Mail applications do not read "+" as a space.
  return ReplaceAll(EscapeForLink(url), "+", "%20");
}

void Menu::IraPoliticas() { GetWorld().platform.device.OpenLink(paginaDePrivacidad); }

}  // namespace checkout
