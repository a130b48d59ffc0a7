/*
 * Plays days 0 to 50 in one run from an empty store, and checks after each that no mistake was
 * counted and nothing was logged as a warning or an error.
 */
#include "core/Game.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::IsEmpty;

using CarefulPlayer = SceneTest;

TEST_F(CarefulPlayer, GoesFromNothingSavedThroughEveryDayWithoutAnError) {
  constexpr int kLastDay = 50;
  frameSeconds = 1.0f / 30;
  Launch();
  for (int day = 0; day <= kLastDay; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    ASSERT_TRUE(FinishDay());
    ASSERT_EQ(nucleo->game->NivelDia, day);
    EXPECT_EQ(nucleo->game->ErroresSuma, 0);
    EXPECT_EQ(nucleo->game->ErroresDevolucion, 0);
    // Every basket holds one bag.
    EXPECT_EQ(TimesHeard("sticker"), day == 0 ? 1 : nucleo->nivel->numeroDeClientes);
    EXPECT_THAT(Warnings(), IsEmpty());
    EXPECT_THAT(Errors(), IsEmpty());
    // Sounds are counted per day, so those of this day must go first.
    Forget();
    ASSERT_TRUE(TapMenu("Avanzar"));
  }
  EXPECT_EQ(Stored("NivelDia"), kLastDay + 1);
}

}  // namespace
}  // namespace checkout
