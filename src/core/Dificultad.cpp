/*
 * Holds the built-in difficulty table and hands out its rows by day. The table is copied into the
 * component when it is created, and lookups read that copy, so GenerarNiveles can overwrite it in
 * place. A row then serves as the source of random draws for the number of goods and the size of a
 * bag.
 */
#include "core/Dificultad.h"

#include <utility>

namespace checkout {
namespace {

// clang-format off
/// Customers, goods for each, pieces in a bag, price column, change.
constexpr std::array<Dificultad::Nivel, Dificultad::kNiveles> kTabla{{
    {2, {2, 2}, {1, 1}, 1, false},  // Day 0
    {2, {2, 3}, {1, 1}, 1, false},
    {3, {2, 3}, {1, 2}, 1, false},
    {3, {3, 3}, {1, 2}, 1, false},
    {4, {3, 4}, {2, 3}, 1, false},
    {4, {3, 4}, {2, 3}, 1, false},
    {4, {4, 4}, {3, 4}, 1, false},
    {4, {4, 4}, {3, 4}, 1, false},
    {4, {4, 4}, {3, 4}, 1, false},
    {4, {4, 5}, {4, 4}, 1, false},
    {1, {2, 2}, {1, 1}, 2, true},  // Day 10
    {3, {3, 3}, {1, 2}, 2, true},
    {4, {3, 4}, {1, 2}, 2, true},
    {5, {3, 5}, {2, 3}, 2, true},
    {5, {4, 5}, {2, 3}, 2, true},
    {5, {5, 6}, {3, 4}, 2, true},
    {6, {5, 6}, {3, 4}, 2, true},
    {6, {6, 6}, {3, 4}, 2, true},
    {6, {6, 6}, {4, 4}, 2, true},
    {6, {6, 6}, {4, 4}, 2, true},
    {3, {3, 3}, {2, 2}, 3, true},  // Day 20
    {3, {3, 3}, {2, 2}, 3, true},
    {4, {3, 4}, {2, 3}, 3, true},
    {4, {3, 4}, {2, 3}, 3, true},
    {5, {3, 5}, {3, 3}, 3, true},
    {5, {4, 5}, {3, 3}, 3, true},
    {6, {5, 6}, {3, 4}, 3, true},
    {6, {5, 6}, {3, 4}, 3, true},
    {6, {6, 6}, {3, 4}, 3, true},
    {7, {6, 6}, {4, 4}, 3, true},
    {3, {3, 3}, {2, 2}, 4, true},  // Day 30
    {3, {3, 3}, {2, 2}, 4, true},
    {4, {3, 4}, {2, 3}, 4, true},
    {4, {3, 4}, {2, 3}, 4, true},
    {5, {3, 5}, {3, 3}, 4, true},
    {5, {4, 5}, {3, 3}, 4, true},
    {6, {5, 6}, {3, 4}, 4, true},
    {6, {5, 6}, {3, 4}, 4, true},
    {6, {6, 6}, {3, 4}, 4, true},
    {7, {6, 6}, {4, 4}, 4, true},
    {3, {3, 4}, {2, 3}, 5, true},  // Day 40
    {3, {3, 4}, {2, 3}, 5, true},
    {4, {3, 5}, {2, 3}, 5, true},
    {4, {4, 5}, {2, 3}, 5, true},
    {5, {4, 5}, {3, 3}, 5, true},
    {5, {4, 6}, {3, 3}, 5, true},
    {6, {5, 6}, {3, 4}, 5, true},
    {6, {5, 6}, {3, 4}, 5, true},
    {6, {6, 6}, {3, 4}, 5, true},
    {6, {6, 6}, {4, 4}, 5, true},
}};
// clang-format on

int Sortear(Vec2 rango, Random& azar) {
  // The ends are whole numbers that a Vec2 stores as floats, so the casts lose nothing.
  return azar.Between(static_cast<int>(rango.x), static_cast<int>(rango.y));
}

/// Raises both ends of a range by one, the low end only while the range is open and below the top.
void Ampliar(Vec2& rango, float tope) {
  // The low end goes first because its test needs the high end as it was. With a top of 4, {1, 1}
  // becomes {1, 2}, {2, 3}, {3, 4} and then stays. In the other order {1, 1} would become {2, 2},
  // and the range would never open.
  if (rango.x < rango.y && rango.y < tope) ++rango.x;
  if (rango.y < tope) ++rango.y;
}

}  // namespace

int Dificultad::Nivel::GetRandomProductos(Random& azar) const {
  return Sortear(rangoDeProductos, azar);
}

int Dificultad::Nivel::GetRandomProductosBolsa(Random& azar) const {
  return Sortear(productosBolsa, azar);
}

void Dificultad::OnCreate() { niveles = kTabla; }

// Returns a reference into the component's own table, which callers may keep while the component
// lives. GenerarNiveles changes what such a reference shows.
const Dificultad::Nivel& Dificultad::GetNivel(int nivel) const {
  Log::Info("Cargando nivel:{}", nivel);
  // std::cmp_less compares the signed day with the unsigned size by value. A negative day and day
  // 50 both fail the test and get row 49.
  const bool enLaTabla = nivel >= 0 && std::cmp_less(nivel, kNiveles);
  const size_t fila = enLaTabla ? static_cast<size_t>(nivel) : kNiveles - 1;
  MostrarNivel(fila);
  return niveles[fila];
}

// Makes the days harder in waves, one for each price column. A wave starts at 3 customers and
// grows after every even row until customers, goods and bag are all at their top, and then the
// next column starts again from the easy row. Column 1 fills rows 0 to 6, column 2 rows 7 to 14,
// column 3 rows 15 to 22 and column 4 rows 23 to 30. Column 5 starts at row 31 and has no
// successor, so from row 39 on it stays at 7 customers, {6, 7} goods and {3, 4} pieces.
void Dificultad::GenerarNiveles() {
  constexpr int kMaxClientes = 7;
  constexpr float kMaxProductos = 7;
  constexpr float kMaxBolsa = 4;
  constexpr int kMaxMatematicas = 5;
  const auto primero = [](int matematicas) { return Nivel(3, {2, 3}, {1, 1}, matematicas, true); };

  Nivel nivel = primero(1);
  for (size_t i = 0; i < kNiveles; ++i) {
    // Stored before it grows, so row 0 is the easy row itself.
    niveles[i] = nivel;
    if (i % 2 == 0) {
      Ampliar(nivel.rangoDeProductos, kMaxProductos);
      Ampliar(nivel.productosBolsa, kMaxBolsa);
      nivel.numeroDeClientes = std::min(nivel.numeroDeClientes + 1, kMaxClientes);
    }
    const bool alTope = nivel.numeroDeClientes == kMaxClientes &&
                        nivel.rangoDeProductos.y == kMaxProductos &&
                        nivel.productosBolsa.y == kMaxBolsa;
    if (alTope && nivel.nivelMatematicas < kMaxMatematicas) {
      nivel = primero(nivel.nivelMatematicas + 1);
      Log::Info("Cambio a Matemáticas {} en el Nivel {}", nivel.nivelMatematicas, i + 1);
    }
  }
}

void Dificultad::MostrarNiveles() const {
  for (size_t fila = 0; fila < kNiveles; ++fila) MostrarNivel(fila);
}

// Rows are logged counting from 1, so day 0 appears as "Nivel 1", while GetNivel's own line gives
// the number it was asked for.
void Dificultad::MostrarNivel(size_t fila) const {
  const Nivel& nivel = niveles[fila];
  Log::Info("Nivel {}: Clientes {}, Productos {}-{}, Bolsa {}-{}, Matemáticas {}, Devolución: {}",
            fila + 1, nivel.numeroDeClientes, nivel.rangoDeProductos.x, nivel.rangoDeProductos.y,
            nivel.productosBolsa.x, nivel.productosBolsa.y, nivel.nivelMatematicas,
            nivel.devolucion ? "True" : "False");
}

}  // namespace checkout
