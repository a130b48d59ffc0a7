#pragma once

#include "core/Prelude.h"

namespace checkout {

/// Plays the hints: a panel of text, a marker that points, and a narration, with the counter
/// blocked meanwhile. The counter decides when, and launches each hint on itself.
class Tutorial : public Component {
 public:
  Nucleo* nucleo = nullptr;
  Node* marcador = nullptr;
  std::shared_ptr<Material> marcadorMaterial;
  /// Covers the counter's controls while it is shown.
  Node* BloqueoTutorial = nullptr;
  /// Seconds that the marker takes from where it appears to its target.
  float duracion = 1;
  /// The panel, and its text.
  Node* RtTutorial = nullptr;
  Label* TextoTutorial = nullptr;

  /// Clears any hint away. On the tutorial day the counter stays blocked until the first has ended.
  void IniciarDia();

  /// "Scan the goods." `name` picks the narration.
  Sequence TutorialEscanea(const std::string& name);
  /// "Put the bag on the scale."
  Sequence TutorialPesar();
  /// "Press the fruit's key."
  Sequence PulsaBotonBascula();
  /// "Stick the sticker on the bag."
  Sequence TutorialPegatina();
  /// "Put the bag back on the belt."
  Sequence TutorialDevolverACinta();
  /// "Add up the prices."
  Sequence TutorialSumar();
  /// "Press the green key."
  Sequence TutorialConfirmar();
  /// "Give the change."
  Sequence TutorialDarCambio();

 private:
  struct Pista;

  Sequence Reproducir(Pista pista);
  void Ocultar();
  /// Fades the marker and the text in or out.
  Sequence AnimarMarcador(Vec2 destino, Vec2 escalaInicial, Vec2 escalaFinal, float alfaInicial,
                          float alfaFinal);
  Sequence MoverMarcador(Vec2 destino);
};

}  // namespace checkout
