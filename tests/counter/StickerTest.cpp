/*
 * Drags the printed sticker to bags, bin and empty space and checks what becomes of it. A finished
 * one sticks to its bag on the scale and sets the price; on goods that do not match it is
 * destroyed, and from empty space it goes back to its slot. A spoiled one brings out the bin.
 * While a line prints or a sum is awaited the sticker cannot be taken, and after one is lost the
 * keys start another.
 */
#include "CounterTest.h"

namespace checkout {
namespace {

class Sticker : public CounterTest {
 protected:
  Node& Bin() const { return *Scale().papelera; }
  bool Masked() const { return Scale().ticketMask->Get<Mask>()->IsActive(); }
  bool Shaded() const { return Scale().ticketFades->IsActiveInTree(); }
  void HoldAt(Vec2 point) {
    Press(StickerGrip());
    MoveTo(point);
  }
  void ExpectInSlotAt(Vec2 position) {
    ASSERT_TRUE(StickerInSlot());
    EXPECT_THAT(StickerInSlot()->position, IsAt(position));
    EXPECT_TRUE(Masked());
    EXPECT_TRUE(Shaded());
  }
};

TEST_F(Sticker, SticksOnItsBagAndGivesItItsTotal) {
  Weigh({"pera", "cebolla"});
  Key({"pera", "cebolla"});
  Type("5=");
  WaitForPrinter();
  const Node& bag = NthNode(0);
  const Node* sticker = StickerInSlot();
  DropStickerOn(bag);

  // The same node moves from the slot to the bag and becomes its Ticket; it is not a copy.
  ASSERT_EQ(bag.Find("Ticket"), sticker);
  EXPECT_THAT(Centre(*sticker), IsAt(bag.Find("PreCodigo")->WorldPosition()));
  EXPECT_THAT(sticker->scale, IsAt(Vec2{2, 2}));
  EXPECT_EQ(Nth(0).precio, 5);
  EXPECT_EQ(TimesHeard("sticker"), 1);
  EXPECT_THAT(Logged(),
              testing::IsSupersetOf(
                  {"toco con Pegatina(Clone)", "✅ Ticket aplicado correctamente a Fruta(Clone).",
                   "📌 Pegatina (ticket) añadida al item Fruta(Clone), tamaño 3,3,3 y centrada en "
                   "PreCodigo. TicketArrastrable eliminado."}));

  Drag(Centre(*sticker), Nowhere());
  EXPECT_FALSE(BagOnTray()) << "a drag on the stuck sticker carries the bag";
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Sticker, GoesToTheOriginOfABagThatHasNoSpotForIt) {
  Template("Fruta").Find("PreCodigo")->name = "Other";
  Weigh({"pera"});
  Key({"pera"});
  DropStickerOn(NthNode(0));
  EXPECT_THAT(
      Warnings(),
      ElementsAre("⚠ No se encontró 'PreCodigo'. Pegatina colocada en la posición por defecto."));
  EXPECT_THAT(NthNode(0).Find("Ticket")->LocalPosition(), IsAt(Vec2{}));
}

TEST_F(Sticker, AFinishedOneBringsNoBinAndReturnsToTheSlotFromNowhere) {
  Weigh({"pera"});
  Key({"pera"});
  HoldAt(Nowhere());
  EXPECT_THAT(StickerGrip(), IsAt(Nowhere()));
  EXPECT_FALSE(Reaches(*StickerInSlot(), Nowhere()));
  EXPECT_FALSE(Masked());
  EXPECT_FALSE(Shaded());
  EXPECT_FALSE(Bin().IsActiveInTree());

  Release();
  // One line and the total make two lines, 45 + 2 * 44 = 133. Mask and shade, both off during the
  // drag, must be back too.
  ExpectInSlotAt({0, 133});
  EXPECT_THAT(
      Warnings(),
      ElementsAre("⚠ No se detectó un Item válido, devolviendo el ticket a su posición original."));
}

TEST_F(Sticker, ASpoiledOneGoesInTheBinAndTheNextStartsBlank) {
  Weigh({"manzana"});
  Key({"pera", "pera"});
  BinSticker();
  EXPECT_FALSE(StickerInSlot());
  EXPECT_THAT(Logged(), Contains("toco con papelera"));
  EXPECT_NEAR(SecondsUntil([this] { return !Bin().IsActiveInTree(); }), 0.3, 0.02);
  EXPECT_EQ(Bin().position.y, -250);

  Key({"manzana"});
  EXPECT_EQ(StickerText(), "<sprite index=1>1$\n1$\n");
  ExpectInSlotAt({0, 133});
}

TEST_F(Sticker, TheBinEasesInAndOutAndStaysForASecondDrag) {
  // The slide takes 0.3 s, and two frames of 0.075 s are half of it. With cubic easing the way in
  // has then covered 1 - 0.5 cubed = 7/8 and the way out 0.5 cubed = 1/8, so the bin stands at
  // -250 / 8 = -31.25 both times.
  constexpr float kEighthOfTheWay = 250.0f / 8;
  Weigh({"manzana"});
  Key({"pera"});
  frameSeconds = 0.075f;
  const auto twoFramesAfter = [this](PointerInput::Kind kind) {
    Frame(PointerInput{kind, Nowhere()});
    Frame();
    Frame();
    return Bin().position.y;
  };
  Press(StickerGrip());
  EXPECT_NEAR(twoFramesAfter(PointerInput::Kind::kMove), -kEighthOfTheWay, 0.1f);
  Wait(0.3f);
  EXPECT_NEAR(twoFramesAfter(PointerInput::Kind::kUp), -kEighthOfTheWay, 0.1f);

  frameSeconds = 0.01f;
  // Catches the bin halfway out. The exit under way must be called off, or the bin would be gone
  // after the second's wait.
  HoldAt(Nowhere());
  Wait(1);
  EXPECT_TRUE(Bin().IsActiveInTree());
  EXPECT_EQ(Bin().position.y, 0);
}

TEST_F(Sticker, IsDestroyedOnGoodsThatDoNotMatchAndTheKeysMakeAnother) {
  const struct {
    const char* what;
    std::string key;
    size_t target;
  } cases[] = {{"unfinished, on its bag", "manzana", 0}, {"finished, on the milk", "pera", 1}};
  for (const auto& [what, key, target] : cases) {
    SCOPED_TRACE(what);
    StartDay(1);
    Weigh({"pera"});
    Key({key});
    DropStickerOn(NthNode(target));
    EXPECT_THAT(Errors(), ElementsAre("❌ El ticket no coincide con el producto."));
    EXPECT_FALSE(StickerInSlot());

    Key({"pera"});
    ASSERT_TRUE(StickerInSlot());
    DropStickerOn(NthNode(0));
    EXPECT_TRUE(Nth(0).hasidopesado);
  }
}

TEST_F(Sticker, ReturnsToTheSlotFromAMatchingBagThatIsNotOnTheScale) {
  Weigh({"pera"}, {"Fruta", "Fruta"});
  Key({"pera"});
  // This bag matches too, so the sticker is not destroyed, but the bag is not on the scale and
  // stays unweighed.
  DropStickerOn(NthNode(1));
  ASSERT_NO_FATAL_FAILURE(ExpectInSlotAt({0, 133}));
  EXPECT_FALSE(Nth(0).hasidopesado || Nth(1).hasidopesado);
  DropStickerOn(NthNode(0));
  EXPECT_TRUE(Nth(0).hasidopesado);
}

TEST_F(Sticker, StaysPutWhileALinePrintsEvenIfThePointerHoldsOnUntilItIsDone) {
  // The gesture begins while a line prints. Waiting 2 s outlasts the print, yet the later move
  // must not pick the sticker up, since the refusal holds until the release. The rise is 133 for
  // two lines and 221 for three lines and the total.
  const auto expectRefused = [this](float rise) {
    HoldAt(Nowhere());
    Wait(2);
    MoveTo(Centre(NthNode(0)));
    ExpectInSlotAt({0, rise});
    Release();
    ExpectInSlotAt({0, rise});
  };
  Weigh({"pera", "pera", "pera"});
  Key({"pera"});
  PressProduce("bascula-pera");
  ASSERT_NO_FATAL_FAILURE(expectRefused(133));
  Key({"pera"});
  Type("6=");
  ASSERT_NO_FATAL_FAILURE(expectRefused(221));
  DropStickerOn(NthNode(0));
  EXPECT_TRUE(Nth(0).hasidopesado);
}

TEST_F(Sticker, PointsAtTheDisplayWhileItsSumIsAwaited) {
  Weigh({"pera", "pera"});
  Key({"pera", "pera"});
  DropStickerOn(NthNode(0));
  ExpectInSlotAt({0, 133});
  EXPECT_THAT(LitMarkers(), ElementsAre("Pantalla"));
  // Goes round the drag, which was already refused, to show that the scale itself also turns the
  // sticker away while the sum is due.
  Scale().AplicarTicket(Nth(0), *StickerInSlot());
  EXPECT_FALSE(Nth(0).hasidopesado);
  EXPECT_THAT(Warnings(),
              ElementsAre("⚠ No puedes arrastrar el ticket mientras se espera el precio.",
                          "⚠ Debes ingresar la suma antes de pegar la pegatina."));
}

TEST_F(Sticker, TheScaleSticksNothingThatItDidNotPrint) {
  Weigh({"pera"});
  const Ref<Node> scrap = &At("Canvas/Todo").AddChild("Scrap");
  // The node is destroyed even though it carries no ticket data; the frame further down lets that
  // take effect before scrap is tested.
  Scale().AplicarTicket(Nth(0), *scrap);
  Scale().AñadirPegatina(Nth(0));
  Frame();
  EXPECT_THAT(Errors(), ElementsAre("❌ El ticket no tiene datos.",
                                    "❌ No se puede pegar el ticket porque es nulo."));
  EXPECT_FALSE(scrap);
  EXPECT_FALSE(Nth(0).hasidopesado);
}

}  // namespace
}  // namespace checkout
