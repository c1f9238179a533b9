/*
 * Tests the local file manager against real files: folders, text decoding, sprites, and the counts
 * of unfinished work. Synchronous calls report failure by throwing, while asynchronous ones are
 * tasks that the tests bring to their end with Finish or StepUntil. A read must be counted until
 * its callback has run, and must not stay counted when it fails, is aborted or has an inactive
 * owner.
 */
#include "base/log.h"
#include "foundation/files/local_file_manager.h"
#include "tests/threads/threaded_client.h"

namespace Orvane::Halvery {
namespace {

using testing::ElementsAre;

struct LocalFiles : ThreadedClient {
    Shared<LocalFileManager> files = LocalFileManager::CreateInstance();

    std::pair<int, int> Reads() const { return {files->LoadingNum(), files->BackGroundLoadingNum()}; }
};

TEST_F(LocalFiles, CreateFoldersOnlyWhenAskedAndDeleteThemWhole) {
    EXPECT_ANY_THROW(files->writeFileData("a/b/", "c.txt", "x", false));
    files->writeFileData("a/b/", "c.txt", "x", true);
    files->writeFileData("a/b/", "d.txt", "y", false);
    files->deleteFile("a/b/", "c.txt");
    EXPECT_FALSE(files->isFile("a/b/c.txt"));
    EXPECT_TRUE(files->isFile("a/b/", "d.txt"));
    EXPECT_ANY_THROW(files->readFileString("a/b/c.txt"));

    // A file that may only be read must not keep its folder from being deleted.
    std::filesystem::permissions(files->Path() + "/a/b/d.txt", std::filesystem::perms::owner_read);
    files->deleteDirectory("a");
    // Deleting a folder that is already gone must not throw.
    files->deleteDirectory("a");
    EXPECT_FALSE(files->isDirectory("a"));
}

TEST_F(LocalFiles, TextsLoseTheirByteOrderMarkAndSplitAtAnyLineEnd) {
    files->writeFileData("", "t.txt", "\xEF\xBB\xBF一\r\n二\r\r三\n", true);
    // The mark, the first three bytes, is dropped, but the line ends stay as written.
    EXPECT_EQ(files->readFileString("t.txt"), "一\r\n二\r\r三\n");
    std::vector<std::string> lines;
    Finish(files->readAsyncFileStringLine("t.txt", host, [&](const std::string& line) { lines.push_back(line); }, {}));
    // "\r\n" is one line end and "\r\r" is two, hence the empty third line; the closing "\n"
    // starts no further line.
    EXPECT_THAT(lines, ElementsAre("一", "二", "", "三"));
}

TEST_F(LocalFiles, SpritesCoverTheWholePictureOrTheGivenRectangle) {
    files->writeFileData("x/", "img.png", EncodePng({128, 64, std::vector<uint8_t>(128 * 64 * 4)}), true);
    const auto whole = files->readAsyncFileSprite("x/img.png", host, {});
    const auto part = files->readAsyncFileSprite("x/img.png", host, {}, {{0, 0}, {64, 32}}, {0, 0});
    Finish(whole);
    Finish(part);
    EXPECT_EQ(whole->Result<Shared<Sprite>>()->size, Vec2(128, 64));
    EXPECT_EQ(whole->Result<Shared<Sprite>>()->texture->name, "img.png");
    const Sprite& cut = *part->Result<Shared<Sprite>>();
    // 64 of 128 pixels across and 32 of 64 down are half of the texture each way.
    EXPECT_EQ(std::tuple(cut.size, cut.uv, cut.pivot), std::tuple(Vec2(64, 32), Rect{{0, 0}, {0.5f, 0.5f}}, Vec2(0)));
}

TEST_F(LocalFiles, AReadCountsWhereItWasQueuedUntilItsCallbackHasRun) {
    files->writeFileData("", "f", "x", true);
    files->isBackground = true;
    const auto aborted = files->readAsyncFileString("f", host, {});
    files->readAsyncFileString("f", host, {});
    files->isBackground = false;
    int countInCallback = 0;
    files->readAsyncFileString("f", host, {host, [&] { countInCallback = files->LoadingNum(); }});
    // What counts is the flag at the time of queuing: two reads were queued with it set and one
    // after it was cleared.
    EXPECT_EQ(Reads(), std::pair(1, 2));

    ThreadManager::AbortThread(aborted);
    EXPECT_EQ(Reads(), std::pair(1, 1));
    StepUntil([&] { return files->TotalLoadingNum() == 0; });
    EXPECT_EQ(countInCallback, 1);
}

TEST_F(LocalFiles, WorkThatFailsOrIsDroppedStopsCounting) {
    const LocalFileManager::EndCallBack never(host, [] { ADD_FAILURE() << "it called back"; });
    files->writeFileData("", "f", "not a picture", true);
    const auto expectNothingCounted = [&](const char* after) {
        EXPECT_EQ(files->TotalLoadingNum() + files->WritingNum(), 0) << after;
    };

    const Log::ExpectedError missing("/missing"), notAPicture("Not a whole PNG or JPEG picture");
    Finish(files->readAsyncFileString("missing", host, never));
    Finish(files->writeAsyncFileData("missing/", "f", "x", host, never, false));
    Finish(files->readAsyncFileSprite("f", host, never));
    // Once for the read and once for the write into a folder that it may not create.
    EXPECT_EQ(missing.Count(), 2);
    EXPECT_EQ(notAPicture.Count(), 1);
    Faults::Clear();
    expectNothingCounted("failures");

    const Ref<Host> hidden = NewHost();
    // One read is queued before its owner goes inactive and one after; neither may count, even
    // before another frame is stepped.
    files->readAsyncFileString("f", hidden, never);
    hidden->SetActive(false);
    files->readAsyncFileString("f", hidden, never);
    expectNothingCounted("an inactive owner");

    ThreadManager::AbortThreadAll();
    FillPool();
    files->readAsyncFileString("f", host, never);
    files->writeAsyncFileData("", "f", "x", host, never, true);
    ThreadManager::CleanThread();
    expectNothingCounted("cleaning");
}

}  // namespace
}  // namespace Orvane::Halvery
