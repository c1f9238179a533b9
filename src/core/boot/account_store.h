// Keeps the device's account. Its ids and its key pair live in two stores, so both are first written as one pending
// record: wherever a kill falls, the next start finds either the old account or the whole new one.
#pragma once

#include <string>

namespace Orvane::Core {

struct StoredAccount {
    int userId = 0, viewId = 0;
    std::string key, iv;
    // After a take-over, every preference of the account before goes.
    bool clearsPreferences = false;
};

void StoreAccount(const StoredAccount& account);
// Start-up calls it before any request.
void FinishPendingAccount();
// The key that the device's sign-ups carry until it keeps an account: made and stored on first use, so that it is
// there again after a kill.
std::string SignupKey();

}  // namespace Orvane::Core
