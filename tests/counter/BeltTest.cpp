/*
 * Checks the conveyor belt from laying out a basket to handing over the money. Goods are placed in
 * a row, move, and are scanned; the last scan prints the receipt and poses the sum, and the right
 * total leads on to payment. The mode flags modoCuenta and modoPagar mark the stages, and a new
 * layout must reset whatever the last purchase left behind.
 */
#include "CounterTest.h"
#include "audio/Sound.h"

namespace checkout {
namespace {

using ConveyorBelt = CounterTest;

// The step to the next product is the scaled width plus a gap of 10: 300 * 0.5 + 10 = 160 takes
// -1300 to -1460, and 80 + 10 leads on to -1550. Templates are altered before LayOut, as the goods
// are made from them.
TEST_F(ConveyorBelt, SpacesEachOfTheGoodsByTheScaledWidthOfTheOneAhead) {
  Template("Aceite").size.x = 300;
  Template("Aceite").scale.x = 0.5f;
  Template("Atun").size.x = 80;
  Belt().velocidad = 60;
  LayOut({"Aceite", "Atun", "Leche"});

  EXPECT_THAT(NthNode(0).position, IsAt(Vec2{-1300, 0}));
  EXPECT_THAT(NthNode(1).position, IsAt(Vec2{-1460, 0}));
  EXPECT_THAT(NthNode(2).position, IsAt(Vec2{-1550, 0}));
  Frame();
  EXPECT_THAT(NthNode(0).position, IsAt(Vec2{-1299, 0}));
  EXPECT_EQ(Goods().size(), 3) << "the earlier purchase is gone";
}

TEST_F(ConveyorBelt, HumsFromItsSecondPollForAsLongAsAnythingMoves) {
  const auto humming = [this] { return nucleo->sound->audioSourceCinta->IsPlaying(); };
  ASSERT_TRUE(WaitUntil(humming));
  // Puts the old poll out of step with the new one. Were it still running, the hum would begin
  // about 0.1 seconds after the layout instead of 0.2.
  Wait(0.1f);
  LayOut({"Leche", "Atun"});
  EXPECT_FALSE(humming());
  EXPECT_NEAR(SecondsUntil(humming), 0.2, 0.02) << "the earlier poll has stopped";

  WaitForBelt();
  // Polls are 0.2 seconds apart, so a change in movement is noticed within that time plus a frame.
  EXPECT_LE(SecondsUntil(std::not_fn(humming)), 0.21);
  Nth(0).Escanear();
  EXPECT_LE(SecondsUntil(humming), 0.21);
  Belt().IniciarDia();
  EXPECT_LE(SecondsUntil(std::not_fn(humming)), 0.21);
}

// Scanned in the order third, first, second, yet both receipt and sum follow the basket: 3+5+2.
// The sum mode begins with the last scan, and the addition appears about a second later.
TEST_F(ConveyorBelt, PosesTheSumInBasketOrderOnlyOnceEverythingIsScanned) {
  Bring({"Cereales", "Aceite", "Atun"});
  Nth(2).Escanear();
  Nth(0).Escanear();
  EXPECT_FALSE(Belt().ComprobarTodosEscaneados());
  Wait(2);
  EXPECT_FALSE(Belt().modoCuenta);
  EXPECT_EQ(TimesHeard("printer"), 0);

  Nth(1).Escanear();
  EXPECT_TRUE(Belt().modoCuenta);
  EXPECT_THAT(Logged(), Contains("TodosEscaneados se espera un precio de 10"));
  EXPECT_THAT(Receipt(), testing::MatchesRegex("\n[A-Za-z]+\\.+3\\$\nOil\\.{8}5\\$"
                                               "\nTuna\\.{7}2\\$\n(—){13}"));
  Wait(1.1f);
  EXPECT_EQ(Display(), "3+5+2= ");
  EXPECT_TRUE(WaitUntil([this] { return nucleo->cliente->Personaje->LocalPosition().x == 320; }));
}

TEST_F(ConveyorBelt, PrintsTheTotalThenShowsTheMoneyThenHasTheCustomerPay) {
  StartDay(11);
  Bring({"Aceite"});
  // Confirming a payment too early must end without a trace.
  Belt().Launch(Belt().ConfirmarPago());
  EXPECT_THAT(Logged(), IsEmpty()) << "nothing is due before the scan";

  Nth(0).Escanear();
  Wait(5);
  EXPECT_EQ(Display(), "6= ");
  Type("6=");
  EXPECT_THAT(Logged(), Contains("Pago correcto."));
  // The sum mode lasts until the total line is printed; the money and the payment mode come after
  // it.
  EXPECT_TRUE(Belt().modoCuenta);
  EXPECT_FALSE(Belt().Dinero->IsActiveSelf());

  ASSERT_TRUE(WaitUntil([this] { return Belt().Dinero->IsActiveSelf(); }));
  EXPECT_THAT(Receipt(), testing::ContainsRegex("—\n.*6\\$"));
  EXPECT_FALSE(Belt().modoCuenta);
  EXPECT_TRUE(Belt().modoPagar);
  EXPECT_NEAR(SecondsUntil([this] { return nucleo->cliente->dineroentregado == 10; }), 0.5, 0.02);

  // The next layout has to clear an unfinished payment, or its mode, money and total would carry
  // over to the new customer.
  LayOut({"Leche"});
  EXPECT_FALSE(Belt().modoPagar);
  EXPECT_FALSE(Belt().Dinero->IsActiveSelf());
  EXPECT_EQ(Belt().preciototal, 0);
}

TEST_F(ConveyorBelt, ReportsACustomerWhomTheCatalogueGaveNoBasket) {
  // A range of 99 to 99 asks for more than the catalogue holds, so no basket comes back.
  nucleo->dificultad->niveles[1].rangoDeProductos = {99, 99};
  nucleo->game->IniciarPartida();
  Wait(5);
  EXPECT_THAT(Errors(), Contains("El cliente no trae ningún producto."));
  EXPECT_THAT(Goods(), IsEmpty());
}

}  // namespace
}  // namespace checkout
