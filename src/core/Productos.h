#pragma once

#include <array>
#include <optional>

#include "core/Prelude.h"

namespace checkout {

/// A customer's basket: product templates, in the order in which the belt lays them out.
using Cesta = std::vector<Node*>;

/// The catalogue: what the shop sells, and at what price on each day.
class Productos : public Component {
 public:
  /// The entry of the catalogue that the tutorial's customer buys.
  static constexpr size_t kProductoTutorial = 7;

  /// Templates that carry an Item.
  std::vector<Node*> AllProductos;
  /// The bag of loose produce, which every basket holds.
  Node* ProductoFijo = nullptr;
  /// For trying out the scale: baskets of nothing but bags, of any size.
  bool testSoloBolsas = false;
  /// The scale's keys, which are named after their product and its price, as in "Pera_4".
  std::vector<Node*> BasculaProductos;

  /// The bag and other goods, all different, in a random order. Nothing if there are too few.
  std::optional<Cesta> Seleccionar(int cantidad) const;
  /// Always the tutorial's product and the bag.
  Cesta SeleccionarTutorial(int cantidad) const;
  /// Writes a column of the price list, 0 to 4, on the templates and into the keys' names.
  void ReetiquetarPreciosPornivel(int nivel);

 private:
  using Precios = std::array<int, 5>;
  static Precios AsignarPreciosPorNombre(const std::string& nombre);
};

}  // namespace checkout
