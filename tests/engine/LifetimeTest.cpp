/*
 * Checks the order in which components are created, enabled, started, updated, disabled and
 * destroyed, and how copying, path lookup and box contacts fit into it. Probes write their steps
 * into the fixture's list of events, and Take or a clear empties it between the phases of a test,
 * so each expectation covers just what happened since. Creation waits for the first step of the
 * world; after that, showing a node or copying one into a visible place creates and enables it at
 * once, while its start waits for a step.
 */
#include "Fixtures.h"
#include "engine/BoxCollider.h"

namespace engine {
namespace {

/// Notes each of its steps as "node step", and runs what a test has set for that step.
struct Probe : Component {
  // Must be set before the first step of the probe, as Note writes through it unchecked.
  Events* events = nullptr;
  std::map<std::string, std::function<void(Probe&)>> on;
  Node* link = nullptr;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnContact(BoxCollider& other) override { Note("touches " + other.GetNode().name); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  // Turns a link to a node inside the copied branch into one to its copy, and leaves links to the
  // outside as they are.
  void OnCopied(const Relink& relink) override { link = relink(link); }

  void Note(const std::string& step) {
    // Written before the callback runs, so whatever the callback sets off is listed after the step
    // that caused it.
    events->push_back(GetNode().name + " " + step);
    if (on.contains(step)) on[step](*this);
  }
};

class Lifetime : public WorldTest {
 protected:
  Probe& AddProbe(Node& parent, const std::string& name) {
    Probe& probe = parent.AddChild(name).Add<Probe>();
    // Not too late, because adding a component runs none of its steps.
    probe.events = &events;
    return probe;
  }

  /// Gets the first frame's steps out of the way.
  void Settle() {
    Step();
    events.clear();
  }
};

TEST_F(Lifetime, EveryCreationComesBeforeAnyStartAndBothHappenOnce) {
  AddProbe(stage, "a");
  AddProbe(stage, "b");
  stage.Hide();
  stage.Show();
  EXPECT_THAT(Take(), IsEmpty()) << "nothing runs while the scene is being built";

  Step();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable", "a start",
                                  "b start", "a update", "b update", "a late", "b late"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a late", "b late"));
}

TEST_F(Lifetime, AHiddenComponentIsCreatedWhenShownAndStartedBeforeItsFirstUpdate) {
  Node& node = AddProbe(stage, "a").GetNode();
  node.Hide();
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  node.Show();
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a late"));
}

TEST_F(Lifetime, AComponentThatHidesItselfAtCreationGoesOnWhenShown) {
  Probe& probe = AddProbe(stage, "a");
  probe.on["create"] = [](Probe& self) { self.GetNode().Hide(); };
  Step();
  EXPECT_THAT(Take(), ElementsAre("a create"));

  probe.GetNode().Show();
  Step();
  // Creation is not repeated. The enable it held back comes now, followed by the start.
  EXPECT_THAT(Take(), ElementsAre("a enable", "a start", "a update", "a late"));
}

TEST_F(Lifetime, EnableAndDisableAlternateWhateverSwitchesThem) {
  Probe& probe = AddProbe(stage, "a");
  Settle();

  stage.Hide();
  EXPECT_TRUE(probe.GetNode().IsActiveSelf());
  EXPECT_THAT(Take(), ElementsAre("a disable"));

  // Switched off while already hidden, so there is no second disable, and showing the stage does
  // not enable it.
  probe.SetEnabled(false);
  stage.Show();
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  probe.SetEnabled(true);
  probe.SetEnabled(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("a enable", "a update", "a late"));
}

TEST_F(Lifetime, HidingABranchReachesEveryChildThoughOneLeavesAsItIsDisabled) {
  Node& tray = stage.AddChild("Tray");
  // The stage is visible, so the move enables the probe again at once, in the middle of the walk
  // over the tray's children. The walk must still reach b.
  AddProbe(tray, "a").on["disable"] = [&](Probe& self) { self.GetNode().SetParent(stage); };
  AddProbe(tray, "b");
  Settle();

  tray.Hide();
  Step();
  EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "b disable", "a update", "a late"));
}

TEST_F(Lifetime, ADestroyedBranchStopsAtOnceAndIsGoneAtTheEndOfTheFrame) {
  Probe& killer = AddProbe(stage, "killer");
  const Ref<Node> parent = &stage.AddChild("Parent");
  const Ref<Probe> child = &AddProbe(*parent, "child");
  Settle();

  killer.on["update"] = [&](Probe&) { parent->Destroy(); };
  killer.on["late"] = [&](Probe&) {
    // Until the frame ends a destroyed node can still be found by path from its parent, but no
    // longer as an active one.
    EXPECT_EQ(stage.Find("Parent/child"), &child->GetNode());
    parent->Show();
    EXPECT_EQ(world.FindActive("Stage/Parent"), nullptr) << "showing does not bring it back";
  };
  Step();
  EXPECT_THAT(Take(), ElementsAre("killer update", "child disable", "killer late"));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(stage.Find("Parent"), nullptr);

  // The callbacks reach through parent, which is empty by now, so they must go before the next
  // step.
  killer.on.clear();
  Step();
  EXPECT_THAT(Take(), ElementsAre("killer update", "killer late"));
}

TEST_F(Lifetime, AComponentCanDestroyItselfAndLeaveItsNode) {
  const Ref<Probe> probe = &AddProbe(stage, "a");
  Settle();

  probe->on["update"] = [](Probe& self) { self.Destroy(); };
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("a update", "a disable"));
  EXPECT_FALSE(probe);
  ASSERT_NE(stage.Find("a"), nullptr);
  EXPECT_EQ(stage.Find("a")->Get<Probe>(), nullptr);
}

TEST_F(Lifetime, ComponentsAddedInMidFrameGetTheirStepsInOrder) {
  // Adding this many components during an update makes the lists being walked grow and move their
  // storage, which would break a loop that holds on to references or iterators.
  constexpr int kEnoughToMoveTheLists = 40;
  Probe& maker = AddProbe(stage, "maker");
  maker.on["update"] = [&](Probe&) {
    for (int i = 0; i < kEnoughToMoveTheLists; ++i) AddProbe(stage, fmt::format("n{}", i));
  };
  Step();
  // Otherwise the maker would add forty more probes with the same names in the next step.
  maker.on.clear();
  Step();

  std::erase_if(events, [](const std::string& event) { return !event.starts_with("n39 "); });
  events.resize(3);
  EXPECT_THAT(events, ElementsAre("n39 create", "n39 enable", "n39 start"));
}

TEST_F(Lifetime, ACopyIsInPlaceAndRelinkedBeforeItsCreationAndHasALifeOfItsOwn) {
  Node& shelf = stage.AddChild("Shelf");
  // A hidden parent keeps the original from being created, so it serves as a template.
  shelf.Hide();
  const Ref<Probe> original = &AddProbe(shelf, "bag");
  Probe& tag = AddProbe(original->GetNode(), "tag");
  AddProbe(original->GetNode(), "spare").GetNode().Hide();
  original->GetNode().size = {30, 40};
  original->link = &tag.GetNode();
  tag.link = &shelf;
  // The callback is copied along with the probe and runs in the copies. By then the copy must hang
  // on the stage, and its link must point to its own tag rather than the original's.
  original->on["create"] = [&](Probe& self) {
    EXPECT_EQ(self.GetNode().Parent(), &stage);
    EXPECT_EQ(self.link, self.GetNode().Child(0));
  };
  Step();
  EXPECT_THAT(Take(), IsEmpty()) << "a template takes no steps";

  Node& copy = stage.Instantiate(original->GetNode());
  // Noted during the call itself, without a step. The spare child is hidden in the copy too and so
  // takes no steps.
  EXPECT_THAT(Take(),
              ElementsAre("bag(Clone) create", "bag(Clone) enable", "tag create", "tag enable"));
  EXPECT_THAT(copy.size, IsAt(30, 40));
  EXPECT_EQ(copy.Find("tag")->Get<Probe>()->link, &shelf) << "links to the outside stay";

  const Ref<Probe> second = stage.Instantiate(copy).Get<Probe>();
  EXPECT_THAT(Take(), testing::Contains("bag(Clone)(Clone) create"));
  const Ref<Probe> first = copy.Get<Probe>();
  copy.Destroy();
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(original);
}

TEST_F(Lifetime, PathsFindHiddenNodesUnlessOnlyActiveOnesAreAskedFor) {
  Node& leaf = stage.AddChild("Branch").AddChild("Leaf");
  EXPECT_EQ(world.FindActive("Stage/Branch/Leaf"), &leaf);
  leaf.Parent()->Hide();
  EXPECT_EQ(world.FindActive("Stage/Branch/Leaf"), nullptr);
  EXPECT_EQ(stage.Find("Branch/Leaf"), &leaf);
  // A path starts at a direct child, needs whole names and must not go on past a leaf; an empty
  // one finds nothing, not even the node itself.
  for (const char* path : {"", "Leaf", "Bra", "Branch/Leaf/Bud"}) {
    EXPECT_EQ(stage.Find(path), nullptr) << path;
  }
}

class Contacts : public Lifetime {
 protected:
  Contacts() {
    beam.isTrigger = true;
    // Members are built before this body runs, so the beam's node is already there. Doubled, the
    // beam reaches 10 units from its centre and the can 5, so they touch while less than 15 apart.
    stage.Find("beam")->scale = {2, 2};
  }

  BoxCollider& AddBox(const std::string& name) {
    auto& box = AddProbe(stage, name).GetNode().Add<BoxCollider>();
    box.size = {10, 10};
    return box;
  }

  std::ptrdiff_t CountIn(int frames, float seconds) {
    events.clear();
    for (int i = 0; i < frames; ++i) world.Step(seconds);
    return std::ranges::count(events, "beam touches can");
  }

  BoxCollider& beam = AddBox("beam");
  BoxCollider& can = AddBox("can");
};

TEST_F(Contacts, ComeFiftyTimesASecondAtAnyFrameRateAndNotWhileTimeStands) {
  for (const int rate : {10, 30, 60, 240}) {
    // Each rate runs for one second. The tolerance of one allows for a physics step that rounding
    // pushes over the end.
    EXPECT_NEAR(static_cast<double>(CountIn(rate, 1.0f / static_cast<float>(rate))), 50, 1) << rate;
    EXPECT_THAT(events, testing::Not(testing::Contains("can touches beam")));
  }
  world.timeScale = 0;
  EXPECT_EQ(CountIn(10, World::kPhysicsStep), 0);
}

TEST_F(Contacts, NeedActiveBoxesThatOverlapOnScreen) {
  const auto touching = [&] { return CountIn(1, World::kLongestFrame) > 0; };
  can.GetNode().position.x = 14;
  EXPECT_TRUE(touching());
  can.GetNode().position.x = 16;
  EXPECT_FALSE(touching());
  // The offset is scaled with the node: 1 becomes 2, so the beam's edge is at 12 and passes the
  // can's at 16 - 5 = 11.
  beam.offset.x = 1;
  EXPECT_TRUE(touching());
  can.SetEnabled(false);
  EXPECT_FALSE(touching());
}

TEST_F(Contacts, EndWithTheStepThatDestroysTheOtherBox) {
  beam.GetNode().Get<Probe>()->on["touches can"] = [&](Probe&) { can.GetNode().Destroy(); };
  // The frames hold more than one physics step, yet the can counts as gone after the first
  // contact, before its node is removed at the end of the frame.
  EXPECT_EQ(CountIn(2, World::kLongestFrame), 1);
}

}  // namespace
}  // namespace engine
