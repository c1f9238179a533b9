/*
 * Answers questions about friend relations, such as who can be greeted and whether a tab is full,
 * and runs the tab badges. Limits and greetings are looked up in Store() and the rank table at
 * each call. A badge joins two sources: the new flags on the relations, and a marker in the
 * preference store that silences them. MarkSeen sets that marker, while TakeSeenStates and
 * ClearSeen remove it.
 */
#include "domain/social/friend.h"

#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "foundation/preference_store.h"
#include "master/tables/user_tables.h"

namespace Orvane::Domain {
namespace {

// Null for a state without a tab of its own.
const char* SeenMarker(FriendState friendState) {
    switch (friendState) {
        case FriendState::Friend: return PreferenceKey::FriendIconBadgeFriend;
        case FriendState::RequestTo: return PreferenceKey::FriendIconBadgeRequestTo;
        case FriendState::RequestFrom: return PreferenceKey::FriendIconBadgeRequestFrom;
        default: return nullptr;
    }
}

}  // namespace

bool Friend::CanGreet() const {
    if (!IsFriend()) return false;
    const auto greet = Store().GreetList()->GetByFriendUserId(FriendUserId());
    // A friend without a greeting entry has never been greeted as far as the list knows, so the
    // answer is yes.
    return !greet || !greet->IsGreetToday();
}

FriendList::FriendList(const WebAPI::Nullable<Record>& response) {
    if (response) Append(*response);
}

Shared<Friend> FriendList::GetByFriendUserId(int friendUserId) const {
    // The list is keyed by both user ids, so a search by the friend's id alone has to walk the
    // entries.
    return FirstWhere([=](const Friend& relation) { return relation.FriendUserId() == friendUserId; });
}

std::vector<int> FriendList::ExtractFriendUserIdsByFriendState(FriendState friendState) const {
    std::vector<int> userIds;
    for (const auto& relation : _models)
        if (relation->State() == friendState) userIds.push_back(relation->FriendUserId());
    return userIds;
}

int FriendList::Count(FriendState friendState) const {
    return static_cast<int>(std::ranges::count(_models, friendState, &Friend::State));
}

int FriendList::GetNewFlagCount(FriendState friendState) const {
    return static_cast<int>(std::ranges::count_if(
        _models, [=](const auto& relation) { return relation->State() == friendState && relation->NewFlag(); }));
}

bool FriendList::ExistCanGreetFriend() const { return std::ranges::any_of(_models, &Friend::CanGreet); }

int FriendList::GetFriendLimit() {
    const auto rank = Tables().MasterUserRank()->Find(Store().User()->Rank());
    return rank ? rank->max_friend : 0;
}

bool FriendList::IsFull(FriendState friendState) const {
    // Received requests are held against the limit on their own, while friends and sent requests
    // share it. With a limit of 50, 45 friends and 5 sent requests fill both of those tabs, but 5
    // received ones do not fill theirs. A limit of 0 makes even an empty tab full.
    return friendState == FriendState::RequestFrom ? GetRequestFromCount() >= GetFriendLimit() : !CanAddFriend();
}

FriendUserList::FriendUserList(const WebAPI::Nullable<Record>& response) {
    if (response) Append(*response);
}

SharedList<FriendUser> FriendUserList::ExtractFriendUsersByUserIds(const std::vector<int>& userIds) const {
    // An id given twice still yields its user once, and an id without a profile here yields
    // nothing.
    return Where([&](const FriendUser& user) { return std::ranges::count(userIds, user.UserId()) > 0; });
}

bool Greet::IsGreetToday() const {
    // The next reset counted from this time yesterday is the latest one that has passed, which is
    // where the current greeting day began. A greeting sent at that very second already counts as
    // today's.
    const auto dayStart =
        TimeUtil::GetNextDailyDateTimeOffset(TimeUtil::GetNowDateTime().AddDays(-1), RESET_TIME_INTERVAL);
    return dayStart.UnixTime() <= UpdatedAt();
}

Shared<Greet> GreetList::GetByFriendUserId(int friendUserId) const {
    return FirstWhere([=](const Greet& greet) { return greet.FriendUserId() == friendUserId; });
}

void GreetList::UpdateResponse(const Record& response) { Merge(response); }

void GreetList::UpdateResponse(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateResponse(response);
}

int FriendBadge::GetCount(FriendState friendState) {
    const char* marker = SeenMarker(friendState);
    // The marker's presence is what hides the badge; its value is not read.
    return !marker || PreferenceStore::HasKey(marker) ? 0 : Store().FriendList()->GetNewFlagCount(friendState);
}

void FriendBadge::MarkSeen(FriendState friendState) {
    // A count above 0 proves that the state has a marker name and that the marker is not yet set,
    // so SetInt gets no null key. With nothing new, no marker is left behind to hide a later
    // arrival.
    if (GetCount(friendState) > 0) PreferenceStore::SetInt(SeenMarker(friendState), 1);
}

std::vector<int> FriendBadge::TakeSeenStates() {
    std::vector<int> seen;
    for (const FriendState state : {FriendState::Friend, FriendState::RequestTo, FriendState::RequestFrom}) {
        if (!PreferenceStore::HasKey(SeenMarker(state))) continue;
        // Reading uses the markers up: a second call gives an empty list unless a tab was marked
        // in between.
        PreferenceStore::DeleteKey(SeenMarker(state));
        seen.push_back(static_cast<int>(state));
    }
    if (!seen.empty()) PreferenceStore::Save();
    return seen;
}

void FriendBadge::ClearSeen(FriendState friendState) {
    if (const char* marker = SeenMarker(friendState)) PreferenceStore::DeleteKey(marker);
    PreferenceStore::Save();
}

}  // namespace Orvane::Domain
