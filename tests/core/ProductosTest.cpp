/*
 * Checks which goods a customer's basket receives and how goods and scale keys are priced for a
 * difficulty column. Baskets are drawn many times and gathered in sets, since a single draw proves
 * little about chance. Prices are tested by relabelling the catalogue and reading back the items,
 * the key names and the log. The fixture takes its pointers after the launch, and the tests alter
 * that live catalogue directly.
 */
#include <set>

#include "core/Productos.h"
#include "counter/Item.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Optional,
    testing::SizeIs, testing::UnorderedElementsAre, testing::UnorderedElementsAreArray;

class Catalogue : public SceneTest {
 protected:
  void SetUp() override {
    Launch();
    Forget();
    shop = nucleo->productos;
    bag = shop->ProductoFijo;
    // Taken at launch; a test that replaces AllProductos must not rely on it afterwards.
    size = static_cast<int>(shop->AllProductos.size());
  }

  // The new node has no Item, so it can be drawn into a basket but not priced until one is added.
  Node& AddTemplate(const std::string& name) { return At("Canvas/Todo/Plantillas").AddChild(name); }

  Productos* shop = nullptr;
  Node* bag = nullptr;
  int size = 0;
};

// Goods are compared by address, so a set of four means that none repeats. With an even shuffle,
// the chance that 300 baskets miss one of the bag's four places is about 4 * 0.75^300, which is
// negligible.
TEST_F(Catalogue, ABasketHoldsTheBagAtAnyPlaceAmongGoodsThatAllDiffer) {
  std::set<Node*> sold;
  std::set<std::ptrdiff_t> bagPlaces;
  for (int customer = 0; customer < 300; ++customer) {
    const Cesta basket = shop->Seleccionar(4).value();
    ASSERT_THAT(basket, AllOf(SizeIs(4), Contains(bag)));
    ASSERT_THAT(std::set(basket.begin(), basket.end()), SizeIs(4));
    sold.insert(basket.begin(), basket.end());
    bagPlaces.insert(std::ranges::find(basket, bag) - basket.begin());
  }
  EXPECT_THAT(sold, UnorderedElementsAreArray(shop->AllProductos));
  EXPECT_THAT(bagPlaces, ElementsAre(0, 1, 2, 3));
}

// The bag counts towards the size, so requests of one or less still give the bag alone. The full
// size is the last valid request; one more gives no basket at all and logs an error, not a shorter
// basket.
TEST_F(Catalogue, BasketsRunFromTheBagAloneToTheWholeCatalogue) {
  for (const int few : {-1, 0, 1}) EXPECT_THAT(shop->Seleccionar(few), Optional(ElementsAre(bag)));
  EXPECT_THAT(shop->Seleccionar(size), Optional(UnorderedElementsAreArray(shop->AllProductos)));
  EXPECT_THAT(Errors(), IsEmpty());

  EXPECT_EQ(shop->Seleccionar(size + 1), std::nullopt);
  EXPECT_THAT(Errors(),
              ElementsAre("La cantidad solicitada excede el número de productos disponibles."));
}

// The bag takes one of the two places and is not in the list, so both goods must remain candidates
// for the other.
TEST_F(Catalogue, ABagFromOutsideTheCatalogueKeepsNoGoodsFromBeingDrawn) {
  shop->AllProductos = {&AddTemplate("A"), &AddTemplate("B")};
  std::set<Node*> sold;
  for (int customer = 0; customer < 50; ++customer) {
    const Cesta basket = shop->Seleccionar(2).value();
    sold.insert(basket.begin(), basket.end());
  }
  EXPECT_THAT(sold, UnorderedElementsAre(bag, shop->AllProductos[0], shop->AllProductos[1]));
}

// The tutorial ignores the requested count and keeps a fixed order. The bags-only switch repeats
// the same node and does not consult the catalogue, which is why 3 works with an empty list; a
// negative count gives an empty basket.
TEST_F(Catalogue, TheTutorialAndTheBagsOnlySwitchHaveFixedBaskets) {
  EXPECT_THAT(shop->SeleccionarTutorial(5), ElementsAre(shop->AllProductos[7], bag));

  shop->testSoloBolsas = true;
  shop->AllProductos.clear();
  EXPECT_THAT(shop->Seleccionar(3), Optional(ElementsAre(bag, bag, bag)));
  EXPECT_THAT(shop->Seleccionar(-1), Optional(IsEmpty()));
}

TEST_F(Catalogue, EveryTemplateHasAPriceThatNeverFallsFromOneColumnToTheNext) {
  std::map<std::string, std::vector<float>> prices;
  for (int column = 0; column < 5; ++column) {
    // Relabelling overwrites the prices in place, so they have to be collected after each column.
    shop->ReetiquetarPreciosPornivel(column);
    for (const Node* product : shop->AllProductos) {
      const Item& item = *product->Get<Item>();
      prices[item.nombre].push_back(item.precio);
    }
  }
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(prices["Detergente"], ElementsAre(6, 6, 7, 8, 9));
  EXPECT_THAT(prices["Pasta"], ElementsAre(4, 4, 5, 6, 7));
  EXPECT_THAT(prices["PastaDientes"], ElementsAre(4, 5, 6, 7, 8));
  // Equal neighbours pass, as in 6, 6, 7, 8, 9; a drop does not.
  for (const auto& [name, list] : prices) EXPECT_TRUE(std::ranges::is_sorted(list)) << name;
}

// The name is stripped of its clone marks and outer spaces, cut at the first underscore, and given
// the price as its new ending. Cebolla_1_2 thus becomes Cebolla and then Cebolla_3.
TEST_F(Catalogue, AKeyKeepsItsProductAndTakesTheNewPrice) {
  Node& key = *shop->BasculaProductos.front();
  for (const auto& [before, after] : std::map<std::string, std::string>{
           {"Manzana", "Manzana_1"},
           {"Manzana_3", "Manzana_1"},
           {"Pera(Clone)", "Pera_2"},
           {" Pera (Clone)(Clone) ", "Pera_2"},
           {"Cebolla_1_2", "Cebolla_3"},
       }) {
    key.name = before;
    shop->ReetiquetarPreciosPornivel(0);
    EXPECT_EQ(key.name, after) << before;
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

// Lookup is exact, by the item's own nombre and not by its node's name, so the lower-case leche
// fails. A failed lookup still sets a price that depends on the column: 2 in column 0 and 6 in
// column 4. The space before the underscore in the key survives the trimming, so that name fails
// too.
TEST_F(Catalogue, WhatCannotBePricedIsLoggedAndTheRestGoesOn) {
  Item& misspelt = AddTemplate("Leche").Add<Item>();
  misspelt.nombre = "leche";
  // The node without an Item comes first, to show that the loop goes on past it.
  shop->AllProductos = {&AddTemplate("Vacío"), &misspelt.GetNode()};
  Node& key = *shop->BasculaProductos.front();
  key.name = "Patata _1";

  shop->ReetiquetarPreciosPornivel(0);
  EXPECT_THAT(Warnings(), ElementsAre("El producto 'Vacío' no tiene el componente Item."));
  EXPECT_THAT(Errors(), ElementsAre("Precio no definido en el AsignarPreciosPorNombre:leche",
                                    "Precio no definido en el AsignarPreciosPorNombre:Patata "));
  EXPECT_EQ(key.name, "Patata _2");
  shop->ReetiquetarPreciosPornivel(4);
  EXPECT_EQ(misspelt.precio, 6);
}

}  // namespace
}  // namespace checkout
