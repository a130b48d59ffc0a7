#pragma once

#include <array>

#include "core/Prelude.h"

namespace checkout {

/// The level table: one row for each day, from the tutorial on day 0 to day 49.
class Dificultad : public Component {
 public:
  /// A level. Its ranges run from x to y, both included.
  struct Nivel {
    int numeroDeClientes = 0;
    /// Goods for each customer.
    Vec2 rangoDeProductos;
    /// Pieces in a bag of loose produce.
    Vec2 productosBolsa;
    /// From 1 to 5: picks the column of the price list.
    int nivelMatematicas = 0;
    /// Customers pay with money, and the player gives change.
    bool devolucion = false;

    Nivel() = default;
    constexpr Nivel(int clientes, Vec2 rangoProductos, Vec2 bolsaProductos, int matematicas,
                    bool conDevolucion)
        : numeroDeClientes(clientes),
          rangoDeProductos(rangoProductos),
          productosBolsa(bolsaProductos),
          nivelMatematicas(matematicas),
          devolucion(conDevolucion) {}

    int GetRandomProductos(Random& azar) const;
    int GetRandomProductosBolsa(Random& azar) const;
  };

  /// Not used.
  class GeneradorDeNiveles : public Component {};

  static constexpr size_t kNiveles = 50;
  std::array<Nivel, kNiveles> niveles;

  /// A day outside the table plays the last row.
  const Nivel& GetNivel(int nivel) const;

  // For tuning the table. Neither is used in play.

  /// Replaces the table with one made by rule.
  void GenerarNiveles();
  /// Logs every row.
  void MostrarNiveles() const;

 private:
  void OnCreate() override;
  void MostrarNivel(size_t fila) const;
};

}  // namespace checkout
