/*
 * Runs the table manager on files in a temporary folder and checks when a file is read, how long
 * the loaded table is kept and what a failure leaves behind. A test writes a file with Download,
 * asks the manager for the table, then often rewrites the file to see whether the next call reads
 * it again. The folders and the user state have to be installed before that, which the fixture's
 * constructor does.
 */
#include <thread>

#include "base/files.h"
#include "engine/engine.h"
#include "foundation/files/local_file_manager.h"
#include "master/master_data_manager.h"
#include "master/tables/map_tables.h"
#include "master/tables/user_tables.h"
#include "platform/storage/folders.h"

namespace Orvane::Master {
namespace {

struct FakeUser : MasterUserState {
    bool isNewMap = true;
    std::map<int, int> eventsByType;

    bool IsNewOrvaneMap() const override { return isNewMap; }
    std::optional<int> FindEventId(int type) const override {
        return eventsByType.contains(type) ? std::optional(eventsByType.at(type)) : std::nullopt;
    }
    bool IsClearStory(int) const override { return false; }
    bool IsUnlockScenario(int) const override { return false; }
};

struct MasterData : testing::Test {
    // Members are destroyed in reverse order, so the folder outlasts the engine and the manager.
    TemporaryFolder folder;
    Engine engine;
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>();
    Shared<MasterDataManager> manager = MasterDataManager::CreateInstance();

    MasterData() {
        Runtime::Install<Platform::Folders>(
            std::make_shared<Platform::Folders>(Platform::Folders::Under(folder.Path())));
        Runtime::Install<MasterUserState>(user);
    }
    static void Download(const std::string& file, const std::string& row) {
        Halvery::LocalFileManager::CreateInstance()->writeFileData(MasterDataManager::MasterDataPath, file,
                                                                   "header\n" + row, true);
    }
};

TEST_F(MasterData, ATableIsReadOnceUntilCleanupAndItsRecordsOutliveIt) {
    Download("m_user_rank.tsv", "1\t0\t25\t10");
    const auto old = manager->MasterUserRank()->Find(1);
    Download("m_user_rank.tsv", "1\t0\t30\t10");
    // The file already says 30, but the same record comes back because the table is still held.
    // After Cleanup the old record lives on through the handle taken above.
    EXPECT_EQ(manager->MasterUserRank()->Find(1), old);

    manager->Cleanup();
    EXPECT_EQ(manager->MasterUserRank()->Find(1)->max_cp, 30);
    EXPECT_EQ(old->max_cp, 25);
}

TEST_F(MasterData, AFailedLoadNamesItsPlaceAndIsTriedAgain) {
    Download("m_user_rank.tsv", "1\t0\t25\t10\n2\t50\tmany\t10");
    EXPECT_THAT([&] { manager->LoadMasterUserRank(); },
                testing::ThrowsMessage<std::exception>(testing::StartsWith("m_user_rank.tsv, line 3, column 3:")));
    // No Cleanup is needed in between: a load that failed leaves nothing behind that would block
    // the next one.
    Download("m_user_rank.tsv", "1\t0\t25\t10");
    EXPECT_EQ(manager->MasterUserRank()->GetCountRecords(), 1);

    EXPECT_ANY_THROW(manager->MasterChara());
    // A missing file is an exception for MasterChara but a null result for MasterTips, and the
    // null is not kept either once the file is there.
    EXPECT_FALSE(manager->MasterTips());
    Download("m_tips.tsv", "1\ttip");
    EXPECT_TRUE(manager->MasterTips());
}

TEST_F(MasterData, TheUsersStateAtLoadingChoosesTheMapFiles) {
    Download("m_ev005_map.tsv", "5\t0\t0\t4\t1\t0\t0");
    Download("m_ev1234_map.tsv", "9\t0\t0\t4\t1\t0\t0");
    Download("m_orvane_map_chara.tsv", "1\t2\t0\t0\t4\told\t0\t0\t0\t0");
    Download("m_orvane_map_chara2.tsv", "1\t2\t0\t0\t4\tnew\t0\t0\t0\t0");
    const auto chosen = [&] {
        return std::pair(manager->MasterEventMap()->FindCharaIds().at(0),
                         manager->MasterOrvaneMapChara()->Find(1, 2, 0, 0)->space_effect);
    };
    EXPECT_ANY_THROW(manager->MasterEventMap());

    user->eventsByType[1] = 5;
    // Event 5 is padded to three digits for the file name m_ev005_map.tsv, while 1234 is written
    // out in full.
    EXPECT_THAT(chosen(), testing::Pair(5, "new"));
    user->eventsByType[3] = 1234;
    user->isNewMap = false;
    // Both tables are already loaded, so the changed state counts only after Cleanup. Then the
    // event of type 3 wins over the one of type 1, which is still set.
    EXPECT_THAT(chosen(), testing::Pair(5, "new"));
    manager->Cleanup();
    EXPECT_THAT(chosen(), testing::Pair(9, "old"));
}

TEST_F(MasterData, AWorkerLoadsTablesAhead) {
    struct Host : Component {};
    const Ref<Host> host = Scenes::ActiveRoot().AddChild("Host").With<Host>();
    Download("m_user_rank.tsv", "1\t0\t25\t10");
    bool isDone = false;
    manager->EntryThreadLoadMasters(host, {host, [&] { isDone = true; }}, {[&] { manager->LoadMasterUserRank(); }});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The engine is stepped until the callback has arrived, and the deadline turns a lost callback
    // into a failure instead of an endless loop.
    while (!isDone && std::chrono::steady_clock::now() < deadline) {
        engine.Step();
        std::this_thread::yield();
    }
    ASSERT_TRUE(isDone);
    // This text is no valid row, so a second read of the file could not give the 25 expected
    // below.
    Download("m_user_rank.tsv", "too late to matter");
    EXPECT_EQ(manager->MasterUserRank()->Find(1)->max_cp, 25);
}

}  // namespace
}  // namespace Orvane::Master
