/*
 * Weighs bags on the produce scale: keys add lines to a sticker, and once the lines match the bag
 * a total follows. A single piece gets it by itself, several wait until the right sum is typed.
 * Printing takes time, so the tests wait for it before going on, or press in the middle to see the
 * refusal. Others cover how sticker and bag are compared, how key names are read and how a new day
 * clears the scale.
 */
#include "CounterTest.h"

namespace checkout {
namespace {

using testing::IsSupersetOf;

using ProduceScale = CounterTest;

TEST_F(ProduceScale, TakesABagOntoItsTrayAndHandsItBack) {
  Bring({"Fruta"});
  PutOnScale(NthNode(0));
  Wait(1);
  EXPECT_EQ(BagOnTray(), &NthNode(0));
  EXPECT_THAT(NthNode(0).position, IsAt(Vec2{-76, 66}));
  EXPECT_EQ(TimesHeard("bascula"), 1);
  EXPECT_THAT(Logged(), IsSupersetOf({"PlayAnimation: bajarbascula",
                                      "El item Fruta(Clone) ha sido añadido a la báscula."}));

  Forget();
  const Vec2 onTray = Centre(NthNode(0));
  Scale().LiberarItem();
  // The second call finds the tray empty and must do nothing, or the sound and the log lines below
  // would appear twice.
  Scale().LiberarItem();
  EXPECT_THAT(Goods(), ElementsAre(&NthNode(0)));
  EXPECT_THAT(Centre(NthNode(0)), IsAt(onTray));
  EXPECT_THAT(Heard(), ElementsAre("bascula"));
  EXPECT_THAT(Logged(), ElementsAre("PlayAnimation: subirbascula",
                                    "El item Fruta(Clone) ha sido retirado de la báscula."));
}

TEST_F(ProduceScale, OnePieceGetsItsTotalWithoutASum) {
  Weigh({"pera"});
  const std::string display = Display();
  PressProduce("bascula-pera");
  EXPECT_TRUE(Scale().ticketFades->IsActiveInTree());
  EXPECT_NEAR(SecondsUntil([this] { return !StickerText().empty(); }), 0.7, 0.04);
  // Timed from the moment the text appears, so the sticker is ready about 0.7 + 0.2 = 0.9 s after
  // the press.
  EXPECT_NEAR(SecondsUntil([this] { return Scale().esperandoPegar; }), 0.2, 0.04);
  Wait(2);
  EXPECT_EQ(StickerText(), "<sprite index=4>2$\n2$\n");
  EXPECT_EQ(Display(), display);
  EXPECT_THAT(Heard(), ElementsAre("press", "printer", "printer"));
  EXPECT_THAT(Logged(), IsSupersetOf({"✅ Se ha añadido Pera al ticket. Total: 1 unidades.",
                                      "✅ Se ha añadido Pera al ticket.", "1"}));
}

TEST_F(ProduceScale, SeveralPiecesInAnyOrderWaitForTheRightSum) {
  Weigh({"manzana", "manzana", "pera"});
  Key({"manzana", "pera"});
  // 3 is the right sum of the two lines so far (1 + 2), yet it is refused, without an error,
  // because a manzana is still to be keyed.
  EXPECT_FALSE(Scale().ConfirmarTotal(3));
  EXPECT_THAT(Errors(), IsEmpty());
  Key({"manzana"});
  Wait(1);
  EXPECT_EQ(Display(), "1+2+1= ");
  EXPECT_THAT(Logged(), IsSupersetOf({"✅ Se ha añadido Manzana al ticket. Total: 2 unidades.", "3",
                                      "esperando que tecle el precio:4"}));

  Type("5=");
  EXPECT_THAT(Errors(),
              ElementsAre("❌ Error: El precio ingresado no coincide con el total esperado."));
  EXPECT_FALSE(Scale().esperandoPegar);
  Type("4=");
  EXPECT_THAT(Logged(), Contains("✅ Suma correcta. Ahora puedes pegar la pegatina."));
  EXPECT_TRUE(Scale().esperandoPegar);
  WaitForPrinter();
  EXPECT_EQ(StickerText(), "<sprite index=1>1$\n<sprite index=4>2$\n<sprite index=1>1$\n4$\n");
}

TEST_F(ProduceScale, ItsSumAndTheDigitsTypedComeBackASecondAfterAnotherScan) {
  Weigh({"pera", "pera"}, {"Fruta", "Leche", "Agua"});
  Key({"pera", "pera"});
  Wait(1);
  Type("2");
  Nth(1).Escanear();
  EXPECT_EQ(Display(), "Milk 1$");
  EXPECT_NEAR(SecondsUntil([this] { return SumShown().has_value(); }), 1, kFewFrames);
  EXPECT_EQ(Display(), "2+2= 2");

  // Clears the digit first. With the goods' name on the display, the = key must not submit a sum,
  // so no error is counted.
  Type("C");
  Nth(2).Escanear();
  Type("=");
  EXPECT_EQ(Display(), "Water 1$");
  EXPECT_EQ(nucleo->game->ErroresSuma, 0);
}

TEST_F(ProduceScale, TheStickerGrowsAndRisesLineByLine) {
  Weigh({"pera", "pera", "pera", "pera"});
  const auto heightAndRise = [this] {
    return Vec2{StickerInSlot()->size.y, StickerInSlot()->position.y};
  };
  // With n lines the sticker rises to 45 + 44n and is 159 + 44(n - 1) high, but at least 200: one
  // line gives 89 and 200 in place of 159, two give 133 and 203. The total counts as the fifth
  // line.
  for (const Vec2 expected : {Vec2{200, 89}, {203, 133}, {247, 177}, {291, 221}}) {
    Key({"pera"});
    EXPECT_THAT(heightAndRise(), IsAt(expected));
  }
  Type("8=");
  WaitForPrinter();
  EXPECT_THAT(heightAndRise(), IsAt(Vec2{335, 265}));
}

TEST_F(ProduceScale, AKeyPressedAtTheWrongTimeOnlyClicksAndWarns) {
  const auto expectRefused = [this](const std::string& warning) {
    Forget();
    const int lines = Scale().productostotal;
    PressProduce("bascula-tomate");
    EXPECT_THAT(Warnings(), ElementsAre(warning));
    EXPECT_EQ(TimesHeard("press"), 1) << warning;
    EXPECT_EQ(Scale().productostotal, lines) << warning;
  };
  const std::string noBagOrSumDue =
      "⚠ No hay ningún item en la báscula o estamos esperando el total.";
  expectRefused(noBagOrSumDue);
  Weigh({"pera", "pera"});
  PressProduce("bascula-pera");
  expectRefused("⏳ Espera a que termine el proceso antes de añadir otra línea.");
  WaitForPrinter();
  Key({"pera"});
  expectRefused(noBagOrSumDue);
  Type("4=");
  expectRefused("⏳ El ticket esta listo para ser pegado, no para meter mas productos.");
  WaitForPrinter();
  DropStickerOn(NthNode(0));
  // Twice, because a refusal must leave the keys free.
  expectRefused("⚠️ Ya ha sido etiquetado.");
  expectRefused("⚠️ Ya ha sido etiquetado.");
  EXPECT_FALSE(Scale().ticketFades->IsActiveInTree());

  Drag(Centre(NthNode(0)), Nowhere());
  Weigh({"manzana"});
  // Four pera can never match a bag of one manzana, so no total closes the sticker and the limit
  // of four lines is what stops the next key.
  Key({"pera", "pera", "pera", "pera"});
  expectRefused("⚠️ No se puede añadir más de 4 productos al ticket.");
  expectRefused("⚠️ No se puede añadir más de 4 productos al ticket.");
}

TEST_F(ProduceScale, ReadsProductAndPriceFromTheKeysNameAtTheMomentOfThePress) {
  // Key names are cut at the underscore, with spaces and (Clone) dropped: Cebolla_12 gives Cebolla
  // and 12, and a third part as in Patata_3_x is ignored. The price must be a whole number, and
  // pera finds no picture because that lookup heeds case.
  const struct {
    std::string key;
    std::string line;
    Texts errors = {};
  } cases[] = {
      {"Cebolla_12", "<sprite index=0>12$\n"},
      {" Naranja_3 (Clone)", "<sprite index=2>3$\n"},
      {"Patata_3_x", "<sprite index=3>3$\n"},
      {"Tomate_ +3", "<sprite index=5>3$\n"},
      {"pera_3", "pera3$\n"},
      {"Pera", "", {"❌ El nombre del botón no tiene el formato correcto (Producto_Precio)."}},
      {"Pera_3.5", "", {"❌ No se pudo convertir '3.5' en un número válido."}},
      {"Pera_", "", {"❌ No se pudo convertir '' en un número válido."}},
  };
  // None of the keys below names a manzana, so the sticker never completes and its text stays at a
  // single line without a total.
  Weigh({"manzana"});
  Node& button = Scale().botones.front()->GetNode();
  for (const auto& [key, line, errors] : cases) {
    Forget();
    button.name = key;
    Tap(button);
    WaitForPrinter();
    EXPECT_EQ(StickerInSlot() ? StickerText() : "", line) << key;
    EXPECT_EQ(Errors(), errors) << key;
    if (StickerInSlot()) BinSticker();
  }
}

TEST_F(ProduceScale, AStickerMatchesABagOfTheSamePiecesNamedInLowerCase) {
  // The sticker's names are lowered but the bag's are not, hence Manzana against Manzana fails.
  // Counts must agree in both directions, while order does not matter.
  const struct {
    Texts sticker;
    Texts bag;
    bool match;
  } cases[] = {
      {{}, {}, true},
      {{"Pera", "Manzana", "Pera"}, {"manzana", "pera", "pera"}, true},
      {{"Manzana"}, {"Manzana"}, false},
      {{"Manzana"}, {"manzana", "manzana"}, false},
      {{"Manzana", "Manzana"}, {"manzana"}, false},
      {{"Manzana", "Manzana"}, {"manzana", "manzana", "pera"}, false},
      {{"Manzana", "Pera"}, {"manzana", "manzana"}, false},
  };
  for (const auto& [sticker, bag, match] : cases) {
    EXPECT_EQ(Bascula::CompararListas(Tally(sticker), Tally(bag)), match)
        << testing::PrintToString(sticker) << testing::PrintToString(bag);
  }

  Forget();
  Bascula::CompararListas(Tally({"Pera", "Manzana", "Pera"}), Tally({"Tomate"}));
  EXPECT_THAT(Logged(), ElementsAre("Lista 1:", "Producto: pera, Cantidad: 2",
                                    "Producto: manzana, Cantidad: 1",
                                    "Lista 2:", "Producto: tomate, Cantidad: 1"));
}

TEST_F(ProduceScale, ANewDayTakesAwayTheBagTheStickerAndWhateverWasAwaited) {
  for (const Texts& pieces : {Texts{"pera"}, Texts{"pera", "pera"}, Texts{"manzana"}}) {
    // Each bag leaves the scale in another state: a finished sticker, a sum awaited, and a spoiled
    // sticker that is still printing.
    Weigh(pieces);
    Key(Texts(pieces.size(), "pera"));
    // The last sticker is still open, and so is printing as the day starts.
    PressProduce("bascula-pera");
    // A Ref turns false when its node is destroyed, so it can still be asked after the day has
    // cleared the bag away.
    const Ref<Node> bag = BagOnTray();
    ASSERT_TRUE(bag);
    nucleo->game->IniciarPartida();
    Forget();
    Wait(2);
    EXPECT_FALSE(bag);
    EXPECT_FALSE(StickerInSlot());
    EXPECT_FALSE(Scale().ticketFades->IsActiveInTree());
    EXPECT_FALSE(Scale().esperandoTotal || Scale().esperandoPegar);
    EXPECT_EQ(TimesHeard("printer"), 0);
  }
}

TEST_F(ProduceScale, ReprintsAStickerWithAnotherTextAndABarcode) {
  Weigh({"manzana"});
  Key({"pera"});
  Scale().Launch(Scale().ImprimirPago("Paid"));
  // The reprint starts with no lines, so the sticker sits at the base height of 45; two lines of
  // 44 then lift it to 133.
  EXPECT_THAT(StickerInSlot()->position, IsAt(Vec2{0, 45}));
  Wait(2);
  EXPECT_EQ(StickerText(), "Paid\nIII I II III I II\n");
  EXPECT_THAT(StickerInSlot()->position, IsAt(Vec2{0, 133}));
}

}  // namespace
}  // namespace checkout
