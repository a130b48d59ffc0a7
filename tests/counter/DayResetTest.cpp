#include <set>

#include "core/Game.h"
#include "counter/AnimationController.h"
#include "counter/Bascula.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/Marcadores.h"
#include "localisation/LocalizationManager.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::IsEmpty;

using Lines = std::vector<std::string>;

constexpr int kFramesPerSecond = 20;

/// A line for everything that shows on a node and below it.
void Describe(const Node& node, Lines& lines) {
  // The belt's surface rolls on from wherever it stopped.
  if (!node.IsActiveInTree() || node.name == "Banda") return;
  std::string line = fmt::format("{} at {}, {}", node.name, node.position.x, node.position.y);
  if (const Image* image = node.Get<Image>(); image && image->sprite) {
    line += fmt::format(" shows {} at {:.2f}", image->sprite->name, image->color.a);
  }
  if (const Label* label = node.Get<Label>()) line += " reads " + label->text;
  lines.push_back(line);
  for (const auto& child : node.Children()) Describe(*child, lines);
}

class DayReset : public SceneTest {
 protected:
  /// Whatever has been under way at one restart or another.
  std::set<std::string> interrupted;

  void SetUp() override { frameSeconds = 1.0f / kFramesPerSecond; }

  /// What the counter is busy with, seen or unseen.
  std::set<std::string> UnderWay() {
    const Bascula& bascula = *nucleo->bascula;
    const CajaRegistradora& caja = *nucleo->caja;
    const Cliente& cliente = *nucleo->cliente;
    const CintaTransportadora& cinta = *nucleo->cinta;
    const std::map<std::string, bool> states{
        {"tutorial step", nucleo->PasoTutorial > 0},
        {"marker", std::ranges::any_of(nucleo->marcadores->GoMarcadores, &Node::IsActiveInTree)},
        {"goods scanned", std::ranges::any_of(cinta.items, &Item::escaneado)},
        {"bag in hand", std::ranges::any_of(cinta.items, &Item::siendoArrastrado)},
        {"bag on tray", bascula.itemActual != nullptr},
        {"sticker printing", bascula.Imprimiendo()},
        {"sticker ready", bascula.esperandoPegar},
        {"bin", bascula.papelera->IsActiveInTree() || bascula.papelera->position.y != -250},
        {"sum awaited", bascula.esperandoTotal},
        {"total awaited", cinta.modoCuenta},
        {"digits", !caja.cantidadIngresada.empty()},
        {"error message", Display() == Localized("error")},
        {"errors", nucleo->game->ErroresSuma + nucleo->game->ErroresDevolucion > 0},
        {"gesture", cliente.EnGesto},
        {"receipt", caja.ticketFade->IsActiveInTree() || caja.ticketTransform->position != Vec2{}},
        {"drawer", nucleo->AnimationController->animatorCajon->CurrentState() == "abrircajon"},
        {"money buttons", cinta.Dinero->IsActiveInTree()},
        {"hands", cliente.mostrarManos},
        {"money in hand", MoneyIn("ManoDar") + MoneyIn("ManoRecibir") > 0},
        {"change awaited", caja.esperandoCambio},
        {"change given", caja.devuelto > 0},
        {"customer leaving", cliente.Personaje->LocalPosition().x > Cliente::kEnLaCaja},
    };
    std::set<std::string> busy;
    for (const auto& [name, holds] : states) {
      if (holds) busy.insert(name);
    }
    return busy;
  }

  /// Starts the day again, always with the same luck, and leaves it alone for longer than the end
  /// of a purchase takes. Returns all that is seen, heard and logged in that time.
  Lines RestartAndWatch() {
    interrupted.merge(UnderWay());
    GetWorld().random = Random(seed);
    nucleo->game->IniciarPartida();
    Forget();
    Frame();
    EXPECT_THAT(UnderWay(), IsEmpty());

    Lines lines;
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
      Frame();
      // The first look comes once the tray has risen.
      if (frame % kFramesPerSecond == kFramesPerSecond / 2) Describe(At("Canvas/Todo"), lines);
    }
    for (const auto& logged : platform.log) lines.push_back("logged " + logged.text);
    for (const std::string& clip : Heard()) {
      // The belt's hum may be running already.
      if (clip != "cinta") lines.push_back("heard " + clip);
    }
    return lines;
  }

  /// Breaks off some play after a number of frames, even in mid-gesture. False if it ends sooner.
  bool BreakOff(const std::function<void()>& play, int frames) {
    struct Break {};
    afterFrame = [&frames] {
      if (--frames == 0) throw Break();
    };
    try {
      play();
    } catch (const Break&) {
    }
    afterFrame = nullptr;
    return frames == 0;
  }

  /// Restarts ever later in some play, each time on top of the last restart, until the play gets to
  /// its end. Every new day must run exactly as one that nothing came before.
  void RestartThroughout(const std::function<void()>& play, int framesApart) {
    // An advertisement has just held time still.
    Frame();
    const Lines untouched = RestartAndWatch();
    for (int frames = 1; BreakOff(play, frames); frames += framesApart) {
      SCOPED_TRACE(
          fmt::format("{} frames in, during {}", frames, testing::PrintToString(UnderWay())));
      const Lines seen = RestartAndWatch();
      const auto [got, wanted] = std::ranges::mismatch(seen, untouched);
      ASSERT_EQ(got == seen.end() ? "" : *got, wanted == untouched.end() ? "" : *wanted);
      ASSERT_FALSE(HasFailure());
    }
  }

  /// Gives every customer of a day one packet and a bag of two pieces.
  void ShortenPurchases(size_t day) {
    Dificultad::Nivel& nivel = nucleo->dificultad->niveles[day];
    nivel.rangoDeProductos = {2, 2};
    nivel.productosBolsa = {2, 2};
  }

  /// Makes the purchase of such a customer come to 2 + 2 + 9.
  void FixPrices() {
    for (Node* key : nucleo->productos->BasculaProductos) {
      key->name = Split(key->name, '_')[0] + "_2";
    }
    for (Item* item : nucleo->cinta->items) item->precio = 9;
  }

  /// Serves one, with a mistake at every station, until the next arrives.
  void ServeClumsily() {
    FixPrices();
    const Node* packet = Goods()[PiecesIn(*Goods()[0]).empty() ? 0 : 1];
    Drag(Centre(*packet), Centre(*packet) + Vec2{0, -50});

    ASSERT_TRUE(PlayUntil([this] { return BagOnTray() != nullptr; }));
    const Lines pieces = PiecesIn(*BagOnTray());
    PressProduce(pieces[0]);
    WaitForPrinter();
    BinSticker();
    for (const std::string& piece : pieces) {
      PressProduce(piece);
      WaitForPrinter();
    }
    Type("55=");
    Wait(0.5f);
    ASSERT_TRUE(PlayUntil([this] { return nucleo->cinta->modoCuenta; }));
    Type("55=");
    Wait(0.5f);
    Type("13=");

    if (nucleo->nivel->devolucion) {
      ASSERT_TRUE(WaitUntil([this] { return ChangeAwaited(); }));
      for (const int piece : {5, 5, 1, 1}) GiveChange(piece);
    }
    ASSERT_TRUE(WaitUntil([this] { return Display() == Localized("nuevocliente"); }));
    EXPECT_EQ(nucleo->game->ErroresSuma, 2);
    EXPECT_EQ(nucleo->game->ErroresDevolucion, nucleo->nivel->devolucion ? 1 : 0);
  }
};

TEST_F(DayReset, LeavesNothingOfAPurchaseWithChangeAtAnyInstant) {
  StartDay(11);
  ShortenPurchases(11);
  RestartThroughout([this] { ServeClumsily(); }, 3);
  EXPECT_THAT(interrupted,
              testing::UnorderedElementsAre(
                  "marker", "goods scanned", "bag in hand", "bag on tray", "sticker printing",
                  "sticker ready", "bin", "sum awaited", "total awaited", "digits", "error message",
                  "errors", "gesture", "receipt", "drawer", "money buttons", "hands",
                  "money in hand", "change awaited", "change given", "customer leaving"));
}

// Here the customer, and not the register, runs the end of the purchase.
TEST_F(DayReset, LeavesNothingOfAPurchaseWithoutChangeAtAnyInstant) {
  StartDay(2);
  ShortenPurchases(2);
  RestartThroughout([this] { ServeClumsily(); }, 11);
  EXPECT_THAT(interrupted, testing::Contains("customer leaving"));
}

TEST_F(DayReset, LeavesNothingOfTheTutorialAtAnyInstant) {
  StartDay(0);
  const auto untilAllButOver = [this] {
    ASSERT_TRUE(PlayUntil([this] { return Goods().empty(); }));
  };
  RestartThroughout(untilAllButOver, 13);
  EXPECT_THAT(interrupted, testing::Contains("customer leaving"));
}

TEST_F(DayReset, ADayLeftThroughThePauseScreenInMidChangePlaysAfresh) {
  StartDay(11);
  ShortenPurchases(11);
  nucleo->game->IniciarPartida();
  FixPrices();
  ASSERT_TRUE(PlayUntil([this] { return nucleo->cinta->modoPagar; }));
  ASSERT_TRUE(WaitUntil([this] { return ChangeAwaited(); }));
  GiveChange(1);
  GiveChange(20);
  ASSERT_EQ(ChangeOwed(), 6);
  ASSERT_TRUE(Tap("Canvas/Todo/Pausa"));
  for (const char* button : {"Salir", "Jugar", "Jugar"}) ASSERT_TRUE(TapMenu(button));
  Forget();
  ASSERT_TRUE(FinishDay());
  EXPECT_EQ(TimesHeard("opencash_cerrar"), 3);
  EXPECT_EQ(nucleo->game->ErroresDevolucion, 0);
}

}  // namespace
}  // namespace checkout
