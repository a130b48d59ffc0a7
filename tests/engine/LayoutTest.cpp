/*
 * Checks where nodes end up on the screen and what is drawn of them. The layout tests place
 * children by anchors, pivot, size and scale and compare world rectangles, whose y grows upwards;
 * the drawing tests build a small tree and read the list of quads made from it. A canvas takes its
 * size during a step of the world, while plain nodes can be measured at once.
 */
#include "Fixtures.h"
#include "engine/Canvas.h"

namespace engine {
namespace {

using Layouts = WorldTest;
using Drawing = WorldTest;

TEST_F(Layouts, AnchorsPivotsAndScalePlaceARectangleInItsParent) {
  Node& parent = stage.AddChild("Parent", Box({100, 50}, {400, 200}));
  const auto placed = [&](const Layout& layout) {
    return parent.AddChild("Child", layout).WorldRect();
  };
  // Anchor and pivot default to the middle. The parent's centre is 300, 150, so 40 by 20 reaches
  // from 280 to 320 and from 140 to 160.
  EXPECT_THAT(placed({.size{40, 20}}), Spans(280, 140, 320, 160));
  EXPECT_THAT(placed({.position{-10, -5}, .size{40, 20}, .pivot{1, 1}, .anchorMin{1, 1}}),
              Spans(450, 225, 490, 245));
  // Scale works about the pivot, here the top left corner: 80 by 60 hangs down and to the right
  // from 300, 150.
  EXPECT_THAT(placed({.size{40, 20}, .pivot{0, 1}, .scale{2, 3}}), Spans(300, 90, 380, 150));
  // Between two anchors the size is added to their distance: 400 - 20 = 380 wide, centred on 300.
  EXPECT_THAT(placed({.size{-20, 30}, .pivot{0.5f, 0}, .anchorMin{0, 0}, .anchorMax{1, 0}}),
              Spans(110, 50, 490, 80));
  parent.scale = {0.5f, 2};
  EXPECT_THAT(placed(kFillParent), Spans(100, 50, 300, 450));
}

TEST_F(Layouts, AChangeOfParentChangesNothingOnScreen) {
  Node& belt = stage.AddChild("Belt", Box({100, 50}, {400, 200}));
  Node& tray = stage.AddChild("Tray", {.position{200, 0}, .size{60, 90}, .scale{2, 0.5f}});
  for (const Layout& layout : {Box({30, 10}, {40, 20}), kFillParent}) {
    Node& node = belt.AddChild("Goods", layout);
    const auto [min, max] = node.WorldRect();
    node.SetParent(tray);
    EXPECT_THAT(node.WorldRect(), Spans(min.x, min.y, max.x, max.y));
    EXPECT_EQ(tray.Children().back().get(), &node);
    EXPECT_THAT(belt.Children(), IsEmpty());
  }
}

TEST_F(Layouts, AMovedNodeSharesTheFateOfItsNewParentOnly) {
  Node& belt = stage.AddChild("Belt");
  Node& tray = stage.AddChild("Tray");
  const Ref<Node> node = &belt.AddChild("Goods");
  tray.Hide();
  node->SetParent(tray);
  EXPECT_FALSE(node->IsActiveInTree());
  belt.Destroy();
  // Destroyed nodes go at the end of a frame, so the references are worth checking only after a
  // step.
  Step();
  EXPECT_TRUE(node);
  tray.Destroy();
  Step();
  EXPECT_FALSE(node);
}

TEST_F(Layouts, ACanvasCoversEveryScreenInUnitsThatFollowItsWidthOrHeight) {
  Node& canvas = world.Root().AddChild("Canvas");
  canvas.Add<Canvas>();
  auto& scaler = canvas.Add<CanvasScaler>();
  const Node& corner = canvas.AddChild("Corner", {.size{192, 96}, .pivot{1, 1}, .anchorMin{1, 1}});
  Step();
  EXPECT_THAT(corner.WorldRect(), Spans(1152, 656, 1280, 720));

  platform.screen.SetResolution(960, 2160);
  struct Case {
    float match;
    Vec2 units;
  };
  // At match 0 the width is 1920 units, a scale of 0.5; at match 1 the height is 1080, a scale of
  // 2. Halfway lies their geometric mean, 1, so units equal pixels; a plain average would give
  // 1.25.
  for (const Case& c : {Case{0, {1920, 4320}}, Case{1, {480, 1080}}, Case{0.5f, {960, 2160}}}) {
    scaler.matchWidthOrHeight = c.match;
    Step();
    EXPECT_THAT(canvas.size, IsAt(c.units.x, c.units.y));
    EXPECT_THAT(canvas.WorldRect(), Spans(0, 0, 960, 2160));
  }
}

TEST_F(Drawing, GoesBackToFrontAndLeavesOutWhatCannotBeSeen) {
  const auto square = [](Node& parent, float x) -> Node& {
    return AddTarget(parent, {x, 0}, {10, 10});
  };
  // The inner square is placed from its parent's corner, so it lies at 10 + 10 = 20.
  square(square(stage, 10), 10);
  square(stage, 30);
  square(stage, 0).MoveBehindSiblings();
  square(stage, 40).Hide();
  square(stage, 50).Get<Image>()->color.a = 0;
  square(stage, 2000);

  std::vector<float> lefts;
  for (const Quad& quad : Draw().quads) lefts.push_back(quad.area.min.x);
  EXPECT_THAT(lefts, ElementsAre(0, 10, 20, 30));
}

TEST_F(Drawing, MasksAndGroupsAddUpWithinTheirBranchAndABlurCoversWhatCameBefore) {
  Node* branch = &stage;
  for (const Vec2 corner : {Vec2{100, 100}, Vec2{50, -50}}) {
    branch = &branch->AddChild("Window", Box(corner, {100, 100}));
    branch->Add<Mask>();
    branch->Add<CanvasGroup>().alpha = 0.5f;
  }
  AddTarget(*branch, {0, 0}, {500, 500});
  stage.AddChild("Blur").Add<ScreenBlur>().weight = 0.75f;
  AddTarget(stage, {0, 0}, {10, 10});

  const DrawList list = Draw();
  ASSERT_EQ(list.quads.size(), 2u);
  // The windows cover 100 to 200 both ways, and 150 to 250 by 50 to 150. The clip is what they
  // share, and the alphas multiply to 0.25.
  EXPECT_THAT(list.quads[0].clip, Spans(150, 100, 200, 150));
  EXPECT_EQ(list.quads[0].color.a, 0.25f);
  EXPECT_THAT(list.quads[1].clip, Spans(0, 0, 1280, 720));
  EXPECT_EQ(list.quads[1].color.a, 1);
  EXPECT_EQ(list.blurredQuads, 1u);
  EXPECT_EQ(list.blurWeight, 0.75f);
}

TEST_F(Drawing, ABorderedImageKeepsItsCornersAndStretchesItsMiddle) {
  const Sprite sprite{"panel", nullptr, {{100, 0}, {140, 40}}};
  Image& image = *AddTarget(stage, {0, 0}, {200, 100}).Get<Image>();
  image.sprite = &sprite;
  image.borderMin = {5, 15};
  image.borderMax = {10, 10};

  const std::vector<Quad> quads = Draw().quads;
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_THAT(quads[0].area, Spans(0, 0, 5, 15));
  // Sprite regions count y downwards, so the bottom border of 15 comes from rows 25 to 40.
  EXPECT_THAT(std::get<Patch>(quads[0].content).region, Spans(100, 25, 105, 40));
  EXPECT_THAT(quads[4].area, Spans(5, 15, 190, 90));
  EXPECT_THAT(std::get<Patch>(quads[4].content).region, Spans(105, 10, 130, 25));
}

}  // namespace
}  // namespace engine
