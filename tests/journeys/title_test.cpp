// From a fresh install, or a later start, through the title into the game.
#include "assets/bundles/bundle_category.h"
#include "assets/pictures.h"
#include "config/define.h"
#include "core/audio/sounds.h"
#include "core/boot/boot_loader.h"
#include "core/purchase/iap_manager.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "domain/story/story_user.h"
#include "engine/archive/bundle.h"
#include "engine/archive/digest.h"
#include "engine/archive/manifest.h"
#include "features/title/story_preloader.h"
#include "foundation/preference_store.h"
#include "kit/kit.h"
#include "platform/advertising/local_advertising.h"
#include "platform/opener/address_opener.h"
#include "platform/storage/protected_storage.h"
#include "platform/store/local_store.h"
#include "server/shared/products.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/frame_demo/frame_demo_scene.h"
#include "ui/migration/migration_create_view.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Core::OrvaneSceneManager;
using Domain::GlobalData;
using Server::Fault;
namespace fs = std::filesystem;

// Seeing this label is what the helpers take as the sign that start-up is over and the title
// accepts a tap.
constexpr const char* Start = "タップしてスタート";
const fs::path Resources = fs::path(ORVANE_CONTENT_DIR) / "resources";

// The title has no need of the real screens behind it.
void ReachTitle(Game& game) {
    UseBareScenes(SceneName::Title);
    game.WaitFor(Start);
}

void RestartAtTitle(Game& game) {
    // Clearing before the restart leaves the log with the new start's own requests, so expected
    // lists begin with its "domain/get".
    game.ClearRequests();
    game.Restart();
    ReachTitle(game);
}

void WaitUntilPastTheTitle(Game& game) {
    // The first screen may be the clubroom, the login bonus or a story, so the wait is for any
    // scene but the title, and then for that one to be ready.
    game.WaitUntil("the first screen", [] { return Scenes::ActiveName() != SceneName::Title; });
    game.WaitForScreen(std::string(Scenes::ActiveName()));
}

void Enter(Game& game) {
    game.Tap(Start);
    WaitUntilPastTheTitle(game);
}

// A player past the tutorial, with everything downloaded, at the title.
struct ReturningPlayer : Journey {
    // The first entry does the downloads, and the second restart clears them from the log. A test
    // then sees just what its own start fetches.
    ReturningPlayer() : Journey({.scene = ""}) {
        RestartAtTitle(*this);
        Enter(*this);
        RestartAtTitle(*this);
    }
};

// The names of the files fetched since the requests were cleared, but for the lists and manifests of every start.
std::vector<std::string> FetchedFiles(Game& game) {
    std::vector<std::string> names;
    // A list lies directly in "resources", as initial_download.txt does, and a manifest such as
    // CharaAndroid has no extension. A table in a folder below, like m_chara.tsv, passes both
    // checks and is kept.
    for (const fs::path path : game.LocalServer().Downloads()) {
        const bool isList = path.parent_path() == "resources", isManifest = !path.has_extension();
        if (!isList && !isManifest) names.push_back(path.filename());
    }
    return names;
}

// Gives the name of its bundle. `meanwhile` runs once the load has begun.
std::string LoadIcon(Game& game, int charaId, const std::function<void()>& meanwhile = [] {}) {
    // The load is started without being awaited, so `meanwhile` can answer an error dialog that
    // holds it up. The handle turns false when the routine has ended.
    const Ref<Image> image = kit::Picture(Canvas::Create(Scenes::ActiveRoot()), "Icon");
    const RoutineHandle load = Core::Pictures::ShowCharaIcon(image, charaId);
    meanwhile();
    game.WaitUntil("an icon", [&] { return !load; });
    EXPECT_TRUE(image->GetSprite()->texture);
    return image->GetSprite()->name + ".bundle";
}

// Loads until the test says that it has.
struct HeldPreloader : Scene::StoryPreloader {
    // Records which story was asked for and returns a routine that ends when the test sets the
    // flag, so the download can be examined while it is incomplete.
    Routine StartDataLoad(Ref<Component>, int scriptNo) override {
        askedFor = scriptNo;
        return Hold(isLoaded);
    }
    // Being static and taking the pointer by value, the routine holds its own share of the flag
    // and needs nothing from the preloader while it is suspended.
    static Routine Hold(Shared<bool> isLoaded) {
        co_await Until([&] { return *isLoaded; });
    }

    Shared<bool> isLoaded = MakeShared<bool>(false);
    int askedFor = 0;
};

// Follows the one path that a new player can take, and checks the request log at each stage, so
// that a request sent too early, such as a registration before the terms or the download, shows
// up. The second half restarts the same installation, which now signs in.
TEST(Title, AFreshInstallGoesThroughTermsMovieAndDownloadToItsRegistration) {
    Journey game({.player = StartAs::Visitor});
    const auto preloader = std::make_shared<HeldPreloader>();
    // Installed before the game gets to its download, which would otherwise load the story with
    // the real preloader.
    Runtime::Install<Scene::StoryPreloader>(preloader);
    game.WaitForText("初期化中");
    ReachTitle(game);
    game.Look("title");
    EXPECT_TRUE(game.Shows("Version 1.1.3"));
    EXPECT_FALSE(game.Shows("ID:"));
    EXPECT_THAT(dynamic_cast<Platform::CallLog&>(Runtime::Service<Platform::OfferWallService>()).Calls(),
                Contains("push 1"));
    game.WaitUntil("the music", [&] { return game.Sounds().size() == 2; });
    EXPECT_THAT(game.Sounds(), ElementsAre("VOICE 1000000", "BGM 1"));

    game.Tap(Start);
    game.WaitForText("第1条");
    game.Look("title-terms");
    game.Tap("同意しない");
    game.WaitFor(Start);
    // Refusing the terms leads back to the title. The extra frames give a wrongly sent request
    // time to appear.
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get"));

    game.Tap(Start);
    game.Tap("同意する");
    game.WaitUntil("the movie", [] { return Scenes::FindNode("Movie") != nullptr; });
    game.Tap({0, 0});
    game.RunFrames(60);
    EXPECT_TRUE(Scenes::FindNode("Movie")) << "a tap must not skip it";

    // The opening story counts as one more file, and is waited for.
    const auto files = std::ranges::count(ReadFile(Resources / "initial_download.txt"), ',');
    game.WaitForText(fmt::format("ダウンロード中... {}/{}", files, files + 1));
    game.Look("title-download");
    EXPECT_EQ(preloader->askedFor, Define::OPENING_ADV_ID);
    // Every listed file is there, but the registration waits until the story is loaded too.
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get", "appli/state"));
    *preloader->isLoaded = true;
    game.WaitForText("ダウンロード完了");

    game.WaitForScreen(SceneName::Adv);
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get", "appli/state", "user/register"));
    EXPECT_EQ(GlobalData::Instance()->Adv()->AdvId(), Define::OPENING_ADV_ID);

    // The account is kept on the device now, so this start shows its ID, signs in instead of
    // registering, and fetches no file again.
    RestartAtTitle(game);
    EXPECT_TRUE(game.Shows(fmt::format("ID:{}", game.Account().user.viewId)));
    game.Tap(Start);
    game.WaitForRequest("user/signin");
    EXPECT_FALSE(game.Shows("ダウンロード完了"));
    game.WaitForScreen(SceneName::Adv);
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get", "appli/state", "user/signin"));
    EXPECT_THAT(FetchedFiles(game), IsEmpty());
}

// A file that arrives whole but is no movie must not stop a new player: the game goes on to the
// registration.
TEST(Title, AMovieThatCannotPlayEnds) {
    Journey game({.player = StartAs::Visitor});
    const std::string junk = "no movie";
    // The list names the digest of the junk itself, so the file passes the check on its download
    // and fails only when it is played.
    game.Http().AnswerNext("movie_download_android.txt", 200,
                           "movie/Android/orvane_opening.usm," + ContentDigest(junk));
    game.Http().AnswerNext("orvane_opening.usm", 200, junk);
    ReachTitle(game);
    game.Tap(Start);
    game.Tap("同意する");
    game.WaitForRequest("user/register");
}

// The server made the account, and its reply was lost: the game sends the sign-up again, or is killed before it
// keeps the account and signs up at its next start. Either way it ends with that account, and no other is made.
class LostSignUp : public TestWithParam<bool> {};

TEST_P(LostSignUp, EndsWithTheAccountThatTheServerMade) {
    const bool isKilled = GetParam();
    Journey game({.player = StartAs::Visitor});
    const std::string junk = "no movie";
    // Each answer is given twice, because the killed game goes through the start a second time.
    game.Http().AnswerNext("movie_download_android.txt", 200, "movie/Android/orvane_opening.usm," + ContentDigest(junk),
                           2);
    game.Http().AnswerNext("orvane_opening.usm", 200, junk, 2);
    // The request reaches the server and is carried out; what gets lost is the answer.
    game.Http().LoseNextReply("user/register");
    const auto signUp = [&] {
        ReachTitle(game);
        game.Tap(Start);
        game.Tap("同意する");
        game.WaitForRequest("user/register");
    };
    signUp();
    game.RunFrames(5);
    // The number is taken from the reply the server gave, which the client has not received: its
    // own user number is still 0.
    const int made = game.LastRequest("user/register").reply["ret"]["user"]["userId"].AsInt();
    ASSERT_NE(made, 0);
    ASSERT_EQ(game.UserId(), 0);

    // A killed game starts over from the title and the terms. The other one is left alone and
    // repeats the request by itself.
    if (isKilled) {
        game.Restart();
        signUp();
    }
    game.WaitForScreen(SceneName::Adv);
    EXPECT_EQ(game.UserId(), made);
    // Both ways take two requests for one account. Numbers are given out in order, so a second
    // account would be made + 1, and reading that one has to be refused.
    EXPECT_EQ(std::ranges::count(game.Requests(), "user/register"), 2);
    EXPECT_THROW(game.LocalServer().Game().ReadAccount(made + 1), Server::Refusal);
    // The device keeps the account now, and so no longer the key that found it.
    EXPECT_EQ(Runtime::Service<Platform::ProtectedStorage>().Get("SignupKey").value_or(""), "");
}

// The parameter becomes the test's suffix, so a failure tells which of the two ways broke.
INSTANTIATE_TEST_SUITE_P(, LostSignUp, Values(false, true),
                         [](const auto& info) { return info.param ? "Killed" : "SentAgain"; });

TEST(Title, TheCallComesFromAnOwnedMemberOrTheCommentator) {
    Journey game({.scene = ""});
    // The stored list holds empty parts and one that is no number, which must be passed over.
    // Member 7 is the one usable entry, and his call is 7 * 1000000.
    PreferenceStore::SetString(PreferenceKey::POSSESSION_CHARA_LIST, ",x,7,");
    std::set<std::string> calls;
    // The choice varies from visit to visit, so a set gathers the calls of twelve visits, and both
    // voices have to turn up among them.
    for (int visit = 0; visit < 12; ++visit) {
        game.Sounds().clear();
        game.Goto(SceneName::Title);
        for (const std::string& sound : game.Sounds())
            if (sound.starts_with("VOICE")) calls.insert(sound);
    }
    EXPECT_THAT(calls, UnorderedElementsAre("VOICE 7000000", "VOICE 18000000"));
}

TEST(Title, FetchesItsMusicAndItsCallInOneFrame) {
    Journey game({.scene = ""});
    // With every reply a frame late, a fetch that waited for the other to finish would start in a
    // later frame and be caught.
    game.Http().HoldRepliesFor(1);
    std::vector<std::vector<std::string>> sheetsByFrame;
    size_t seen = game.Http().Traffic().size();
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Title);
    // The condition is evaluated again and again, and each time looks only at the traffic added
    // since the last look. One entry with both sheets therefore means that they were asked for
    // together; two entries would mean one after the other.
    game.WaitUntil("the title", [&] {
        std::vector<std::string> sheets;
        for (const auto& exchange : game.Http().Traffic() | std::views::drop(seen))
            for (const char* sheet : {"Bgm01.acb", "TitleCall.acb"})
                if (exchange.request.url.find(sheet) != std::string::npos) sheets.push_back(sheet);
        if (!sheets.empty()) sheetsByFrame.push_back(sheets);
        seen = game.Http().Traffic().size();
        return Scenes::ActiveName() == SceneName::Title && Game::IsUncovered();
    });
    EXPECT_THAT(sheetsByFrame, ElementsAre(UnorderedElementsAre("Bgm01.acb", "TitleCall.acb")));
}

TEST(Title, AChangedHashFetchesOnlyThatFileOrBundle) {
    ReturningPlayer game;
    // Both icons are brought onto the device first. Later the changed one has to be fetched again,
    // and the second shows that an unchanged one is not.
    const std::string changedIcon = LoadIcon(game, 1);
    LoadIcon(game, 2);

    // An added line break is enough to give the table another digest.
    const std::string oldTable = ReadFile(Resources / "master/m_chara.tsv"), newTable = oldTable + "\n";
    std::string list = ReadFile(Resources / "initial_download.txt");
    // The digest is 32 characters long and is replaced where it stands, which leaves every other
    // entry of the list as it was.
    list.replace(list.find(ContentDigest(oldTable)), 32, ContentDigest(newTable));

    const fs::path folder = Resources / "assetbundles/550/chara/CharaAndroid";
    const Bundle oldIcon = Bundle::FromFile(folder / changedIcon);
    const AssetInfo picture = oldIcon.Assets().at(0);
    // The picture is copied over unchanged and a note added, so the bundle's hash differs while
    // the icon still loads.
    const std::string newIcon = BundleWriter().Add(picture, oldIcon.Read(picture)).Add({"note.txt"}, "new").Finish();
    const auto oldManifest =
        AssetBundleManifest::Parse(Bundle::FromFile(folder / "CharaAndroid").Read(AssetBundleManifest::AssetName));
    AssetBundleManifest manifest;
    // All the other bundles keep their old hash; a manifest without them would not show that they
    // are left alone.
    for (const std::string& name : oldManifest.GetAllAssetBundles())
        manifest.Add(name,
                     {.hash = name == changedIcon ? ContentDigest(newIcon) : oldManifest.GetAssetBundleHash(name)});

    game.ClearRequests();
    game.Restart();
    // The faults replace the server's replies by path and are set before the title is reached,
    // because the start already asks for the manifests.
    for (const auto& [path, bytes] : std::map<std::string, std::string>{{"initial_download.txt", list},
                                                                        {"m_chara.tsv", newTable},
                                                                        {"CharaAndroid", manifest.ToBundle()},
                                                                        {changedIcon, newIcon}})
        game.LocalServer().Inject({.path = path, .kind = Fault::Kind::Reply, .text = bytes});
    ReachTitle(game);
    game.Tap(Start);
    game.WaitForText("ダウンロード完了");
    WaitUntilPastTheTitle(game);
    LoadIcon(game, 1);
    LoadIcon(game, 2);
    // The order counts as well: the table comes with the start, the icon when it is next shown.
    // Icon 2 was loaded too and is absent here.
    EXPECT_THAT(FetchedFiles(game), ElementsAre("m_chara.tsv", changedIcon));
    EXPECT_EQ(ReadFile(game.DataFolder() / "LocalData/Download/master/m_chara.tsv"), newTable);
}

// Goes through the start in the order in which it downloads, spoiling one file at a time. Each
// must raise its own dialog, and after a retry the start has to go on to the next file.
TEST(Title, EveryDownloadThatFailsOnTheWayInRaisesItsDialogAndARetryRecovers) {
    Journey game({.player = StartAs::Visitor});
    const auto spoil = [&](const std::string& path, const char* how) {
        Fault fault = Fault::Parse(path, how);
        // The transport tries again by itself, so the fault lasts until the dialog is there.
        fault.times = 100;
        game.LocalServer().Inject(fault);
    };
    const auto retry = [&](const char* button) {
        // The fault goes before the button is tapped, or the retry would run into it again.
        game.WaitFor(button);
        game.LocalServer().ClearFaults();
        game.Tap(button);
    };
    bool isCorrupt = false;
    for (const auto& category : AssetBundles::AllCategories) {
        // The categories alternate between a broken file and a failing server, beginning with the
        // broken one, so both kinds of failure are met without a run for each.
        isCorrupt = !isCorrupt;
        spoil(fmt::format("/{}Android", category.word), isCorrupt ? "garbage" : "http500");
        game.WaitForText(fmt::format("ERROR CODE : {}", category.errorCode));
        game.Look("title-bundle-error");
        retry("リトライする");
    }
    ReachTitle(game);
    game.Tap(Start);
    game.Tap("同意する");
    // These three come after the terms, and their dialogs ask a question instead of showing a
    // category's code.
    for (const char* file : {"orvane_opening.usm", "initial_download.txt", "m_chara.tsv"}) {
        spoil(file, "http500");
        retry("はい");
    }
    WaitUntilPastTheTitle(game);

    // The pattern matches any bundle. The dialog has to be answered inside the callback, since
    // LoadIcon does not return until the icon is there.
    spoil(".bundle", "garbage");
    LoadIcon(game, 17, [&] {
        game.WaitForText(fmt::format("ERROR CODE : {}", AssetBundles::CharaAssetBundleManager.errorCode));
        retry("リトライする");
    });
}

TEST(Title, AfterMaintenanceAtAnyStepThePlayerCanStartAgain) {
    ReturningPlayer game;
    // The first request fails at the very start and the second after the state has been read.
    // Either way the message is closed and the next round taps the start again, which shows that
    // the title is usable.
    for (const char* path : {"appli/state", "user/signin"}) {
        game.LocalServer().Inject(Fault::Parse(path, "code=2"));
        game.Tap(Start);
        game.WaitForText("メンテナンス中");
        game.Tap("OK");
    }
    Enter(game);

    // An error that sends the player here from a screen has the servers looked up again, once.
    game.ClearRequests();
    // The argument is used up by the first visit: two visits to the title give one lookup.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::Title_UpdateDomain, 1);
    game.Goto(SceneName::Title);
    game.Goto(SceneName::Title);
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get"));
}

TEST(Title, OffersToResumeWhatWasInterrupted) {
    using namespace PreferenceKey;
    // One interruption: the keys it leaves in the preferences, the question it raises, the scene
    // that "yes" leads to, and the keys that are still there after "no".
    struct Case {
        std::vector<const char*> markers;
        const char *question, *resumesIn;
        std::vector<const char*> leftAfterDeclining;
    };
    // In the last case a match and a story are both open. The story is asked about first, and
    // declining it removes its own key alone, so the match is not lost.
    const Case cases[]{
        {{GAME_SOCCER_RESULT_ID, GAME_SOCCER_STRATEGY}, "試合中です。\n試合に戻りますか？", SceneName::SoccerLoad2, {}},
        {{MINI_GAME_SOCCER_RESULT_ID}, "練習試合中です。\n試合に戻りますか？", SceneName::SoccerGame, {}},
        {{GAME_SOCCER_RESULT_ID, READING_SCENARIO_ID},
         "シナリオ再生中です。\nシナリオに戻りますか？",
         SceneName::Adv,
         {GAME_SOCCER_RESULT_ID}},
    };
    // One value serves for every key, so what is expected after resuming is this number or the
    // fallback for a key that is absent.
    constexpr int Stored = 3;

    ReturningPlayer game;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.question);
        for (const char* marker : each.markers) PreferenceStore::SetInt(marker, Stored);
        game.Tap(Start);
        game.WaitFor("はい");
        game.Look("title-resume");
        EXPECT_THAT(game.Texts(), Contains(each.question));
        game.Tap("はい");
        game.WaitForScreen(each.resumesIn);
        const auto data = GlobalData::Instance();
        const auto ifStored = [](const char* key, int otherwise) { return PreferenceStore::GetInt(key, otherwise); };
        // For the practice match neither key is stored, so the fallbacks 0 and -1 are expected.
        // They show that nothing is left over from the case before.
        EXPECT_EQ(data->StoryUser()->NowSoccerResultId(), ifStored(GAME_SOCCER_RESULT_ID, 0));
        EXPECT_EQ(data->Adv()->AdvId(), ifStored(READING_SCENARIO_ID, -1));
        EXPECT_EQ(OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::SoccerLoad_Strategy, 0),
                  ifStored(GAME_SOCCER_STRATEGY, 0));

        // Resuming has not used up the question: after a restart it is asked again, and this time
        // it is declined.
        RestartAtTitle(game);
        game.Tap(Start);
        game.Tap("いいえ");
        WaitUntilPastTheTitle(game);
        EXPECT_THAT(Scenes::ActiveName(), AnyOf(SceneName::Clubroom, SceneName::LoginBonus));
        auto left = each.markers;
        // Drops the keys that no longer exist, so what remains is compared in the order in which
        // the case names them.
        std::erase_if(left, std::not_fn(PreferenceStore::HasKey));
        EXPECT_EQ(left, each.leftAfterDeclining);
        RestartAtTitle(game);
    }
}

TEST(TitleMenu, LeadsToNewsMailsAndTheFeedbackPage) {
    Journey game({.player = StartAs::Visitor});
    game.Tap("メニュー");
    game.Look("title-menu");
    game.Tap("お知らせ");
    game.WaitForText("ようこそ");
    game.Look("title-news");
    game.Tap("@WebView/ButtonClose");

    game.Tap("@ButtonSupportMail");
    game.Look("title-support");
    // This mail is cancelled and the next one confirmed, so a single mail address appears among
    // those opened.
    game.Tap("@Support/ButtonFalse");
    game.Tap("@ButtonBugSupportMail");
    game.Tap("@Support/ButtonTrue");
    game.Tap("@ButtonFeedback");
    EXPECT_THAT(game.OpenedAddresses(), ElementsAre(StartsWith("mailto:"), game.LocalServer().BaseUrl() +
                                                                               "pages/contact/feedback?platformId=2"));
}

// Where no browser or mail program is installed, every button that hands one an address says so, with the address.
TEST(NothingOpensAddresses, SoTheButtonsSaySoAndShowTheAddress) {
    // Acts on the opener that is installed at the moment of the call, so it is called again after
    // the second journey has been made.
    const auto nothingOpens = [] {
        dynamic_cast<Platform::RecordingOpener&>(Runtime::Service<Platform::AddressOpener>()).SetNothingOpens(true);
    };
    Journey visitor({.player = StartAs::Visitor});
    nothingOpens();
    visitor.Tap("メニュー");
    visitor.Tap("@ButtonFeedback");
    visitor.WaitForText("ブラウザでページを開けませんでした");
    EXPECT_TRUE(visitor.Shows(visitor.LocalServer().BaseUrl() + "pages/contact/feedback?platformId=2"));
    visitor.Look("title-no-browser");
    visitor.Tap("OK");
    visitor.Tap("@ButtonSupportMail");
    visitor.Tap("@Support/ButtonTrue");
    visitor.WaitForText("メールを作成できませんでした");
    EXPECT_TRUE(visitor.Shows("support@orvane.example"));
    visitor.Tap("OK");
    EXPECT_FALSE(visitor.Shows("メールを作成できませんでした"));

    Journey game({.scene = FrameDemoScene::Name});
    nothingOpens();
    // Both tiles lead out of the menu, which stays open behind the message and has to be closed
    // before the next round opens it.
    for (const auto& [tile, address] :
         {std::pair("@MenuSerialCode", game.LocalServer().BaseUrl() + "pages/code/code_top?platform_id=2"),
          std::pair("@MenuSocial", std::string("https://social.example/orvane"))}) {
        game.Tap("@ButtonMenu");
        game.Tap(tile);
        game.WaitForText("ブラウザでページを開けませんでした");
        EXPECT_TRUE(game.Shows(address)) << tile;
        game.Tap("OK");
        game.Tap("@ButtonMenuClose");
    }
}

TEST(TitleMenu, TheCacheClearFetchesEverythingAgainAndStaysAtTheTitleEvenInTheTutorial) {
    Journey game({.player = StartAs::Beginner, .scene = ""});
    UseBareScenes(SceneName::Title);
    // An icon is loaded beforehand, so that the clearing has a bundle to remove as well as the
    // files of the start.
    const std::string icon = LoadIcon(game, 1);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Title, true);
    game.WaitForScreen(SceneName::Title);
    const fs::path table = game.DataFolder() / "LocalData/Download/master/m_chara.tsv";

    game.Tap("メニュー");
    game.Tap("キャッシュクリア");
    game.Look("title-cache-clear");
    // The first attempt meets maintenance. The clearing is reported to the server before anything
    // is deleted, so the table must still be there.
    game.LocalServer().Inject(Fault::Parse("user/cache_clear_log", "code=2"));
    game.Tap("クリアする");
    game.Tap("OK");
    EXPECT_TRUE(fs::exists(table)) << "nothing goes before the server has answered";

    game.ClearRequests();
    game.Tap("クリアする");
    // The sounds are cleared once the switch is under way, so that what is heard afterwards comes
    // from after the clearing.
    game.WaitUntil("the switch", [] { return OrvaneSceneManager::Instance()->IsSwitching(); });
    game.Sounds().clear();
    game.WaitForScreen(SceneName::Title);
    EXPECT_THAT(game.Requests(), ElementsAre("user/cache_clear_log", "domain/get"));
    EXPECT_FALSE(fs::exists(table));

    Enter(game);
    // The clearing took the sound effects with it. Hearing one on the way in shows that they were
    // restored before the player needed them.
    EXPECT_THAT(game.Sounds(), Contains("SE 1"));
    LoadIcon(game, 1);
    EXPECT_THAT(FetchedFiles(game), IsSupersetOf<std::string>({"orvane_audio.acf", "m_chara.tsv", icon}));
}

TEST(TitleMenu, LeavingForTheTitleInTheMiddleOfStartUpOrOfACacheClearLosesNothing) {
    Journey game({.player = StartAs::Visitor});
    game.LocalServer().Inject(Fault::Parse("BgAndroid", "http500"));
    game.Tap("タイトルに戻る");
    ReachTitle(game);

    // Both failures strike while the title restores what the clearing took, one at the lookup of
    // the servers and one at a manifest. The two dialogs label their way back differently.
    for (const auto& [path, fault, button] :
         {std::tuple("domain/get", "code=1", "タイトルへ"), {"BgAndroid", "http500", "タイトルに戻る"}}) {
        SCOPED_TRACE(path);
        game.LocalServer().Inject(Fault::Parse(path, fault));
        game.Tap("メニュー");
        game.Tap("キャッシュクリア");
        game.Tap("クリアする");
        game.Tap(button);
        game.Sounds().clear();
        game.WaitFor(Start);
        // The call can be heard only if the audio, which was cleared too, has been brought back in
        // spite of the failure.
        EXPECT_THAT(game.Sounds(), Contains("VOICE 1000000"));
    }
    game.Tap(Start);
    game.Tap("同意する");
    WaitUntilPastTheTitle(game);
}

// Takes the counter by value, so it outlives a routine that is stopped halfway. The count goes up
// only after a restore that ran to its end.
Routine RestoreAndCount(std::shared_ptr<int> restored) {
    co_await Core::BootLoader::Instance()->RestoreAfterCleanup();
    ++*restored;
}

// The title's start and its cache clear may both restore what a clean-up took at once; together they fetch it once,
// and the sound effects' manager is made once.
TEST(TitleMenu, TwoRestoresAfterACleanUpAtOnceFetchEverythingOnce) {
    Journey game({.player = StartAs::Visitor});
    ReachTitle(game);
    const auto boot = Core::BootLoader::Instance();
    // The log is cleared after the clean-up and before the restores, so the one lookup counted
    // below belongs to them.
    boot->Cleanup();
    game.ClearRequests();
    const auto restored = std::make_shared<int>(0);
    // Both are started before a frame passes, so the second finds the first still at work.
    boot->StartRoutine(RestoreAndCount(restored));
    boot->StartRoutine(RestoreAndCount(restored));
    game.WaitUntil("both restores", [&] { return *restored == 2; });
    EXPECT_EQ(std::ranges::count(game.Requests(), std::string("domain/get")), 1);
    // The journey fails on the fault that a second audio manager logs.
}

// A scene switch cuts off its scene's routines, a restore among them, at any frame: the next restore finishes the work,
// with one audio manager, whose sound effects play.
TEST(TitleMenu, ARestoreCutOffAtAnyFrameIsFinishedByTheNext) {
    Journey game({.player = StartAs::Visitor});
    ReachTitle(game);
    const auto boot = Core::BootLoader::Instance();
    // The cut comes one frame later in each round: at once in the first, after one frame in the
    // second. If a restore took 20 frames, rounds 0 to 19 would be cut off, and round 20 would end
    // the loop with a restore that finished.
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(frames);
        boot->Cleanup();
        const auto restored = std::make_shared<int>(0);
        const RoutineHandle cutOff = boot->StartRoutine(RestoreAndCount(restored));
        game.RunFrames(frames);
        if (*restored > 0) break;
        // The routine was stopped before it could count, so a count above 0 after this comes from
        // the second restore.
        cutOff.Stop();
        game.Step();
        boot->StartRoutine(RestoreAndCount(restored));
        game.WaitUntil("the next restore", [&] { return *restored > 0; });
        // Checked in every round, while the trace still names the frame at which the cut was made.
        ASSERT_THAT(game.LoggedFaults(), IsEmpty());
    }
    game.Sounds().clear();
    PlaySE(DefineSE::CONFIRM);
    game.Step();
    EXPECT_THAT(game.Sounds(), Contains("SE 1"));
}

void Fill(Game& game, const char* field, const std::string& text) {
    game.Tap(field);
    // The line break ends the input, so the next field or button can be tapped.
    game.Type(text + "\n");
}

void OpenTakeOver(Game& game, const std::string& code, const std::string& password) {
    game.Tap("メニュー");
    game.Tap("データ引き継ぎ");
    Fill(game, "@InputCode", code);
    Fill(game, "@InputPass", password);
}

TEST(TakeOver, MovesAnAccountIntoASecondDataFolder) {
    Journey old({.scene = ""});
    const auto dialog = Canvas::Create(Scenes::ActiveRoot())->GetNode().Create<View::MigrationCreateView>("Migration");
    dialog->Show();
    old.Look("migration-create");
    // Tapped first with the field empty. The count below shows that this sent nothing.
    old.Tap("発行する");
    // The password looks like markup, so it is seen whether the dialogs show it as it was typed
    // and the server receives it unchanged.
    Fill(old, "@InputPass", "<b>ひみつ");
    old.Tap("発行する");
    old.WaitForText("有効期限");
    old.Look("migration-code");
    EXPECT_EQ(old.Http().CountOf("migration/create"), 1) << "an empty password sends nothing";
    // Copied before the account moves, so it keeps the old key for the comparison at the end.
    const Server::Account account = old.Account();
    EXPECT_THAT(old.Texts(), IsSupersetOf<std::string>({account.migration.code, "<b>ひみつ"}));

    // The second installation has a data folder of its own but shares the server, where the code
    // was issued.
    Journey game({.player = StartAs::Beginner, .scene = "", .server = old.SharedServer()});
    const int formerUser = game.UserId();
    // An unfinished story of the account that is about to be replaced. It must be gone after the
    // move, or the new account would be asked to resume it.
    PreferenceStore::SetInt(PreferenceKey::READING_SCENARIO_ID, 1);
    RestartAtTitle(game);
    OpenTakeOver(game, account.migration.code, "wrong");
    game.Look("migration-execute");
    game.Tap("引き継ぐ");
    game.WaitForText("正しくありません");
    game.Look("migration-wrong-password");
    // A typing error is mended where it was made: the dialog stays, and so does what was typed.
    game.Tap("OK");
    game.WaitFor("引き継ぐ");
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Title);
    EXPECT_TRUE(game.Shows(account.migration.code));
    EXPECT_EQ(game.UserId(), formerUser);

    // The field still holds what was typed, so five backspaces take away "wrong" before the right
    // password follows.
    Fill(game, "@InputPass", std::string(5, '\b') + "<b>ひみつ");
    game.Tap("引き継ぐ");
    game.WaitForText("引き継ぎが完了しました");
    game.Look("migration-done");
    EXPECT_TRUE(game.Shows(fmt::format("ID:{}", account.user.viewId)));
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::READING_SCENARIO_ID));
    game.Tap("@Migration/ButtonClose");
    game.Tap("閉じる");
    Enter(game);
    EXPECT_EQ(game.LastRequest("user/signin").headers.userId, account.user.userId);

    // This device has a key pair of its own, and the one that gave the account away holds one that no longer works.
    const std::string key = Runtime::Service<Platform::ProtectedStorage>().Get(PreferenceKey::CryptKey).value_or("");
    EXPECT_NE(key, account.auth.key);
    EXPECT_EQ(key, game.Account().auth.key);
}

TEST(TakeOver, TheDeviceThatGaveTheAccountAwayIsRefusedInWordsItCanRead) {
    Journey old({.scene = "", .prepare = [](Server::Context& context) {
                     context.account.migration = {.code = "ABCD", .pass = "pass", .validTime = Game::StartTime + 600};
                 }});
    const int viewId = old.Account().user.viewId;
    // The move is made directly on the server, so the old device learns of it only from the
    // refusal at its next start.
    old.LocalServer().Game().Call(0, WebAPI::MigrationExecuteAPIRequest{.code = "ABCD", .pass = "pass"});

    // It keeps the account's numbers, and every start ends in the same refusal, never in a broken reply.
    for (int start = 0; start < 2; ++start) {
        RestartAtTitle(old);
        // The ID comes from what the device has kept; the account's key has changed on the server,
        // and so the sign-in fails.
        EXPECT_TRUE(old.Shows(fmt::format("ID:{}", viewId)));
        old.Tap(Start);
        old.WaitForText("認証に失敗しました\nタイトルへ戻ります");
        EXPECT_TRUE(old.Shows("認証エラー"));
        EXPECT_FALSE(old.Shows("通信エラー"));
        if (start == 0) old.Look("take-over-refused");
        old.Tap("タイトルへ");
        old.WaitFor(Start);
        EXPECT_EQ(Scenes::ActiveName(), SceneName::Title);
    }
}

TEST(TakeOver, AValidCodeIsShownAgainUntilItExpires) {
    Journey game({.scene = "", .prepare = [](Server::Context& context) {
                      // Valid for 120 seconds from the start time, which gives the 12:02:00 shown
                      // below.
                      context.account.migration = {.code = "ABCD", .pass = "pass", .validTime = Game::StartTime + 120};
                  }});
    const auto dialog = Canvas::Create(Scenes::ActiveRoot())->GetNode().Create<View::MigrationCreateView>("Migration");
    dialog->Show();
    game.WaitForText("2026/04/15 12:02:00");
    // While a code is valid there is no button to issue another one.
    EXPECT_FALSE(game.CanTap("発行する"));
    // 121 seconds of frames carry the clock one second past the limit. The dialog is then shown
    // anew and offers the button again.
    game.RunFrames(121 * Time::FramesPerSecond);
    dialog->Show();
    game.WaitFor("発行する");
}

TEST(TakeOver, FirstCreditsAPurchaseThatAKillLeftOpenToTheAccountThatIsLeft) {
    Journey old({.scene = "", .prepare = [](Server::Context& context) {
                     context.account.migration = {.code = "ABCD", .pass = "pass", .validTime = Game::StartTime + 600};
                 }});
    Journey game({.player = StartAs::Beginner, .scene = "", .server = old.SharedServer()});
    const int formerUser = game.UserId(), paidBefore = game.Account().sstar.paySStar;
    const WebAPI::ProductResponse pack = Server::Products().at(1);
    const auto purchases = Core::IAPManager::Instance();
    purchases->ReInitialize();
    game.Complete(purchases->Initialize());
    // The store takes the purchase, but the request that credits it gets no answer. The restart
    // below then leaves it open, as a kill would.
    game.Http().StallNext("shop/purchase");
    purchases->BuyProduct(pack.productId, {});
    game.RunFrames(5);

    RestartAtTitle(game);
    OpenTakeOver(game, "ABCD", "pass");
    game.Tap("引き継ぐ");
    game.WaitForText("引き継ぎが完了しました");
    // The order is the point: the purchase is settled before the move, while the device still acts
    // for the account that paid.
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get", "shop/list", "shop/purchase", "migration/execute"));
    // The former account is read from the server by its number, because the device belongs to the
    // other one by now.
    EXPECT_EQ(game.LocalServer().Game().ReadAccount(formerUser).sstar.paySStar, paidBefore + pack.sstar);
    EXPECT_EQ(game.UserId(), old.UserId());
    EXPECT_THAT(dynamic_cast<Platform::LocalStore&>(Runtime::Service<Platform::StoreService>()).PendingPurchases(),
                IsEmpty());
}

TEST(TakeOver, IsRefusedWhileAReceiptCannotBeSettled) {
    ReturningPlayer game;
    // A receipt is waiting and the store will not start, so there is no way to credit it. Moving
    // now would separate the receipt from its account.
    PreferenceStore::SetString(PreferenceKey::PURCHASE_RECEIPT, "receipt");
    dynamic_cast<Platform::LocalStore&>(Runtime::Service<Platform::StoreService>()).SetTroubles({.failsToStart = true});
    OpenTakeOver(game, "code", "password");
    game.Tap("引き継ぐ");
    game.WaitForText("完了していない購入");
    game.Look("migration-refused");
    // Neither a purchase nor a move is sent, so the code is not used up, and the receipt stays for
    // a later attempt.
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get", "shop/list"));
    EXPECT_TRUE(PreferenceStore::HasKey(PreferenceKey::PURCHASE_RECEIPT));
}

}  // namespace
}  // namespace Orvane::Testing
