#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace checkout {

/// A tally of produce: how many pieces there are of each kind, in the order of their first adding.
class ListaProductos {
 public:
  struct Entrada {
    std::string nombre;
    int cantidad;
  };

  /// Returns the new count.
  int Agregar(const std::string& nombre, int cantidad = 1) {
    const auto entrada = std::ranges::find(entradas, nombre, &Entrada::nombre);
    if (entrada != entradas.end()) return entrada->cantidad += cantidad;
    entradas.push_back({nombre, cantidad});
    return cantidad;
  }

  /// 0 for a name that is not there. Case matters.
  int Cantidad(const std::string& nombre) const {
    const auto entrada = std::ranges::find(entradas, nombre, &Entrada::nombre);
    return entrada == entradas.end() ? 0 : entrada->cantidad;
  }

  size_t size() const { return entradas.size(); }
  auto begin() const { return entradas.begin(); }
  auto end() const { return entradas.end(); }

 private:
  std::vector<Entrada> entradas;
};

}  // namespace checkout
