/*
 * Drives the picture, costume, room and sprite loaders against a local server with the sample
 * content and checks which sprite reaches an image or a callback. The fixture loads the category
 * manifests before a test body runs. A test then starts loads, waits for them with Await, Complete
 * or WaitUntil, and compares sprite names, which match the names of the assets they came from.
 * Where the order of events matters, loads are left running on purpose while the test clears,
 * replaces or destroys their targets. Injected faults and canned answers must be set up before the
 * load that is to meet them.
 */
#include "assets/loaders/game_asset_manager.h"
#include "assets/loaders/room_asset_manager.h"
#include "assets/pictures.h"
#include "config/application/application_config.h"
#include "domain/global_data.h"
#include "domain/team/team.h"
#include "engine/widgets/image.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/asset_manager.h"
#include "foundation/time_util.h"
#include "master/master_data_manager.h"
#include "server/local_server.h"
#include "tests/support/connected/connected_sandbox.h"

namespace Orvane::Core {
namespace {

using namespace AssetBundles;
using ImageSize::Format;
using testing::ElementsAre;
using testing::IsEmpty;
using Item = ItemAssetManager::ItemCategory;

// The local server with the sample content.
struct Loaders : testing::Test, Testing::ConnectedSandbox {
    Server::LocalServer server{{.contentFolder = ORVANE_CONTENT_DIR}};
    // Needs server to be built first, and keep below needs members: fields are initialised in the
    // order they are declared, so keep that order.
    std::string resources = server.BaseUrl() + "resources/";
    Ref<GameAssetManager> members = GameAssetManager::CreateInstance();
    // Filled by keep in order of arrival, so at(0) is the first delivery of the test. Holding the
    // sprites here also keeps them alive for later identity checks.
    std::vector<Shared<Sprite>> sprites;
    SpriteCallback keep{members, [this](Shared<Sprite> sprite) { sprites.push_back(sprite); }};

    // Waits for one manifest before asking for the next, so a category that fails to load is the
    // one the wait stops at.
    Loaders() {
        for (const BundleCategory& category : AllCategories) {
            const auto manifest = category->InitializeFrom(resources, "1");
            WaitUntil("a manifest", [&] { return manifest->IsDone(); });
        }
    }
    // Also covers the tests that provoke errors: a failed download that the player can retry must
    // not end up in the fault log.
    void TearDown() override { EXPECT_THAT(Faults::Logged(), IsEmpty()); }

    static Ref<Image> NewImage() { return Scenes::ActiveRoot().AddChild("Picture").With<Image>(); }
};

TEST_F(Loaders, EveryKindOfPictureIsInTheSampleContent) {
    const auto image = NewImage();
    // Waits for the load, then reads the name from the shared image. Neighbouring cases expect
    // different names, so a load that changed nothing would leave the previous name and fail.
    const auto expect = [&](RoutineHandle load, const std::string& name) {
        Await(load);
        EXPECT_EQ(image->GetSprite()->name, name);
    };
    expect(Pictures::ShowCharaIcon(image, 1), "chara_icon_00001");
    expect(Pictures::ShowCharaBustup(image, 2), "chara_bustup_00002");
    expect(Pictures::ShowCharaSdHead(image, 3), "chara_sdhead_00003");
    expect(Pictures::ShowCharaCostume(image, 12, 4, 1, Format::S), "chara_costume_s_00012_04_01");
    // Unlike Format::S above, which puts an s into the name, CostumeBack asks for the plain
    // costume name.
    expect(Pictures::ShowCharaCostume(image, 12, 4, 1, Format::CostumeBack), "chara_costume_00012_04_01");
    expect(members->LoadCharaAlbumImage(12, 4, 1, Pictures::Into(image)), "chara_album_00012_04_01");
    // The id is the place times 100 plus the light: 501 is place 5 with light 1, padded to five
    // digits.
    expect(Pictures::ShowBackground(image, BgAssetManager::GetBgId(BgBaseId::Classroom, BgTimeZoneId::Evening)),
           "background_00501");
    expect(Pictures::ShowBackground(image, 18, BgCategory::Costume), "bg_costume_00018");
    expect(Pictures::ShowItem(image, Item::Item, 1), "item_0001");
    expect(Pictures::ShowItem(image, Item::Item, 1, Format::S), "item_s_0001");
    // The small format makes no difference to this category: the name has no s, while Item gives
    // item_s_0001.
    expect(Pictures::ShowItem(image, Item::RecoveryItem, 1, Format::S), "recovery_0001");
    expect(Pictures::ShowItem(image, Item::KeyItem, 1), "key_0001");
    // At full size the skill number is padded to nine digits, in the small format below to only
    // four.
    expect(Pictures::ShowItem(image, Item::Skill, 101), "skill_000000101");
    expect(Pictures::ShowItem(image, Item::Skill, 101, Format::S), "skill_s_0101");
    // The number asked for does not show in the name: 7 still gives emp_0001.
    expect(Pictures::ShowItem(image, Item::EMP, 7), "emp_0001");
    expect(Pictures::ShowBanner(image, "banner_welcome"), "banner_welcome");
}

TEST_F(Loaders, APictureIsLoadedOnceAndKeptWithoutItsBundleUntilTheCacheIsCleared) {
    // Not awaited, so the next call arrives while this load is still running and has to join it.
    members->LoadCharaIconImage(1, keep);
    Await(members->LoadCharaIconImage(1, keep));
    EXPECT_FALSE(CharaAssetBundleManager->IsAssetBundleDownloaded("chara_icon_00001.bundle"));
    // Checked without waiting: a picture that is already loaded must reach the callback before the
    // call returns.
    members->LoadCharaIconImage(1, keep);
    EXPECT_THAT(sprites, ElementsAre(sprites.at(0), sprites.at(0), sprites.at(0)));

    members->ClearLoadedAsset();
    Await(members->LoadCharaIconImage(1, keep));
    // The first sprite is still held in sprites, so a different pointer proves that a new one was
    // made. The single request counted below shows that its bundle came from the files already
    // downloaded.
    EXPECT_NE(sprites.at(3), sprites.at(0));
    EXPECT_EQ(Http().CountOf("chara_icon_00001.bundle"), 1);
}

TEST_F(Loaders, AFailingOrCorruptBundleRaisesTheDialogOfItsCategory) {
    const auto image = NewImage();
    // Takes the load as a function so that it starts only after the fault is in place. The same
    // handle has to survive the dialog and finish after the retry. The count of 2 is the failed
    // request plus the repeated one, under the name of the sprite that finally arrived.
    const auto expectRecovery = [&](const std::string& fault, int code, const std::function<RoutineHandle()>& show) {
        server.Inject(Server::Fault::Parse(".bundle", fault));
        const RoutineHandle load = show();
        WaitForText(fmt::format("ERROR CODE : {}", code));
        Tap("リトライする");
        Await(load);
        EXPECT_EQ(Http().CountOf(image->GetSprite()->name + ".bundle"), 2);
    };
    expectRecovery("http500", 10000011, [&] { return Pictures::ShowCharaIcon(image, 1); });
    expectRecovery("garbage", 10000007, [&] { return Pictures::ShowBackground(image, 100); });
    expectRecovery("garbage", 10000013, [&] { return Pictures::ShowItem(image, Item::Item, 1); });
    expectRecovery("http500", 10000005, [&] { return Pictures::ShowBanner(image, "banner_welcome"); });
}

TEST_F(Loaders, ALatePictureGoesOnlyIntoAnImageThatStillWantsIt) {
    // Loads icon 2 beforehand, so sprites.at(0) is chara_icon_00002 and the later request for it
    // need not wait for a download, while icon 1 is still on its way.
    Await(members->LoadCharaIconImage(2, keep));
    const auto recycled = NewImage(), overwritten = NewImage(), cleared = NewImage(), destroyed = NewImage(),
               hidden = NewImage();
    // An inactive image still wants its picture, so being hidden must not count as being gone.
    hidden->SetActive(false);
    RoutineHandle last;
    for (const auto& image : {recycled, overwritten, cleared, destroyed, hidden})
        last = Pictures::ShowCharaIcon(image, 1);
    // The newer request wins: icon 1 arrives for this image later and must not replace icon 2.
    Pictures::ShowCharaIcon(recycled, 2);
    overwritten->SetSprite(sprites.at(0));
    Pictures::Clear(cleared);
    // Nothing is expected of this image afterwards. The test passes if the late delivery neither
    // crashes nor logs a fault, which TearDown checks.
    Destroy(destroyed->GetNode());

    // This handle belongs to the last image that asked, and the checks below count on the earlier
    // deliveries being made by then.
    Await(last);
    EXPECT_EQ(recycled->GetSprite()->name, "chara_icon_00002");
    EXPECT_EQ(overwritten->GetSprite()->name, "chara_icon_00002");
    EXPECT_EQ(cleared->GetSprite()->name, "");
    EXPECT_EQ(hidden->GetSprite()->name, "chara_icon_00001");
}

TEST_F(Loaders, OnlyTheFirstTeamsKeeperSwapsTheDefaultCostume) {
    const auto asked = [&](int charaId, int month, int no) {
        Await(members->LoadCharaCostumeImageCheckGK(charaId, month, no, keep));
        return sprites.back()->name;
    };
    // Asked before any global data exists, so without teams the default costume must stay as it
    // is.
    EXPECT_EQ(asked(3, 0, 0), "chara_costume_00003_00_00");

    const auto downloads = Folder() / ApplicationConfig::DownloadFilePath;
    std::filesystem::create_directories(downloads);
    // The sample tables have to be in the download folder before the master data manager is
    // created below.
    std::filesystem::create_directory_symlink(ORVANE_CONTENT_DIR "/resources/master", downloads / "master");
    Halvery::LocalFileManager::CreateInstance();
    Master::MasterDataManager::CreateInstance();
    const auto data = Domain::GlobalData::CreateInstance();
    // Character 3 stands first here too, but in team 2, so costume 00_00 is kept.
    data->UpdateTeams({{.teamId = 2, .formationId = 1, .memberCharaId1 = 3}});
    EXPECT_EQ(asked(3, 0, 0), "chara_costume_00003_00_00");

    // Now team 1 has character 3 in its first place: 00_00 becomes 00_06. An explicit 04_01 is
    // left alone, and so is character 2 in the second place.
    data->UpdateTeams({{.teamId = 1, .formationId = 1, .memberCharaId1 = 3, .memberCharaId2 = 2}});
    EXPECT_EQ(asked(3, 0, 0), "chara_costume_00003_00_06");
    EXPECT_EQ(asked(3, 4, 1), "chara_costume_00003_04_01");
    EXPECT_EQ(asked(2, 0, 0), "chara_costume_00002_00_00");
}

TEST_F(Loaders, FurnitureKeepsBothFormsOfItsPictureAndItsTemplateApart) {
    const std::string png = EncodePng({1, 1, std::vector<uint8_t>(4)});
    Http().AnswerNext("/texture_010012304.bundle", 200,
                      BundleWriter()
                          .Add({"010012304.png", AssetKind::Picture}, png)
                          .Add({"010012304_r.png", AssetKind::Picture}, png)
                          .Finish(),
                      2);
    Http().AnswerNext("/objectview_010012304.bundle", 200,
                      BundleWriter().Add({"ObjectView_010012304.json", AssetKind::NodeTree}, "{}").Finish());
    const auto room = RoomAssetManager::CreateInstance();
    Complete(room->LoadAsset(10012304, keep, true));
    // Names the same furniture by its parts: after the leading 01, the values 1, 23 and 4 fill
    // 001, 23 and 04, which gives 010012304. Without the flag the plain picture arrives instead of
    // the _r form.
    Complete(room->LoadAsset(RoomAssetManager::LocationCategory::Wall, 1, 23, 4, keep));
    EXPECT_EQ(sprites.at(0)->name, "010012304_r");
    EXPECT_EQ(sprites.at(1)->name, "010012304");

    Shared<TemplateAsset> view;
    Complete(room->LoadAsset<TemplateAsset>(10012304, {room, [&](Shared<TemplateAsset> got) { view = got; }}, true));
    EXPECT_EQ(view->name, "ObjectView_010012304");
}

TEST_F(Loaders, ARawFileBecomesOneSpriteForAllWhoAskMeanwhile) {
    Halvery::AssetManager::CreateInstance()->Startup(resources, "1", ApplicationConfig::DownloadFilePath);
    // Three by two pixels at four bytes each make the 24 bytes.
    Http().AnswerNext("image/ball.png", 200, EncodePng({3, 2, std::vector<uint8_t>(24)}));
    Start(members->LoadSprite("image/ball.png", keep));
    // Started while the first load is running. Both callbacks must get the same sprite object, not
    // two equal copies.
    Start(members->LoadSprite("image/ball.png", keep));
    WaitUntil("both sprites", [&] { return sprites.size() == 2; });
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(sprites[0]->size, Vec2(3, 2));
}

TEST(Backgrounds, ChangeTheirLightAtFourSixteenAndEighteen) {
    const Engine engine;
    // Pairs the last minute before a change with the first minute after it. Night runs over
    // midnight, so 03:59 and 18:00 share light 2.
    const std::pair<const char*, int> cases[] = {{"03:59", 102}, {"04:00", 100}, {"15:59", 100},
                                                 {"16:00", 101}, {"17:59", 101}, {"18:00", 102}};
    for (const auto& [time, id] : cases) {
        // GetBgId gets no time zone here and takes it from the game clock, so the clock is set
        // anew for each case.
        Halvery::TimeUtil::SetBaseTime(Halvery::TimeUtil::ToUnixTime(fmt::format("2026/04/01 {}:00", time)));
        EXPECT_EQ(BgAssetManager::GetBgId(BgBaseId::Clubroom), id) << time;
    }
}

}  // namespace
}  // namespace Orvane::Core
