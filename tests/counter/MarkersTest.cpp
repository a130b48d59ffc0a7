#include "CounterTest.h"

namespace checkout {
namespace {

class HintMarkers : public CounterTest {
 protected:
  void Blink(const std::string& name) { nucleo->marcadores->Activar(name); }

  /// A letter for every 0.05 s from now: the initial of each lit marker, or a dot for none.
  std::string Watch(int looks) {
    frameSeconds = 0.05f;
    std::string seen;
    for (int look = 0; look < looks; ++look, Frame()) {
      for (const std::string& name : LitMarkers()) seen += name.front();
      if (LitMarkers().empty()) seen += '.';
    }
    return seen;
  }
};

TEST_F(HintMarkers, BlinkThreeTimesAndStartOverWhenAskedAgain) {
  Blink("Escaner");
  EXPECT_EQ(Watch(4), "EEE.");
  Blink("Escaner");
  EXPECT_EQ(Watch(22), "EEE...EEE...EEE.......");
}

TEST_F(HintMarkers, AnInterruptedOneGoesOut) {
  Blink("Escaner");
  Blink("Pantalla");
  EXPECT_EQ(Watch(22), "PPP...PPP...PPP.......");
}

TEST_F(HintMarkers, AnUnknownNameWarnsAndLetsTheBlinkGoOn) {
  Blink("Pantalla");
  Blink("escaner");
  EXPECT_THAT(Warnings(), ElementsAre("Marcador con nombre 'escaner' no encontrado."));
  EXPECT_EQ(Watch(9), "PPP...PPP");
}

}  // namespace
}  // namespace checkout
