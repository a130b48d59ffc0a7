#pragma once

#include "counter/Item.h"

namespace checkout {

/// The conveyor belt, which runs one purchase at a time: lays out the goods, notices when the last
/// is scanned, and sets the payment going.
class CintaTransportadora : public Component {
 public:
  Nucleo* nucleo = nullptr;
  /// Of new goods, in units a second.
  float velocidad = 2;
  /// Where goods wait to be scanned, and where they stop for good.
  const float posicionPrimeraParadaX = -150;
  const float posicionFinalX = 1000;
  /// The gap between goods.
  float margenAdicional = 10;
  /// The goods of this purchase, front one first.
  std::vector<Ref<Item>> items;
  float preciototal = 0;
  /// Everything is scanned and the total is awaited.
  bool modoCuenta = false;
  /// The payment has begun.
  bool modoPagar = false;
  /// The money buttons.
  Node* Dinero = nullptr;
  /// Not read.
  Node* ManosCliente = nullptr;
  /// The parent of the goods.
  Node* tfcinta = nullptr;
  /// The addition to work out, such as "3+5+2=".
  std::string preciosuma;

  /// Empties the belt, at the start of a day and after every purchase.
  void IniciarDia();
  /// Lays out the customer's basket.
  void IniciarCompra();
  bool EnMovimiento() const;
  /// Keeps the belt's sound in step with its goods, from now on.
  Sequence ComprobarMovimientoCinta();
  /// If everything is scanned: prints the receipt, poses the sum, and calls the customer over.
  bool ComprobarTodosEscaneados();
  /// After the right total: prints it, and has the customer pay.
  Sequence ConfirmarPago();

 private:
  void CrearItemsEnCinta();
  void AsignarVecinos();

  /// The poll of the belt's sound.
  SequenceHandle cinta;
};

}  // namespace checkout
