// The practice ground's fourteen members and a full room's two, each deciding on a worker of the real pool while the
// frame moves, limits and draws them, as the screens do: entered, played for some thousands of frames and left, twice.
// The test itself takes no lock, so that ThreadSanitizer sees whatever the code leaves unguarded.
#include <thread>

#include "base/files.h"
#include "config/sd_chara_animation_info.h"
#include "engine/animation/animation_clip.h"
#include "features/sdchara/room/sd_chara_room_controller.h"
#include "features/sdchara/sd_chara_controller.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/threads/thread_manager.h"
#include "master/master_data_manager.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "tests/room/room_fixture.h"

namespace Orvane::View::Room::Testing {
namespace {

constexpr int GroundMembers = 14, FramesPerVisit = 2000, Visits = 2;

// Every animation of the figures lasts a third of a second; the ground's figures are taken by the hips.
void Rig(Node& root) {
    root.AddChild("WholeBody");
    auto& player = root.Add<SpritePlayer>();
    for (size_t number = 0; number < SdCharaAnimationInfo::PlayTimes.size(); ++number)
        player.AddAnimation(AnimationClip(0.33f));
}

struct Host : Component {};

class FigureThreads : public RoomFixture {
protected:
    FigureThreads() {
        Runtime::Install<Platform::Folders>(
            std::make_shared<Platform::Folders>(Platform::Folders::Under(_folder.Path())));
        Runtime::State<Platform::Preferences>();
        Halvery::LocalFileManager::CreateInstance();
        Master::MasterDataManager::CreateInstance();
        std::string lines = "header";
        for (int charaId = 1; charaId <= 2; ++charaId) lines += fmt::format("\n{}\t1\t0\t0\t\t10\t0\t0\tやあ", charaId);
        Halvery::LocalFileManager::Instance()->writeFileData(Master::MasterDataManager::MasterDataPath,
                                                             "m_room_chara_serif.tsv", lines, true);
        FurnishFully();
    }
    void TearDown() override {
        Halvery::ThreadManager::AbortThreadAll();
        for (const Fault& fault : Faults::Logged()) ADD_FAILURE() << fault.place << ": " << fault.message;
    }

    // A rug first, as in the sample rooms, then a grid of pieces with room to walk between them, and wall pieces.
    void FurnishFully() {
        Placed({5, 5}, {.itemId = Rug});
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                Placed({1.2f + 2.5f * column, 1.2f + 2.5f * row}, {.feet = {Square(15)}, .half = {0.3f, 0.3f}});
        for (const float x : {2.0f, 4.0f, 7.5f}) Placed({x, 14}, {.itemId = WallPiece});
        ASSERT_EQ(std::ssize(_manager->Entries()), _manager->MaxObjectNum());
        _space->UpdateData();
    }

    void StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
            _engine.Step();
            std::this_thread::yield();
        }
    }
    // Some frames to each of the workers' ticks.
    static void Breathe() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

    // How far the figures went from where they came in, all told.
    static float Travelled(const std::vector<Vec2>& from, const std::vector<Ref<Node>>& figures) {
        float distance = 0;
        for (size_t i = 0; i < figures.size(); ++i)
            distance += glm::distance(from.at(i), Vec2(figures.at(i)->WorldPosition()));
        return distance;
    }
    static std::vector<Vec2> PlacesOf(const std::vector<Ref<Node>>& figures) {
        std::vector<Vec2> places;
        for (const Ref<Node>& figure : figures) places.emplace_back(figure->WorldPosition());
        return places;
    }

    // The practice ground: its members come in, walk, are picked up and dropped, line up and go.
    float VisitGround() {
        Node& ground = Scenes::ActiveRoot().AddChild("Ground");
        std::vector<Ref<SdChara::SdCharaView>> views;
        for (int i = 0; i < GroundMembers; ++i)
            views.push_back(ground.Create<SdChara::SdCharaView>(fmt::format("Member{}", i + 1)));
        auto members = std::make_unique<SdChara::SdCharaController>(GroundMembers);
        for (int i = 0; i < GroundMembers; ++i) members->Entry(*views.at(i), Rig, nullptr, i + 1, *_host);
        StepUntil([&] { return members->CharaViewNum() == GroundMembers; });

        std::vector<Ref<Node>> figures;
        for (const auto& view : views) figures.emplace_back(&view->GetNode());
        const std::vector<Vec2> from = PlacesOf(figures);
        for (int frame = 0; frame < FramesPerVisit; ++frame) {
            _engine.Step();
            members->ActionUpdate();
            members->AnimationLateUpdate();
            // The coach takes one member up by the head, carries him a little and lets him go.
            const int held = frame % 200;
            const Vec2 head = Vec2(figures.at(static_cast<size_t>(frame / 200 % GroundMembers))->WorldPosition());
            if (held == 100) members->ReserveTouchSdChara(head);
            if (held > 100 && held < 110) members->MoveTouchSdChara(head + Vec2(0.05f * (held - 100), 0));
            if (held == 110) members->EndTouchSdChara();
            if (frame == FramesPerVisit / 2) members->MoveAlignment();
            Breathe();
        }
        const float travelled = Travelled(from, figures);
        members.reset();
        Destroy(ground);
        _engine.Step();
        return travelled;
    }

    // The room: its member and a visitor walk among the furniture, are hidden while it is edited and come back.
    float VisitRoom() {
        Node& figuresNode = Scenes::ActiveRoot().AddChild("Figures");
        figuresNode.SetLocalScale({SdCharaRoom::SdCharaView::LocalUnit, SdCharaRoom::SdCharaView::LocalUnit, 1});
        const Ref<SdCharaRoom::SdCharaView> owner = figuresNode.Create<SdCharaRoom::SdCharaView>("Owner");
        const Ref<SdCharaRoom::SdCharaView> visitor = figuresNode.Create<SdCharaRoom::SdCharaView>("Visitor");
        const Ref<SdCharaRoom::SdCharaSerifView> bubble =
            Scenes::ActiveRoot().Create<SdCharaRoom::SdCharaSerifView>("Bubble");
        auto members = std::make_unique<SdCharaRoom::SdCharaController>(*_manager, bubble, 2);
        members->Entry(*owner, Rig, nullptr, 1, *_host);
        members->Entry(*visitor, Rig, nullptr, 2, *_host);
        StepUntil([&] { return members->CharaViewNum() == 2; });

        const std::vector<Ref<Node>> figures{&owner->GetNode(), &visitor->GetNode()};
        float travelled = 0;
        std::vector<Vec2> from = PlacesOf(figures);
        for (int frame = 0; frame < FramesPerVisit; ++frame) {
            _engine.Step();
            members->ActionUpdate();
            members->AnimationLateUpdate();
            _manager->AnimationLateUpdate();
            if (frame % 500 == 300) {
                travelled += Travelled(from, figures);
                members->SetHideForce(true);
            }
            if (frame % 500 == 330) {
                members->SetHideForce(false);
                from = PlacesOf(figures);
            }
            if (frame % 250 == 10) members->DisplaySdCharaSerif(Vec2(owner->GetNode().WorldPosition()));
            Breathe();
        }
        travelled += Travelled(from, figures);
        members.reset();
        Destroy(figuresNode);
        Destroy(bubble->GetNode());
        _engine.Step();
        return travelled;
    }

    TemporaryFolder _folder;
    Ref<Host> _host = Scenes::ActiveRoot().AddChild("Host").With<Host>();
};

TEST_F(FigureThreads, TheGroundsAndTheRoomsMembersDecideOnTheirWorkersBesideTheFrame) {
    for (int visit = 0; visit < Visits; ++visit) {
        EXPECT_GT(VisitGround(), 1) << "visit " << visit;
        EXPECT_GT(VisitRoom(), 0.5f) << "visit " << visit;
        // Every worker has let its slot go.
        StepUntil([] { return Halvery::ThreadManager::TaskNum() == 0; });
    }
}

}  // namespace
}  // namespace Orvane::View::Room::Testing
