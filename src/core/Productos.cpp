/*
 * Fills baskets from the catalogue and sets the day's prices. A basket is a list of pointers to
 * templates, not of new goods. Prices go both onto the templates' Items and into the names of the
 * scale's keys, from the same list, so the two agree for as long as they are relabelled together.
 */
#include "core/Productos.h"

#include <map>
#include <set>

#include "counter/Bascula.h"
#include "counter/Item.h"

namespace checkout {

std::optional<Cesta> Productos::Seleccionar(int cantidad) const {
  const auto total = static_cast<size_t>(std::max(cantidad, 0));
  // Repeats one template, so the size of the catalogue sets no limit here.
  if (testSoloBolsas) return Cesta(total, ProductoFijo);
  if (AllProductos.size() < total) {
    Log::Error("La cantidad solicitada excede el número de productos disponibles.");
    return std::nullopt;
  }

  // The bag goes in before any draw, so even a request for 0 goods yields a basket of one.
  Cesta cesta{ProductoFijo};
  // Past the end, and so never drawn, when the bag is not in the catalogue.
  const auto fijo = std::ranges::find(AllProductos, ProductoFijo) - AllProductos.begin();
  std::set usados{static_cast<size_t>(fijo)};
  Random azar = GetWorld().random.Fork();
  // Draws positions and rejects those already used, the bag's included. It ends because the check
  // above ensures that the catalogue has enough different positions.
  while (cesta.size() < total) {
    const size_t posicion = azar.Index(AllProductos.size());
    if (usados.insert(posicion).second) cesta.push_back(AllProductos[posicion]);
  }
  // A Fisher-Yates shuffle, without which the bag would always come first.
  for (size_t n = cesta.size(); n > 1; --n) std::swap(cesta[azar.Index(n)], cesta[n - 1]);
  return cesta;
}

// Ignores the quantity. The at() throws if the catalogue has fewer than 8 entries.
Cesta Productos::SeleccionarTutorial(int /*cantidad*/) const {
  return {AllProductos.at(kProductoTutorial), ProductoFijo};
}

// The column must be from 0 to 4, as at() throws for any other.
void Productos::ReetiquetarPreciosPornivel(int nivel) {
  const auto precio = [nivel](const std::string& nombre) {
    return AsignarPreciosPorNombre(nombre).at(static_cast<size_t>(nivel));
  };
  for (const Node* producto : AllProductos) {
    if (Item* item = producto->Get<Item>()) {
      item->precio = static_cast<float>(precio(item->nombre));
    } else {
      Log::Warning("El producto '{}' no tiene el componente Item.", producto->name);
    }
  }
  for (Node* tecla : BasculaProductos) {
    // Only the part before the underscore names the product, so a key that already bears a price
    // can be relabelled. In column 3, "Pera_4" becomes "Pera_5".
    const std::string nombre = Split(OriginalName(tecla->name), '_').front();
    tecla->name = fmt::format("{}_{}", nombre, precio(nombre));
  }
}

Productos::Precios Productos::AsignarPreciosPorNombre(const std::string& nombre) {
  // clang-format off
  static const std::map<std::string, Precios> kLista{
      {"Aceite", {5, 6, 7, 9, 12}},
      {"Agua", {1, 1, 2, 2, 2}},
      {"Alubias", {1, 2, 3, 4, 5}},
      {"Atun", {2, 3, 3, 3, 4}},
      {"Cebolla", {3, 3, 4, 4, 5}},
      {"Cereales", {3, 4, 4, 5, 7}},
      {"Cola", {1, 2, 3, 4, 5}},
      {"Detergente", {6, 6, 7, 8, 9}},
      {"Fruta", {1, 2, 3, 4, 5}},
      {"Huevos", {2, 2, 3, 3, 5}},
      {"Jabon", {2, 2, 3, 3, 4}},
      {"Ketchup", {3, 4, 4, 5, 6}},
      {"Leche", {1, 2, 2, 3, 3}},
      {"Limpiador", {3, 4, 5, 6, 8}},
      {"Mantequilla", {3, 4, 4, 5, 6}},
      {"Manzana", {1, 2, 3, 4, 4}},
      {"Naranja", {1, 2, 4, 6, 8}},
      {"Pasta", {4, 4, 5, 6, 7}},
      {"PastaDientes", {4, 5, 6, 7, 8}},
      {"Patata", {1, 1, 2, 2, 3}},
      {"Pera", {2, 3, 4, 5, 6}},
      {"Refresco", {1, 2, 3, 4, 5}},
      {"Tomate", {2, 2, 3, 4, 7}},
      {"Yogur", {1, 1, 2, 2, 3}},
  };
  // clang-format on
  if (const auto entrada = kLista.find(nombre); entrada != kLista.end()) return entrada->second;
  // An unlisted name still gets a rising row of prices, so play goes on and only the log tells.
  Log::Error("Precio no definido en el AsignarPreciosPorNombre:{}", nombre);
  return {2, 3, 4, 5, 6};
}

}  // namespace checkout
