#pragma once

#include <array>

#include "core/Productos.h"

namespace checkout {

/// The customer: one figure that plays everyone who comes in a day, in one of five skins. It walks
/// up, watches, reacts, pays, and leaves.
class Cliente : public Component {
 public:
  // The figure's stops along the counter.
  static constexpr float kEntrada = -1000;
  static constexpr float kEnLaCinta = -400;
  static constexpr float kEnLaCaja = 320;
  static constexpr float kSalida = 2000;
  static constexpr float kAltura = -200;
  /// The walk frame that serves for standing.
  static constexpr size_t kFrameDePie = 3;

  Nucleo* nucleo = nullptr;
  /// The hands, whose children are the money that they give and receive.
  Node* ManoDar = nullptr;
  Node* ManoRecibir = nullptr;
  /// What this customer handed over.
  float dineroentregado = 0;
  int productosPorCliente = 2;
  Cesta MisProductos;
  /// The figure that walks.
  Node* Personaje = nullptr;
  /// The bob of the walk: its height, and its half waves in 100 units.
  float alturaPaso = 0.1f;
  float pasosPorCada100px = 2;
  /// Customers still to come today.
  int nclientes = 0;
  // This skin's frames for walking and paying, and its blinking, happy and sad faces.
  std::array<const Sprite*, 7> frameAndar{};
  std::array<const Sprite*, 3> framePagar{};
  const Sprite* FrameOjos = nullptr;
  const Sprite* FrameFeliz = nullptr;
  const Sprite* FrameTriste = nullptr;
  /// The body, and the face that is laid over it.
  Image* imagenBase = nullptr;
  Image* ImageDelante = nullptr;
  /// Whatever animates the body now: walking and standing, or the hands.
  SequenceHandle SecuenciaMovimiento;
  std::vector<const Sprite*> loadedSprites;
  /// The hands are out for change.
  bool mostrarManos = false;
  /// A happy or a sad face is showing.
  bool EnGesto = false;

  // Arriving.

  void IniciarDia();
  /// Brings the next customer, or ends the day if none is left.
  void CrearCliente();
  /// Picks a skin at random.
  void SkinPersonaje();
  /// Shows a sprite of this skin on a node's image.
  void AssignSpriteToUI(const Node& uiObject, const std::string& spriteName) const;

  // Walking.

  /// `modo` "hello" greets at the end of the walk, and "bye" takes leave at its start.
  Sequence MoverPersonaje(float puntoInicio, float puntoFin, float velocidad, std::string modo);
  void EmpezarMovimiento();
  void DetenerMovimiento();

  // Paying.

  Sequence Pagar(float precio);
  /// Holds the hands out for change.
  void IniciarPago();
  /// Puts them away, if they are out.
  void YaPagado();
  /// Adds a copy of a money piece to a hand.
  static void PonerEnMano(Node& mano, const Node& plantilla, Vec2 worldPosition);

  // Reacting.

  void GestoError();
  void GestoAcierto();
  /// Shows a face for a second, unless one is showing.
  Sequence IeGesto(const Sprite* frame);
  /// The name of the clip in which this customer says a word.
  std::string voz(const std::string& key) const;

 private:
  static constexpr std::array denominaciones{20, 10, 5, 2, 1};
  static constexpr std::array sexoHumanos{"f", "m", "f", "m", "f"};

  void LoadSprites();
  void LoadAnimationFrames();
  Sequence ManejarAnimacion();
  /// Replaces whatever animates the body.
  void Animar(Sequence animacion);
  /// Picks the pieces to pay with, from a position in `denominaciones` on.
  void PagarRecursivo(float precio, std::vector<Node*>& monedasParaPagar, size_t index);
  Sequence AnimarPago(bool pagando);
  void MostrarManos(bool visibles);
  void MostrarCara(const Sprite* cara);
  void OcultarCara();
  void Decir(const std::string& palabra);

  size_t idCliente = 0;
  bool enMovimiento = false;
  bool detenido = true;
};

}  // namespace checkout
