/*
 * Drives the bundle manager against a loopback server, from fetching the manifest through loading
 * assets to releasing bundles. Each test publishes bundles, initializes the manager and loads by
 * name, then looks at the texts received, the requests sent or the dialog shown. Publishing alone
 * does not reach the client: it takes up a new manifest when it is initialized again.
 */
#include "assets/bundles/asset_bundle_manager.h"
#include "engine/archive/digest.h"
#include "engine/archive/manifest.h"
#include "engine/widgets/image.h"
#include "tests/support/connected/connected_sandbox.h"
#include "tests/support/loopback/loopback_server.h"

namespace Orvane::AssetBundles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto& Manager = AdvAssetBundleManager;
constexpr auto Manifest = "AdvAndroid";

struct Bundles : testing::Test, Testing::ConnectedSandbox {
    Testing::LoopbackServer server;
    // Everything published so far. The manifest is rebuilt from all of it each time, so publishing
    // one bundle keeps the others listed.
    std::map<std::string, AssetBundleManifest::Entry> entries;
    // Texts in the order in which their loads finished, which also shows a load that ended without
    // an asset.
    std::vector<std::string> loaded;

    Bundles() {
        Publish("shared", "common");
        Publish("a", "text of a", {.dependencies = {"shared"}});
        Publish("b", "text of b", {.dependencies = {"shared"}});
    }
    // Holds for each test here: a failed download must be dealt with by the manager and not end up
    // as a logged fault.
    void TearDown() override { EXPECT_THAT(Faults::Logged(), IsEmpty()); }

    static std::string Pack(std::string text) { return BundleWriter().Add({"text.txt"}, std::move(text)).Finish(); }
    void Serve(const std::string& name, std::string bytes) {
        server.Serve("assetbundles/550/adv/AdvAndroid/" + name, {std::move(bytes)});
    }
    void Publish(const std::string& name, std::string text, AssetBundleManifest::Entry entry = {}) {
        PublishBytes(name, Pack(std::move(text)), std::move(entry));
    }
    void PublishBytes(const std::string& name, const std::string& bytes, AssetBundleManifest::Entry entry = {}) {
        // Taken from the very bytes served, so new contents get a new hash and an old cached copy
        // no longer fits.
        entry.hash = ContentDigest(bytes);
        entries[name] = std::move(entry);
        Serve(name, bytes);
        AssetBundleManifest manifest;
        for (const auto& [bundle, listed] : entries) manifest.Add(bundle, listed);
        Serve(Manifest, manifest.ToBundle());
    }
    void Finish(const Shared<AssetBundleLoadOperation>& operation) {
        WaitUntil("the operation's end", [&] { return operation->IsDone(); });
    }
    void Initialize(std::string version = "1") { Finish(Manager->InitializeFrom(server.Url(), std::move(version))); }
    RoutineHandle Load(std::string name) {
        const auto note = [this](Shared<TextAsset> asset) { loaded.push_back(asset->text); };
        return Start(Manager->LoadWithRetry<TextAsset>(std::move(name), "text", {Owner::None(), note}));
    }
    std::vector<std::string> TakeFetched() {
        // The query has no slash, so it stays part of the file name, as in "a?v=1". Clearing the
        // traffic lets the next check start afresh.
        std::vector<std::string> names;
        for (const auto& sent : Http().Traffic()) names.push_back(std::filesystem::path(sent.request.url).filename());
        Http().ClearTraffic();
        return names;
    }
};

TEST_F(Bundles, ComeFromTheCacheUntilTheirHashChanges) {
    Initialize();
    Await(Load("a"));
    EXPECT_THAT(TakeFetched(), ElementsAre("AdvAndroid?v=1", "a?v=1", "shared?v=1"));
    EXPECT_EQ(std::pair(Manager->LoadRequestCount(), Manager->LoadCompleteCount()), std::pair(5, 5));

    // Only a gets a new hash. The shared bundle must come from the cache although the version has
    // changed from 1 to 2.
    Publish("a", "new text of a", {.dependencies = {"shared"}});
    Restart();
    Initialize("2");
    Await(Load("a"));
    EXPECT_THAT(TakeFetched(), ElementsAre("AdvAndroid?v=2", "a?v=2"));

    // Cuts the cached files down to 20 bytes. The load must notice this and still give the right
    // text.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folder() / "cache/bundles"))
        if (file.is_regular_file()) std::filesystem::resize_file(file, 20);
    Restart();
    Initialize("2");
    Await(Load("a"));
    EXPECT_THAT(loaded, ElementsAre("text of a", "new text of a", "new text of a"));
}

TEST_F(Bundles, AreReleasedWithTheirLastUse) {
    Initialize();
    // Two loads of one bundle count as two uses but make one request. Dropping one use while the
    // download is still running must not take the bundle away from the other.
    const auto first = Manager->LoadAssetAsync<TextAsset>("a", "text");
    const auto missing = Manager->LoadAssetAsync<TextAsset>("a", "no such asset");
    EXPECT_FALSE(first->GetAsset<TextAsset>());
    Manager->UnloadAssetBundle("a");
    Finish(first);
    EXPECT_EQ(Http().CountOf("/a"), 1);
    EXPECT_FALSE(first->GetAsset<Sprite>());
    // An asset the bundle does not have is no failure: the operation ends without an error and
    // without an asset.
    EXPECT_TRUE(missing->IsDone() && !missing->IsError() && !missing->GetAsset<TextAsset>());

    Await(Load("b"));
    Await(Load("b"));
    const auto held = [] {
        std::string names;
        for (const std::string name : {"a", "b", "shared"})
            if (Manager->IsAssetBundleDownloaded(name)) names += name + " ";
        return names;
    };
    Manager->UnloadAssetBundle("a");
    EXPECT_EQ(held(), "b shared ");
    // The first of two unloads lets go of the shared bundle, while b itself still has a use left.
    Manager->UnloadAssetBundle("b");
    EXPECT_EQ(held(), "b ");
    Manager->UnloadAssetBundle("b");
    EXPECT_EQ(held(), "");
    // An asset already loaded outlives its bundle.
    EXPECT_EQ(first->GetAsset<TextAsset>()->text, "text of a");
}

TEST_F(Bundles, ALoadEndsEvenWhenAnotherDropsTheDependencyTheyShare) {
    Initialize();
    // Keeps b waiting in its dialog while a finishes and is unloaded, which takes the shared
    // bundle away before b is tried again.
    Http().AnswerNext("/b", 500);
    const auto a = Manager->LoadAssetAsync<TextAsset>("a", "text");
    const RoutineHandle b = Load("b");
    Finish(a);
    Manager->UnloadAssetBundle("a");
    // Makes sure that the dependency is really gone; otherwise the retry would prove nothing.
    ASSERT_FALSE(Manager->IsAssetBundleDownloaded("shared"));
    Tap("リトライする");
    Await(b);
    EXPECT_THAT(loaded, ElementsAre("text of b"));
}

TEST_F(Bundles, EveryKindOfFailureRaisesTheDialogAndARetryRecovers) {
    // No HTTP status is 0, so the value can mark a request that gets no answer.
    constexpr int Stalls = 0;
    std::string damaged = Pack(std::string(200, 'x'));
    // The name is 8 characters long, so this changes a byte shortly after it while the rest of the
    // archive stays intact.
    damaged.at(damaged.find("text.txt") + 10) ^= 0x55;
    const struct {
        std::string path;
        int status;
        std::string body;
    } failures[] = {{"/a", 500, ""},
                    {"/a", 200, "not an archive"},
                    {"/a", 200, damaged},
                    {"/shared", 404, ""},
                    {"/shared", Stalls, ""}};
    for (const auto& [path, status, body] : failures) {
        // A fresh start and an empty cache force each round to use the network, where the failure
        // waits.
        Restart();
        ClearBundleCache();
        Initialize();
        status == Stalls ? Http().StallNext(path) : Http().AnswerNext(path, status, body);
        const RoutineHandle load = Load("a");
        WaitForText("ERROR CODE : 10000003");
        Tap("リトライする");
        Await(load);
        EXPECT_THAT(std::exchange(loaded, {}), ElementsAre("text of a")) << path << status;
    }
}

TEST_F(Bundles, AFailureThatWasLeftBehindDoesNotTroubleTheNextRequest) {
    Initialize();
    Http().AnswerNext("/a", 500);
    const RoutineHandle abandoned = Load("a");
    // Going back to the title ends the load without an asset.
    Tap("タイトルに戻る");
    Await(abandoned);
    EXPECT_THAT(loaded, IsEmpty());

    Http().AnswerNext("/b", 500);
    // Stops the routine with its request already sent. The frames that follow let the failure
    // arrive while nobody is waiting for it.
    Load("b").Stop();
    RunFrames(15);

    Await(Load("a"));
    Await(Load("b"));
    EXPECT_THAT(loaded, ElementsAre("text of a", "text of b"));
}

TEST_F(Bundles, AFailedManifestIsFetchedAgainAfterEitherButton) {
    // The first answer fails as a download. The second is a sound bundle without a manifest
    // inside, which has to count as a failure too. The third fetch gets what the server really
    // holds.
    Http().AnswerNext(Manifest, 500);
    Http().AnswerNext(Manifest, 200, Pack("a bundle, but no manifest"));
    const auto operation = Manager->InitializeFrom(server.Url(), "1");
    WaitForText("ERROR CODE : 10000003");
    Tap("リトライする");
    WaitUntil("the second fetch", [&] { return Http().CountOf(Manifest) == 2; });
    EXPECT_FALSE(operation->IsDone());

    Tap("タイトルに戻る");
    // Even the way back to the title fetches again, because no bundle can be loaded without a
    // manifest.
    WaitUntil("the third fetch", [&] { return Http().CountOf(Manifest) == 3; });
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    Finish(operation);
    Await(Load("a"));
}

TEST_F(Bundles, ASecondInitializeTakesTheNewManifestAndKeepsOneDriver) {
    Initialize();
    // Counted before the second call, so that another driver node left in the persistent scene
    // would show.
    const int nodes = Scenes::PersistentRoot().ChildCount();
    Publish("icons.sd", "coarse", {.hasVariant = true});
    Publish("icons.xl", "fine", {.hasVariant = true});
    Initialize();
    EXPECT_EQ(Scenes::PersistentRoot().ChildCount(), nodes);

    Await(Load("icons"));
    // There is no hd variant, so xl is chosen, even though the next load asks for sd by name.
    Manager->SetActiveVariants({"hd", "xl"});
    Await(Load("icons.sd"));
    EXPECT_THAT(loaded, ElementsAre("coarse", "fine"));
}

TEST_F(Bundles, TreesAndScenesFindPicturesInDependenciesAndOutliveTheirBundle) {
    // The sprite is named without its extension and lies in another bundle, so it is found only
    // through the dependency.
    const std::string tree = R"({"children": [{"name": "Ball", "components": [{"type": "Image", "sprite": "ball"}]}]})";
    const std::string png = EncodePng({4, 4, std::vector<uint8_t>(64)});
    // The picture is 4 by 4 and its scale is 2, which gives the size of 2 expected below.
    PublishBytes("pictures", BundleWriter().Add({"ball.png", AssetKind::Picture, 2}, png).Finish());
    PublishBytes("trees",
                 BundleWriter()
                     .Add({"Kick.json", AssetKind::NodeTree}, tree)
                     .Add({"Goal.json", AssetKind::Scene}, tree)
                     .Finish(),
                 {.dependencies = {"pictures"}});
    Initialize();
    const auto ballSize = [](Node& root) { return root.FindInChildren<Image>()->GetSprite()->size; };

    const auto kick = Manager->LoadAssetAsync<TemplateAsset>("trees", "Kick");
    // Loaded beside the active scene, whose name therefore stays as it was.
    const auto goal = Manager->LoadLevelAsync("trees", "Goal", true);
    Finish(goal);
    EXPECT_EQ(ballSize(*goal->Root()), Vec2(2));
    EXPECT_EQ(Scenes::ActiveName(), "");
    // The template is built only after this, so it must have kept hold of its picture.
    Manager->UnloadAssetBundle("trees");
    EXPECT_EQ(ballSize(Scenes::ActiveRoot().Instantiate("Kick", kick->GetAsset<TemplateAsset>()->build)), Vec2(2));
}

TEST_F(Bundles, AMangaSceneHasADialogOfItsOwn) {
    Http().AnswerNext("MangaAndroid", 200, AssetBundleManifest().ToBundle());
    Finish(MangaAssetBundleManager->InitializeFrom(server.Url(), "1"));
    // The server holds no such bundle, so the first try fails and brings up this manager's own
    // code and title.
    const RoutineHandle load = Start(MangaAssetBundleManager->LoadLevelWithRetry("goal", "Goal", false));
    WaitForText("ERROR CODE : 10000015");
    EXPECT_TRUE(Shows("通信エラー"));

    Http().AnswerNext("goal", 200, BundleWriter().Add({"Goal.json", AssetKind::Scene}, "{}").Finish());
    Tap("リトライする");
    Await(load);
    EXPECT_EQ(Scenes::ActiveName(), "Goal");
}

TEST_F(Bundles, HostileNamesFailAsADownloadDoesAndSoDoesALoadWithoutAManifest) {
    // A refused load has to end with an error and not hang, and no request for the name may leave
    // the client.
    const auto expectRefused = [&](const std::string& name) {
        const auto operation = Manager->LoadAssetAsync<TextAsset>(name, "text");
        Finish(operation);
        EXPECT_TRUE(operation->IsError()) << name;
        EXPECT_EQ(Http().CountOf("secret"), 0);
    };
    // Comes before the manager is initialized, so there is no manifest to look the name up in.
    expectRefused("secret");
    // The bundle's own name is fine, but its dependency is not, and that must fail the whole load.
    Publish("lure", "text", {.dependencies = {"../secret"}});
    Initialize();
    for (const std::string name : {"../secret", "/secret", "lure"}) expectRefused(name);
}

}  // namespace
}  // namespace Orvane::AssetBundles
