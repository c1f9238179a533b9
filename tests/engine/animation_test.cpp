/*
 * Tests clips, state transitions, sprite playback, particles and tree loading on a real engine
 * that is stepped frame by frame. Grow builds a node tree from JSON in the active scene, and
 * Noting records each event with its frame number in the trace. A frame lasts a thirtieth of a
 * second, so an event at 0.1 is expected on frame 3, and the expected traces can be worked out
 * from the clip times.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/node_tree.h"
#include "engine/animation/particles.h"
#include "engine/animation/sprite_player.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/widgets/image.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

struct Animation : testing::Test {
    void Step(int frames) {
        while (frames-- > 0) engine.Step();
    }
    Node& Grow(const char* json) {
        return Scenes::ActiveRoot().Instantiate("Tree", NodeTree::Load(Json::Parse(json), {}));
    }
    // The callback can also be called directly, which lets the end reports, which carry no event,
    // enter the same trace under a made-up name.
    Callback<const AnimationEvent&> Noting() {
        return {Owner::None(), [this](const AnimationEvent& event) {
                    trace.push_back(fmt::format("{}@{}", event.name, Time::Frame()));
                }};
    }

    Engine engine;
    std::vector<std::string> trace;
};

TEST_F(Animation, AClipMovesItsNodesRaisesEachEventOnceAndRestartsOnReactivation) {
    Node& tree = Grow(R"({"children": [{"name": "Ball"}], "components": [{"type": "Animator", "states": {"Kick": {
        "length": 1, "tracks": [{"path": "Ball", "property": "x", "keys": [[0, 0], [1, 300]]}],
        "events": [{"time": 0, "name": "start"}, {"time": 0.1, "name": "kick"}, {"time": 1, "name": "end"}]}}}]})");
    auto& animator = tree.Get<Animator>();
    animator.OnEvent().Add(Noting());
    Step(15);
    // 15 frames are half of the clip's second, hence half of 300.
    EXPECT_NEAR(tree.Child(0).AnchoredPosition().x, 150, 0.01f);
    // Speed 0 holds the clip at 0.5 through frame 20. At speed 3 each frame adds 0.1, so the end
    // comes five frames later, on 25. The normalized time runs on to 1.5, but the ball stays at
    // its last key and the end event is not raised again.
    animator.SetSpeed(0);
    Step(5);
    animator.SetSpeed(3);
    Step(10);
    EXPECT_THAT(trace, ElementsAre("start@1", "kick@3", "end@25"));
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);
    EXPECT_EQ(tree.Child(0).AnchoredPosition().x, 300);

    // Switching the tree off and on rewinds the clip and applies its first pose at once, without a
    // step.
    tree.SetActive(false);
    tree.SetActive(true);
    EXPECT_EQ(tree.Child(0).AnchoredPosition().x, 0);
}

TEST_F(Animation, TransitionsFollowBoolsTriggersAndEnds) {
    auto& animator = Grow("{}").Add<Animator>();
    animator.AddState("Idle", AnimationClip())
        .AddState("In", AnimationClip(0.1f))
        .AddState("Loop", AnimationClip(1).Looping());
    animator.AddTransition({.from = "Idle", .to = "In", .whenTrue = "isShown"})
        .AddTransition({.from = "In", .to = "Loop", .atEnd = true})
        .AddTransition({.to = "In", .trigger = "Again"});
    // Bools and triggers act in the very step that follows them. In lasts 0.1, which is three
    // frames, so it covers frames 1 to 3 and Loop begins on 4.
    for (int frame = 0; frame < 7; ++frame) {
        if (frame == 1) animator.SetBool("isShown", true);
        if (frame == 6) animator.SetTrigger("Again");
        Step(1);
        trace.push_back(animator.StateName());
    }
    EXPECT_THAT(trace, ElementsAre("Idle", "In", "In", "In", "Loop", "Loop", "In"));
}

TEST_F(Animation, TheSpritePlayerCountsRoundsBetweenLabelsAndRestsUnusedJoints) {
    Node& figure = Grow(R"({"children": [{"name": "Head", "rotation": 5, "components": [{"type": "Image", "slot": 1}]}],
        "components": [{"type": "SpritePlayer", "animations": [{"length": 1}, {"length": 1, "labels": {"a": 0.5, "b": 0.7},
        "tracks": [{"path": "Head", "property": "rotation", "keys": [[0, 0], [1, 100]]}],
        "events": [{"time": 0.1, "name": "outside"}, {"time": 0.6, "name": "step"}]}]}]})");
    auto& player = figure.Get<SpritePlayer>();
    player.OnUserData().Add(Noting());
    player.OnEnd().Add({player, [&] { Noting()({.name = "end"}); }});
    // Two rounds of the stretch from 0.5 to 0.7 take six frames each. The step at 0.6 falls on the
    // third frame of a round, so on 3 and 9, and the end on 12. The event at 0.1 lies outside the
    // stretch and is not raised.
    player.Play(1, 2, "a", "b");
    Step(20);
    EXPECT_THAT(trace, ElementsAre("step@3", "step@9", "end@12"));
    EXPECT_NEAR(player.FindPart("Head")->Rotation(), 70, 0.01f);
    // Clip 0 has no track for the head, so the joint must return to the rotation it was built with
    // instead of keeping the 70 of the last clip.
    player.Play(0);
    EXPECT_EQ(player.FindPart("Head")->Rotation(), 5);
    EXPECT_FALSE(player.Play(2));

    const auto texture = MakeShared<Sprite>();
    // The number is the slot given to the image in the tree, not a clip or child index.
    player.SetTexture(1, texture);
    EXPECT_EQ(player.FindPart("Head")->Get<Image>().GetSprite(), texture);
}

TEST_F(Animation, AManualSpritePlayerMovesOnlyWhenAdvancedAndNeverWhileHidden) {
    Node& figure = Grow(R"({"components": [{"type": "SpritePlayer", "animations": [{"length": 0.2,
        "events": [{"time": 0.1, "name": "tick"}]}]}]})");
    auto& player = figure.Get<SpritePlayer>();
    player.OnUserData().Add(Noting());
    player.OnEnd().Add({player, [&] { Noting()({.name = "end"}); }});
    player.SetManual(true);
    player.Play(0, 1);
    EXPECT_EQ(player.PlayTimes(), 1);
    Step(10);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(player.IsPlaying());

    player.SetForceHidden(true);
    EXPECT_TRUE(player.IsForceHidden());
    // This is longer than the whole clip, so if hidden time counted, both reports would already be
    // in the trace.
    player.Advance(1);
    EXPECT_TRUE(trace.empty());
    player.SetForceHidden(false);
    EXPECT_FALSE(player.IsForceHidden());
    // The first advance passes the tick at 0.1, the second goes beyond the length of 0.2 and ends
    // the play. Both carry frame 10 because the engine was not stepped in between.
    player.Advance(0.15f);
    player.Advance(0.15f);
    EXPECT_THAT(trace, ElementsAre("tick@10", "end@10"));
}

TEST_F(Animation, PlayingAgainFromAReportDropsTheOldPlaysEndAndDoesNotRepeatTheEventAnswered) {
    // The loop event asks for the stretch that starts where it lies, as a figure's repeating part does.
    Node& figure = Grow(R"({"components": [{"type": "SpritePlayer", "animations": [{"length": 1,
        "labels": {"label_loop_start": 0.5, "_end": 1},
        "events": [{"time": 0.5, "name": "script-loop-start"}, {"time": 0.8, "name": "step"}]},
        {"length": 1, "events": [{"time": 0, "name": "other"}]}]}]})");
    auto& player = figure.Get<SpritePlayer>();
    int loops = 0;
    player.OnUserData().Add(Noting());
    player.OnUserData().Add({player, [&](const AnimationEvent& event) {
                                 // The counter limits the replays, so that a player that did
                                 // repeat the answered event would fail the test instead of
                                 // looping forever.
                                 if (event.name == "script-loop-start" && ++loops < 3)
                                     player.Play(0, 1, "label_loop_start", "_end");
                             }});
    player.OnEnd().Add({player, [&] { Noting()({.name = "end"}); }});
    player.Play(0, 1);
    Step(60);
    // The loop event replays at once, and the replayed stretch from 0.5 to 1 passes only its step.
    EXPECT_THAT(trace, ElementsAre("script-loop-start@15", "step@24", "end@30"));

    // Played by code, the stretch raises its start. A report that starts another clip drops the old end, and that
    // clip still raises its own start.
    trace.clear();
    player.OnUserData().Add({player, [&](const AnimationEvent& event) {
                                 if (event.name == "step") player.Play(1, 1);
                             }});
    // The start is noted on frame 61 and its answer replays the stretch from there. The step lies
    // 0.3 later, nine frames on, which gives 70, and the clip started by that report raises its
    // own event on the next frame.
    player.Play(0, 1, "label_loop_start", "_end");
    Step(15);
    EXPECT_THAT(trace, ElementsAre("script-loop-start@61", "step@70", "other@71"));
}

TEST_F(Animation, ParticlesOutliveTheirEmitting) {
    auto& emitter =
        Grow(R"({"components": [{"type": "Particles", "burst": 5, "rate": 30, "duration": 0.09, "lifetime": 0.5}]})")
            .Get<ParticleEmitter>();
    Step(10);
    // The burst gives 5, and 0.09 seconds at 30 per second give 3 more. Emitting has stopped by
    // now, but a particle lives for 15 frames, so all 8 are still there. By frame 20 the last has
    // expired.
    EXPECT_EQ(emitter.ParticleCount(), 8);
    Step(10);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(Animation, AMalformedTreeThrowsAndLeavesNothingBehind) {
    // Each tree has one mistake, such as a child without a name, a size with one number or an
    // unknown component type.
    for (const char* json :
         {R"({"children": [{}]})", R"({"size": [1]})", R"({"layer": 99})", R"({"size": 1e30})",
          R"({"components": [{"type": "Teapot"}]})", R"({"components": [{"type": "Image", "fit": "?"}]})"})
        EXPECT_ANY_THROW(Grow(json)) << json;
    // Grow names every tree the same, so this one lookup after a frame would find what remained of
    // any of them.
    Step(1);
    EXPECT_EQ(Scenes::ActiveRoot().FindChild("Tree"), nullptr);
}

}  // namespace
}  // namespace Orvane
