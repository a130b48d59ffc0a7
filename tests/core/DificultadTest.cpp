/*
 * Checks the table that turns a day into a level: its customers, goods, pieces, price column and
 * whether change is given. The first tests read the table that the game starts with, and the last
 * replaces it with the one made by GenerarNiveles. Much is checked through the log, so the tests
 * forget earlier lines before they count new ones.
 */
#include <set>

#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::Ge,
    testing::Le, testing::SizeIs;

class LevelTable : public SceneTest {
 protected:
  void SetUp() override {
    // Drops what the launch itself logged, so that a test sees only the lines it causes.
    Launch();
    Forget();
  }

  Dificultad& Table() { return *nucleo->dificultad; }

  /// Customers, goods and pieces: a row without its price column and its change.
  static std::string Load(const Dificultad::Nivel& row) {
    // A row with 4 customers, 3 to 4 goods and 1 to 2 pieces reads "4 3-4 1-2".
    return fmt::format("{} {}-{} {}-{}", row.numeroDeClientes, row.rangoDeProductos.x,
                       row.rangoDeProductos.y, row.productosBolsa.x, row.productosBolsa.y);
  }
};

// Days count from 0 and the logged levels from 1, so day 13 logs level 14. A day past the end, or
// a negative one, gets the last row, while the first line still logs the number asked for.
TEST_F(LevelTable, ADayLogsTheNumberAskedForAndTheRowThatItGets) {
  const char* last =
      "Nivel 50: Clientes 6, Productos 6-6, Bolsa 4-4, Matemáticas 5, Devolución: True";
  for (const auto& [day, line] : std::map<int, const char*>{
           {0, "Nivel 1: Clientes 2, Productos 2-2, Bolsa 1-1, Matemáticas 1, Devolución: False"},
           {10, "Nivel 11: Clientes 1, Productos 2-2, Bolsa 1-1, Matemáticas 2, Devolución: True"},
           {13, "Nivel 14: Clientes 5, Productos 3-5, Bolsa 2-3, Matemáticas 2, Devolución: True"},
           {29, "Nivel 30: Clientes 7, Productos 6-6, Bolsa 4-4, Matemáticas 3, Devolución: True"},
           {49, last},
           {50, last},
           {1000, last},
           {-1, last},
       }) {
    Forget();
    Table().GetNivel(day);
    EXPECT_THAT(Logged(), ElementsAre(fmt::format("Cargando nivel:{}", day), line));
  }
}

TEST_F(LevelTable, EachTenDaysRaiseThePricesAndTheWorkGrowsWithinThem) {
  for (int day = 0; day < 50; ++day) {
    SCOPED_TRACE(day);
    const Dificultad::Nivel& row = Table().GetNivel(day);
    // Whole division: day 29 gives 29 / 10 + 1 = 3, and day 30 gives 4.
    EXPECT_EQ(row.nivelMatematicas, day / 10 + 1);
    EXPECT_EQ(row.devolucion, day >= 10);
    EXPECT_THAT(row.rangoDeProductos.y, AllOf(Ge(row.rangoDeProductos.x), Le(6)));
    EXPECT_THAT(row.productosBolsa.y, AllOf(Ge(row.productosBolsa.x), Le(4)));
    // Days 30 to 39 repeat the load of days 20 to 29, so only their prices are harder.
    if (day / 10 == 3) {
      EXPECT_EQ(Load(row), Load(Table().GetNivel(day - 10)));
    }
    // A new price column may come with less work than the day before, so the first day of each ten
    // is not compared.
    if (day % 10 == 0) continue;
    const Dificultad::Nivel& before = Table().GetNivel(day - 1);
    EXPECT_GE(row.numeroDeClientes, before.numeroDeClientes);
    EXPECT_GE(row.rangoDeProductos.x, before.rangoDeProductos.x);
    EXPECT_GE(row.productosBolsa.x, before.productosBolsa.x);
  }
}

TEST_F(LevelTable, DrawsReachBothEndsOfARangeAndDropItsFractions) {
  // The range 3.9 to 5.9 must act as 3 to 5. Rounding would bring a 6 and lose the 3.
  const Dificultad::Nivel row(1, {3.9f, 5.9f}, {1, 2}, 1, false);
  std::set<int> goods;
  std::set<int> pieces;
  for (int draw = 0; draw < 200; ++draw) {
    goods.insert(row.GetRandomProductos(GetWorld().random));
    pieces.insert(row.GetRandomProductosBolsa(GetWorld().random));
  }
  EXPECT_THAT(goods, ElementsAre(3, 4, 5));
  EXPECT_THAT(pieces, ElementsAre(1, 2));
}

// Day 7 has the load of day 0 again although its prices have risen, and day 39 has the same load
// as the last level.
TEST_F(LevelTable, TheTableMadeByRuleStartsOverAtEachPriceColumnAndThenLevelsOff) {
  Table().GenerarNiveles();
  EXPECT_THAT(Logged(), ElementsAre("Cambio a Matemáticas 2 en el Nivel 7",
                                    "Cambio a Matemáticas 3 en el Nivel 15",
                                    "Cambio a Matemáticas 4 en el Nivel 23",
                                    "Cambio a Matemáticas 5 en el Nivel 31"));
  for (const auto& [day, load] : std::map<int, const char*>{{0, "3 2-3 1-1"},
                                                            {1, "4 3-4 1-2"},
                                                            {2, "4 3-4 1-2"},
                                                            {3, "5 4-5 2-3"},
                                                            {7, "3 2-3 1-1"},
                                                            {39, "7 6-7 3-4"}}) {
    EXPECT_EQ(Load(Table().GetNivel(day)), load) << day;
  }

  Forget();
  Table().MostrarNiveles();
  ASSERT_THAT(Logged(), SizeIs(50));
  // Here even the first level gives change, unlike the table that the game starts with, where
  // change begins on day 10.
  EXPECT_THAT(Logged(), Each(EndsWith("Devolución: True")));
  EXPECT_EQ(Logged().back(),
            "Nivel 50: Clientes 7, Productos 6-7, Bolsa 3-4, Matemáticas 5, Devolución: True");
}

}  // namespace
}  // namespace checkout
