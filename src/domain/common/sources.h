// Short names for the user's state and the master tables. For source files only.
#pragma once

#include "domain/global_data.h"
#include "foundation/time_util.h"
#include "master/master_data_manager.h"

namespace Orvane::Domain {

namespace TimeUtil = Halvery::TimeUtil;

inline GlobalData& Store() { return *GlobalData::Instance(); }
inline const Master::MasterTables& Tables() { return *Master::MasterDataManager::Instance(); }

}  // namespace Orvane::Domain
