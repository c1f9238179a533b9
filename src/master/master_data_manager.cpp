#include "master/master_data_manager.h"

#include "foundation/files/local_file_manager.h"
#include "foundation/threads/thread_manager.h"
#include "foundation/time_util.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Master {
namespace {

using Halvery::LocalFileManager;

const MasterUserState& User() { return Runtime::Service<MasterUserState>(); }

class DownloadedTables : public TableSource {
public:
    bool Exists(const std::string& file) const override {
        return LocalFileManager::Instance()->isFile(MasterDataManager::MasterDataPath, file);
    }
    std::string Read(const std::string& file) const override {
        return LocalFileManager::Instance()->readFileString(MasterDataManager::MasterDataPath + file);
    }
    bool IsNewOrvaneMap() const override { return User().IsNewOrvaneMap(); }
    int EventMapEventId() const override {
        constexpr int EventMapPractice = 3, EventMap = 1;
        for (const int eventType : {EventMapPractice, EventMap})
            if (const auto eventId = User().FindEventId(eventType)) return *eventId;
        Throw("no listed event has a map");
    }
};

}  // namespace

MasterDataManager::MasterDataManager() : MasterTables(std::make_unique<DownloadedTables>()) {}

UserProgress MasterDataManager::Progress() {
    return {.isClearStory = [](int storyId) { return User().IsClearStory(storyId); },
            .isUnlockScenario = [](int scenarioId) { return User().IsUnlockScenario(scenarioId); },
            .now = Halvery::TimeUtil::GetNowUnixTime()};
}

void MasterDataManager::EntryThreadLoadMasters(Ref<Component> belong, Callback<> threadEndCallBack,
                                               std::vector<std::function<void()>> threadFunctions) {
    // The worker holds the manager, whose slots it fills.
    auto work = [self = shared_from_this(), loads = std::move(threadFunctions)](Halvery::ThreadTask&) {
        for (const auto& load : loads) load();
    };
    Halvery::ThreadManager::EntryThread(belong, std::move(work), {belong, std::move(threadEndCallBack)});
}

}  // namespace Orvane::Master
