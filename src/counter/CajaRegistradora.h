#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/Widgets.h"

namespace checkout {

/// The cash register: its keypad, its receipt printer, its money, and the close of each purchase.
class CajaRegistradora : public Component {
 public:
  /// The two keys that follow the ten digits in `botonesNumericos`.
  static constexpr size_t kTeclaConfirmar = 10;
  static constexpr size_t kTeclaBorrar = 11;

  Nucleo* nucleo = nullptr;
  /// The templates of the money pieces worth 1, 2, 5, 10 and 20.
  std::vector<Node*> prefmoneda;
  /// The same by their worth.
  std::map<int, Node*> moneda;
  std::vector<Button*> botonesNumericos;
  /// The money buttons, each named with its worth, as in "Billete_5".
  std::vector<Button*> botonesBilletes;
  /// The digits typed so far.
  std::string cantidadIngresada;
  /// The addition that they answer.
  std::string textoSuma;
  /// The receipt: its text, its strip of paper, and what shows while it is out.
  Label* textoticket = nullptr;
  Node* ticketTransform = nullptr;
  Node* ticketFade = nullptr;
  /// How far the paper rises for each line, and the seconds before it does.
  float moveAmount = 50;
  float delayBetweenLines = 0.5f;
  /// The change given to this customer so far.
  float devuelto = 0;
  /// Change is due. At any other time the money buttons do nothing.
  bool esperandoCambio = false;
  /// Not read.
  Node* areaDeposito = nullptr;
  /// The product lines of this purchase.
  std::string productosTicket;

  void IniciarDia();

  // The keypad.

  /// Turns "3+5+" into "3+5=".
  static std::string CerrarSuma(const std::string& sumandos);
  /// Shows an addition to work out, after a second.
  Sequence Sumar(std::string suma);
  /// Leaves the display to whatever is on it for a second, and then shows the awaited addition.
  void AplazarSuma();

  // The receipt.

  /// Begins a new receipt with its product lines.
  void SacarTicket(const std::string& contenido);
  /// Adds the total line.
  Sequence SacarTicketPagado();
  /// Adds a text as it is, and raises the paper by one line.
  Sequence ImprimirNuevaLinea(std::string contenido);

  // The money.

  /// Offers the customer one piece of change.
  void AgregarBillete(int valorBillete);
  /// Puts a piece in the customer's hand without counting it. `indice` is its position in the
  /// money table.
  void OnButtonClicked(const Node& boton, int indice);
  /// Binds the first four money buttons by their names. Not used in play: the scene binds all five.
  void AsignarBilletes();

  /// Sees the customer off, and brings the next.
  Sequence FinDeCompra();

 private:
  void OnCreate() override;

  void AsignarTeclado();
  bool EsperandoTotal() const;
  bool EsperandoNumero() const;
  float NumeroTecleado() const;
  void AgregarNumero(int numero);
  void BorrarNumero();
  void ConfirmarNumeroTeclado();
  void Acertar();
  void Fallar();
  void ActualizarTextoUI();
  Sequence MensajePantallaError();
  Sequence ActualizarTrasUnSegundo();
  /// Takes the addition off the display until a sequence brings it back.
  void TaparSuma(Sequence hastaReponerla);

  Sequence ImprimirTicket(std::string contenido);
  Sequence ImprimirPago(std::string contenido);
  /// Waits, sounds the printer, and raises the paper by one line.
  Sequence AvanzarPapel();
  void GuardarTicket();

  void CrearObjetoImagen(Vec2 posicionInicial, const Node& plantilla);

  /// Runs from the right total until the customer has paid.
  SequenceHandle pago;
  /// Runs while the addition waits for its turn on the display.
  SequenceHandle refresco;
  /// The display shows the awaited addition, and not a product or a message.
  bool sumaEnPantalla = false;
};

}  // namespace checkout
