#pragma once

#include "core/Game.h"
#include "core/Productos.h"
#include "counter/Bascula.h"
#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/Marcadores.h"
#include "support/SceneTest.h"
#include "tutorial/Tutorial.h"

namespace checkout {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

MATCHER_P(IsAt, point, fmt::format("is at ({}, {})", point.x, point.y)) {
  *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
  return Distance(arg, point) < 0.01f;
}

/// Day 1, with a basket of the test's own choosing. An apple costs 1 and a pear 2.
class CounterTest : public SceneTest {
 protected:
  void SetUp() override { StartDay(1); }

  /// Plays day 0 instead, from the end of its first hint.
  void StartTutorial() {
    StartDay(0);
    ListenToHint();
  }
  void ListenToHint() {
    Wait(0.1f);
    ASSERT_TRUE(WaitUntil([this] { return !Blocker().IsActiveInTree(); }));
  }

  CintaTransportadora& Belt() const { return *nucleo->cinta; }
  Bascula& Scale() const { return *nucleo->bascula; }
  Node& Blocker() const { return *nucleo->tutorial->BloqueoTutorial; }
  Node& Gun() { return At("Canvas/Todo/Pistola"); }
  Node& DropArea() { return At("Canvas/Todo/Bascula/Bascula_Bandeja/base"); }
  Node& Template(const std::string& name) { return At("Canvas/Todo/Plantillas/" + name); }
  /// The goods of this purchase, by their place in the basket.
  Item& Nth(size_t place) const { return *Belt().items.at(place); }
  Node& NthNode(size_t place) const { return Nth(place).GetNode(); }
  /// A point with no goods, no scale and no bin under it.
  Vec2 Nowhere() { return OnCounter({600, 450}); }

  /// Replaces the purchase. No frame passes. "Fruta" is the bag.
  void LayOut(const Texts& basket) {
    Belt().IniciarDia();
    nucleo->cliente->MisProductos.clear();
    for (const std::string& name : basket) nucleo->cliente->MisProductos.push_back(&Template(name));
    Forget();
    Belt().IniciarCompra();
  }
  void WaitForBelt() {
    Frame();
    ASSERT_TRUE(WaitUntil([this] { return !Belt().EnMovimiento(); }));
  }
  /// Lays out a basket whose bags all hold the same pieces, and lets it roll up to the first stop.
  void Bring(const Texts& basket, const Texts& pieces = {"pera"}) {
    LayOut(basket);
    for (Item* item : Belt().items) {
      if (item->requiereBascula) item->productos = Tally(pieces);
    }
    WaitForBelt();
    Forget();
  }
  /// Puts the bag at the front of a basket on the scale.
  void Weigh(const Texts& pieces, const Texts& basket = {"Fruta", "Leche"}) {
    Bring(basket, pieces);
    PutOnScale(NthNode(0));
    Wait(0.5f);
    Forget();
  }
  /// Presses product keys, each when the printer has finished with the last.
  void Key(const Texts& pieces) {
    for (const std::string& piece : pieces) {
      PressProduce("bascula-" + piece);
      WaitForPrinter();
    }
  }
  void DropStickerOn(const Node& goods) { Drag(StickerGrip(), Centre(goods)); }
  std::string StickerText() { return StickerInSlot()->GetInChildren<Label>()->text; }

  Texts LitMarkers() const {
    Texts lit;
    for (const Node* marker : nucleo->marcadores->GoMarcadores) {
      if (marker->IsActiveInTree()) lit.push_back(marker->name);
    }
    return lit;
  }

  static ListaProductos Tally(const Texts& pieces) {
    ListaProductos tally;
    for (const std::string& piece : pieces) tally.Agregar(piece);
    return tally;
  }
};

}  // namespace checkout
