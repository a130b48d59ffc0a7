/*
 * Checks small components by adding them to nodes of a test world, stepping it, and reading back
 * their fields, what is drawn and the platform's log. Pointer events go through Send, which spends
 * one frame on each, so the order of Step and Send settles what a component has seen before an
 * expectation. Log expectations cover the whole log, so an extra line fails them just as a missing
 * one does.
 */
#include "engine/Fixtures.h"
#include "tools/AjustarCollider.h"
#include "tools/ClickTest.h"
#include "tools/ColorDebug.h"
#include "tools/DragHandler_out.h"
#include "tools/DynamicCanvasScaler.h"
#include "tools/Realpha.h"

namespace checkout {
namespace {

using Kind = PointerInput::Kind;

class Tools : public WorldTest {
 protected:
  void Send(Kind kind, Vec2 point) { world.Step(kFrame, std::array{PointerInput{kind, point}}); }

  static auto IsLine(Log::Level level, const testing::Matcher<std::string>& text) {
    return AllOf(Field(&HeadlessPlatform::LogLine::level, level),
                 Field(&HeadlessPlatform::LogLine::text, text));
  }
  // Matches a log with this one line and nothing else, so a repeated error or a stray warning
  // fails too.
  static auto OneError(const testing::Matcher<std::string>& text) {
    return ElementsAre(IsLine(Log::Level::kError, text));
  }
};

TEST_F(Tools, TheGameAreaIsScaledOnceToTheShapeOfTheScreen) {
  struct Case {
    int width;
    int height;
    float scale;
  };
  // Each expected scale is 0.45 times width over height: 1024 / 768 is 1.333, which gives 0.6.
  for (const auto [width, height, scale] :
       {Case{1920, 1080, 0.8f}, Case{1024, 768, 0.6f}, Case{2340, 1080, 0.975f}}) {
    SCOPED_TRACE(fmt::format("{} by {}", width, height));
    platform.screen.SetResolution(width, height);
    auto& scaler = stage.AddChild("Scaler").Add<DynamicCanvasScaler>();
    scaler.canvasScalerMenu = &stage.AddChild("Menu").Add<CanvasScaler>();
    scaler.canvasScalerGame = &stage.AddChild("Game").Add<CanvasScaler>();
    scaler.TodoGame = &stage.AddChild("Area");
    Step();
    // A square screen would give 0.45 by the same rule, so the expectations below show that the
    // change is ignored after the first frame.
    platform.screen.SetResolution(500, 500);
    Step(2);
    EXPECT_FLOAT_EQ(scaler.TodoGame->scale.x, scale);
    EXPECT_FLOAT_EQ(scaler.TodoGame->scale.y, scale);
    EXPECT_EQ(scaler.canvasScalerMenu->matchWidthOrHeight, 1);
    EXPECT_EQ(scaler.canvasScalerGame->matchWidthOrHeight, 1);
  }
}

TEST_F(Tools, AColliderTakesItsNodesSizeAtStartAndOnValidation) {
  // The offsets follow size * (pivot.x - 1.5, pivot.y + 0.5). With the pivot at 0.5, 0.5 that is
  // 200 * -1 and 100 * 1.
  for (const auto& [pivot, offset] : {std::pair{Vec2{0.5f, 0.5f}, Vec2{-200, 100}},
                                      {Vec2{0, 0}, Vec2{-300, 50}},
                                      {Vec2{1, 0}, Vec2{-100, 50}}}) {
    Node& node = stage.AddChild("Box", {.size{200, 100}, .pivot = pivot});
    const auto& collider = node.Add<BoxCollider>();
    auto& fitter = node.Add<AjustarCollider>();
    Step();
    EXPECT_THAT(collider.size, IsAt(200, 100));
    EXPECT_EQ(collider.offset, offset);

    // A new size alone must change nothing in a running frame. Only the call to OnValidate fits
    // the collider again, and doubling the size doubles the offset with it.
    node.size = {400, 200};
    Step();
    EXPECT_THAT(collider.size, IsAt(200, 100));
    fitter.OnValidate();
    EXPECT_THAT(collider.size, IsAt(400, 200));
    EXPECT_EQ(collider.offset, offset * 2);
  }
}

TEST_F(Tools, ADraggedElementFollowsThePointerAtAnyScaleAndStaysWhereItIsDropped) {
  for (const float factor : {0.5f, 2.0f}) {
    SCOPED_TRACE(factor);
    Node& canvas = world.Root().AddChild("Canvas");
    // The reference keeps the screen's shape, so factor becomes the canvas scale: at 0.5 the
    // reference is twice the screen, and one canvas unit covers half a pixel.
    canvas.Add<CanvasScaler>().referenceSize = platform.screen.Size() / factor;
    canvas.Add<Canvas>();
    Node& element = AddTarget(canvas.AddChild("Panel", kFillParent), {100, 100}, {50, 50});
    const auto& handler = element.Add<DragHandler_out>();
    Step();

    // Gripped at its centre, the element has no grab offset, so its centre must land exactly on
    // the pointer.
    const Vec2 grip = element.WorldRect().Centre();
    Send(Kind::kDown, grip);
    Send(Kind::kMove, {600, 400});
    EXPECT_THAT(element.WorldRect().Centre(), IsAt(600, 400));
    // The release brings a position of its own, off the screen, and the element must still take
    // it. The 60 frames after it would show any drift or snap back.
    Send(Kind::kUp, {-300, 900});
    Step(60);
    EXPECT_THAT(element.WorldRect().Centre(), IsAt(-300, 900));
    EXPECT_THAT(handler.startPosition, IsAt(100, 100));
  }
}

TEST_F(Tools, AnElementOutsideEveryCanvasCannotBeDragged) {
  Node& element = AddTarget(stage, {100, 100}, {50, 50});
  const auto& handler = element.Add<DragHandler_out>();
  // The press lands inside the element, so startPosition proves that the handler got the event
  // although the element stays put.
  Send(Kind::kDown, {120, 120});
  Send(Kind::kUp, {600, 400});
  EXPECT_THAT(handler.startPosition, IsAt(100, 100)) << "The drag did reach it.";
  EXPECT_THAT(element.position, IsAt(100, 100));
}

class InvisibleButton : public Tools {
 protected:
  void SetUp() override {
    // No frame runs in here, so each test can still add a Button, or leave it out, before Realpha
    // first runs.
    image.sprite = picture;
    node.Add<Realpha>();
  }

  // Goes by what is drawn and not by image.sprite, so a sprite that the button puts over the image
  // counts.
  const Picture* Shown() { return std::get<Patch>(Draw().quads.at(0).content).picture; }

  const Sprite* picture = platform.resources.LoadSprite("icon");
  // Members are initialised in the order they are declared, so node has to stand before image,
  // which is fetched from it.
  Node& node = AddTarget(stage, {100, 100}, {50, 50});
  Image& image = *node.Get<Image>();
};

TEST_F(InvisibleButton, ShowsItsPictureOnlyWhilePressed) {
  const Picture* clear = platform.resources.LoadSprite("pixel_alpha")->picture;
  // Serves only as an address of its own, to show that this field of the button is left alone.
  const Sprite disabled;
  auto& button = node.Add<Button>();
  button.disabledSprite = &disabled;
  Step();
  EXPECT_EQ(Shown(), clear);
  Send(Kind::kDown, {120, 120});
  EXPECT_EQ(Shown(), picture->picture);
  Send(Kind::kUp, {120, 120});
  EXPECT_EQ(Shown(), clear);
  EXPECT_EQ(button.disabledSprite, &disabled);
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(InvisibleButton, KeepsItsPictureIfTheClearOneIsMissing) {
  platform.resources.sprites["pixel_alpha"] = nullptr;
  const auto& button = node.Add<Button>();
  // The second frame would bring a second error if the complaint were repeated.
  Step(2);
  EXPECT_EQ(button.pressedSprite, picture);
  EXPECT_EQ(image.sprite, picture);
  EXPECT_THAT(platform.log, OneError("❌ No se encontró el sprite 'pixel_alpha' en Resources."));
}

TEST_F(InvisibleButton, NeedsBothAnImageAndAButton) {
  const auto complaint =
      OneError(testing::StartsWith("❌ Se requiere un componente Image y Button en el "));
  Step(2);
  EXPECT_EQ(image.sprite, picture);
  EXPECT_THAT(platform.log, complaint);

  // Clears the first complaint, so that the matcher sees just the one from the opposite case: a
  // Button with no Image.
  platform.log.clear();
  Node& bare = stage.AddChild("Bare");
  auto& button = bare.Add<Button>();
  button.pressedSprite = picture;
  bare.Add<Realpha>();
  Step(2);
  EXPECT_EQ(button.pressedSprite, picture);
  EXPECT_THAT(platform.log, complaint);
}

TEST_F(Tools, ADebugMaterialIsPinkOutsidePlayAndInvisibleInIt) {
  auto& debug = stage.Add<ColorDebug>();
  debug.targetMaterial = std::make_shared<Material>();
  // No frame has run yet, so this counts as outside play. After the Step below, the same call
  // keeps the pink but sets alpha to 0.
  debug.OnValidate();
  EXPECT_EQ(debug.targetMaterial->MainColor(), (Color{1, 0.3f, 0.6f, 0.4f}));
  Step();
  debug.OnValidate();
  EXPECT_EQ(debug.targetMaterial->MainColor(), (Color{1, 0.3f, 0.6f, 0}));
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(Tools, AMissingDebugMaterialIsOneErrorAsPlayBegins) {
  stage.Add<ColorDebug>().OnValidate();
  EXPECT_THAT(platform.log, IsEmpty());
  Step(2);
  EXPECT_THAT(platform.log, OneError("❌ No se asignó un Material en el Inspector."));
}

TEST_F(Tools, EveryPressIsLoggedOnceHoweverLongItIsHeld) {
  const auto click = IsLine(Log::Level::kInfo, "Clic detectado");
  stage.Add<ClickTest>();
  Step();
  Send(Kind::kDown, {10, 10});
  EXPECT_THAT(platform.log, ElementsAre(click));
  // Five frames of holding must add no line. The second one expected below comes from the new
  // press.
  Step(5);
  Send(Kind::kUp, {10, 10});
  Send(Kind::kDown, {10, 10});
  EXPECT_THAT(platform.log, ElementsAre(click, click));
}

}  // namespace
}  // namespace checkout
