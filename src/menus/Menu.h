#pragma once

#include "core/Prelude.h"
#include "engine/Animation.h"
#include "engine/Widgets.h"

namespace checkout {

/// The menu screens, and the ways into and out of a day. The scene binds the public operations to
/// its buttons. This component's own node stays active while the screens are hidden.
class Menu : public Component {
 public:
  Nucleo* nucleo = nullptr;
  /// The whole overlay.
  Node* menu = nullptr;
  /// What slides up as the overlay opens.
  Node* contenidos = nullptr;
  /// The back button.
  Node* volver = nullptr;
  // The screens: main, options, before a day, pause, end of a day.
  Node* menuPrincipal = nullptr;
  Node* menuOpciones = nullptr;
  Node* menuPartida = nullptr;
  Node* menuPausa = nullptr;
  Node* menuFin = nullptr;
  /// The first toggle of each decides which kind of advertisement is shown.
  std::vector<Toggle*> SkinTienda;
  std::vector<Toggle*> SkinClientes;
  /// The title, which drops in as the overlay opens.
  Node* Head = nullptr;
  Curve curvaAnimacion;
  Curve curvaAnimacionRebote;
  /// Names the day about to be played.
  Label* DiaNivel = nullptr;
  /// The ratings of sums and of change. The second is shown and hidden through its parent.
  Label* stastSumar = nullptr;
  Label* stastRestar = nullptr;
  /// The next-day button.
  Button* AvanzarDia = nullptr;
  /// The backdrop.
  std::shared_ptr<Material> Panel;
  SequenceHandle headSecuencia;
  /// The back button leads to the pause screen, not the main one.
  bool enPausa = false;
  /// The level picker.
  Slider* slider = nullptr;
  Label* nivelText = nullptr;
  std::string buzonDeContacto;
  std::string paginaDePrivacidad;

  // From screen to screen.

  void Mostrarmenu();
  /// The entrance animation.
  Sequence SacarHead();
  /// Opens the options, with the level picker on the saved day.
  void IrAOpciones();
  /// Only an overlay: the day goes on beneath it.
  void Pausa();
  void QuitarPausa();
  void Volver();
  void VolverMenuDesdePausa();

  // Into a day.

  void PreJugar();
  /// Plays the saved day, with an advertisement once the first few days are past.
  void Jugar();
  /// Sets the saved day back to the tutorial and plays it.
  void JugarTutorial();
  /// Saves the day on the level picker and plays it.
  void JugarTest();
  void MostrarAnuncioReward();
  void MostrarAnuncioSkip();

  // Out of a day.

  void MostrarFin();
  /// Writes the ratings, and opens the way to the next day if the errors were few.
  void CargarStast();
  /// The text key of the rating for a number of errors.
  static std::string EvaluarErrores(int numErrores);
  /// Saves the next day and offers it.
  void Avanzar();

  // Out of the game.

  /// Does nothing: the contact button calls EnviarEmail.
  void Contactar() {}
  void EnviarEmail();
  static std::string EscapeURL(const std::string& url);
  /// The terms are on the privacy page.
  void IraCondiciones() { IraPoliticas(); }
  void IraPoliticas();

 private:
  void OnStart() override;
  /// Shows the overlay with one screen and no other, or with none hides it.
  void Mostrar(Node* pantalla);
  void ReiniciarEntrada();
  void Pulsar();
  bool DebeMostrarAnuncio() const;
  void UpdateNivelText(float value);
  void IniciarPartida();
  Preferences& Guardado() const { return GetWorld().platform.preferences; }
};

}  // namespace checkout
