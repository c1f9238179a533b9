// What start-up keeps running beside every screen: crash reports, the tap effect, the offer wall and object pictures.
#include "core/advertise/advertise.h"
#include "core/objects/object_pictures.h"
#include "core/objects/object_sprite.h"
#include "core/touch/touch_effect_manager.h"
#include "domain/common/sources.h"
#include "engine/animation/particles.h"
#include "foundation/threads/thread_manager.h"
#include "kit/kit.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/skill_tables.h"
#include "platform/advertising/local_advertising.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Core::ObjectSprite;
using ImageSize::Format;

TEST(CrashReport, OnlyTheFirstExceptionIsSentAndTheGameGoesOn) {
    Game game({.scene = ""});
    int presses = 0;
    kit::PrimaryButton(Canvas::Create(Scenes::ActiveRoot()), "Broken", "押す")
        .OnClick({Owner::None(), [&] { Throw("press {} at C:\\x\r\nnext", ++presses); }});
    // Start-up has made its own requests, which would break the exact list expected below.
    game.ClearRequests();
    game.Tap("押す");
    game.Tap("押す");
    game.WaitForRequest("crashreport/regist");

    // The counter rises before the throw, so 2 shows that the second press still reached the
    // handler after the first had failed.
    EXPECT_EQ(presses, 2);
    EXPECT_THAT(game.Requests(), ElementsAre("crashreport/regist"));
    const Json report = game.LastRequest("crashreport/regist").request;
    // The backslash is sent doubled, and the carriage return and the line feed become one # each:
    // C:\x, CR, LF, next turns into C:\\x##next.
    EXPECT_EQ(report["exception"].AsString(), R"(press 1 at C:\\x##next)");
    EXPECT_EQ(report["scene_name"].AsString(), Scenes::ActiveName());
    EXPECT_NEAR(report["happened_at"].AsLong(), game.Now(), 3);
}

TEST(CrashReport, AWorkersExceptionIsSentWithItsTypeAndALostReportRaisesNoDialog) {
    Journey game({.scene = ""});
    // The exception is thrown on a worker thread, outside the frame loop, and must still end in a
    // report. A standard exception is named by its type before its text, as in
    // std::out_of_range:x.
    Halvery::ThreadManager::EntryThread(Core::TouchEffectManager::Instance(),
                                        [](Halvery::ThreadTask&) { throw std::out_of_range("x"); });
    game.WaitForRequest("crashreport/regist");
    EXPECT_EQ(game.LastRequest("crashreport/regist").request["exception"].AsString(), "std::out_of_range:x");

    // A run sends one report, so a second exception needs a new run to be reported at all.
    game.RestartIn("");
    game.ClearRequests();
    game.Http().AnswerNext("crashreport/regist", 500);
    Halvery::ThreadManager::EntryThread(Core::TouchEffectManager::Instance(), [](Halvery::ThreadTask&) { Throw("y"); });
    // Long enough for a retry or an error dialog to show itself. The count must stay at 1 and no
    // button may appear, since a failed report must not disturb the player.
    game.RunFrames(300);
    EXPECT_EQ(game.Http().CountOf("crashreport/regist"), 1);
    EXPECT_THAT(game.Buttons(), IsEmpty());
}

TEST(TapEffect, EachPressSparklesFromAPoolThatIsReused) {
    Journey game({.scene = ""});
    kit::Wallpaper(Canvas::Create(Scenes::ActiveRoot()));
    // The effects are children of this node, so its child count is the size of the pool.
    const Node& pool = *Core::TouchEffectManager::Instance()->GetNode().FindChild("Canvas");
    // The hold outlasts the sparkle: afterwards the emitter has finished but stays in the pool for
    // the next press.
    game.Hold({100, 50}, 60);
    ASSERT_EQ(pool.ChildCount(), 1);
    EXPECT_FALSE(pool.Child(0).Get<ParticleEmitter>().IsAlive());

    game.Tap({-200, 80});
    ASSERT_EQ(pool.ChildCount(), 1);
    EXPECT_NEAR(LocalToScreen(pool.Child(0)).origin.x, -200, 0.1f);
    // The sparkle of the tap just before is still running, so this press cannot take it over and
    // the pool grows to two.
    game.Tap({0, 0});
    EXPECT_EQ(pool.ChildCount(), 2);
    if (const char* folder = std::getenv("ORVANE_SHOTS")) game.Screenshot(std::filesystem::path(folder) / "tap.png");
}

TEST(OfferWall, EventsReachTheReceiverInALaterFrame) {
    using Answer = Platform::LocalOfferWall::Answer;
    // Writes down the events as words in the order they arrive, so that one string comparison
    // checks both which came and when.
    struct Receiver : AdvertiseOfferWall::AdvertiseOfferWallSceneDelegate {
        void HandlePlacementRequestFailure(Platform::OfferPlacement&, const std::string&) override {
            heard += "failed ";
        }
        void HandlePlacementRequestSuccess(Platform::OfferPlacement& at) override { heard += at.Name() + " "; }
        void HandlePlacementContentReady(Platform::OfferPlacement&) override {
            // The word is added only when the wall really opened, so a refused ShowContents leaves
            // a gap in the string.
            if (AdvertiseOfferWall::GetInstance()->ShowContents()) heard += "shown ";
        }
        void HandlePlacementContentDismiss(Platform::OfferPlacement&) override { heard += "dismissed "; }
        std::string heard;
    };
    Journey game({.scene = ""});
    auto& wall = *AdvertiseOfferWall::GetInstance();
    // No placement has been created yet, so there is nothing to show.
    EXPECT_FALSE(wall.ShowContents());
    // The first row spells out std::pair because it gives the list its element type; the braced
    // rows are converted to it.
    for (const auto& [answer, expected] : {std::pair(Answer::NoContent, "Shop "),
                                           {Answer::Failure, "failed "},
                                           {Answer::Content, "Shop shown dismissed "}}) {
        dynamic_cast<Platform::LocalOfferWall&>(Runtime::Service<Platform::OfferWallService>()).SetAnswer(answer);
        // The placement is requested before its receiver is set. The receiver hears the answer all
        // the same, because events wait for a later frame.
        wall.CreatePlacement(AdvertiseOfferWall::PLACEMENT_TYPE::Shop);
        // A new receiver for each answer starts with an empty record.
        const auto receiver = MakeShared<Receiver>();
        wall.SetSceneDelegate(receiver);
        game.RunFrames(3);
        EXPECT_EQ(receiver->heard, expected);
    }
}

class ObjectPictures : public Test {
protected:
    ObjectPictures() { sprites->Initialize(screen); }

    // Notes the id when the request reports back. Type and format are not noted, so a test that
    // reads the list must be able to tell its requests apart by id.
    void Request(ObjectType type, int id, Format format = Format::Default) {
        const auto note = [this](ObjectType, int id, Format) { finished.push_back(id); };
        sprites->LoadAsset(type, id, {Owner::None(), note}, format);
    }
    void Settle() {
        game.WaitUntil("the pictures", [&] { return !sprites->IsLoading(); });
    }
    // Cells are 80 wide and high on a grid of 84 by 96. Column 2, row 1 starts at x = 8 + 168 =
    // 176 and y = 160 + 96 = 256.
    Ref<Image> Cell(int column, int row) {
        return kit::Thumbnail(screen->GetNode(), "Cell").Box(8 + 84 * column, 160 + 96 * row, 80, 80);
    }

    // Members are built in this order: the game must run before a canvas can hang from its active
    // scene, and the constructor's body then hands that canvas to the sprites.
    Journey game{{.scene = ""}};
    Ref<Canvas> screen = Canvas::Create(Scenes::ActiveRoot());
    Shared<ObjectSprite> sprites = ObjectSprite::CreateInstance();
    std::vector<int> finished;
};

TEST_F(ObjectPictures, EveryKindOfObjectHasItsPictures) {
    using enum ObjectType;
    const auto& tables = Domain::Tables();
    // Takes the first skill of either kind from the master data, so that both kinds are covered
    // without fixed ids.
    const auto skill = [&](bool isField) {
        return tables.MasterSkill()
            ->FirstWhere([&](const auto& row) { return row.IsFieldSkill() == isField; })
            ->SkillId;
    };
    const std::vector<Domain::RewardObject> rewards{
        {SStar, 0, 1},
        {Chara, 1, 1},
        {Costume, 10401, 1},
        {Item, 1, 1},
        {MP, 0, 1},
        {EMP, 0, 1},
        {Skill, skill(true), 1},
        {Skill, skill(false), 1},
        {KeyItem, tables.MasterKeyItem()->FindAll().at(0)->item_id, 1},
        {RecoveryItem, 1, 1},
        {ExchangePoint, 0, 1},
        {RoomItem, tables.MasterRoomItem()->FindAll().at(0)->RoomItemId, 1}};
    kit::Wallpaper(screen->GetNode());
    std::vector<Ref<Image>> cells;
    // Each reward fills one column, as a reward in the upper row and as a bare object in the
    // lower. The column advances in the second call.
    for (int column = 0; const auto& reward : rewards) {
        Core::Pictures::ShowReward(cells.emplace_back(Cell(column, 0)), reward);
        Core::Pictures::ShowObject(cells.emplace_back(Cell(column++, 1)), reward.objectType, reward.objectId);
    }
    game.WaitUntil("every picture", [&] {
        return std::ranges::none_of(cells, [](const auto& cell) { return cell->GetSprite()->name.empty(); });
    });
    game.Look("object-pictures");
}

TEST_F(ObjectPictures, CellsThatShareAPictureAllGetItAndARecycledOneDoesNot) {
    const auto first = Cell(0, 0), second = Cell(1, 0), recycled = Cell(2, 0);
    for (const auto& cell : {first, second, recycled}) Core::Pictures::ShowObject(cell, ObjectType::Item, 1);
    // Asked before the item's picture has arrived. That picture comes later and must not overwrite
    // the cell's newer one.
    Core::Pictures::ShowObject(recycled, ObjectType::MP, 0);
    Settle();
    EXPECT_EQ(first->GetSprite(), sprites->GetSprite(ObjectType::Item, 1, Format::S));
    EXPECT_EQ(second->GetSprite(), first->GetSprite());
    EXPECT_EQ(recycled->GetSprite(), ObjectSprite::MPSprite());
}

TEST_F(ObjectPictures, TheNewestStartFirstOneAFrameAndTenAtOnce) {
    game.Http().StallNext(".bundle", 20);
    Request(ObjectType::MP, 1);
    for (int id = 1; id <= 10; ++id) Request(ObjectType::Chara, id);
    // The second request for 3 puts it ahead of 2 without queueing it twice, which is why 3
    // finishes first and is noted once.
    for (const int id : {3, 2, 3}) Request(ObjectType::SStar, id);
    game.RunFrames(5);
    EXPECT_THAT(finished, ElementsAre(3, 2));
    // Five frames start five loads: S-star 3 and 2, which finish, then Chara 10, 9 and 8, which
    // hang on their stalled bundles.
    EXPECT_EQ(sprites->LoadingTaskCount(), 3);
    game.RunFrames(20);
    // The ten Chara loads now fill the ten slots, and the MP picture, the oldest request, is left
    // waiting.
    EXPECT_EQ(sprites->LoadingTaskCount(), 10);
    EXPECT_EQ(sprites->LoadTaskCount(), 1);
    EXPECT_TRUE(sprites->LoadAsset(ObjectType::SStar, 3, {}));
}

TEST_F(ObjectPictures, ARequestWithoutAPictureHoldsNoSlot) {
    Request(ObjectType::Chara, 1, Format::Normal);
    Request(ObjectType::Costume, 10000, Format::CostumeBack);
    Request(ObjectType::Costume, 999);
    // The throw must leave no slot taken, or Settle would never see the loading end.
    EXPECT_ANY_THROW(Request(ObjectType::None, 0));
    Settle();
    // The ids 1 and 999 are reported as finished without a picture, and 10000 is not reported at
    // all.
    EXPECT_THAT(finished, UnorderedElementsAre(1, 999));
    EXPECT_FALSE(sprites->IsSpriteLoaded(ObjectType::Chara, 1, Format::Normal));
    // The costume that has no row.
    EXPECT_THAT(Faults::Logged(), SizeIs(1));
    Faults::Clear();
}

}  // namespace
}  // namespace Orvane::Testing
