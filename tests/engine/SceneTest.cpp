/*
 * Checks the life of nodes and components: the order of their callbacks, scene loading, copying,
 * transforms, pausing, and destruction from inside a callback. Probe writes the hooks it receives
 * into the trace of the Scene fixture, and Take hands that trace over and empties it, so an
 * expectation covers just what happened since the last Take. The SelfEnder test relies on a
 * counter and on references that become empty instead.
 */
#include "engine/host/Application.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(&trace) {}

    Ref<Node> target;
    Action onUpdate;

private:
    void Note(const char* hook) { trace->push_back(Owner().Name() + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Leaves no note, so the traces stay free of an entry per frame.
    void Update() override { Call(onUpdate); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Probe>(*this); }
    // The copy constructor carried over the original's target; this redirects it to the matching
    // node of the copy.
    void Rewire(const NodeCopies& copies) override { copies.Rewire(target); }

    Trace* trace;
};

struct Scene : Testing::EngineFixture {
    // The trace is destroyed before the base fixture, and probes still write to it in OnDestroy,
    // so the runtime has to end here while the trace exists.
    ~Scene() override { Quit(); }
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Scene, AllWakesBeforeAnyStartsAndOnlyWhatWokeIsToldOfItsEnd) {
    Scenes::Register("first", [&](Node& root) {
        root.AddChild("a").Add<Probe>(trace).Owner().AddChild("b").Add<Probe>(trace);
        root.AddChild("off").Add<Probe>(trace).Owner().SetActive(false);
        EXPECT_THAT(trace, IsEmpty());
    });
    runtime->Start(0);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"));
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start"));

    // Turning off "a" also hides "b", its child, from Find. Passing true finds the probe of "a"
    // although it is inactive, and its return brings OnEnable again but no second Awake or Start.
    Scenes::Find("a")->SetActive(false);
    EXPECT_EQ(Scenes::Find("b"), nullptr);
    Scenes::Find<Probe>(true)->Owner().SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"));

    Quit();
    // Each stage passes over the whole tree before the next begins, parents first. The node "off"
    // never woke, so it is not told of the end either.
    EXPECT_THAT(Take(),
                ElementsAre("a.Quit", "b.Quit", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
}

TEST_F(Scene, ARefStaysEmptyWhenItsSlotIsReusedAndThrowsWhenFollowed) {
    const Ref<Node> gone = Node::Create("gone");
    gone->Destroy();
    // Destroy takes effect when the frame runs, so the reference still holds here. Afterwards it
    // is empty and must not pick up the successor.
    EXPECT_TRUE(gone);
    RunFrames();
    Node::Create("successor");
    EXPECT_FALSE(gone);
    EXPECT_EQ(gone, nullptr);
    EXPECT_THROW(gone->Name(), EmptyReference);
}

TEST_F(Scene, AnExceptionIsLoggedAndTheFrameGoesOn) {
    int updates = 0;
    Node::Create("thrower").Add<Probe>(trace).onUpdate = [] { throw std::runtime_error("boom"); };
    Node::Create("next").Add<Probe>(trace).onUpdate = [&] { ++updates; };
    RunFrames(2);
    EXPECT_EQ(updates, 2);
    // The thrower is not switched off: it fails once in each of the two frames, and "next" is
    // still updated after it.
    EXPECT_THAT(TakeErrors(), ElementsAre("boom", "boom"));
}

TEST_F(Scene, ABackgroundLoadWaitsForLeaveAndSparesKeptNodes) {
    Scenes::Register("first", [](Node& root) { root.AddChild("old"); });
    Scenes::Register("second", [](Node& root) { root.AddChild("new"); });
    // The stage decides when a hook runs, not the order of registration: the splash hook is added
    // last and runs first.
    Runtime::AddStartupHook(StartupStage::AfterFirstScene,
                            [&] { trace.push_back("after " + Scenes::ActiveName()); });
    Runtime::AddStartupHook(StartupStage::BeforeFirstScene, [] { Node::Create("kept").KeepAcrossScenes(); });
    Runtime::AddStartupHook(StartupStage::BeforeSplashScreen, [&] { trace.push_back("splash"); });
    Scenes::Loaded().Connect([&](int index) { trace.push_back("loaded " + std::to_string(index)); });
    runtime->Start(0);

    const auto load = Scenes::LoadAsync("second");
    load->SetAllowActivation(false);
    RunFor(1);
    // Loading halts at kReady with the old scene alive until activation is allowed; the next frame
    // then swaps the scenes.
    EXPECT_EQ(load->Progress(), SceneLoad::kReady);
    EXPECT_TRUE(Scenes::Find("old"));

    load->SetAllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(!Scenes::Find("old") && Scenes::Find("new") && Scenes::Find("kept"));
    EXPECT_THAT(Take(), ElementsAre("splash", "loaded 0", "after first", "loaded 1"));

    // An unknown index or name logs one error each and leaves the active scene as it is.
    EXPECT_EQ(Scenes::LoadAsync(7), nullptr);
    Scenes::Load("third");
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(Scene, ACopyPointsAtItsOwnChildrenEvenInsideItsOriginal) {
    Node& original = Template("original", [&](Node& node) {
                         node.Add<Probe>(trace).target = node.AddChild("child", {1, 2, 3});
                     }).Instantiate();
    // The copy becomes a child of its own original and must not be copied along with it, hence
    // exactly one child below.
    Node& copy = original.Copy(&original);
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Get<Probe>()->target, copy.Children()[0]);
    EXPECT_EQ(copy.Children()[0]->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(Scene, TransformsAreLeftHandedAndSurviveANewParent) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    // Angles come back between 0 and 360, so 330 does not turn into -30. At a pitch of 90, yaw and
    // roll turn about the same axis, and the whole turn is given to yaw.
    for (const Vector3& angles : {Vector3(20, 250, 40), Vector3(330, 0, 0), Vector3(90, 30, 0)})
        EXPECT_LT(glm::distance(ToEuler(Euler(angles)), angles), 0.05f);

    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    // The offset (0, 0, 1), doubled and turned a quarter around y, lands at (2, 0, 0). Dropping
    // the parent keeps this placement by moving its scale and rotation into the child's local
    // values.
    EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(child.LocalScale(), Vector3(2)), 1e-5f);
    EXPECT_NEAR(child.LocalEuler().y, 90, 1e-3);
    EXPECT_THROW(parent.SetParent(&parent.AddChild("inner")), std::logic_error);
}

TEST_F(Scene, APauseHoldsTheGameUntilEveryoneWhoPausedHasLetGo) {
    using Application::PausedBy;
    int updates = 0;
    Node::Create("a").Add<Probe>(trace).onUpdate = [&] { ++updates; };
    Take();
    // System lets go while Overlay still holds, so nothing updates and Now stays at 0 while Real
    // counts on. The two holders together cause a single Pause and a single Resume, and Start
    // waits until after it.
    Application::SetPaused(PausedBy::Overlay, true);
    Application::SetPaused(PausedBy::System, true);
    Application::SetPaused(PausedBy::System, false);
    RunFor(1);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_NEAR(Time::Real(), 1, 1e-9);

    Application::SetPaused(PausedBy::Overlay, false);
    RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(Take(), ElementsAre("a.Pause", "a.Resume", "a.Start"));
}

/// Ends its own life from inside one kind of callback, and then still touches itself.
class SelfEnder : public Component, public ContactListener {
public:
    enum class From { Update, Routine, Tween, DelayedCall, Contact, Signal };

    SelfEnder(From from, bool byLoad, int& endings) : from(from), byLoad(byLoad), endings(endings) {}

private:
    void Start() override {
        if (from == From::Routine) StartRoutine(EndLater());
        if (from == From::Tween) Tweens::Move(Owner(), kUp, 1).OnUpdate([this] { End(); });
        if (from == From::DelayedCall) CallRepeating("End", 0.1f, 0.1f, [this] { End(); });
        if (from == From::Signal) Runtime::FrameBegan().Connect(*this, [this] { End(); });
        // Two boxes at the same place touch from the start, so no movement is needed.
        if (from == From::Contact) {
            Owner().Add<BoxCollider>();
            Node::Create("other").Add<BoxCollider>();
        }
    }
    void Update() override {
        if (from == From::Update) End();
    }
    void OnCollisionEnter(BoxCollider&) override { End(); }

    Routine EndLater() {
        // Loops so that a routine outliving its owner would call End again and raise the count.
        while (true) {
            co_await Wait::NextFrame();
            End();
        }
    }

    void End() {
        // Either way this object stays usable until the callback returns, which the next two lines
        // depend on. The child added this late has to vanish with its parent.
        byLoad ? Scenes::Load(0) : Owner().Destroy();
        Owner().AddChild("posthumous", {9, 9, 9}).Add<BoxCollider>();
        ++endings;
    }

    From from;
    bool byLoad;
    // Refers to a local of the test, so the count can be read after this object is gone.
    int& endings;
};

TEST_F(Scene, AnObjectMayEndItselfOrItsSceneFromAnyCallback) {
    using enum SelfEnder::From;
    Scenes::Register("empty", [](Node&) {});
    for (const auto from : {Update, Routine, Tween, DelayedCall, Contact, Signal}) {
        for (const bool byLoad : {false, true}) {
            SCOPED_TRACE(testing::Message() << "callback " << int(from) << ", by load " << byLoad);
            // Clears what the last pass left behind, such as the node "other".
            Scenes::Load(0);
            int endings = 0;
            const Ref<Component> ender = Node::Create("ender").Add<SelfEnder>(from, byLoad, endings);
            RunFor(0.5);
            EXPECT_FALSE(ender);
            // The repeating call alone would fire several times in half a second, so a count of 1
            // shows that callbacks stop with their owner.
            EXPECT_EQ(endings, 1);
            EXPECT_EQ(Scenes::Find("posthumous"), nullptr);
        }
    }
}

} // namespace
