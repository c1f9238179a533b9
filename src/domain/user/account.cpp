/*
 * Merges one-time flags into their list and checks the hand-over code, which still counts at the
 * exact time of its expiry.
 */
#include "domain/user/account.h"

#include "foundation/time_util.h"

namespace Orvane::Domain {

void UserSaveList::UpdateUserSave(const Record& response) { Merge(response); }

bool UserMigration::IsCodeCreated() const {
    return !_response.code.empty() && Halvery::TimeUtil::GetNowUnixTime() <= ValidTime();
}

}  // namespace Orvane::Domain
