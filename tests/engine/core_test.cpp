/*
 * Steps an engine frame by frame and checks, mostly from a log of short strings, when hooks,
 * routines, events and scene switches take effect. Components, routines and listeners append to
 * the log through Note, a test advances frames with Run, and TakeTrace hands the log over and
 * empties it, so a check sees just what happened since the one before. The tests of placement,
 * cloning and scenes read the nodes directly instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

void Note(std::string entry) { Runtime::State<Trace>().push_back(std::move(entry)); }
Trace TakeTrace() { return std::exchange(Runtime::State<Trace>(), {}); }

struct Actor : Component {
    void Build(Node& root, int width) {
        root.AddChild("Part").Size(width, 10);
        Note("built");
    }

    // The action runs before the first wait, so it can end the routine's own owner while the
    // routine is still on the stack. "first" then shows that the body went on, and a missing
    // "second" that it was not resumed.
    Routine Do(Callback<> action) {
        action();
        Note("first");
        co_await NextFrame();
        Note("second");
    }
    Routine Sleep(float seconds) {
        co_await Seconds(seconds);
        Note(fmt::format("woke at {}", Time::Frame()));
    }
    RoutineOf<int> Answer(bool fails) {
        co_await NextFrame();
        if (fails) throw std::runtime_error("no answer");
        co_return 42;
    }
    Routine Ask(Ref<Actor> other, bool fails) { Note(std::to_string(co_await other->Answer(fails))); }
    Routine Nest(Routine inner) {
        co_await inner;
        Note("after");
    }
    // The handle is shared because it is filled after this routine has started. The wait for the
    // next frame gives the caller time to assign it before it is read.
    Routine Follow(Shared<RoutineHandle> other) {
        co_await NextFrame();
        co_await *other;
        Note(fmt::format("followed at {}", Time::Frame()));
    }
};

struct Hooked : Actor {
    // The child count shows whether Build ran first: its "Part" makes it 1.
    void OnCreate() override { Note(fmt::format("create with {} children", GetNode().ChildCount())); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EngineCore : testing::Test {
    // Added through With, the component is not built from its template, so no "built" gets into
    // the traces of the routine tests.
    Actor& NewActor() { return *Scenes::ActiveRoot().AddChild("Actor").With<Actor>(); }
    void Run(int frames) {
        while (frames-- > 0) engine.Step();
    }

    Engine engine;
};

TEST_F(EngineCore, HooksRunInOrderOnceTheTemplateIsBuilt) {
    const Ref<Hooked> hooked = Scenes::ActiveRoot().Create<Hooked>("Hooked", 5);
    Run(1);
    hooked->SetActive(false);
    // An inactive component gets no hooks, so this frame adds nothing to the trace.
    Run(1);
    hooked->SetActive(true);
    Destroy(hooked->GetNode());
    // Destroy takes effect at the end of the next frame: the reference still holds here, and that
    // frame runs "update" and "late" before "disable" and "destroy". "start" is not repeated when
    // the component is enabled again.
    EXPECT_TRUE(hooked);
    Run(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("built", "create with 1 children", "enable", "start", "update", "late",
                                         "disable", "enable", "update", "late", "disable", "destroy"));
    EXPECT_FALSE(hooked);
    EXPECT_ANY_THROW(hooked->SetActive(true));
}

TEST_F(EngineCore, ARoutineStartsInsideTheCallButNeverOnAnInactiveOwner) {
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Do({}));
    EXPECT_THAT(TakeTrace(), ElementsAre("first"));
    Run(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("second"));
    actor.SetActive(false);
    EXPECT_FALSE(actor.StartRoutine(actor.Do({})));
    EXPECT_THAT(TakeTrace(), ElementsAre());
}

TEST_F(EngineCore, ARoutineThatEndsItsOwnOwnerGoesOnToItsNextWait) {
    // Off and on again within the action is enough to end the routine. Being active once more by
    // the next frame does not bring "second" back.
    Actor& blinker = NewActor();
    blinker.StartRoutine(blinker.Do({blinker, [&] {
                                         blinker.SetActive(false);
                                         blinker.SetActive(true);
                                     }}));
    Run(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("first"));

    struct Quitter : Actor {
        void OnUpdate() override {
            StartRoutine(Do({this, [this] { Destroy(GetNode()); }}));
        }
    };
    Scenes::ActiveRoot().AddChild("Quitter").With<Quitter>();
    Run(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("first"));
}

TEST_F(EngineCore, SecondsRoundUpToWholeFrames) {
    Actor& actor = NewActor();
    // A second is 30 frames: 0.066 is 1.98 frames and wakes at 2, 0.132 is 3.96 and wakes at 4.
    // Zero still waits one frame.
    for (const float seconds : {0.0f, 0.033f, 0.066f, 0.1f, 0.132f, 1.0f}) actor.StartRoutine(actor.Sleep(seconds));
    Run(30);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("woke at 1", "woke at 1", "woke at 2", "woke at 3", "woke at 4", "woke at 30"));
}

TEST_F(EngineCore, NestedRoutinesHandBackResultsAndExceptions) {
    Actor& actor = NewActor();
    // The exception passes from Answer through the co_await in Ask, which ends without a note and
    // is logged as one fault. The second routine still gets its 42 in the same frame.
    actor.StartRoutine(actor.Ask(actor, true));
    actor.StartRoutine(actor.Ask(actor, false));
    Run(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("42"));
    ASSERT_EQ(Faults::Logged().size(), 1u);
    EXPECT_EQ(Faults::Logged()[0].message, "no answer");
}

TEST_F(EngineCore, ANestedRoutineIsNotResumedOnADestroyedComponent) {
    Actor &actor = NewActor(), &other = NewActor();
    actor.StartRoutine(actor.Nest(other.Sleep(1)));
    Destroy(other.GetNode());
    // Forty frames are more than the 30 the sleep would take, so a wake-up would show. The outer
    // routine is not left hanging by the lost inner one: it notes "after".
    Run(40);
    EXPECT_THAT(TakeTrace(), ElementsAre("after"));
}

TEST_F(EngineCore, AWaiterResumesInTheFrameInWhichTheOtherRoutineEnds) {
    Actor &actor = NewActor(), &other = NewActor();
    const auto handle = MakeShared<RoutineHandle>();
    actor.StartRoutine(actor.Follow(handle));
    *handle = other.StartRoutine(other.Sleep(0.1f));
    Run(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("woke at 3", "followed at 3"));
}

TEST_F(EngineCore, ListenersSkipDeadOwnersAndSurviveAThrowingOne) {
    static_assert(!std::is_convertible_v<decltype([] {}), Callback<>>);
    Actor &alive = NewActor(), &dead = NewActor();
    Event<int> event;
    event.Add({dead, [] { Note("dead"); }});
    // Clearing the event while it is being called does not cut the call short: the listener added
    // after this one still receives the 7, and the exception becomes a logged fault.
    event.Add({alive, [&] {
                   event.Clear();
                   throw std::runtime_error("bad listener");
               }});
    event.Add({alive, [](int value) { Note(std::to_string(value)); }});
    Destroy(dead.GetNode());
    Run(1);
    event(7);
    EXPECT_THAT(TakeTrace(), ElementsAre("7"));
    EXPECT_EQ(Faults::Logged().size(), 1u);
}

TEST_F(EngineCore, AnExceptionInOneHookLeavesTheFrameRunning) {
    struct Thrower : Component {
        void OnUpdate() override { throw std::runtime_error("bad update"); }
    };
    Scenes::ActiveRoot().AddChild("Both").With<Thrower>().With<Hooked>();
    Run(1);
    EXPECT_THAT(TakeTrace(), testing::Contains("update"));
    EXPECT_THAT(Faults::Logged().at(0).place, testing::EndsWith("Thrower::OnUpdate"));
}

TEST_F(EngineCore, AnchorsAndNestedScalesPlaceNodesInTheWorld) {
    Node& outer = Scenes::ActiveRoot().AddChild("Outer").Size(200, 100).At(10, 0).Scaled(2);
    Node& strip = outer.AddChild("Strip").FillTop(20, {10, 5});
    Node& corner = strip.AddChild("Corner").Dock(Anchor::Right, {10, 10}, {4, 0});
    strip.SetLocalScale({-1, 1, 0});
    EXPECT_EQ(strip.Size(), Vec2(180, 20));
    // The strip is 200 - 2 * 10 = 180 wide and its centre lies at 50 - 5 - 10 = 35. The dock point
    // is 90 - 4 = 86, mirrored by the strip's scale, doubled by the outer one and moved by 10.
    EXPECT_EQ(corner.WorldPosition(), Vec3(10 - 2 * 86, 2 * 35, 0));

    outer.SetSize({100, 100});
    // Half of the new width of 80, less 4, is 36: docked nodes follow a parent's size without
    // being placed again.
    EXPECT_EQ(corner.WorldPosition().x, 10 - 2 * 36);
    corner.SetParent(outer, true);
    EXPECT_EQ(corner.LocalPosition(), Vec3(-36, 35, 0));
}

TEST_F(EngineCore, ACloneIsBuiltAgainWithTheOriginalsArgumentsAndPlace) {
    Node& original = Scenes::ActiveRoot().Create<Actor>("Cell", 33).At(1, 2).Hidden();
    const Node& clone = Clone(original, Scenes::ActiveRoot());
    EXPECT_EQ(clone.FindChild("Part")->Size().x, 33);
    EXPECT_EQ(clone.AnchoredPosition(), Vec2(1, 2));
    EXPECT_FALSE(clone.IsActiveSelf());
}

TEST_F(EngineCore, AHeldSceneWaitsAndOnlyPersistentNodesSurviveIt) {
    Scenes::Register("Next", [](Node& root) { root.AddChild("Fresh"); });
    const Ref<Node> old = Scenes::ActiveRoot().AddChild("Old"), kept = Scenes::PersistentRoot().AddChild("Kept");
    // An earlier load of the same scene that stays held must not keep the second one from
    // activating.
    Scenes::Load("Next")->SetAllowActivation(false);
    const auto load = Scenes::Load("Next");
    load->SetAllowActivation(false);
    // Only the activation is left from the start, so a switch that waits for it costs no frame.
    EXPECT_EQ(load->Progress(), 0.9f);
    Run(3);
    EXPECT_TRUE(old && load->Progress() == 0.9f);

    load->SetAllowActivation(true);
    Scenes::Load("Extra", [](Node&) {}, SceneMode::Additive);
    Run(1);
    EXPECT_TRUE(!old && kept && Scenes::FindNode("Fresh"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    Scenes::Unload("Extra");
    Run(1);
    EXPECT_EQ(Scenes::Roots().size(), 2u);
}

}  // namespace
}  // namespace Orvane
