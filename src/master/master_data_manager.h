// The client's access to the master tables that it has downloaded: `MasterDataManager::Instance()->MasterChara()`.
// Include the master/tables/*_tables.h of the topic you use.
#pragma once

#include "engine/core/callback.h"
#include "foundation/singleton.h"
#include "master/tables/master_tables.h"

namespace Orvane::Master {

struct UserProgress;

// What the tables need to know of the user. The domain installs it in the Runtime.
class MasterUserState {
public:
    virtual ~MasterUserState() = default;
    virtual bool IsNewOrvaneMap() const = 0;
    // The listed event of this type, if there is one.
    virtual std::optional<int> FindEventId(int eventType) const = 0;
    virtual bool IsClearStory(int storyId) const = 0;
    virtual bool IsUnlockScenario(int scenarioId) const = 0;
};

class MasterDataManager : public Halvery::Singleton<MasterDataManager>, public MasterTables {
public:
    static constexpr const char* MasterDataPath = "LocalData/Download/master/";

    MasterDataManager();
    // Tables load when they are first used, so there is nothing to prepare.
    void Startup() {}

    // The user's progress as of now, for the profile getters.
    static UserProgress Progress();

    // Runs the loads in order on a worker thread. Leave their tables alone until the callback has come.
    void EntryThreadLoadMasters(Ref<Component> belong, Callback<> threadEndCallBack,
                                std::vector<std::function<void()>> threadFunctions);
};

}  // namespace Orvane::Master
