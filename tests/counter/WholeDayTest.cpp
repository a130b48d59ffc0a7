#include "core/Game.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

/// Plays by sight and by pointer, and gets every sum and every piece of change wrong at first.
class DayWithMistakes : public SceneTest {
 protected:
  int sums = 0;
  int pieces = 0;

  void Play(int day) {
    constexpr double kFarTooLong = 1200;
    frameSeconds = 1.0f / 30;
    StartDay(day);
    while (!Shows("Fin")) {
      ASSERT_LT(Now(), kFarTooLong);
      if (const std::optional<int> sum = SumShown()) {
        Type(fmt::format("{}=", *sum + 1));
        Wait(1.1f);
        Type(fmt::format("{}=", *sum));
        ++sums;
      } else if (ChangeAwaited()) {
        // No customer is ever owed as much.
        GiveChange(20);
        MakeMove();
        ++pieces;
      } else if (BagOnTray() || NextUnscanned()) {
        MakeMove();
      }
      // Long enough for a sum to show, which MakeMove would otherwise answer unseen.
      Wait(2.5f);
    }
  }

  void ExpectCounted(int customers) {
    // One for the bag, and one for the total.
    EXPECT_EQ(sums, 2 * customers);
    EXPECT_EQ(nucleo->game->ErroresSuma, sums);
    EXPECT_EQ(nucleo->game->ErroresDevolucion, pieces);
    EXPECT_THAT(Heard(), Contains(EndsWith("_oh")).Times(sums + pieces));
    EXPECT_THAT(Heard(), Contains(EndsWith("_yeah")).Times(sums + pieces));
    EXPECT_THAT(Heard(), Contains(EndsWith("_bye")).Times(customers));
    EXPECT_THAT(Warnings(), IsEmpty());
  }
};

// On both days every bag holds several pieces, and so needs a sum of its own.

TEST_F(DayWithMistakes, WithoutChangeCountsEachWrongSum) {
  Play(4);
  ExpectCounted(4);
  EXPECT_EQ(pieces, 0);
  EXPECT_EQ(TimesHeard("opencash"), 0);
}

TEST_F(DayWithMistakes, WithChangeCountsWrongSumsAndWrongPiecesApart) {
  Play(13);
  ExpectCounted(5);
  EXPECT_GT(pieces, 0);
  EXPECT_EQ(TimesHeard("opencash"), 5);
  EXPECT_EQ(TimesHeard("opencash_cerrar"), 5);
}

}  // namespace
}  // namespace checkout
