// The brain of a room's members, without any node: a fake body stands for the figure and nobody else is in the room.
#include "features/sdchara/room/sd_chara_room_ai.h"

#include <gtest/gtest.h>

#include <set>

#include "config/sd_chara_animation_info.h"

namespace Orvane::View::SdCharaRoom::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using enum WhatOfState;

struct FakeBody : SdCharaAIView {
    bool IsApproachTarget() const override { return false; }
    void CancelApproachReserve() override {}
    bool IsApproach() const override { return false; }
    Vec3 ApproachTargetPos() const override { return Vec3(0); }
    void CancelApproach() override {}
    void ArrivalCalledForChara() override {}
    void PlayAnimation(int animationNo, int) override { played = animationNo; }
    Vec3 LocalPosition() const override { return position; }
    void SetLocalPosition(Vec3 to) override { position = to; }
    void SetLocalScale(Vec3 to) override { scale = to; }

    int played = -1;
    Vec3 position{0}, scale{1};
};

// Alone in the room.
struct Alone : SdCharaAISituation {
    int GetCharaNum() const override { return 1; }
    int GetRandomCharaIndex(int, int) const override { return -1; }
    bool IsCharaNeard(int) const override { return false; }
    bool CallChara(int, int) override { return false; }
    bool GoChara(int, int, bool) override { return false; }
};

// A decision tick and a frame step, as the worker and the main thread give them.
void Frame(SdCharaAI& brain) {
    brain.AiUpdate();
    brain.ActionUpdate();
}

TEST(RoomBrain, AloneAMemberLandsThenBreathesMovesAndWaitsButNeverTalks) {
    FakeBody body;
    Alone room;
    SdCharaAI brain(1, body, room, 5, true);
    EXPECT_EQ(body.scale, Vec3(-0.9f, 0.9f, 1));
    brain.ChangeStateLanding({10, 80, 0});
    Frame(brain);
    EXPECT_EQ(brain.State(), PickupEnd);
    EXPECT_EQ(body.played, No::Landing);
    EXPECT_EQ(body.position, Vec3(10, 80, 0));
    // Until the landing's animation ends, the brain waits.
    for (int tick = 0; tick < 20; ++tick) Frame(brain);
    EXPECT_EQ(brain.State(), PickupEnd);

    std::set<WhatOfState> seen;
    for (int tick = 0; tick < 20000; ++tick) {
        // Each animation that has played out asks for another.
        if (tick % 90 == 0) brain.ChangeStateRandom(false);
        Frame(brain);
        seen.insert(brain.State());
        ASSERT_NE(brain.State(), Talking);
        ASSERT_NE(brain.State(), CallToTalk);
        ASSERT_NE(brain.State(), ApproachWalk);
        // Walking keeps the figure's depth as it was.
        ASSERT_EQ(body.position.z, 0);
    }
    EXPECT_TRUE(seen.contains(Walking));
    EXPECT_TRUE(seen.contains(FreeTime));
    EXPECT_TRUE(seen.contains(OriginalMotion));
}

// Member 11's own motion goes on until something else ends it; anyone else's ends within 180 ticks.
TEST(RoomBrain, OnlyMemberElevensOwnMotionNeverEndsByCounting) {
    for (const int charaId : {1, 11}) {
        SCOPED_TRACE(charaId);
        FakeBody body;
        Alone room;
        SdCharaAI brain(charaId, body, room, 3, false);
        int tries = 0;
        while (brain.State() != OriginalMotion && tries++ < 1000) {
            brain.ChangeRandomState(false);
            brain.ActionUpdate();
        }
        ASSERT_EQ(brain.State(), OriginalMotion);
        EXPECT_EQ(body.played, 2 * charaId - 2);
        int ticks = 0;
        while (ticks < 400) {
            brain.AiUpdate();
            ++ticks;
            if (brain.Status().isReserveRandomState) break;
        }
        if (charaId == 11)
            EXPECT_EQ(ticks, 400);
        else
            EXPECT_LE(ticks, 180);
    }
}

}  // namespace
}  // namespace Orvane::View::SdCharaRoom::Ai
