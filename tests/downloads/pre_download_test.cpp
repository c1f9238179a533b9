/*
 * Runs the download list against a local server and checks which files are fetched, how progress
 * counts and when the player is asked to retry. Boot sets the server address, starts the asset
 * manager and then creates the list manager. A test edits the lines, Execute queues them as the
 * reply to the list request and starts the routine, and the test then steps frames or answers
 * alerts. Queued replies are used up in order before the server itself answers.
 */
#include "base/strings.h"
#include "config/application/application_config.h"
#include "core/downloads/pre_download_manager.h"
#include "engine/archive/digest.h"
#include "foundation/net/asset_manager.h"
#include "server/local_server.h"
#include "tests/support/connected/connected_sandbox.h"

namespace Orvane::Core {
namespace {

using Halvery::AssetManager;
using State = PreDownloadManager::State;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto List = "initial_download.txt";

struct FileLists : testing::Test, Testing::ConnectedSandbox {
    Server::LocalServer server{{.contentFolder = ORVANE_CONTENT_DIR}};
    Ref<PreDownloadManager> lists;
    // "path,hash" for each file of the sample content's list.
    std::vector<std::string> lines = Split(Trim(ReadFile(std::string(ORVANE_CONTENT_DIR "/resources/") + List)), '\n');

    FileLists() { Boot(); }
    // Even the tests that provoke failed downloads must end without a logged fault, since the
    // retry alert is meant to handle them.
    void TearDown() override { EXPECT_THAT(Faults::Logged(), IsEmpty()); }

    // The download folder survives a restart, which lets a test play a later launch with the files
    // already in place.
    void Boot() {
        Restart();
        ApplicationConfig::SetResourceServerURL(server.BaseUrl() + "resources/");
        AssetManager::CreateInstance()->Startup(ApplicationConfig::GetResourceServerURL(), "0", "Download/");
        lists = PreDownloadManager::CreateInstance();
    }
    std::string PathOf(int line) const { return Split(lines.at(line), ',').at(0); }
    std::string HashOf(int line) const { return Split(lines.at(line), ',').at(1); }
    // Runs the list as it is in `lines`.
    RoutineHandle Execute() {
        // The reply is queued behind any that a test queued before, so a bad list set up first is
        // served first and this one answers the retry.
        Http().AnswerNext(List, 200, fmt::format("{}\n", fmt::join(lines, "\n")));
        return Start(lists->Execute(List, 30));
    }
    // The maximum counts the files that need fetching, not the lines of the list, so it is 0 when
    // everything is current.
    std::pair<int, int> Progress() const { return {lists->GetNow(), lists->GetMax()}; }
};

TEST_F(FileLists, AFreshInstallFetchesEverythingAndALaterRunOnlyWhatChanged) {
    Complete(lists->Execute(List, 30));
    const int count = static_cast<int>(lines.size());
    EXPECT_EQ(Progress(), std::pair(count, count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(ContentDigest(ReadFile(Folder() / "Download" / PathOf(i))), HashOf(i));

    Boot();
    Complete(lists->Execute(List, 30));
    EXPECT_EQ(Progress(), std::pair(0, 0));
    // The one request is for the list itself. The files are compared by hash on disk and not asked
    // for again.
    EXPECT_EQ(Http().Traffic().size(), 1u);

    const std::string changed = "changed";
    lines.at(3) = PathOf(3) + "," + ContentDigest(changed);
    // The server still holds the old file, whose hash no longer fits the edited line, so a
    // matching body has to be queued.
    Http().AnswerNext(PathOf(3), 200, changed);
    lists->Cleanup();
    Await(Execute());
    EXPECT_EQ(Progress(), std::pair(1, 1));
    EXPECT_EQ(Http().CountOf(PathOf(3)), 1);
    EXPECT_EQ(ReadFile(Folder() / "Download" / PathOf(3)), changed);
}

// Neither a reply that is not the listed file nor a list that names none counts as current.
TEST_F(FileLists, WhatIsNotTheListedFileOrNoListRaisesTheRetryAlert) {
    lines.resize(1);
    Http().AnswerNext(List, 200, "<html>busy</html>");
    Http().AnswerNext(PathOf(0), 200, "not the file");
    const RoutineHandle run = Execute();
    WaitForText("通信に失敗しました");
    Tap("はい");
    WaitForText("通信に失敗しました");
    // A body with the wrong hash must not stay on disk. After the second retry the server supplies
    // the real file.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Download" / PathOf(0)));
    Tap("はい");
    Await(run);
    EXPECT_EQ(ContentDigest(ReadFile(Folder() / "Download" / PathOf(0))), HashOf(0));
}

TEST_F(FileLists, StartOneFileAFrameAndPauseAfterEveryFifth) {
    lines.resize(12);
    const RoutineHandle run = Execute();
    WaitUntil("the first start", [&] { return lists->ExecuteState() == State::FILE_DOWNLOADING; });
    std::vector<size_t> started;
    // One is subtracted for the list request. After the fifth start the count stands still for two
    // more frames, hence three samples of 5 and later of 10.
    for (; started.size() < 16; Step()) started.push_back(Http().Traffic().size() - 1);
    EXPECT_THAT(started, ElementsAre(1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 9, 10, 10, 10, 11, 12));
}

TEST_F(FileLists, OddLinesAreSkipped) {
    // One line survives. For a repeated path the first hash holds, and a path that leaves the
    // folder is refused.
    lines = {"", "no comma", lines.at(0), PathOf(0) + ",twice", "../escape,h", "UserId,h"};
    Await(Execute());
    EXPECT_EQ(Progress(), std::pair(1, 1));
}

TEST_F(FileLists, AFailedListOrFileHoldsTheRunBehindTheRetryAlert) {
    lines.resize(2);
    Http().AnswerNext(List, 500);
    // The fault hits the second file once, so the run waits at 1 of 2 until the alert is answered,
    // and the next try succeeds.
    server.Inject({.path = PathOf(1)});
    const RoutineHandle run = Execute();
    WaitForText("通信に失敗しました");
    EXPECT_EQ(lists->ExecuteState(), State::FILELIST_DOWNLOADING);
    Tap("はい");

    RunFrames(60);
    EXPECT_EQ(Progress(), std::pair(1, 2));
    Tap("はい");
    Await(run);
    EXPECT_EQ(Progress(), std::pair(2, 2));
}

TEST_F(FileLists, AFileThatSomebodyElseAsksForFirstCountsWhenItArrives) {
    lines.resize(3);
    const RoutineHandle run = Execute();
    WaitUntil("the first start", [&] { return lists->ExecuteState() == State::FILE_DOWNLOADING; });
    // The reply is stalled before the outside request is made, so that request is the one held up.
    // As files start one per frame, the run has not yet reached the third.
    Http().StallNext(PathOf(2));
    AssetManager::Instance()->LoadAssetAsync(PathOf(2), HashOf(2), {}, true, true, 3);
    RunFrames(60);
    EXPECT_EQ(Progress(), std::pair(2, 3));
    Await(run);
    EXPECT_EQ(Progress(), std::pair(3, 3));
}

}  // namespace
}  // namespace Orvane::Core
