// Two members in a room with free-running workers, so that ThreadSanitizer sees any race between their decisions
// and the frame: they walk, talk, hide, come back, and one of them is changed for another member meanwhile.
#include <gtest/gtest.h>

#include <thread>

#include "base/files.h"
#include "config/sd_chara_animation_info.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "features/sdchara/room/sd_chara_room_controller.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/threads/thread_manager.h"
#include "master/master_data_manager.h"
#include "platform/storage/folders.h"

namespace Orvane::View::SdCharaRoom {
namespace {

using enum Ai::WhatOfState;

// A floor of free points in a row, and a table across its middle that limits whoever stands near it.
struct Floor : RoomFloor {
    Vec2 FreeFloorPoint() const override { return {static_cast<float>(next++ % 5) - 2, -1}; }
    void SetCharaPosZ(RoomFigure& figure) const override {
        figure.ResetLimitPos();
        if (std::abs(figure.Pivot().y + 1) < 0.2f) figure.SetLimitBackPos(-5);
    }
    mutable int next = 0;
};

// Every animation of the figures lasts a third of a second.
void Rig(Node& root) {
    auto& player = root.Add<SpritePlayer>();
    for (size_t number = 0; number < SdCharaAnimationInfo::PlayTimes.size(); ++number)
        player.AddAnimation(AnimationClip(0.33f));
}

// A bare client whose workers run freely, with the members' room lines, one each.
struct RoomMembersThreads : testing::Test {
    struct Host : Component {};

    RoomMembersThreads() {
        Runtime::Install<Platform::Folders>(
            std::make_shared<Platform::Folders>(Platform::Folders::Under(folder.Path())));
        Halvery::LocalFileManager::CreateInstance();
        Master::MasterDataManager::CreateInstance();
        std::string lines = "header";
        for (int charaId = 1; charaId <= 4; ++charaId) lines += fmt::format("\n{}\t1\t0\t0\t\t10\t0\t0\tやあ", charaId);
        Halvery::LocalFileManager::Instance()->writeFileData(Master::MasterDataManager::MasterDataPath,
                                                             "m_room_chara_serif.tsv", lines, true);
    }
    void TearDown() override { Halvery::ThreadManager::AbortThreadAll(); }

    void StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
            engine.Step();
            std::this_thread::yield();
        }
    }

    TemporaryFolder folder;
    Engine engine;
    Ref<Host> host = Scenes::ActiveRoot().AddChild("Host").With<Host>();
};

TEST_F(RoomMembersThreads, TwoMembersDecideOnTheirWorkersWhileTheFrameMovesHidesAndChangesThem) {
    Floor floor;
    Node& figures = Scenes::ActiveRoot().AddChild("Figures");
    figures.SetLocalScale({SdCharaView::LocalUnit, SdCharaView::LocalUnit, 1});
    const Ref<SdCharaView> owner = figures.Create<SdCharaView>("Owner");
    const Ref<SdCharaView> visitor = figures.Create<SdCharaView>("Visitor");
    const Ref<SdCharaSerifView> bubble = Scenes::ActiveRoot().Create<SdCharaSerifView>("Bubble");
    auto members = std::make_unique<SdCharaController>(floor, bubble, 2);
    members->Entry(*owner, Rig, nullptr, 1, *host);
    members->Entry(*visitor, Rig, nullptr, 2, *host);
    StepUntil([&] { return members->CharaViewNum() == 2; });

    std::set<Ai::WhatOfState> seen;
    const auto frame = [&] {
        engine.Step();
        members->ActionUpdate();
        members->AnimationLateUpdate();
        const std::scoped_lock lock(members->Ground()->lock);
        for (const Ref<SdCharaView>& view : {owner, visitor})
            if (view->Brain()) seen.insert(view->Brain()->State());
    };
    // About a frame to each of the workers' ticks, until both have walked and talked or time is up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto hasTalked = [&] { return seen.contains(Talking) || seen.contains(CallToTalk); };
    for (int step = 0;
         std::chrono::steady_clock::now() < deadline && (step < 1600 || !seen.contains(Walking) || !hasTalked());
         ++step) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        if (step % 300 == 150) members->SetHideForce(true);
        if (step % 300 == 170) members->SetHideForce(false);
        if (step == 800) {
            // The owner changes: both views are emptied, and the owner's entered again with another member.
            members->ChangeMemberDelete(*visitor);
            members->ChangeMemberDelete(*owner);
            members->Entry(*owner, Rig, nullptr, 3, *host);
            StepUntil([&] { return members->CharaViewNum() == 1; });
            members->Entry(*visitor, Rig, nullptr, 4, *host);
            StepUntil([&] { return members->CharaViewNum() == 2; });
        }
    }
    EXPECT_EQ(members->CharaViewList().size(), 2u);
    EXPECT_EQ(owner->CharaId(), 3);
    EXPECT_TRUE(seen.contains(Walking));
    EXPECT_TRUE(hasTalked());
    members.reset();
}

}  // namespace
}  // namespace Orvane::View::SdCharaRoom
