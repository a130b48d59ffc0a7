/*
 * Steps a world frame by frame and checks when sequences, animator states and slides advance, stop
 * and finish. A sequence is a coroutine that does nothing until a host component launches it; it
 * then runs to its first wait, and world steps resume it. The coroutines and callbacks append to
 * one event list, so the order of its entries shows the order of execution. The expected counts
 * rest on 60 frames to a second.
 */
#include "Fixtures.h"
#include "engine/Animation.h"

namespace engine {
namespace {

struct Host : Component {};

class Sequences : public WorldTest {
 protected:
  /// Notes "begins" and "ends" around a wait.
  template <class Wait>
  Sequence Await(std::string name, Wait wait) {
    events.push_back(name + " begins");
    co_await wait;
    events.push_back(name + " ends");
  }

  /// Holds its argument for as long as its frame lives.
  Sequence Tick(std::shared_ptr<int> ticks) {
    for (;;) {
      ++*ticks;
      co_await NextFrame();
    }
  }

  template <class Wait>
  Sequence ActThenAwait(std::function<void()> act, Wait wait) {
    co_await NextFrame();
    act();
    events.push_back("acted");
    co_await wait;
    events.push_back("went on");
  }

  int FramesUntilEnd(const SequenceHandle& handle, float seconds = kFrame) {
    // Bounds the loop, so a sequence that never ends gives a wrong count instead of a hang.
    constexpr int kPatience = 1000;
    int frames = 0;
    for (; handle.Running() && frames < kPatience; ++frames) world.Step(seconds);
    return frames;
  }

  Host& AddHost() { return stage.AddChild("Host").Add<Host>(); }

  Host& host = AddHost();
};

TEST_F(Sequences, TakeTheirFirstStepAtLaunchAndMayEndInIt) {
  Sequence waiting = Await("a", NextFrame());
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(host.Launch(std::move(waiting)).Running());
  // An empty handle counts as already ended, so awaiting it does not suspend and the sequence
  // finishes inside Launch.
  EXPECT_FALSE(host.Launch(Await("b", SequenceHandle())).Running());
  EXPECT_THAT(Take(), ElementsAre("a begins", "b begins", "b ends"));
}

TEST_F(Sequences, WaitTheirScaledTimeAndNeverLessThanAFrame) {
  struct Case {
    float wait;
    float timeScale;
    float frameSeconds;
    int frames;
  };
  // 0.2 s is 12 frames, a zero wait still costs one, and double speed turns 1 s into 30. A stalled
  // frame of 60 s counts for only about 0.1 s, so half a second takes 5.
  for (const Case& c : {Case{0.2f, 1, kFrame, 12}, Case{0, 1, kFrame, 1}, Case{1, 2, kFrame, 30},
                        Case{1, 1, 0.02f, 50}, Case{0.5f, 1, /*a stall*/ 60, 5}}) {
    world.timeScale = c.timeScale;
    EXPECT_EQ(FramesUntilEnd(host.Launch(Await("a", Seconds(c.wait))), c.frameSeconds), c.frames);
  }
}

TEST_F(Sequences, CountFramesButNoSecondsWhileTimeStands) {
  world.timeScale = 0;
  const SequenceHandle timed = host.Launch(Await("a", Seconds(0.1f)));
  EXPECT_EQ(FramesUntilEnd(host.Launch(Await("b", NextFrame()))), 1);
  Step(100);
  world.timeScale = 1;
  EXPECT_EQ(FramesUntilEnd(timed), 6);
}

TEST_F(Sequences, ResumeBetweenUpdateAndLateUpdateOrAtTheEndOfTheSameFrame) {
  struct Launcher : Component {
    std::function<void()> update;
    std::function<void()> late;
    void OnUpdate() override { update(); }
    void OnLateUpdate() override { late(); }
  };
  auto& launcher = stage.Add<Launcher>();
  launcher.update = [&] {
    // Launched during the update, this one must not resume later in the same frame; it waits for
    // the point after the next update.
    host.Launch(Await("next", NextFrame()));
    host.Launch(Await("last", EndOfFrame()));
  };
  launcher.late = [&] { events.push_back("late"); };
  Step();
  EXPECT_THAT(Take(), ElementsAre("next begins", "last begins", "late", "last ends"));

  launcher.update = [&] { events.push_back("update"); };
  Step();
  EXPECT_THAT(Take(), ElementsAre("update", "next ends", "late"));
}

TEST_F(Sequences, GoOnInTheFrameInWhichTheOneTheyAwaitEnds) {
  // The captures live in the lambda object, not in the coroutine frames, so it has to stay alive
  // while the sequences run.
  const auto nested = [&](auto& self, int depth) -> Sequence {
    if (depth == 0) {
      co_await Seconds(0.1f);
    } else {
      co_await host.Launch(self(self, depth - 1));
    }
    events.push_back(std::to_string(depth));
  };
  // The innermost wait of 0.1 s takes 6 frames, and the two outer sequences add none.
  EXPECT_EQ(FramesUntilEnd(host.Launch(nested(nested, 2))), 6);
  EXPECT_THAT(Take(), ElementsAre("0", "1", "2"));
}

TEST_F(Sequences, GoOnWhenTheOneTheyAwaitDiesWithItsHost) {
  Host& other = AddHost();
  // The inner sequence is launched first, as an argument. Its death releases the outer one
  // although "inner ends" is never noted.
  host.Launch(Await("outer", other.Launch(Await("inner", Seconds(100)))));
  Step();
  other.GetNode().Destroy();
  Step();
  EXPECT_THAT(Take(), ElementsAre("inner begins", "outer begins", "outer ends"));
}

TEST_F(Sequences, StopForGoodAndReleaseTheirLocalsHoweverTheyAreStopped) {
  // Disabling and hiding are undone at once, so the stop has to take effect immediately and must
  // survive the reactivation.
  const std::map<std::string, std::function<void(Host&, const SequenceHandle&)>> ways{
      {"by handle", [](Host&, const SequenceHandle& handle) { handle.Stop(); }},
      {"by host", [](Host& own, auto&) { own.StopSequences(); }},
      {"host disabled",
       [](Host& own, auto&) {
         own.SetEnabled(false);
         own.SetEnabled(true);
       }},
      {"node hidden",
       [](Host& own, auto&) {
         own.GetNode().Hide();
         own.GetNode().Show();
       }},
      {"host destroyed", [](Host& own, auto&) { own.Destroy(); }},
      {"node destroyed", [](Host& own, auto&) { own.GetNode().Destroy(); }},
  };
  const SequenceHandle bystander = host.Launch(Tick(std::make_shared<int>()));
  for (const auto& [way, stop] : ways) {
    SCOPED_TRACE(way);
    Host& own = AddHost();
    const auto ticks = std::make_shared<int>();
    const SequenceHandle handle = own.Launch(Tick(ticks));
    Step();

    stop(own, handle);
    EXPECT_FALSE(handle.Running());
    // Only the test's own pointer is left, so the coroutine frame was freed by the stop itself,
    // not by a later step.
    EXPECT_EQ(ticks.use_count(), 1);
    Step(2);
    EXPECT_EQ(*ticks, 2);
    handle.Stop();
    EXPECT_TRUE(bystander.Running());
  }
}

TEST_F(Sequences, DoNotBeginOnAnInactiveHost) {
  stage.Hide();
  // The host is inactive through its hidden parent. The launch is dropped, not postponed until the
  // parent is shown.
  EXPECT_FALSE(host.Launch(Await("a", NextFrame())).Running());
  stage.Show();
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Sequences, StoppedWhileExecutingEndAtTheirNextWait) {
  // Even a wait that is already over ends it, and what it launches after the stop survives.
  const auto restart = [&] {
    host.StopSequences();
    host.Launch(Await("fresh", NextFrame()));
  };
  // A coroutine cannot be destroyed while it executes, so "acted" is still noted but "went on" is
  // not. "fresh begins" comes first because Launch takes the first step within the act.
  host.Launch(ActThenAwait(restart, SequenceHandle()));
  Step(3);
  EXPECT_THAT(Take(), ElementsAre("fresh begins", "acted", "fresh ends"));

  host.Launch(ActThenAwait([&] { host.GetNode().Destroy(); }, EndOfFrame()));
  Step(3);
  EXPECT_THAT(Take(), ElementsAre("acted"));
}

TEST_F(Sequences, EndBeforeTheSceneWhenTheWorldDoes) {
  {
    World brief(platform.Services(1));
    const Ref<Node> node = &brief.Root().AddChild("Host");
    // This deleter runs when the coroutine frame is freed. The Ref tests false once its node is
    // gone, so the note tells which of them went first.
    const auto farewell = [this, node](const int* ticks) {
      events.push_back(node ? "scene still there" : "scene gone");
      delete ticks;
    };
    node->Add<Host>().Launch(Tick({new int(), farewell}));
  }
  EXPECT_THAT(Take(), ElementsAre("scene still there"));
}

class Animation : public WorldTest {
 protected:
  Animation() {
    // A state is a length in seconds and a pose for a progress from 0 to 1, so "shut" ends at 0
    // and "open" at 1.
    animator.states["shut"] = {0.5f, [this](float t) { opening = 1 - t; }};
    animator.states["open"] = {1, [this](float t) { opening = t; }};
    animator.restState = "shut";
  }

  SequenceHandle Slide(Node& node, float y, float seconds) {
    return world.GetTweens().SlideY(node, y, seconds, EaseInCubic,
                                    [this] { events.push_back("arrived"); });
  }

  float opening = -1;
  Animator& animator = stage.Add<Animator>();
};

TEST_F(Animation, APropBeginsAtRestPlaysOneStateAtATimeAndHoldsItsLastPose) {
  Step();
  EXPECT_EQ(opening, 0);

  animator.Play("open");
  Step(15);
  EXPECT_NEAR(opening, 0.25f, kHair);
  animator.Play("shut");
  EXPECT_EQ(animator.CurrentLength(), 0.5f);
  // Long enough for the replaced state to reach 1, after 15 + 45 frames, if it were still running.
  Step(60);
  EXPECT_EQ(opening, 0) << "the longer state that was replaced has no last word";

  animator.Play("open");
  Step(15);
  animator.Reset();
  Step();
  EXPECT_EQ(opening, 0);
  EXPECT_EQ(animator.CurrentState(), "shut");
}

TEST_F(Animation, AnUnknownStateWarnsAndDisturbsNothing) {
  Step();
  animator.Play("open");
  animator.Play("dance");
  Step(61);
  EXPECT_EQ(opening, 1);
  EXPECT_EQ(animator.CurrentState(), "open");
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, "dance")));
}

TEST_F(Animation, AStatePlayedBeforeTheAnimatorsCreationIsNotLost) {
  animator.Play("open");
  Step(15);
  EXPECT_EQ(animator.CurrentState(), "open");
  EXPECT_NEAR(opening, 0.25f, kHair);
}

TEST_F(Animation, ASlideFollowsItsCurveAndArrivesOnceEvenIfHidden) {
  Node& node = stage.AddChild("Panel", {.position{7, 100}});
  Slide(node, 900, 1);
  Step(30);
  // Halfway in time the cubic curve gives 0.5 cubed, 0.125, and that part of the 800 units to go
  // is 100.
  EXPECT_THAT(node.position, IsAt(7, 200));
  EXPECT_THAT(Take(), IsEmpty());
  stage.Hide();
  Step(60);
  EXPECT_EQ(node.position.y, 900);
  EXPECT_THAT(Take(), ElementsAre("arrived"));
}

TEST_F(Animation, ACancelledOrDestroyedSlideCallsNobodyAndLeavesTheOthers) {
  Node& cancelled = stage.AddChild("Cancelled");
  Node& destroyed = stage.AddChild("Destroyed");
  Node& other = stage.AddChild("Other");
  for (Node* node : {&cancelled, &destroyed, &other}) Slide(*node, 800, 1);
  Step(30);
  destroyed.Destroy();
  world.GetTweens().Cancel(cancelled);
  Step(60);
  // The node stays where the cancel caught it, at 0.125 of 800, instead of jumping to either end.
  EXPECT_NEAR(cancelled.position.y, 100, kHair);
  EXPECT_EQ(other.position.y, 800);
  EXPECT_THAT(Take(), ElementsAre("arrived"));
}

TEST(Curves, RunFromZeroToOneAndOnlyTheBackCurveOvershoots) {
  for (const auto curve : {EaseInCubic, EaseOutCubic, EaseOutBack, EaseOutBounce}) {
    EXPECT_FLOAT_EQ(curve(0), 0);
    EXPECT_FLOAT_EQ(curve(1), 1);
    float highest = 0;
    for (float t = 0; t < 1; t += 0.01f) highest = std::max(highest, curve(t));
    EXPECT_EQ(highest > 1, curve == EaseOutBack);
  }
}

}  // namespace
}  // namespace engine
