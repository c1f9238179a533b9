// The brain of the practice ground's figures, without any node: a fake body stands for each figure.
#include "features/sdchara/ai/sd_chara_ai.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

#include "config/sd_chara_animation_info.h"
#include "engine/runtime/runtime.h"
#include "features/sdchara/sd_chara_ai_situation_manager.h"
#include "features/sdchara/sd_chara_controller.h"

namespace Orvane::View::SdChara {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Ai::SdCharaAI;
using Ai::WhatOfState;
using enum Ai::WhatOfState;

struct FakeBody : SdCharaFigureBody {
    void PlayAnimation(int animationNo, int playTimes) override { plays.push_back({animationNo, playTimes}); }
    Vec3 LocalPosition() const override { return position; }
    void SetLocalPosition(Vec3 to) override { position = to; }
    void SetLocalScale(Vec3 to) override { scale = to; }
    void WaitAlignment() override { ++waits; }
    void AreaOverInReturn() override { ++returns; }

    std::vector<std::pair<int, int>> plays;
    Vec3 position{0}, scale{1};
    int waits = 0, returns = 0;
};

class Brain : public testing::Test {
protected:
    SdCharaFigure& Enter(int charaId, Vec2 at, uint32_t seed = 7) {
        SdCharaFigure& figure = _ground.AddFigure();
        FakeBody& body = *_bodies.emplace_back(std::make_unique<FakeBody>());
        body.position = {at, 0};
        figure.SetUp(charaId, body, seed);
        figure.Ai()->SetPos(at.x, at.y, 0, 0);
        return figure;
    }
    FakeBody& BodyOf(const SdCharaFigure& figure) { return *_bodies.at(static_cast<size_t>(figure.Index())); }
    static SdCharaAI& AiOf(const SdCharaFigure& figure) { return *figure.Ai(); }
    // The brain's choice, carried out as the frame step does it.
    static void Choose(SdCharaFigure& figure) {
        AiOf(figure).ChangeStateRandom(false);
        figure.ActionUpdate();
    }

    Runtime _runtime{1};
    SdCharaAISituationManager _ground;
    std::vector<std::unique_ptr<FakeBody>> _bodies;
};

TEST_F(Brain, ForcedStatesGoToTheirLeafAndReserveItsAnimation) {
    struct Case {
        const char* name;
        std::function<void(SdCharaAI&)> force;
        WhatOfState state;
        int animation;
    };
    const std::vector<Case> cases{
        {"pickup", [](SdCharaAI& ai) { ai.ChangeStatePickup(); }, Pickup, No::Pickup},
        {"landing", [](SdCharaAI& ai) { ai.ChangeStateLanding({0, -20, 0}); }, PickupEnd, No::Landing},
        {"gift target", [](SdCharaAI& ai) { ai.ChangeStateLittlePresentPickup(); }, Pickup, No::UketoriAppeal},
        {"gift cancel", [](SdCharaAI& ai) { ai.ChangeStateLittlePresentPickupCancel(); }, PickupEnd,
         No::UketoriGakkari},
        {"gift", [](SdCharaAI& ai) { ai.ChangeStateLittlePresent(); }, PickupEnd, No::UketoriYatta},
        {"ground area", [](SdCharaAI& ai) { ai.ChangeStateInGroundArea(4); }, Pickup, No::Chr00004_Pose},
        {"talk", [](SdCharaAI& ai) { ai.ChangeStateTalk(); }, Talking, No::Talk},
        {"line-up", [](SdCharaAI& ai) { ai.MoveAlignment(300, 0); }, AlignmentRun, No::Run},
        {"line-up wait", [](SdCharaAI& ai) { ai.WaitAlignment(); }, AlignmentWait, No::Wait},
        {"walk back", [](SdCharaAI& ai) { ai.ChangeStateReturn({400, 0, 0}); }, ReturnNow, No::Run},
    };
    for (const Case& test : cases) {
        SdCharaFigure& figure = Enter(4, {0, 0});
        SdCharaAI& ai = AiOf(figure);
        test.force(ai);
        EXPECT_EQ(ai.State(), test.state) << test.name;
        ASSERT_TRUE(ai.Status().isReserveAnimation) << test.name;
        ai.PlayAnimation(ai.Status().reserveAnimationNo);
        EXPECT_EQ(BodyOf(figure).plays.back().first, test.animation) << test.name;
        EXPECT_EQ(BodyOf(figure).plays.back().second, SdCharaAnimationInfo::PlayTimes.at(test.animation)) << test.name;
    }
}

TEST_F(Brain, AFigureAloneOrBeforeEntryEndsNeverTalksAndANeighbourMakesMovingLikelier) {
    SdCharaFigure& alone = Enter(1, {0, 0});
    Enter(4, {500, 0});
    std::map<WhatOfState, int> chosen;
    for (int i = 0; i < 400; ++i) {
        AiOf(alone).ChangeRandomState(false);
        ++chosen[AiOf(alone).State()];
        AiOf(alone).Status().state = FreeTime;
    }
    EXPECT_FALSE(chosen.contains(CallToTalkSetUp));
    EXPECT_FALSE(chosen.contains(ApproachWalkSetUp));
    EXPECT_GT(chosen[Walking], 0);
    EXPECT_GT(chosen[OriginalMotion], 0);

    // Alone a figure moves on 49 rolls in 99, beside a neighbour on 69; of the moves, 30 in 100 are talks.
    const auto movingShare = [&](SdCharaFigure& figure) {
        int moving = 0;
        constexpr int Draws = 6000;
        for (int i = 0; i < Draws; ++i) {
            AiOf(figure).ChangeRandomState(false);
            const WhatOfState state = AiOf(figure).State();
            moving += state == Walking || state == CallToTalkSetUp || state == ApproachWalkSetUp;
            AiOf(figure).Status().state = FreeTime;
        }
        return static_cast<float>(moving) / Draws;
    };
    _ground.EntryEnd();
    EXPECT_NEAR(movingShare(alone), 49.0f / 99, 0.02f);
    SdCharaFigure& neighbour = Enter(7, {30, 0});
    EXPECT_NEAR(movingShare(neighbour), 69.0f / 99, 0.02f);
}

TEST_F(Brain, LoopCountsEndAtTheLoopEndAndMember11NeverStopsHisMotion) {
    SdCharaFigure& figure = Enter(3, {0, 0});
    SdCharaAI& ai = AiOf(figure);
    // Forced into the deep breath through the routing, then counted on the progress the main thread publishes.
    for (int attempt = 0; attempt < 200 && ai.AnimationNo() != No::DeepBreath; ++attempt) {
        ai.Status().state = FreeTime;
        Choose(figure);
    }
    ASSERT_EQ(ai.AnimationNo(), No::DeepBreath);
    int ticks = 0;
    while (!ai.Status().isReserveRandomState && ticks < 100) {
        figure.progress = static_cast<float>(ticks % 3 + 1) * 0.3f;
        figure.AiUpdate();
        ++ticks;
    }
    // Each loop is three ticks, and the progress first goes back at the fourth: one to four loops.
    EXPECT_EQ((ticks - 1) % 3, 0) << ticks;
    EXPECT_LE(ticks, 13);
    EXPECT_GE(ticks, 4);

    SdCharaFigure& eleven = Enter(11, {300, 0});
    for (int attempt = 0; attempt < 200 && AiOf(eleven).State() != OriginalMotion; ++attempt) {
        AiOf(eleven).Status().state = FreeTime;
        Choose(eleven);
    }
    ASSERT_EQ(AiOf(eleven).AnimationNo(), No::Chr00011_Motion);
    for (int tick = 0; tick < 300; ++tick) {
        eleven.progress = std::fmod(static_cast<float>(tick) * 0.3f, 1.0f);
        eleven.AiUpdate();
    }
    EXPECT_FALSE(AiOf(eleven).Status().isReserveRandomState);
}

TEST_F(Brain, AWalkHeldBackEndsAfterTenTicksOfHardlyMovingInARowOrNot) {
    SdCharaFigure& figure = Enter(2, {0, 0});
    SdCharaAI& ai = AiOf(figure);
    for (int attempt = 0; attempt < 200 && ai.State() != Walking; ++attempt) {
        ai.Status().state = FreeTime;
        Choose(figure);
    }
    ASSERT_EQ(ai.State(), Walking);
    // Every other tick moves freely; the rest are stuck. The walk's own count is 60 or more ticks.
    int ticks = 0;
    while (!ai.Status().isReserveRandomState && ticks < 100) {
        if (ticks % 2 == 1) ai.SetPos(ai.StatusPos().x + 5, 0, 0, 0);
        figure.AiUpdate();
        ++ticks;
    }
    // The first tick only stores the place; the tenth stuck one is the 21st tick.
    EXPECT_EQ(ticks, 21);
}

TEST_F(Brain, AWalkBackHasABudgetOfAHundredTicksForEachWhole75UnitsAndEndsNearItsPoint) {
    struct Case {
        float distance;
        int ticks;
    };
    for (const Case test : {Case{74, 1}, Case{150, 200}, Case{260, 300}}) {
        SdCharaFigure& figure = Enter(5, {0, 0});
        SdCharaAI& ai = AiOf(figure);
        ai.ChangeStateReturn({test.distance, 0, 0});
        figure.ActionUpdate();
        int ticks = 0;
        // Held in place, the walk back ends when its budget runs out, or at once when it is near enough.
        while (!ai.Status().isReserveRandomStateReturnEnd && ticks < 1000) {
            ai.SetPos(0, 0, 0, 0);
            figure.AiUpdate();
            ++ticks;
        }
        EXPECT_EQ(ticks, test.ticks) << test.distance;
        // The end tests the ground area before the next animation.
        figure.ActionUpdate();
        EXPECT_EQ(BodyOf(figure).returns, 1) << test.distance;
    }
}

TEST_F(Brain, AStraightMoveKeepsItsDirectionAndTheLineUpRunSlowsThenWaits) {
    SdCharaFigure& figure = Enter(6, {0, 0});
    SdCharaAI& ai = AiOf(figure);
    ai.MoveAlignment(-300, -400);
    // 125 units straight at the slot: an empty range of angles gives exactly its bound.
    const Vec3 move = ai.Status().MoveVector();
    EXPECT_NEAR(glm::length(Vec2(move)), 125, 0.01f);
    EXPECT_NEAR(move.x / move.y, 0.75f, 0.02f);
    int frames = 0;
    while (BodyOf(figure).waits == 0 && frames < 300) {
        figure.ActionUpdate();
        ++frames;
    }
    // 500 units at 4.125 a frame, the last stretch at 1.65.
    EXPECT_GT(frames, 110);
    EXPECT_LT(frames, 140);
    EXPECT_LT(glm::distance(Vec2(BodyOf(figure).position), Vec2(-300, -400)), 30);
    EXPECT_EQ(ai.State(), AlignmentWalk);
    EXPECT_EQ(BodyOf(figure).plays.back().first, No::Walk);
}

TEST_F(Brain, ACallPairsTwoFiguresTheCalleeRunsOverAndBothTalkUntilOneIsPickedUp) {
    SdCharaFigure& caller = Enter(1, {0, 0});
    SdCharaFigure& callee = Enter(4, {600, 0});
    // Before entry has ended nobody is picked.
    EXPECT_EQ(_ground.GetRandomCharaIndex(1, 1), -1);
    _ground.EntryEnd();
    EXPECT_EQ(_ground.GetRandomCharaIndex(1, 0), 1);

    AiOf(caller).Status().state = CallToTalkSetUp;
    ASSERT_TRUE(_ground.CallChara(1, 1));
    EXPECT_TRUE(caller.IsApproach());
    EXPECT_TRUE(callee.IsApproach());
    EXPECT_EQ(AiOf(callee).State(), ApproachWalk);
    EXPECT_FALSE(_ground.IsCharaFreeState(1));

    AiOf(caller).Status().state = CallToTalk;
    int frames = 0;
    while (AiOf(callee).State() == ApproachWalk && frames < 400) {
        callee.ActionUpdate();
        caller.ActionUpdate();
        ++frames;
    }
    // 475 units at 2.475 a frame.
    EXPECT_NEAR(frames, 192, 6);
    EXPECT_EQ(AiOf(callee).State(), Talking);
    EXPECT_EQ(AiOf(caller).State(), Talking);

    // The caller is picked up: the pairing ends, and the callee chooses anew at its next frame.
    caller.CancelApproach();
    AiOf(caller).ChangeStatePickup();
    callee.ActionUpdate();
    EXPECT_NE(AiOf(callee).State(), Talking);
    EXPECT_FALSE(callee.IsApproachTarget());
}

TEST_F(Brain, TheSameSeedsReplayTheSameChoices) {
    const auto run = [](uint32_t seed) {
        Runtime runtime{5};
        SdCharaAISituationManager ground;
        FakeBody body;
        SdCharaFigure& figure = ground.AddFigure();
        figure.SetUp(9, body, seed);
        std::vector<int> trace;
        for (int tick = 0; tick < 2000; ++tick) {
            figure.progress = std::fmod(static_cast<float>(tick) * 0.07f, 1.0f);
            figure.AiUpdate();
            figure.ActionUpdate();
            trace.push_back(static_cast<int>(figure.Ai()->State()));
        }
        trace.push_back(static_cast<int>(body.position.x * 100));
        return trace;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

}  // namespace
}  // namespace Orvane::View::SdChara

namespace Orvane::View::SdChara {
namespace {

// Workers that really run beside the frames, each holding the ground's lock for its tick, as the figures' workers do.
TEST(GroundLock, FreeWorkersAndFramesShareTheGroundOnlyUnderItsLock) {
    Runtime runtime{9};
    SdCharaGround ground;
    std::vector<std::unique_ptr<FakeBody>> bodies;
    for (int charaId = 1; charaId <= 14; ++charaId) {
        SdCharaFigure& figure = ground.situation.AddFigure();
        figure.SetUp(charaId, *bodies.emplace_back(std::make_unique<FakeBody>()), 100 + static_cast<uint32_t>(charaId));
    }
    ground.situation.EntryEnd();
    std::atomic<bool> isRunning = true;
    std::vector<std::thread> workers;
    for (int index = 0; index < 14; ++index)
        workers.emplace_back([&, index] {
            while (isRunning) {
                {
                    const std::scoped_lock lock(ground.lock);
                    ground.situation.Figure(index).AiUpdate();
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    // At least 3,000 frames, and on until most figures have moved: a busy machine may give the workers little time.
    const auto movedCount = [&] {
        int moved = 0;
        for (const auto& body : bodies) moved += glm::length(Vec2(body->position)) > 0;
        return moved;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int frame = 0; frame < 3000 || (movedCount() <= 7 && std::chrono::steady_clock::now() < deadline); ++frame) {
        const std::scoped_lock lock(ground.lock);
        for (int index = 0; index < 14; ++index) {
            SdCharaFigure& figure = ground.situation.Figure(index);
            figure.progress = std::fmod(static_cast<float>(frame) * 0.05f, 1.0f);
            figure.ActionUpdate();
        }
        if (frame >= 3000) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    isRunning = false;
    for (std::thread& worker : workers) worker.join();
    // The figures went about their business, and every pairing left behind points both ways.
    int moved = 0;
    for (int index = 0; index < 14; ++index) {
        const SdCharaFigure& figure = ground.situation.Figure(index);
        moved += glm::length(Vec2(bodies.at(static_cast<size_t>(index))->position)) > 0;
        if (figure.IsApproach()) EXPECT_TRUE(ground.situation.Figure(figure.ApproachTargetIndex()).IsApproach());
    }
    EXPECT_GT(moved, 7);
}

}  // namespace
}  // namespace Orvane::View::SdChara
