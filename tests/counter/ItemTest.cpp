/*
 * Follows goods along the belt: queueing, scanning, the filling of bags, and dragging between belt
 * and scale. Plain goods can be scanned at once; a bag must first be weighed, stickered and
 * returned to the belt, and each of these steps depends on what the last one left behind. A
 * refused drag must leave the goods in place and point at the station that comes next. The
 * tutorial tests add the blocker and the spoken hints to the same steps.
 */
#include <set>

#include "CounterTest.h"

namespace checkout {
namespace {

/// How far goods roll in a frame.
constexpr float kStep = 400.0f / 60;

// Goods halt in the first frame in which they reach a stop, so they may lie up to one step of 400
// / 60 = 6.67 units beyond it. For a stop at -150 this accepts about -150.01 to -143.32.
auto IsWithinAStepPast(float value) {
  return testing::AllOf(testing::Ge(value - 0.01f), testing::Le(value + kStep + 0.01f));
}

using GoodsItem = CounterTest;

TEST_F(GoodsItem, QueuesAtTheFirstStopAndClosesUpAtTheEndOnceScanned) {
  Bring({"Leche", "Atun", "Agua"});
  const float width = Template("Leche").size.x;
  EXPECT_THAT(NthNode(0).position.x, IsWithinAStepPast(-150));
  EXPECT_THAT(NthNode(1).position.x, IsWithinAStepPast(NthNode(0).position.x - width - 10));

  Nth(1).Escanear();
  WaitForBelt();
  EXPECT_THAT(NthNode(1).position.x, IsWithinAStepPast(NthNode(0).position.x - width - 10))
      << "the full gap holds before the first stop";

  Nth(0).Escanear();
  WaitForBelt();
  EXPECT_EQ(NthNode(0).position.x, 1000);
  // At the end of the belt the spacing shrinks by 50, from width + 10 to width - 40, measured from
  // the goods at 1000.
  EXPECT_THAT(NthNode(1).position.x, IsWithinAStepPast(1000 - width - 10 + 50));
  EXPECT_THAT(NthNode(2).position.x, IsWithinAStepPast(-150));
}

TEST_F(GoodsItem, CountsOneScanHoweverLongTheGunStays) {
  Belt().velocidad = 900;
  Bring({"Aceite"});
  const Node& tick = *NthNode(0).Find("Escaneado");
  EXPECT_FALSE(tick.IsActiveInTree());

  Scan(NthNode(0));
  EXPECT_TRUE(tick.IsActiveInTree());
  EXPECT_EQ(Display(), "Oil 5$");
  EXPECT_EQ(TimesHeard("beep"), 1);
  EXPECT_EQ(Nth(0).velocidad, 400);
  EXPECT_FALSE(Blocker().IsActiveInTree());
}

TEST_F(GoodsItem, ABagScansOnlyWithItsStickerAndBackOnTheBelt) {
  Bring({"Fruta"});
  Scan(NthNode(0));
  EXPECT_THAT(Logged(), Contains("Fruta necesita pasar por la báscula antes de ser escaneado."));
  Wait(2);

  PutOnScale(NthNode(0));
  Key({"pera"});
  DropStickerOn(NthNode(0));
  // The sticker alone is not enough. The bag still lies on the scale, so this scan is refused with
  // another message than the first one.
  Scan(NthNode(0));
  EXPECT_THAT(Logged(), Contains("Fruta esta en proceso, debe volver a la cinta."));
  EXPECT_EQ(TimesHeard("beep"), 0);
  Wait(2);

  Drag(Centre(NthNode(0)), Nowhere());
  const Node& tick = *NthNode(0).Find("Ticket/Escaneado");
  EXPECT_FALSE(tick.IsActiveInTree());
  Scan(NthNode(0));
  EXPECT_TRUE(tick.IsActiveInTree());
  EXPECT_EQ(Belt().preciosuma, "2=");
}

TEST_F(GoodsItem, InTheTutorialEveryScanBlocksButOnlyTheFirstStartsAHint) {
  StartTutorial();
  Bring({"Leche", "Atun", "Agua"});
  Nth(0).Escanear();
  ListenToHint();
  EXPECT_EQ(TimesHeard("tutorialpesar"), 1);

  Nth(1).Escanear();
  Wait(2);
  EXPECT_TRUE(Blocker().IsActiveInTree());
  EXPECT_EQ(TimesHeard("tutorialpesar"), 1);
  EXPECT_EQ(nucleo->PasoTutorial, 1);
}

TEST_F(GoodsItem, ScansWithoutAPriceLabelButSaysSo) {
  Template("Leche").Find("Precio")->name = "Other";
  LayOut({"Leche"});
  Nth(0).Escanear();
  EXPECT_THAT(Errors(),
              ElementsAre("No se encontró un Label llamado 'Precio' en el objeto: Leche"));
  EXPECT_THAT(Warnings(),
              ElementsAre("El texto del precio no está configurado para el objeto: Leche"));
  EXPECT_TRUE(Belt().modoCuenta);
}

TEST_F(GoodsItem, ABagShowsExactlyWhatItHoldsInTheSizesThatTheDayAllows) {
  const struct {
    bool onlyBags;
    bool tutorial;
    std::set<size_t> sizes;
    size_t kinds;
  } cases[] = {{false, false, {3, 4}, 6}, {true, false, {1, 2, 3, 4}, 6}, {false, true, {3, 4}, 1}};
  nucleo->dificultad->niveles[1].productosBolsa = {3, 4};

  for (const auto& [onlyBags, tutorial, sizes, kinds] : cases) {
    nucleo->productos->testSoloBolsas = onlyBags;
    nucleo->ModeTutorial = tutorial;
    // The sets of sizes and kinds are compared as a whole, so the batch is large enough for each
    // allowed value to turn up.
    LayOut(Texts(100, "Fruta"));
    std::set<size_t> sizesSeen;
    std::set<std::string> kindsSeen;
    for (const Item* bag : Belt().items) {
      Texts held;
      for (const auto& [name, count] : bag->ObtenerProductos()) {
        // Unfolds the tally into one name per piece: two manzana and one pera become
        // bascula-manzana twice and bascula-pera once, to be compared with the pieces on show in
        // any order.
        held.insert(held.end(), static_cast<size_t>(count), "bascula-" + name);
        kindsSeen.insert(name);
      }
      ASSERT_THAT(PiecesIn(bag->GetNode()), testing::UnorderedElementsAreArray(held));
      sizesSeen.insert(held.size());
    }
    EXPECT_EQ(sizesSeen, sizes);
    EXPECT_EQ(kindsSeen.size(), kinds);
    EXPECT_THAT(kindsSeen, Contains("manzana"));
  }
}

TEST_F(GoodsItem, ABagOfASizeWithNoLayoutIsReportedAndCanStillBeCarried) {
  for (const float size : {0.0f, 5.0f}) {
    // Equal bounds force the size. 0 and 5 lie just outside the sizes 1 to 4 that bags otherwise
    // have.
    nucleo->dificultad->niveles[1].productosBolsa = {size, size};
    LayOut({"Fruta"});
    EXPECT_THAT(Errors(),
                ElementsAre(fmt::format("No hay contenedor para una bolsa de {} frutas.", size)));
    WaitForBelt();
    Drag(Centre(NthNode(0)), Nowhere());
    EXPECT_EQ(TimesHeard("itemdejar"), 1);
  }
}

TEST_F(GoodsItem, StacksUnitsAboveItselfAndTalliesThemUnderItsPlainName) {
  LayOut({"Leche"});
  Nth(0).CrearHijo(1);
  // Spaces and the (Clone) suffix are stripped before counting, so these two join the one already
  // tallied under Leche and make 3.
  Nth(0).AgregarProducto(" Leche (Clone)", 2);

  const Node* unit = NthNode(0).Find("Leche_Hijo_1");
  ASSERT_TRUE(unit);
  EXPECT_THAT(unit->position, IsAt(Vec2{0, 400}));
  EXPECT_EQ(unit->size, NthNode(0).size);
  EXPECT_EQ(unit->Get<Image>()->sprite, NthNode(0).Get<Image>()->sprite);
  EXPECT_FALSE(unit->Get<Image>()->takesHits);
  EXPECT_EQ(Nth(0).ObtenerProductos().Cantidad("Leche"), 3);
}

class BagDrag : public CounterTest {
 protected:
  // Forget() comes first so that the exact matches on log and markers see this gesture alone. The
  // drag is checked before the release, while the pointer is still down; the position is compared
  // after it.
  void ExpectRefused(const Node& goods, const std::string& marker, const std::string& line) {
    SCOPED_TRACE(line);
    Forget();
    const Vec2 before = goods.position;
    Press(Centre(goods));
    MoveTo(Nowhere());
    EXPECT_FALSE(GetWorld().GetPointer().Dragged());
    Release();
    EXPECT_EQ(goods.position, before);
    EXPECT_THAT(LitMarkers(), ElementsAre(marker));
    EXPECT_THAT(Logged(), ElementsAre(line));
    EXPECT_EQ(TimesHeard("itemcoger"), 0);
  }
};

TEST_F(BagDrag, ARefusalPointsAtTheStationToGoToInstead) {
  Weigh({"pera", "pera"});
  const Node& bag = NthNode(0);
  ExpectRefused(NthNode(1), "Escaner", "Leche no puede ser arrastrado porque no requiere báscula.");
  ExpectRefused(bag, "TecladoBascula",
                "Fruta no puede ser arrastrado porque aún no ha sido pesado.");
  Key({"pera", "pera"});
  ExpectRefused(bag, "Pantalla", "Fruta no puede ser arrastrado tiene que sumarse el ticket.");
  Type("4=");
  WaitForPrinter();
  ExpectRefused(bag, "TicketBascula", "Fruta no puede ser arrastrado le falta el ticket.");
  DropStickerOn(bag);
  Drag(Centre(bag), Nowhere());
  ExpectRefused(bag, "Escaner",
                "Fruta no puede ser arrastrado porque ya ha sido pesado y no está en la báscula.");
}

TEST_F(BagDrag, ARefusalPointsAtAStickerThatCanNoLongerMatch) {
  const std::string line = "Fruta no puede ser arrastrado porque aún no ha sido pesado.";
  Weigh({"pera", "manzana", "manzana"});
  // A kind that is not in the bag, and one too many of a kind that is.
  for (const char* wrong : {"tomate", "pera"}) {
    SCOPED_TRACE(wrong);
    Key({"pera"});
    // The log line is the same at each stage; the marker makes the difference. One pera is a valid
    // start and points at the keys, a spoiled sticker points at itself, and binning it leads back
    // to the keys.
    ExpectRefused(NthNode(0), "TecladoBascula", line);
    Key({wrong});
    ExpectRefused(NthNode(0), "TicketBascula", line);
    BinSticker();
    ExpectRefused(NthNode(0), "TecladoBascula", line);
  }
}

TEST_F(BagDrag, HoldsUpTheGoodsBehindAndGoesBackToWhereItWasPickedUp) {
  // Fixes the bag at one piece, whose layout is the Fruta1 that shadows() looks up; the lambda
  // counts the lit shadows, 0 to 2.
  nucleo->dificultad->niveles[1].productosBolsa = {1, 1};
  LayOut({"Fruta", "Leche"});
  Wait(2);
  Node& bag = NthNode(0);
  const auto shadows = [&] {
    return bag.Find("Fruta1/Sombra")->IsActiveInTree() +
           bag.Find("Fruta1/Sombra_Apoyo")->IsActiveInTree();
  };
  const Vec2 grip = Centre(bag);
  Press(grip);
  const Vec2 onBelt = bag.position;
  // The bag rolls on during the press, so its centre has left the grip by the time it is read. The
  // drag must keep this offset and not snap the centre to the pointer.
  const Vec2 fromGrip = Centre(bag) - grip;
  MoveTo(Centre(DropArea()));
  const Vec2 behind = NthNode(1).position;
  MoveTo(Nowhere());
  Wait(0.5f);
  EXPECT_THAT(Centre(bag), IsAt(Nowhere() + fromGrip));
  EXPECT_EQ(NthNode(1).position, behind);
  EXPECT_EQ(shadows(), 0);
  EXPECT_EQ(TimesHeard("itemcoger"), 1);

  Release();
  EXPECT_THAT(bag.position, IsAt(onBelt + Vec2{kStep, 0}));
  EXPECT_EQ(shadows(), 2);
  EXPECT_EQ(TimesHeard("itemdejar"), 1);
  EXPECT_THAT(Logged(), testing::IsSupersetOf(
                            {"Fruta ha comenzado a ser arrastrado.",
                             "Fruta no se soltó en la báscula y vuelve a su posición original."}));
  Wait(0.1f);
  EXPECT_GT(NthNode(1).position.x, behind.x);
}

TEST_F(BagDrag, ASecondBagThatTheScaleRefusedGoesBackToTheBeltAndLeavesTheFirstAlone) {
  Weigh({"pera"}, {"Fruta", "Fruta"});
  const Node& second = NthNode(1);
  const Vec2 onBelt = second.position;
  PutOnScale(second);
  Wait(1);
  EXPECT_THAT(Warnings(), ElementsAre("Ya hay un item en la báscula."));
  // A refused bag stays lying where it was dropped without becoming the tray's bag, so picking it
  // up again must not release the first.
  EXPECT_THAT(Centre(second), IsAt(Centre(DropArea())));

  Drag(Centre(second), Nowhere());
  EXPECT_THAT(second.position, IsAt(onBelt));
  EXPECT_EQ(BagOnTray(), &NthNode(0));
  EXPECT_EQ(TimesHeard("bascula"), 0);
}

TEST_F(BagDrag, AStickeredBagFindsItsPlaceOnTheBeltEvenAfterASlipOntoTheScale) {
  Bring({"Fruta", "Leche"});
  const Node& bag = NthNode(0);
  const Rect onBelt = bag.WorldRect();
  PutOnScale(bag);
  Key({"pera"});
  DropStickerOn(bag);
  // Twenty units keep the bag over the scale, which counts as a second drop there. The place on
  // the belt remembered from the first pick-up must survive it.
  Drag(Centre(bag), Centre(bag) + Vec2{20, 20});
  EXPECT_THAT(Warnings(), ElementsAre("Ya hay un item en la báscula."));

  Drag(Centre(bag), Nowhere());
  EXPECT_FALSE(BagOnTray());
  EXPECT_THAT(bag.WorldRect().min, IsAt(onBelt.min));
  EXPECT_THAT(bag.WorldRect().max, IsAt(onBelt.max));
}

TEST_F(BagDrag, WithNoDropAreaEveryDropIsOutside) {
  // Hidden before the goods are laid out, because the search for the area has already failed by
  // the time LayOut() returns.
  DropArea().Hide();
  LayOut({"Fruta"});
  EXPECT_THAT(Errors(), ElementsAre("No se encontró el área de la báscula en la ruta "
                                    "'Canvas/Todo/Bascula/Bascula_Bandeja/base'."));
  WaitForBelt();
  PutOnScale(NthNode(0));
  EXPECT_FALSE(BagOnTray());
  EXPECT_EQ(TimesHeard("itemdejar"), 1);
}

TEST_F(BagDrag, AGestureBegunBeforeTheTutorialsFirstScanStaysWithoutEffect) {
  StartTutorial();
  Bring({"Fruta", "Leche"});
  const Vec2 onBelt = NthNode(0).position;
  // The gesture starts before the first scan and is void to its end, even though the scan in the
  // middle would allow a new one.
  Press(Centre(NthNode(0)));
  MoveTo(Nowhere());
  EXPECT_THAT(Logged(), IsEmpty());
  EXPECT_THAT(LitMarkers(), IsEmpty());

  Nth(1).Escanear();
  MoveTo(Centre(DropArea()));
  Release();
  EXPECT_EQ(NthNode(0).position, onBelt);
  EXPECT_FALSE(BagOnTray());
}

TEST_F(BagDrag, ATutorialThatStartsWithABagHeldOverTheScaleStartsAtItsFirstStep) {
  Bring({"Fruta"});
  Press(Centre(NthNode(0)));
  MoveTo(Centre(DropArea()));
  platform.preferences.SetInt("NivelDia", 0);
  nucleo->game->IniciarPartida();
  EXPECT_EQ(nucleo->PasoTutorial, 0);
}

TEST_F(BagDrag, InTheTutorialOnlyTheReturnFromTheScaleStartsTheHintToScan) {
  StartTutorial();
  Bring({"Leche", "Fruta"});
  Nth(0).Escanear();
  ListenToHint();
  const Node& bag = NthNode(1);
  // This drop never touched the scale, so it sounds but brings no hint; the same drop at the end,
  // coming from the scale, does.
  Drag(Centre(bag), Nowhere());
  ASSERT_EQ(TimesHeard("itemdejar"), 1);
  EXPECT_FALSE(Blocker().IsActiveInTree());

  const auto expectHint = [this](const std::string& narration) {
    ListenToHint();
    EXPECT_EQ(TimesHeard(narration), 1) << narration;
  };
  PutOnScale(bag);
  expectHint("tutorialpulsabotonbascula");
  Key({"pera"});
  expectHint("tutorialpegatina");
  DropStickerOn(bag);
  expectHint("tutorialdevolveracinta");
  Drag(Centre(bag), Nowhere());
  expectHint("tutorialescaneaotro");
}

}  // namespace
}  // namespace checkout
