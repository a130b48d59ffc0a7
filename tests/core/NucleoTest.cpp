/*
 * Checks how receipt lines are fitted to a width and how the hub's timed motions behave frame by
 * frame. The receipt cases compare plain strings; the rest run in a launched scene holding one
 * extra node at a known place. Trace is the link between the two halves of a motion test: it
 * launches a sequence, steps frames until the handle stops, and returns the values seen for an
 * exact comparison.
 */
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::ElementsAre, testing::IsEmpty;

// The amount is kept whole and the label gives way, though one label character and one filler stay
// even when the line then runs over. Mantequilla has 11 units and 3$ has 2, so with one dot the
// line would need 14 of its 13 and the last letter goes. After 123456789 the pear needs two units
// where one is left, so it is dropped whole and a second dot fills the gap.
TEST(ReceiptLine, IsFilledOrCutToItsWidth) {
  struct Case {
    std::string label, amount, filler;
    std::string left, grey, right;
  };
  for (const auto& [label, amount, filler, left, grey, right] : std::vector<Case>{
           {"Leche", "2$", ".", "Leche", "......", "2$"},
           {"Detergente", "6$", ".", "Detergente", ".", "6$"},
           {"Mantequilla", "3$", ".", "Mantequill", ".", "3$"},
           {"PastaDientes", "12$", ".", "PastaDien", ".", "12$"},
           {"", "", "—-", "", "—————————————", ""},
           // Tags are dropped, but only whole ones within a line.
           {"<color=red>Pan</color>", "<b>10$</b>", ".", "Pan", ".......", "10$"},
           {"a<<b>c>d<e", "1$", ".", "ac>d<e", ".....", "1$"},
           {"a<\n>b<i>", "1$", ".", "a<\n>b", "......", "1$"},
           // Widths are in 16-bit units, and no character is cut in two.
           {"Maçã", "1$", ".", "Maçã", ".......", "1$"},
           {"Champiñoñés", "1$", ".", "Champiñoñé", ".", "1$"},
           {"🍐", "1$", ".", "🍐", ".........", "1$"},
           {"123456789🍐", "1$", ".", "123456789", "..", "1$"},
           // An amount that leaves no room.
           {"Total", "12345678901$", ".", "T", ".", "12345678901$"},
           {"", "1234567890123$", ".", "", ".", "1234567890123$"},
       }) {
    EXPECT_EQ(Nucleo::Rellenar(label, amount, filler, 13),
              "\n" + left + "<color=grey>" + grey + "</color>" + right);
  }
}

class Hub : public SceneTest {
 protected:
  /// A power of two, so that every share of the way is exact.
  static constexpr float kFrame = 1.0f / 16;

  void SetUp() override {
    frameSeconds = kFrame;
    Launch();
    Wait(1);  // The services log as they start.
    node = &GetWorld().Root().AddChild("Moved", {.position{10, 100}});
    // Empties the log, so that Logged() holds just what the test itself causes.
    Forget();
  }

  /// What a value is after each step of a motion.
  std::vector<float> Trace(Sequence motion, const float& value) {
    // Stops a motion that does not end from hanging the test; the comparison then fails on the
    // surplus values.
    constexpr size_t kMostSteps = 20;
    const SequenceHandle handle = nucleo->Launch(std::move(motion));
    // The first value is read after Launch but before a frame, so it shows what the motion did in
    // its very first step.
    std::vector<float> steps{value};
    while (handle.Running() && steps.size() < kMostSteps) {
      Frame();
      steps.push_back(value);
    }
    return steps;
  }

  Node* node = nullptr;
};

// Removal is put off: the tree can still be searched until the frame ends. The Ref turns null once
// its node is gone, which a plain pointer could not show. A hidden child is removed as well.
TEST_F(Hub, ClearingANodeTakesItsWholeTreeAtTheEndOfTheFrame) {
  const Ref<Node> grandchild = &node->AddChild("A").AddChild("B");
  node->AddChild("C").Hide();
  Nucleo::BorrarHijos(*node);
  EXPECT_EQ(node->Find("A/B"), grandchild.Get());
  Frame();
  EXPECT_EQ(grandchild.Get(), nullptr);
  EXPECT_THAT(At("Moved").Children(), IsEmpty());
}

// The slide counts the frame's time before it moves: 40 over 4 frames is 10 a step, so Launch
// alone gives 110. The repeated 140 is the extra frame in which the sequence finishes.
TEST_F(Hub, ASlideByAnOffsetMovesInItsFirstStep) {
  EXPECT_THAT(Trace(nucleo->AnimarMovimiento(node, {0, 40}, 4 * kFrame), node->position.y),
              ElementsAre(110, 120, 130, 140, 140));
  EXPECT_EQ(node->position.x, 10);
  EXPECT_THAT(Logged(), ElementsAre("moviendo ticket"));
}

// The start is read when the sequence first runs, not when it is made. The first slide has reached
// 120 by then, so the second goes from 120 to 160, beginning with 130.
TEST_F(Hub, ASecondSlideAddsItsOffsetToWhereTheFirstHasGot) {
  Sequence second = nucleo->AnimarMovimiento(node, {0, 40}, 4 * kFrame);
  nucleo->Launch(nucleo->AnimarMovimiento(node, {0, 40}, 4 * kFrame));
  Frame();
  EXPECT_THAT(Trace(std::move(second), node->position.y), ElementsAre(130, 140, 150, 160, 160));
}

TEST_F(Hub, ASlideEndsWithItsElement) {
  // Ten seconds long, so that stopping within two frames can only come from the loss of the node.
  const SequenceHandle slide = nucleo->Launch(nucleo->AnimarMovimiento(node, {0, 40}, 10));
  node->Destroy();
  Wait(2 * kFrame);
  EXPECT_FALSE(slide.Running());
}

// Here the value is written before time is counted, so the first step shows the start. At three
// quarters the curve gives 1.5, and 20 + 1.5 * 40 = 80 is passed on unclamped; the last step lands
// on the target itself.
TEST_F(Hub, ASlideAlongACurveLagsAFrameAndMayOvershoot) {
  const Curve twiceAsFar = [](float t) { return 2 * t; };
  EXPECT_THAT(Trace(nucleo->AnimarDesplazaro(node, {0, 20}, {0, 60}, twiceAsFar, 4 * kFrame),
                    node->position.y),
              ElementsAre(20, 40, 60, 80, 60));
}

TEST_F(Hub, AColourFadeLagsAFrame) {
  const auto material = std::make_shared<Material>();
  EXPECT_THAT(Trace(nucleo->CambiarColorMaterial(material, {0, 0, 0, 0}, kWhite, 4 * kFrame),
                    material->MainColor().a),
              ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
}

// A length of zero or less must neither divide by zero nor wait for a frame: the target is set
// during Launch, so Trace returns a single value.
TEST_F(Hub, AMotionOfNoLengthArrivesAtOnce) {
  const float& y = node->position.y;
  EXPECT_THAT(Trace(nucleo->AnimarMovimiento(node, {0, 40}, 0), y), ElementsAre(140));
  EXPECT_THAT(Trace(nucleo->AnimarDesplazaro(node, {}, {0, 60}, EaseOutBack, 0), y),
              ElementsAre(60));
  const auto material = std::make_shared<Material>();
  EXPECT_THAT(Trace(nucleo->CambiarColorMaterial(material, kWhite, {0, 0, 0, 0}, -1),
                    material->MainColor().a),
              ElementsAre(0));
}

TEST_F(Hub, MotionsStandStillWhileTimeDoes) {
  const auto material = std::make_shared<Material>();
  Node& other = node->AddChild("Other");
  GetWorld().timeScale = 0;
  // The launched slide takes a step at once, so a frame of zero length has to come first.
  Frame();
  nucleo->Launch(nucleo->AnimarMovimiento(node, {0, 40}, kFrame));
  nucleo->Launch(nucleo->AnimarDesplazaro(&other, {0, 20}, {0, 60}, EaseInCubic, kFrame));
  nucleo->Launch(nucleo->CambiarColorMaterial(material, {0, 0, 0, 0}, kWhite, kFrame));
  Wait(1);
  EXPECT_EQ(node->position.y, 100);
  EXPECT_EQ(other.position.y, 20);
  EXPECT_EQ(material->MainColor().a, 0);
}

TEST_F(Hub, TheDrawerTrialOpensAndShutsItTwiceAtTwoSecondIntervals) {
  const SequenceHandle trial = nucleo->Launch(nucleo->pruebaAnimartor());
  for (const std::string state : {"abrircajon", "cerrarcajon", "abrircajon", "cerrarcajon"}) {
    Forget();
    // Two seconds are 32 frames: 31 must pass in silence and the next one logs the new state.
    // Forget at the top of the loop keeps the previous state out of the check.
    Wait(2 - kFrame);
    EXPECT_THAT(Logged(), IsEmpty());
    Frame();
    EXPECT_THAT(Logged(), ElementsAre("PlayAnimation: " + state));
  }
  EXPECT_FALSE(trial.Running());
}

}  // namespace
}  // namespace checkout
