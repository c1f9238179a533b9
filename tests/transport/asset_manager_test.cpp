/*
 * Downloads files from a loopback server and checks when a stored copy is reused, replaced or
 * kept. A download writes its copy below the download folder and its hash to the preferences, with
 * the path itself as the key; later runs compare that hash. Ask only starts a download, Settle
 * waits for its end, and Boot begins a new run on the same stored data.
 */
#include "foundation/net/asset_manager.h"

#include "foundation/files/local_file_manager.h"
#include "foundation/preference_store.h"
#include "tests/support/connected/connected_sandbox.h"
#include "tests/support/loopback/loopback_server.h"

namespace Orvane::Halvery {
namespace {

using testing::IsEmpty;

constexpr auto Table = "master/table.tsv";

struct RawFiles : testing::Test, Testing::ConnectedSandbox {
    Testing::LoopbackServer server;
    Ref<AssetManager> assets;
    int arrivals = 0;

    RawFiles() {
        server.Serve(Table, {"first"});
        Boot();
    }
    void TearDown() override { EXPECT_THAT(Faults::Logged(), IsEmpty()); }

    // Restart comes first so that the new instance has no memory of what the previous run fetched.
    // arrivals is not reset and counts across runs.
    void Boot() {
        Restart();
        assets = AssetManager::CreateInstance();
        assets->Startup(server.Url(), "7", "Download/");
    }
    void Ask(const std::string& path, const std::string& hash, bool alerts = true) {
        assets->LoadAssetAsync(path, hash, {assets, [this] { ++arrivals; }}, true, alerts, -1);
    }
    void Settle(const std::string& path) {
        WaitUntil("the download's end", [&] { return !assets->IsDownloading(path); });
    }
    void Fetch(const std::string& path, const std::string& hash, bool alerts = true) {
        Ask(path, hash, alerts);
        Settle(path);
    }
    static std::string Copy(const std::string& path) {
        return LocalFileManager::CreateInstance()->readFileString("Download/" + path);
    }
};

TEST_F(RawFiles, AreFetchedOnceAndAgainOnlyWhenOutdatedOrMissing) {
    Fetch(Table, "h1");
    // A path is fetched at most once a run, so the different hash is ignored here. The callback
    // stays silent when nothing is fetched, which is why arrivals is still 1 after the third call.
    Fetch(Table, "another hash in the same run");
    EXPECT_EQ(Copy(Table), "first");
    EXPECT_EQ(server.Requests().at(0).url, "/master/table.tsv?v=7");

    Boot();
    Fetch(Table, "h1");
    EXPECT_EQ(std::pair(arrivals, server.Requests().size()), std::pair(1, 1uL));

    server.Serve(Table, {"second"});
    // Forgets what this run has fetched; otherwise the new hash would be ignored as above.
    assets->Cleanup();
    Fetch(Table, "h2");
    EXPECT_EQ(Copy(Table), "second");

    Boot();
    EXPECT_FALSE(assets->NeedsLoadAsset(Table, "h2"));
    // The stored hash still matches, so only the missing copy can cause this download.
    LocalFileManager::CreateInstance()->deleteDirectory("Download");
    Complete(assets->LoadAsset(Table, "h2"));
    EXPECT_EQ(Copy(Table), "second");
}

TEST_F(RawFiles, HostilePathsAreNeitherNeededNorFetched) {
    PreferenceStore::SetInt("UserId", 5);
    // Some of these lead out of the download folder or name no file. Others equal preference keys:
    // storing a hash under "UserId" would overwrite the 5 that is checked below.
    for (const std::string path : {"../x", "a/../../x", "/etc/x", "UserId", "CryptKey", "", "folder/"}) {
        EXPECT_FALSE(assets->NeedsLoadAsset(path, "h")) << path;
        Fetch(path, "h");
        assets->Cleanup();
        Complete(assets->LoadAsset(path, "h"));
    }
    EXPECT_THAT(Http().Traffic(), IsEmpty());
    EXPECT_EQ(PreferenceStore::GetInt("UserId"), 5);
}

TEST_F(RawFiles, ADownloadKeepsItsPathAndHashThroughCleanupAndStartup) {
    server.Serve("bare.txt", {"bare"});
    Ask("bare.txt", "h1");
    // The download is still under way here. It must finish with the folder and hash it began with,
    // so the copy is looked for in "Download/" and not in "Other/".
    assets->Cleanup();
    assets->Startup("http://elsewhere.invalid/", "8", "Other/");
    Settle("bare.txt");
    EXPECT_EQ(Copy("bare.txt"), "bare");
    EXPECT_EQ(PreferenceStore::GetString("bare.txt"), "h1");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(RawFiles, AFailedReplyOrWriteBringsTheAlertAndStoresNoHash) {
    const auto files = LocalFileManager::CreateInstance();
    // A file named "master" keeps the folder for "master/table.tsv" from being created. The first
    // attempt thus fails on the 500 and the second on the write, and the third succeeds once this
    // file is deleted.
    files->writeFileData("Download/", "master", "a file where the folder belongs", true);
    Http().AnswerNext(Table, 500);
    Ask(Table, "h1");
    Tap("はい");
    // Counting the requests makes sure that the next alert belongs to the failed write and not to
    // the 500.
    WaitUntil("the second attempt", [&] { return Http().CountOf(Table) == 2; });
    WaitForText("通信に失敗しました");
    EXPECT_FALSE(PreferenceStore::HasKey(Table));
    EXPECT_EQ(files->WritingNum(), 0);

    files->deleteFile("Download/master");
    Tap("はい");
    Settle(Table);
    EXPECT_EQ(Copy(Table), "first");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(RawFiles, WithoutTheAlertAFailureLeavesTheOldCopyForThisRun) {
    Fetch(Table, "h1");
    Boot();
    Http().AnswerNext(Table, 500, "an error page");
    // The failed attempt counts as this run's fetch: h2 is no longer needed although h1 is still
    // the stored hash. The error page must not replace the copy.
    Fetch(Table, "h2", false);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_EQ(Copy(Table), "first");
    EXPECT_EQ(PreferenceStore::GetString(Table), "h1");
    EXPECT_FALSE(assets->NeedsLoadAsset(Table, "h2"));
}

}  // namespace
}  // namespace Orvane::Halvery
