/*
 * Checks the till through a whole purchase: keypad, receipt, change and the customer's leave. The
 * helpers replace the customer's goods with pears at chosen prices, scan them, and can go on until
 * the sum is posed or change is awaited. Tests then press keys or hand over pieces and read the
 * display, log, sounds and error counts. Many waits follow one another, so a measured time runs
 * from the previous event and not from the start of the test.
 */
#include "core/Game.h"
#include "counter/AnimationController.h"
#include "counter/Bascula.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/MiButtonHandler.h"
#include "counter/Pantalla.h"
#include "localisation/LocalizationManager.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kDayWithoutChange = 3;

// Builds the markup as the till writes it, so a comparison checks the colour as well as the words.
std::string InColour(const std::string& colour, const std::string& key) {
  return "<color=" + colour + ">" + Localized(key) + "</color>";
}

class TillTest : public SceneTest {
 protected:
  CajaRegistradora& Caja() { return *nucleo->caja; }
  const std::string& DisplayText() { return nucleo->pantalla->textoFull->text; }
  bool ReceiptOut() { return Caja().ticketFade->IsActiveInTree(); }
  bool MoneyButtonsShown() { return nucleo->cinta->Dinero->IsActiveInTree(); }
  const std::string& Drawer() { return nucleo->AnimationController->animatorCajon->CurrentState(); }

  /// Of a word, in whichever voice.
  int TimesSaid(const std::string& word) { return TimesHeard(nucleo->cliente->voz(word)); }

  /// Swaps the customer's goods for pears at these prices, and scans them all.
  void RingUp(const std::vector<float>& prices) {
    CintaTransportadora& cinta = *nucleo->cinta;
    // Clears the goods already lying there before the new basket is set and laid out.
    cinta.IniciarDia();
    nucleo->cliente->MisProductos.assign(
        prices.size(), nucleo->productos->AllProductos[Productos::kProductoTutorial]);
    cinta.IniciarCompra();
    for (size_t i = 0; i < prices.size(); ++i) {
      // Name and price are set before the scan, which puts them on the display and the receipt.
      // The scan of the last item also sets off the sum.
      cinta.items[i]->nombre = "Pera";
      cinta.items[i]->precio = prices[i];
      cinta.items[i]->Escanear();
    }
  }

  /// The same, and waits until the sum is posed and the receipt is out.
  void PoseSum(const std::vector<float>& prices) {
    // The wait covers the second before the sum appears and the printing of a short receipt;
    // Forget then leaves a clean log and sound record. A long basket may still be printing.
    RingUp(prices);
    Wait(4);
    Forget();
  }

  // Needs a day on which customers want change and a total they do not pay exactly. A total of 13
  // is paid with 20; a total of 20 leaves no change, and the wait would fail.
  void AwaitChangeFor(int total) {
    PoseSum({static_cast<float>(total)});
    Type(fmt::format("{}=", total));
    ASSERT_TRUE(WaitUntil([this] { return ChangeAwaited(); }));
    Forget();
  }
};

using RegisterKeypad = TillTest;

// A digit is logged with a note that no result is awaited, while clearing and confirming only
// click. Nothing is stored, so no stray digit can turn up in the next sum.
TEST_F(RegisterKeypad, OnlyClicksWhileNoNumberIsAwaited) {
  Open(kDayWithoutChange);
  Type("7C=");
  EXPECT_EQ(TimesHeard("press"), 3);
  EXPECT_THAT(Logged(),
              ElementsAre("teclado pulsar 7", "NINGUNA ACCION YA QUE NO ESPERAMOS RESULTADO"));
  EXPECT_EQ(DisplayText(), InColour("yellow", "nuevocliente"));
  EXPECT_EQ(Caja().cantidadIngresada, "");
  EXPECT_EQ(nucleo->game->ErroresSuma, 0);
}

TEST_F(RegisterKeypad, SumFollowsTheLastProductOnTheDisplayAfterASecond) {
  Open(kDayWithoutChange);
  RingUp({3, 5, 2});
  EXPECT_EQ(DisplayText(), "Pear <color=green>2$</color>");
  EXPECT_NEAR(SecondsUntil([this] { return SumShown().has_value(); }), 1, kFewFrames);
  EXPECT_EQ(DisplayText(), "3+5+2= <color=green></color>");
}

// A fourth digit is refused, not shifted in: 1234 stays 123. Leading zeros are kept as typed. The
// refused 4 is still logged, which with the one in 456 makes two.
TEST_F(RegisterKeypad, TakesUpToThreeDigitsUntilCleared) {
  Open(kDayWithoutChange);
  PoseSum({3, 5, 2});
  for (const auto& [keys, shown] :
       {std::pair{"1234", "123"}, {"C", ""}, {"456", "456"}, {"C789", "789"}, {"C00", "00"}}) {
    Type(keys);
    EXPECT_EQ(DisplayText(), fmt::format("3+5+2= <color=green>{}</color>", shown)) << keys;
  }
  EXPECT_THAT(Logged(), Contains("teclado pulsar 4").Times(2));
  EXPECT_THAT(Logged(), Not(Contains("NINGUNA ACCION YA QUE NO ESPERAMOS RESULTADO")));
}

TEST_F(RegisterKeypad, CountsEachWrongTotalAndWaitsForTheRightOne) {
  Open(kDayWithoutChange);
  PoseSum({3, 4});
  // The counter is declared in the loop's head so that it runs on through the three wrong answers.
  // An empty confirm is among them, since the addition is on the display.
  for (int errors = 0; const char* wrong : {"=", "8=", "70="}) {
    SCOPED_TRACE(wrong);
    Type(wrong);
    EXPECT_EQ(nucleo->game->ErroresSuma, ++errors);
    EXPECT_EQ(TimesSaid("oh"), errors);
    EXPECT_EQ(DisplayText(), InColour("red", "error"));
    EXPECT_NEAR(SecondsUntil([this] { return SumShown().has_value(); }), 1, kFewFrames);
    EXPECT_EQ(DisplayText(), "3+4= <color=green></color>");
  }

  // The entry is compared as a number, so 007 equals 7.
  Type("007=");
  EXPECT_EQ(DisplayText(), InColour("green", "correcto"));
  EXPECT_EQ(TimesSaid("yeah"), 1);
  EXPECT_EQ(Caja().cantidadIngresada, "");
  EXPECT_THAT(Logged(), Contains("Pago correcto."));
  EXPECT_EQ(nucleo->game->ErroresSuma, 3);
}

TEST_F(RegisterKeypad, AnEmptyConfirmCountsOnlyWithTheAdditionOnTheDisplay) {
  Open(kDayWithoutChange);
  RingUp({3, 4});
  // The display still shows the last product, so an empty confirm is ignored apart from its click.
  Type("=");
  EXPECT_EQ(nucleo->game->ErroresSuma, 0) << "before the addition appears";
  EXPECT_EQ(TimesHeard("press"), 1);
  EXPECT_EQ(Display(), "Pear 4$");

  // The addition's own second runs out during this red message, and must not cut it short.
  Wait(0.4f);
  // The 8 makes the first confirm an error. The second finds nothing typed and a red message in
  // place of the addition, so it does not count.
  Type("8==");
  Wait(0.5f);
  Type("=");
  EXPECT_EQ(nucleo->game->ErroresSuma, 1) << "during the red message";
  EXPECT_EQ(TimesSaid("oh"), 1);

  Type("C=");
  EXPECT_EQ(nucleo->game->ErroresSuma, 2) << "clearing brings the addition back at once";
}

// The delayed return of the addition must be called off by the right answer. In the first case the
// answer comes before the addition has appeared at all, in the second while the error message is
// still waiting to give way to it.
TEST_F(RegisterKeypad, AnAnsweredAdditionDoesNotComeBack) {
  for (const auto& [secondsBefore, keys] : {std::pair{0.0f, "7="}, {2.0f, "8=7="}}) {
    SCOPED_TRACE(keys);
    Open(kDayWithoutChange);
    RingUp({3, 4});
    Wait(secondsBefore);
    Type(keys);
    EXPECT_FALSE(WaitUntil([this] { return SumShown().has_value(); }, 3));
  }
}

// The new digit brings the addition back early. The return that was already pending must then not
// wipe the digit when the message's second is over.
TEST_F(RegisterKeypad, KeepsDigitsTypedDuringTheErrorMessage) {
  Open(kDayWithoutChange);
  PoseSum({9, 4});
  Type("5=1");
  EXPECT_EQ(DisplayText(), "9+4= <color=green>1</color>");
  Wait(1.5f);
  EXPECT_EQ(DisplayText(), "9+4= <color=green>1</color>");
}

TEST_F(RegisterKeypad, TakesNothingMoreOnceTheTotalIsAccepted) {
  Open(kDayWithoutChange);
  PoseSum({3, 4});
  Type("7=7=C=");
  // Guards the test's own premise: the sum mode is still on, so the extra keys are refused because
  // the total has been accepted and not because the mode has ended.
  ASSERT_TRUE(nucleo->cinta->modoCuenta) << "The keys must come while the total line prints.";
  EXPECT_EQ(DisplayText(), InColour("green", "correcto"));
  Wait(1);
  Type("7=1");
  EXPECT_THAT(Logged(), Contains("Pago correcto.").Times(1));
  EXPECT_EQ(TimesSaid("yeah"), 1);
  EXPECT_EQ(nucleo->game->ErroresSuma, 0);
  EXPECT_EQ(Caja().cantidadIngresada, "");
}

// The keypad serves the scales too. A right answer here ends the scales' wait without confirming a
// payment; wrong answers go to the same error count as those of the till.
TEST_F(RegisterKeypad, JudgesTheScalesSumWithoutStartingAPayment) {
  constexpr int kDayOfBigBags = 4;
  Open(kDayOfBigBags);
  ASSERT_TRUE(PlayUntil([this] { return BagOnTray() != nullptr; }));
  // The bag's pieces are weighed one by one, waiting for the printer between them, and the sum is
  // posed after the last.
  for (const std::string& piece : PiecesIn(*BagOnTray())) {
    PressProduce(piece);
    WaitForPrinter();
  }
  ASSERT_TRUE(WaitUntil([this] { return SumShown().has_value(); }));
  // Copied, because DisplayText returns a reference to text that the next keys change.
  const std::string posed = DisplayText();
  const int sum = *SumShown();

  Type(fmt::format("{}=", sum + 1));
  EXPECT_EQ(DisplayText(), InColour("red", "error"));
  EXPECT_EQ(TimesSaid("oh"), 1);
  Wait(1.1f);
  EXPECT_EQ(DisplayText(), posed);

  Type(fmt::format("{}=", sum));
  EXPECT_EQ(DisplayText(), InColour("green", "correcto"));
  EXPECT_EQ(TimesSaid("yeah"), 1);
  EXPECT_EQ(Caja().cantidadIngresada, "");
  EXPECT_FALSE(nucleo->bascula->esperandoTotal);
  EXPECT_EQ(nucleo->game->ErroresSuma, 1);
  EXPECT_THAT(Logged(), Not(Contains("Pago correcto.")));
}

TEST_F(RegisterKeypad, TutorialPointsToTheConfirmKeyAtTheDigitThatCompletesTheTotal) {
  // Day 0 is the tutorial, where the hint to add up goes away by itself before the typing starts.
  StartDay(0);
  ASSERT_TRUE(PlayUntil([this] { return nucleo->cinta->modoCuenta; }));
  ASSERT_TRUE(WaitUntil([this] { return SumShown().has_value(); }));
  EXPECT_EQ(Hint(), Localized("tutorialSumar"));
  ASSERT_TRUE(WaitUntil([&] { return Hint().empty(); }));

  const int total = *SumShown();
  // A wrong total, a clear and a zero must not bring the hint. The zero stays in the entry, so a
  // total of 7 is completed as 07; it takes one of the three digits, so the total may have two at
  // most.
  Type(fmt::format("{}C0", total + 1));
  EXPECT_EQ(Hint(), "");
  Type(std::to_string(total));
  EXPECT_EQ(Hint(), Localized("tutorialConfirmar"));
}

using RegisterReceipt = TillTest;

// Three goods and two more steps make five, which is also the number of printer sounds and the
// height in units of moveAmount.
TEST_F(RegisterReceipt, RisesOneStepForEachLineOfGoodsAndTwoMore) {
  Open(kDayWithoutChange);
  EXPECT_FALSE(ReceiptOut());
  RingUp({3, 12, 2});
  EXPECT_TRUE(ReceiptOut());
  EXPECT_EQ(Receipt(), "\nPear.......3$\nPear......12$\nPear.......2$\n—————————————");
  EXPECT_THAT(Logged(), testing::IsSupersetOf({"margen ticket arriba", "lineas5"}));

  // The first step comes after 0.5 seconds and the others 0.7 apart, so the fifth is due at 0.5 +
  // 4 * 0.7 = 3.3, well within the wait that follows.
  EXPECT_NEAR(SecondsUntil([this] { return TimesHeard("printer") == 1; }), 0.5, kFewFrames);
  EXPECT_NEAR(SecondsUntil([this] { return TimesHeard("printer") == 2; }), 0.7, kFewFrames);
  Wait(5);
  EXPECT_EQ(TimesHeard("printer"), 5);
  EXPECT_EQ(Caja().ticketTransform->position, (Vec2{0, 5 * Caja().moveAmount}));
}

// One product takes 1 + 2 = 3 steps. The total and the thanks bring it to 5, and the rule, the
// payment and the change to 8. Where change is customary those lines are printed even for an exact
// 40, with a change of 0; otherwise the thanks follow the total directly.
TEST_F(RegisterReceipt, EndsWithWhatWasPaidAndThanksOnItsLastLine) {
  struct Case {
    int day;
    int total;
    std::vector<int> change;
    std::string ending;
    int steps;
  };
  const std::string rule = "\n—————————————";
  for (const auto& [day, total, change, ending, steps] :
       std::vector<Case>{{kDayWithoutChange, 13, {}, "", 5},
                         {kDayWithChange, 13, {5, 2}, rule + "\nPaid......20$\nChange.....7$", 8},
                         {kDayWithChange, 40, {}, rule + "\nPaid......40$\nChange.....0$", 8}}) {
    SCOPED_TRACE(fmt::format("{}$ on day {}", total, day));
    Open(day);
    PoseSum({static_cast<float>(total)});
    Type(fmt::format("{}=", total));
    // Waiting is left out for an exact payment, as no change would ever be awaited.
    if (!change.empty()) WaitUntil([this] { return ChangeAwaited(); });
    for (const int piece : change) GiveChange(piece);
    ASSERT_TRUE(WaitUntil([this] { return TimesSaid("bye") > 0; }));
    Wait(1);

    // The fillers are wrapped in grey tags; without them the lines can be compared as the customer
    // reads them.
    const std::string plain =
        ReplaceAll(ReplaceAll(Caja().textoticket->text, "<color=grey>", ""), "</color>", "");
    EXPECT_EQ(plain, fmt::format("\nPear......{0}${1}\nTotal.....{0}${2}Thank you!\n", total, rule,
                                 ending));
    EXPECT_EQ(Caja().ticketTransform->position.y, static_cast<float>(steps) * Caja().moveAmount);
  }
}

TEST_F(RegisterReceipt, ShowsTheTotalAboveTheSlotWhileChangeIsAwaited) {
  // A quick answer has the total printed while the goods are still scrolling.
  for (const float secondsToAnswer : {1.1f, 8.0f}) {
    SCOPED_TRACE(secondsToAnswer);
    Open(kDayWithChange);
    RingUp({1, 2, 3, 4, 5, 6});
    Wait(secondsToAnswer);
    Type("21=");
    ASSERT_TRUE(WaitUntil([this] { return ChangeAwaited(); }));
    Wait(3);

    // Looks at what is drawn instead of the receipt's position: a letter counts if its upper
    // corner lies within its clip area. The letters are joined in drawing order, so the total line
    // must be visible from end to end to be found.
    DrawList frame;
    DrawWorld(GetWorld(), frame);
    std::u32string inSight;
    for (const Quad& quad : frame.quads) {
      const auto* glyph = std::get_if<Glyph>(&quad.content);
      if (glyph && quad.clip.Contains(quad.area.min)) inSight += glyph->letter;
    }
    EXPECT_THAT(EncodeUtf8(inSight), HasSubstr("Total.....21$"));
  }
}

using RegisterMoney = TillTest;

// The customer pays 20 for 13, so 7 is owed. After the first 5 only 2 remain: a second 5 is
// refused, counted as an error and not added, while a 2 closes the payment and hides the buttons.
TEST_F(RegisterMoney, RefusesAPieceWorthMoreThanIsOwedAndClosesOnTheLast) {
  Open(kDayWithChange);
  AwaitChangeFor(13);
  GiveChange(5);
  EXPECT_EQ(MoneyIn("ManoRecibir"), 5);
  EXPECT_EQ(TimesSaid("yeah"), 1);

  GiveChange(5);
  EXPECT_EQ(MoneyIn("ManoRecibir"), 5);
  EXPECT_EQ(TimesSaid("oh"), 1);
  EXPECT_TRUE(MoneyButtonsShown());

  GiveChange(2);
  EXPECT_EQ(MoneyIn("ManoRecibir"), 7);
  EXPECT_FALSE(MoneyButtonsShown());
  EXPECT_EQ(nucleo->game->ErroresDevolucion, 1);
  EXPECT_EQ(nucleo->game->ErroresSuma, 0);
  EXPECT_THAT(Logged(), ElementsAre("20 - 13 + 0 debería ser >= 5", "20 - 13 + 5 debería ser >= 5",
                                    "Error, estás intentando devolver más de lo necesario.",
                                    "20 - 13 + 5 debería ser >= 2"));
}

TEST_F(RegisterMoney, DoesNothingUnlessChangeIsDue) {
  for (const auto& [day, total, changeIsDue] : {std::tuple{kDayWithoutChange, 13, false},
                                                {kDayWithChange, 20, false},
                                                {kDayWithChange, 13, true}}) {
    SCOPED_TRACE(fmt::format("{}$ on day {}", total, day));
    Open(day);
    PoseSum({static_cast<float>(total)});
    Type(fmt::format("{}=", total));
    ASSERT_TRUE(WaitUntil([this] { return MoneyButtonsShown(); }));

    // In every frame, since the buttons show before the drawer has brought them within reach.
    const auto pressInVainUntil = [this](const std::string& message) {
      const int given = MoneyIn("ManoRecibir");
      // The condition does the pressing itself, so it happens at every poll; it returns before
      // pressing once the message is up.
      ASSERT_TRUE(WaitUntil([&] {
        if (Display() == Localized(message)) return true;
        for (const int piece : {1, 20}) Caja().AgregarBillete(piece);
        return false;
      }));
      EXPECT_EQ(MoneyIn("ManoRecibir"), given);
      EXPECT_EQ(nucleo->game->ErroresDevolucion, 0);
    };
    if (changeIsDue) {
      pressInVainUntil("darcambio");
      for (const int piece : {5, 2}) GiveChange(piece);
      EXPECT_EQ(MoneyIn("ManoRecibir"), 7);
    }
    pressInVainUntil("gracias");
  }
}

// The positions 0 to 4 stand for 1, 2, 5, 10 and 20; others are reported as errors and add
// nothing. The piece appears where the key is.
TEST_F(RegisterMoney, PressHandlerPicksAPieceByItsPositionAndCountsNothing) {
  Open(kDayWithChange);
  Node& key = Caja().botonesNumericos[5]->GetNode();
  auto& handler = key.Add<MiButtonHandler>();
  handler.cajaRegistradora = &Caja();
  for (const auto& [index, worth] :
       {std::pair{0, 1}, {1, 2}, {2, 5}, {3, 10}, {4, 20}, {5, 0}, {-1, 0}, {-2, 0}}) {
    SCOPED_TRACE(index);
    // Pieces pile up in the hand over the loop, so the worth is taken as a difference.
    const int before = MoneyIn("ManoRecibir");
    handler.indice = index;
    Forget();
    Press(Centre(key));
    EXPECT_EQ(MoneyIn("ManoRecibir") - before, worth);
    if (worth > 0) {
      EXPECT_THAT(Logged(), ElementsAre("Botón presionado: Tecla5"));
      EXPECT_EQ(nucleo->cliente->ManoRecibir->Children().back()->WorldPosition(),
                key.WorldPosition());
    } else {
      EXPECT_THAT(Logged(), IsEmpty());
      EXPECT_THAT(Errors(), ElementsAre("Índice de botón no válido o fuera de rango."));
    }
    LoseFocus();
  }
  // This way of handing over bypasses the change account: 38 lies in the hand and nothing counts
  // as returned.
  EXPECT_EQ(Caja().devuelto, 0);
}

// The worth is the number after the first underscore, so B_5_viejo is 5. Binding stops after four
// buttons: tapping the fifth adds no 20, and the hand holds 5 + 1 = 6.
TEST_F(RegisterMoney, BindsFourButtonsByTheWorthInTheirNames) {
  Open(kDayWithChange);
  AwaitChangeFor(10);
  // The digit keys are lent as money buttons, since there are enough of them to offer a fifth.
  Caja().botonesBilletes = Caja().botonesNumericos;
  for (size_t i = 0; const char* name : {"A_10", "B_5_viejo", "C_2", "D_1", "E_20"}) {
    Caja().botonesBilletes[i++]->GetNode().name = name;
  }
  Caja().AsignarBilletes();
  EXPECT_THAT(Logged(), ElementsAre("A_10  -> 10", "B_5_viejo  -> 5", "C_2  -> 2", "D_1  -> 1"));
  for (const char* name : {"B_5_viejo", "D_1", "E_20"}) Tap(*Caja().GetNode().Find(name));
  EXPECT_EQ(MoneyIn("ManoRecibir"), 6);
  EXPECT_EQ(nucleo->game->ErroresDevolucion, 0);
}

using EndOfPurchase = TillTest;

// The customer pays the exact 7, so the money buttons stay hidden and the drawer is not touched.
// The times add up from the yellow thanks: 1 second to the goodbye, 1.7 more until the goods are
// gone, and 2 more until the next customer's goods arrive.
TEST_F(EndOfPurchase, WithoutChangeSeesTheCustomerOffAndLeavesTheDrawerShut) {
  Open(kDayWithoutChange);
  PoseSum({3, 4});
  Type("7=");
  ASSERT_TRUE(WaitUntil([this] { return DisplayText() == InColour("yellow", "gracias"); }));
  EXPECT_FALSE(MoneyButtonsShown());
  EXPECT_EQ(nucleo->cliente->dineroentregado, 7);

  EXPECT_NEAR(SecondsUntil([this] { return TimesSaid("bye") > 0; }), 1, kFewFrames);
  EXPECT_EQ(DisplayText(), InColour("green", "gracias"));
  EXPECT_NEAR(SecondsUntil([this] { return Goods().empty(); }), 1.7, kFewFrames);
  EXPECT_NEAR(SecondsUntil([this] { return !Goods().empty(); }), 2, kFewFrames);
  EXPECT_THAT(Heard(), Not(Contains(testing::StartsWith("opencash"))));
  // Matches both drawer states, abrircajon and cerrarcajon.
  EXPECT_THAT(Logged(), Not(Contains(EndsWith("cajon"))));
  EXPECT_THAT(Logged(), Not(Contains("Ya está todo devuelto. espera 2 segundos y continua.")));
}

// A payment of 20 for 15 needs a single 5. The till is put away in stages: first the paying hand
// goes, then the goodbye is said, then receipt, goods and change account are reset together with
// the closing of the drawer.
TEST_F(EndOfPurchase, AfterChangePutsEverythingAwayForTheNextCustomer) {
  Open(kDayWithChange);
  AwaitChangeFor(15);
  EXPECT_EQ(Drawer(), "abrircajon");
  GiveChange(5);
  EXPECT_NEAR(SecondsUntil([this] { return !nucleo->cliente->ManoDar->IsActiveInTree(); }), 1,
              kFewFrames);
  EXPECT_NEAR(SecondsUntil([this] { return TimesSaid("bye") > 0; }), 1.7, kFewFrames);
  EXPECT_THAT(Logged(), Contains("Ya está todo devuelto. espera 2 segundos y continua."));

  EXPECT_NEAR(SecondsUntil([this] { return !ReceiptOut(); }), 1.7, kFewFrames);
  EXPECT_EQ(Caja().ticketTransform->position, Vec2{});
  EXPECT_EQ(Drawer(), "cerrarcajon");
  EXPECT_EQ(TimesHeard("opencash_cerrar"), 1);
  EXPECT_THAT(Goods(), IsEmpty());
  EXPECT_EQ(Caja().devuelto, 0);

  // The next customer comes 2 seconds after the reset; the checks at 1.9 and 2.1 lie on either
  // side. Until then both hands keep their pieces, 20 + 5 = 25, and they are emptied for the
  // newcomer.
  Wait(1.9f);
  EXPECT_EQ(nucleo->cliente->Personaje->LocalPosition().x, 2000);
  EXPECT_EQ(MoneyIn("ManoDar") + MoneyIn("ManoRecibir"), 25);
  Wait(0.2f);
  EXPECT_EQ(DisplayText(), InColour("yellow", "nuevocliente"));
  EXPECT_EQ(MoneyIn("ManoDar") + MoneyIn("ManoRecibir"), 0);

  // The new receipt must start empty, without lines of the previous purchase.
  RingUp({9});
  EXPECT_EQ(Receipt(), "\nPear.......9$\n—————————————");
}

}  // namespace
}  // namespace checkout
