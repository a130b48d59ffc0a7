// A restless player does anything at all, and then the careful one must be able to finish the day.
// CHECKOUT_SEEDS=17 replays one seed, and CHECKOUT_SEEDS=1-10000 runs a range.

#include <cstdlib>

#include "core/Game.h"
#include "engine/Widgets.h"
#include "support/SceneTest.h"
#include "support/ShownOn.h"

namespace checkout {
namespace {

class RestlessPlayer : public SceneTest, public testing::WithParamInterface<std::uint32_t> {
 protected:
  Random whim{GetParam()};

  bool OneIn(int n) { return whim.Between(1, n) == 1; }

  /// Every frame has a length of its own, and now and then the machine stalls.
  void ChangePace() {
    if (OneIn(200)) framesPerSecond_ = whim.Between(10.0f, 240.0f);
    frameSeconds = OneIn(300) ? whim.Between(0.2f, 5.0f) : 1 / framesPerSecond_;
  }

  void Fidget() {
    const int roll = whim.Between(1, 100);
    if (roll <= 45) {
      // Right moves, to get deep into a purchase.
      for (int moves = whim.Between(1, 25); moves > 0; --moves) {
        MakeMove();
        if (StickerInSlot() && OneIn(4)) return MislaySticker();
      }
    } else if (roll <= 68) {
      for (int taps = whim.Between(1, 4); taps > 0; --taps) TapAt(PlaceOf<PressHandler>());
    } else if (roll <= 88) {
      DragSomething();
    } else if (roll <= 92) {
      TapAt(Anywhere());
    } else if (roll <= 94) {
      WanderThroughMenus();
    } else {
      Wait(whim.Between(0.0f, 3.0f));
    }
  }

 private:
  Vec2 Anywhere() {
    const Vec2 screen = platform.screen.Size();
    return {whim.Between(-20.0f, screen.x + 20), whim.Between(-20.0f, screen.y + 20)};
  }

  /// A point in the upper half of some control, since a sticker's lower half is in its slot.
  template <class Control>
  Vec2 PlaceOf() {
    const std::vector<Control*> controls =
        ShownOn<Control>(At(ScreensShown().empty() ? "Canvas" : "CanvasMenu"));
    if (controls.empty()) return Anywhere();
    const Rect area =
        dynamic_cast<Component&>(*controls[whim.Index(controls.size())]).GetNode().WorldRect();
    return area.min + area.Size() * Vec2{whim.Between(0.1f, 0.9f), whim.Between(0.5f, 0.95f)};
  }

  Vec2 SomeTarget() {
    switch (whim.Between(1, 4)) {
      case 1:
        return Centre(At("Canvas/Todo/Bascula/Bascula_Bandeja/base"));
      case 2:
        return Centre(At("Canvas/Todo/Bascula/SitioPapelera"));
      case 3:
        return PlaceOf<DragHandler>();
      default:
        return Anywhere();
    }
  }

  void DragSomething() {
    Press(PlaceOf<DragHandler>());
    for (int legs = whim.Between(1, 3); legs > 0; --legs) {
      // Long enough for a hint to end or a line to print in mid-gesture.
      if (OneIn(3)) Wait(whim.Between(0.0f, 5.0f));
      MoveTo(SomeTarget());
    }
    if (OneIn(5)) {
      LoseFocus();
    } else {
      Release();
    }
  }

  /// At any stage of its printing, and most often onto the wrong goods.
  void MislaySticker() {
    Wait(whim.Between(0.0f, 2.0f));
    const std::vector<Node*> goods = Goods();
    Drag(StickerGrip(),
         goods.empty() || OneIn(3) ? SomeTarget() : Centre(*goods[whim.Index(goods.size())]));
  }

  /// Pauses, and from there changes language, leaves, restarts or picks another day.
  void WanderThroughMenus() {
    TapAt(Centre(At("Canvas/Todo/Pausa")));
    for (int taps = whim.Between(1, 8); taps > 0 && !ScreensShown().empty(); --taps) {
      Wait(whim.Between(0.0f, 2.0f));
      TapAt(PlaceOf<PressHandler>());
    }
  }

  float framesPerSecond_ = whim.Between(10.0f, 240.0f);
};

TEST_P(RestlessPlayer, LeavesADayThatCanBeFinished) {
  SCOPED_TRACE(fmt::format("Replay with CHECKOUT_SEEDS={}", GetParam()));
  seed = GetParam();
  // The two days with hints get more than their share.
  StartDay(OneIn(4) ? 0 : OneIn(4) ? 10 : whim.Between(1, 50));

  bool screensStacked = false;
  afterFrame = [&] {
    screensStacked |= ScreensShown().size() > 1;
    ChangePace();
  };
  for (int fidgets = whim.Between(1, 200); fidgets > 0; --fidgets) Fidget();
  EXPECT_FALSE(screensStacked);

  // Out of the menus, which restarts the day if it had been left.
  afterFrame = nullptr;
  frameSeconds = 1 / whim.Between(10.0f, 60.0f);
  PlayUntil([this] { return ScreensShown().empty(); });
  const Game& day = *nucleo->game;
  const std::tuple before{day.NivelDia, day.ErroresSuma, day.ErroresDevolucion};
  ASSERT_TRUE(FinishDay()) << "Stuck, with this on the display: " << Display();
  EXPECT_EQ(std::tuple(day.NivelDia, day.ErroresSuma, day.ErroresDevolucion), before);
  EXPECT_THAT(ScreensShown(), testing::ElementsAre("Fin"));
}

auto Seeds() {
  const char* asked = std::getenv("CHECKOUT_SEEDS");
  const std::vector<std::string> ends = Split(asked ? asked : "1-60", '-');
  const auto number = [](const std::string& text) {
    return static_cast<std::uint32_t>(std::stoul(text));
  };
  return testing::Range(number(ends.front()), number(ends.back()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Seed, RestlessPlayer, Seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace checkout
