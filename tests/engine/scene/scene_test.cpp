/*
 * Checks the order in which nodes hear their hooks, and that this order holds when a hook
 * deactivates or destroys nodes halfway. Probes append "node.hook" to one shared trace and may run
 * a reaction planted under that same text. Tests step frames by hand, then take the trace, which
 * also empties it for the next check. Loading, suspending and reparenting are checked on the same
 * scene tree.
 */
#include <gtest/gtest.h>

#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/frames.hpp"

namespace engine {
namespace {

class SceneTest : public testing::Test {
protected:
    /// Writes its hooks down, and can act inside one of them.
    struct Probe : Component {
        explicit Probe(SceneTest& test) : fixture(test) {}
        // Writes the entry before it reacts, so hooks set off by the reaction come later in the
        // trace. `extract` takes the reaction out of the map first: it runs once, and stays alive
        // while it runs even if it plants another.
        void Note(std::string_view hook) {
            const std::string entry = fmt::format("{}.{}", GetNode().Name(), hook);
            fixture.trace += entry + " ";
            if (auto reaction = fixture.reactions.extract(entry)) {
                reaction.mapped()();
            }
        }
        void OnCreate() override { Note("create"); }
        void OnActivate() override { Note("on"); }
        void OnFirstRun() override { Note("first"); }
        void OnDeactivate() override { Note("off"); }
        void OnDestroy() override { Note("destroy"); }
        void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
        SceneTest& fixture;

    protected:
        void OnUpdate() override { Note("update"); }
    };

    Node& AddProbe(Node& parent, std::string_view name) { return parent.AddChild(name).Add<Probe>(*this).GetNode(); }
    std::string Take() { return std::exchange(trace, ""); }
    // Probes refer to the fixture, so the scenes go while its trace and reactions still exist.
    void TearDown() override { Scenes::Shutdown(); }

    std::string trace;
    std::map<std::string, std::function<void()>> reactions;
};

TEST_F(SceneTest, TheRootIsCreatedFirstAndEverythingBeforeAnyFirstRun) {
    Scenes::Register("S", [this](Node& root) {
        AddProbe(root, "a");
        AddProbe(root, "asleep").SetActive(false);
        // Added last, yet its create and on hooks are expected ahead of those of "a".
        root.Add<Probe>(*this);
    });
    Scenes::Load("S");
    test::StepFrames(2);
    EXPECT_EQ(Take(), "S.create S.on a.create a.on S.first a.first a.update S.update ");
    // No frame is stepped after this: creation and activation happen within the call.
    Scenes::Root().Find("asleep")->SetActive(true);
    EXPECT_EQ(Take(), "asleep.create asleep.on ");
}

TEST_F(SceneTest, HooksMayUndoTheActivationThatRunsThem) {
    Node& parent = AddProbe(Scenes::Root(), "p");
    AddProbe(parent, "c");
    parent.SetActive(false);
    Take();
    // The parent is off again before its child has had a turn, so "c" hears nothing at all.
    reactions["p.on"] = [&] { parent.SetActive(false); };
    parent.SetActive(true);
    EXPECT_EQ(Take(), "p.on p.off ");
    // The reaction to "p.on" is used up, so this time the child is activated too.
    parent.SetActive(true);
    reactions["p.off"] = [&] { parent.Destroy(); };
    parent.SetActive(false);
    EXPECT_EQ(Take(), "p.on c.on p.off p.destroy c.off c.destroy ");
}

TEST_F(SceneTest, ANodeMayDestroyItselfAndOthersInItsUpdate) {
    const Ref<Node> a = AddProbe(Scenes::Root(), "a");
    const Ref<Node> b = AddProbe(Scenes::Root(), "b");
    test::StepFrames();
    Take();
    reactions["a.update"] = [&] {
        // Taken while `a` still points at the node, because the handle turns empty as soon as the
        // node is destroyed. The node itself stays readable until its update has returned.
        Node& self = *a;
        b->Destroy();
        self.Destroy();
        EXPECT_FALSE(a || b);
        EXPECT_EQ(self.Name(), "a");
    };
    test::StepFrames(2);
    EXPECT_EQ(Take(), "a.update b.off b.destroy a.off a.destroy ");
    EXPECT_EQ(Scenes::Root().ChildCount(), 0);
}

TEST_F(SceneTest, AHeldLoadWaitsAndPersistentNodesSurviveIt) {
    Scenes::Register("Next", [](Node&) {});
    const Ref<Node> passing = test::AddNode();
    const Ref<Node> staying = passing->AddChild("Staying");
    staying->MakePersistent();
    Scenes::LoadHeldBack("Next");
    test::StepFrames(5);
    // A held load stops at 0.9, so dividing by that gives exactly 1.
    EXPECT_EQ(Scenes::LoadProgress() / 0.9F, 1);
    // Only lifts the hold; the old scene lives on until the next frame.
    Scenes::AllowActivation();
    EXPECT_TRUE(passing);
    test::StepFrames();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(staying);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

TEST_F(SceneTest, ASuspendedGameIsToldOnceAndRunsNoFrames) {
    AddProbe(Scenes::Root(), "a");
    test::StepFrames();
    Take();
    int left = 3;
    // The third call resumes, so of the four steps only the last runs a frame. Its unscaled delta
    // covers all four, 4 / 60 of a second.
    Application::Suspend([&left](Seconds) {
        if (--left == 0) {
            Application::Resume();
        }
    });
    test::StepFrames(4);
    EXPECT_EQ(Take(), "a.pause a.resume a.update ");
    EXPECT_NEAR(Time::UnscaledDelta(), 4.0 / 60, 1e-6);
}

TEST(Node, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Node& tilted = test::AddNode();
    tilted.SetLocalPosition({1, 2, 3});
    tilted.SetLocalEuler({45, 0, 30});
    // The same along each axis, so that a local scale of 1 / 2 = 0.5 can restore the world size.
    // An uneven one would shear the tilted child.
    tilted.SetLocalScale(2);
    Node& node = Scenes::Root().AddChild("Node", {4, 0, -1});
    node.SetParent(tilted, Keep::World);
    EXPECT_LT(glm::distance(node.Position(), Vec3(4, 0, -1)), 1e-4F);
    EXPECT_LT(glm::length(node.Euler()), 1e-3F);
    EXPECT_EQ(node.LocalScale(), Vec3(0.5F));
    const Vec3 local = node.LocalPosition();
    // The local numbers are carried over, so the node moves to where its offset from `tilted`
    // points from the root.
    node.SetParent(Scenes::Root(), Keep::Local);
    EXPECT_EQ(node.Position(), local);
    // A scale of 0 has no inverse; zero is expected instead of infinities or NaN.
    tilted.SetLocalScale(0);
    EXPECT_EQ(tilted.WorldToLocal({5, 5, 5}), Vec3(0));
}

} // namespace
} // namespace engine
