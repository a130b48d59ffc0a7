/*
 * Checks how raw pointer input becomes presses, clicks and drags, and how buttons, toggles and
 * sliders answer them. Each gesture is sent as single inputs, one to a frame, at a target that
 * covers 100 to 200 both ways. The pointer finds the frontmost node hit, looks from there up the
 * tree for a handler, and stays with that handler until the lift or a cancellation. The widget
 * tests then look at clicks, values, sprites and the places of moving parts.
 */
#include "Fixtures.h"
#include "engine/Canvas.h"
#include "engine/Widgets.h"

namespace engine {
namespace {

using Kind = PointerInput::Kind;

class Gestures : public WorldTest {
 protected:
  static constexpr Vec2 kInside{150, 150};
  static constexpr Vec2 kFarAway{600, 400};

  void Send(Kind kind, Vec2 point = {}) { world.Step(kFrame, {{{kind, point}}}); }
  // No move is sent in between, so the lift alone must carry the pointer to its new place.
  void Stroke(Vec2 from, Vec2 to) {
    Send(Kind::kDown, from);
    Send(Kind::kUp, to);
  }
  void Tap(Vec2 point) { Stroke(point, point); }

  Node& node = AddTarget(stage, {100, 100}, {100, 100});
};

class Pointing : public Gestures {
 protected:
  Events Heard() { return std::exchange(target.events, {}); }

  // The base class has already made the node by the time this is built.
  Touchable& target = node.Add<Touchable>();
};

TEST_F(Pointing, ATapBubblesToTheNearestActiveHandlerAndNoFurther) {
  const Touchable& outer = stage.Add<Touchable>();
  // Lies at 400, 100, outside its parent's rectangle, and has no handler of its own, so a tap on
  // it must climb the tree.
  AddTarget(node, {300, 0}, {50, 50});
  Tap({420, 120});
  EXPECT_THAT(Heard(), ElementsAre("press", "release", "click"));
  EXPECT_THAT(outer.events, IsEmpty());

  target.SetEnabled(false);
  Tap({420, 120});
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(outer.events, ElementsAre("press", "release", "click"));
}

TEST_F(Pointing, WhatLiesInFrontShieldsUnlessItsGroupLetsHitsThrough) {
  Node& overlay = stage.AddChild("Overlay", kFillParent);
  auto& group = overlay.Add<CanvasGroup>();
  // Invisible, yet it still stops the pointer; whether hits pass is up to takesHits alone.
  group.alpha = 0;
  Node& shield = AddTarget(overlay, {0, 0}, {1280, 720});
  EXPECT_THAT(world.GetPointer().RayCast(kInside), ElementsAre(&shield, &node));
  Tap(kInside);
  EXPECT_THAT(Heard(), IsEmpty());

  group.takesHits = false;
  Tap(kInside);
  EXPECT_THAT(Heard(), ElementsAre("press", "release", "click"));
}

TEST_F(Pointing, MarginsWidenHitsAndMasksClipThem) {
  const auto hits = [&](float x) { return !world.GetPointer().RayCast({x, 150}).empty(); };
  // 210 is 10 units past the right edge, which a margin of 20 takes in.
  EXPECT_FALSE(hits(210));
  node.Get<Image>()->hitMargin = {20, 20};
  EXPECT_TRUE(hits(210));

  Node& window = stage.AddChild("Window", Box({0, 0}, {150, 720}));
  auto& mask = window.Add<Mask>();
  // Moving the node leaves it in place, from 100 to 200, while the window's mask ends at 150.
  node.SetParent(window);
  EXPECT_TRUE(hits(140));
  EXPECT_FALSE(hits(160));
  mask.SetEnabled(false);
  EXPECT_TRUE(hits(160));
}

TEST_F(Pointing, ADragBeginsWhereThePointerWentDownAndLosesNoneOfTheWay) {
  Send(Kind::kDown, kInside);
  EXPECT_TRUE(world.GetPointer().WentDownThisFrame());
  // Two units are too short a way to begin a drag.
  Send(Kind::kMove, {152, 150});
  EXPECT_FALSE(world.GetPointer().WentDownThisFrame());
  EXPECT_THAT(Heard(), ElementsAre("press"));

  Send(Kind::kMove, kFarAway);
  EXPECT_EQ(world.GetPointer().Dragged(), &node);
  // The lift reports the last part of the way as a drag too, so the deltas add up to 10, 20,
  // counted from the press and not from where the drag was noticed. A gesture that dragged gives
  // no click, though it ends on the node.
  Send(Kind::kUp, {160, 170});
  Step();
  EXPECT_THAT(Heard(), ElementsAre("begin", "drag", "drag", "release", "end"));
  EXPECT_EQ(target.begunAt, kInside);
  EXPECT_THAT(target.travelled, IsAt(10, 20));
  EXPECT_THAT(target.endedAt, IsAt(160, 170));
  EXPECT_THAT(world.GetPointer().Position(), IsAt(160, 170));
  EXPECT_EQ(world.GetPointer().Dragged(), nullptr);
}

TEST_F(Pointing, ARefusedDragStaysRefusedForTheWholeGesture) {
  target.refusesDrags = true;
  Send(Kind::kDown, kInside);
  Send(Kind::kMove, {300, 300});
  // Accepting drags again in mid-gesture must change nothing; the question is put once, at the
  // beginning.
  target.refusesDrags = false;
  Send(Kind::kMove, {400, 300});
  EXPECT_EQ(world.GetPointer().Dragged(), nullptr);
  Send(Kind::kUp, kFarAway);
  EXPECT_THAT(Heard(), ElementsAre("press", "begin", "release"));
}

TEST_F(Pointing, ACancellationClicksNothingAndEndsADragWhereItIs) {
  Send(Kind::kDown, kInside);
  Send(Kind::kCancel);
  Send(Kind::kUp, kInside);
  EXPECT_THAT(Heard(), ElementsAre("press", "release"));

  // A second press means that the lift of the first was lost.
  for (const Kind interruption : {Kind::kCancel, Kind::kDown}) {
    Send(Kind::kDown, kInside);
    Send(Kind::kMove, kFarAway);
    // The interruption carries the point 0, 0, which must not become the end of the drag.
    Send(interruption);
    Send(Kind::kUp, kInside);
    EXPECT_THAT(Heard(), ElementsAre("press", "begin", "drag", "release", "end"));
    EXPECT_EQ(target.endedAt, kFarAway);
  }
}

TEST_F(Pointing, ANodeDestroyedInMidDragPassesTheGestureToNobody) {
  const Touchable& outer = stage.Add<Touchable>();
  // Lies under the later moves and the lift, so a gesture handed on by mistake would show up in
  // the outer handler's events.
  AddTarget(stage, {500, 300}, {200, 200});
  node.risesWhileDragged = true;
  Send(Kind::kDown, kInside);
  Send(Kind::kMove, {300, 300});
  node.Destroy();
  Send(Kind::kMove, {400, 300});
  EXPECT_EQ(world.GetPointer().Dragged(), nullptr);
  // The node was drawn apart while it was risen. Once destroyed it must be gone from there too,
  // which leaves the other target.
  EXPECT_EQ(Draw().quads.size(), 1u);
  Send(Kind::kMove, {500, 300});
  Send(Kind::kUp, kFarAway);
  EXPECT_THAT(outer.events, IsEmpty());

  Tap(kFarAway);
  EXPECT_THAT(outer.events, ElementsAre("press", "release", "click"));
}

TEST_F(Pointing, ADraggedNodeRisesAboveItsOwnCanvasOnly) {
  node.risesWhileDragged = true;
  Node& sibling = AddTarget(stage, {190, 190}, {10, 10});
  Node& menu = AddTarget(world.Root(), {190, 190}, {10, 10});
  Send(Kind::kDown, kInside);
  Send(Kind::kMove, kFarAway);
  // The sibling was added later and normally lies in front of the node. The drag lifts the node
  // over it but not over the menu, which hangs on the root beside the stage.
  EXPECT_THAT(world.GetPointer().RayCast({195, 195}), ElementsAre(&menu, &node, &sibling));
  Send(Kind::kUp, kFarAway);
  EXPECT_THAT(world.GetPointer().RayCast({195, 195}), ElementsAre(&menu, &sibling, &node));
}

class Buttons : public Gestures {
 protected:
  Buttons() {
    button.AddListener([this] { ++clicks; });
    button.pressedSprite = &pressed;
    button.disabledSprite = &disabled;
    button.face = &node.AddChild("Face");
    button.faceTravel = 4;
  }

  const Sprite* Look() const { return node.Get<Image>()->overrideSprite; }

  Sprite pressed;
  Sprite disabled;
  int clicks = 0;
  Button& button = node.Add<Button>();
};

TEST_F(Buttons, ForgiveAWobbleButNotAFingerThatLeavesOrArrives) {
  struct Case {
    const char* name;
    Vec2 from;
    Vec2 to;
    int clicks;
  };
  // The button ends at 200. A lift 15 units outside still counts and one 60 outside does not,
  // while a press 5 units outside never begins, because the tolerance is for the lift.
  for (const Case& c : {Case{"across the button", {105, 105}, {195, 195}, 1},
                        Case{"a wobble over the edge", {195, 150}, {215, 150}, 1},
                        Case{"sliding off", {195, 150}, {260, 150}, 0},
                        Case{"sliding on", {205, 150}, {195, 150}, 0}}) {
    Stroke(c.from, c.to);
    EXPECT_EQ(std::exchange(clicks, 0), c.clicks) << c.name;
  }
}

TEST_F(Buttons, AreShieldedByAScreenThatOpensInMidPress) {
  Send(Kind::kDown, kInside);
  // The new target lies in front, so the lift lands on it: the button comes up without a click.
  AddTarget(stage, {0, 0}, {1280, 720});
  Send(Kind::kUp, kInside);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Look(), nullptr);
}

TEST_F(Buttons, ComeBackUpWhenHiddenOrDisabledInMidPress) {
  Send(Kind::kDown, kInside);
  EXPECT_EQ(Look(), &pressed);
  EXPECT_EQ(button.face->position.y, -4);
  // Hiding must end the press itself, since the lift that follows no longer reaches the node.
  node.Hide();
  Send(Kind::kUp, kInside);
  node.Show();
  EXPECT_EQ(Look(), nullptr);
  EXPECT_EQ(button.face->position.y, 0);

  Send(Kind::kDown, kInside);
  button.SetInteractable(false);
  Send(Kind::kUp, kInside);
  Tap(kInside);
  EXPECT_EQ(Look(), &disabled);
  EXPECT_EQ(button.face->position.y, 0);
  EXPECT_EQ(clicks, 0);

  button.SetInteractable(true);
  Tap(kInside);
  EXPECT_EQ(Look(), nullptr);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, MayDestroyThemselvesBetweenTwoTapsOfOneFrame) {
  button.AddListener([this] { node.Destroy(); });
  const std::vector<PointerInput> twoTaps{
      {Kind::kDown, kInside}, {Kind::kUp, kInside}, {Kind::kDown, kInside}, {Kind::kUp, kInside}};
  // Both taps fall into one step, and a destroyed node stays in the tree until the frame ends, so
  // the second tap must not reach the button.
  world.Step(kFrame, twoTaps);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Gestures, EachClickFlipsAToggle) {
  const Toggle& toggle = node.Add<Toggle>();
  Tap(kInside);
  EXPECT_TRUE(toggle.isOn);
  Tap(kInside);
  EXPECT_FALSE(toggle.isOn);
}

TEST_F(Gestures, ASliderFollowsThePointerWithinItsRangeAndReportsOnlyChanges) {
  auto& slider = node.Add<Slider>();
  slider.knob = &node.AddChild("Knob");
  slider.wholeNumbers = true;
  // Ten whole steps over 100 units make 10 units a step. This comes before the listener, so it is
  // not among the values noted.
  slider.SetRange(1, 11);
  std::vector<float> values;
  slider.AddListener([&](float value) { values.push_back(value); });

  // 28 units are 2.8 steps, so 3.8 rounds to 4 and the knob snaps to 130. At 134 the value is 4.4,
  // again 4, and nothing is reported.
  Send(Kind::kDown, {128, 150});
  EXPECT_THAT(slider.knob->WorldPosition(), IsAt(130, 150));
  Send(Kind::kMove, {134, 150});
  Send(Kind::kMove, kFarAway);
  Send(Kind::kUp, {0, 0});
  slider.SetValue(99);
  EXPECT_THAT(values, ElementsAre(4, 11, 1, 11));

  // An empty range has no width to divide by; the knob rests at the left edge.
  slider.SetRange(3, 3);
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_THAT(slider.knob->WorldPosition(), IsAt(100, 150));
}

}  // namespace
}  // namespace engine
