// Friends: the lists, the searches, the five changes of a link, and greetings. A change is made on both sides at once.
#include "api/records/friends.h"
#include "master/tables/user_tables.h"
#include "server/rule_book.h"
#include "server/shared/coach.h"
#include "server/shared/friends.h"
#include "server/shared/members.h"

namespace Orvane::Server {
namespace {

// Answers what a caller asks about friends, with his own account in the context. A change of a
// link checks the caller's side through RequireLink, then SetLink or Unlink alters both accounts,
// and Changed recounts the caller's new marks and returns his list as it now is. Each account
// keeps its links by the other's userId, with the state as its owner sees it: RequestTo on one
// side is RequestFrom on the other. Greetings lie with the one who greets, and go when the link
// goes.
enum State { None, Friend, RequestTo, RequestFrom };

// A greeting brings the one who greets a little CP.
constexpr int GreetCp = 1;

// Looks for the viewId that a client sends, while the links are keyed by userId. An account whose
// userId is 0 is refused like one that is not found, and the caller himself is refused next, so no
// link to oneself can come from here.
Account& RequireUser(Context& context, int viewId) {
    Account* other = context.store.FindIf([&](const Account& candidate) { return candidate.user.viewId == viewId; });
    Require(other && other->user.userId != 0, "ユーザーが見つかりません");
    Require(other->user.userId != context.account.user.userId, "自分にはできません");
    return *other;
}

FriendUserResponse ProfileOf(const Account& account) {
    const UserResponse& user = account.user;
    return {.userId = user.userId,
            .viewId = user.viewId,
            .name = user.name,
            .rank = user.rank,
            .clubroomCharaId = user.clubroomCharaId,
            .updatedAt = account.lastPlayedAt};
}

FriendUserDetailResponse DetailOf(Account& account) {
    const FriendUserResponse profile = ProfileOf(account);
    FriendUserDetailResponse detail{.userId = profile.userId,
                                    .viewId = profile.viewId,
                                    .name = profile.name,
                                    .rank = profile.rank,
                                    .clubroomCharaId = profile.clubroomCharaId,
                                    .updatedAt = profile.updatedAt,
                                    .emblemId = account.shownEmblemId};
    // A profile may name a member that the account does not hold; the costume and its bond are
    // then left at their defaults.
    if (account.charas.contains(profile.clubroomCharaId)) {
        const CostumeResponse& costume = WornCostume(account, profile.clubroomCharaId);
        detail.costumeId = costume.costumeId;
        detail.orvane = costume.orvane;
    }
    return detail;
}

// The caller's side of the link, or a stranger's.
FriendResponse LinkWith(const Context& context, int otherId) {
    // Looks without inserting, so asking about a stranger leaves no record behind in the caller's
    // links.
    const auto found = context.account.friends.find(otherId);
    if (found != context.account.friends.end()) return found->second;
    return {.userId = context.account.user.userId, .friendUserId = otherId, .state = None};
}

int FriendLimit(const Context& context) {
    const auto rank = context.tables.MasterUserRank()->TryFind(context.account.user.rank);
    // A rank without a row gives 0, and as no count is below 0, Request and Accept then refuse.
    return rank ? rank->max_friend : 0;
}

// Requests received take no place: 3 friends, 2 requests sent and 4 received make 5.
int FriendsAndRequestsSent(const Account& account) {
    return static_cast<int>(std::ranges::count_if(account.friends, [](const auto& link) {
        return link.second.state == Friend || link.second.state == RequestTo;
    }));
}

std::vector<FriendUserResponse> LinkedUsers(Context& context) {
    std::vector<FriendUserResponse> users;
    // A link whose account the store does not find is passed over, so this list can be shorter
    // than the list of links.
    for (const auto& [otherId, link] : context.account.friends)
        if (const Account* other = context.store.Find(otherId)) users.push_back(ProfileOf(*other));
    return users;
}

void SetLink(Context& context, Account& other, int state, int mirrored) {
    const int me = context.account.user.userId, them = other.user.userId;
    // Read before the record is overwritten below, so that a link keeps the time of its first
    // request. One requested at 100 and accepted at 250 has createdAt 100 and updatedAt 250 on
    // both sides.
    const int64_t createdAt =
        context.account.friends.contains(them) ? context.account.friends.at(them).createdAt : context.now;
    context.account.friends[them] = {
        .userId = me, .friendUserId = them, .state = state, .createdAt = createdAt, .updatedAt = context.now};
    // New to the other side only.
    other.friends[me] = {.userId = them,
                         .friendUserId = me,
                         .state = mirrored,
                         .newFlag = 1,
                         .createdAt = createdAt,
                         .updatedAt = context.now};
    // The other side's count must be renewed here, because Changed renews only the caller's.
    other.friendNewNum = NewFriendCount(other);
}

// Takes the link and the greetings off both accounts. Erasing a key that is not there does
// nothing, so a greeting never given needs no check. The caller's own count is left to Changed,
// which each user of this function calls next.
void Unlink(Context& context, Account& other) {
    context.account.friends.erase(other.user.userId);
    context.account.greets.erase(other.user.userId);
    other.friends.erase(context.account.user.userId);
    other.greets.erase(context.account.user.userId);
    other.friendNewNum = NewFriendCount(other);
}

// Has to run after the link was altered, since the count and both lists are read from the caller's
// links as they stand.
FriendChangeResponse Changed(Context& context, std::string result) {
    context.account.friendNewNum = NewFriendCount(context.account);
    return {
        .result = std::move(result), .friends = Values(context.account.friends), .friendUsers = LinkedUsers(context)};
}

Account& RequireLink(Context& context, int viewId, State state, const char* message) {
    Account& other = RequireUser(context, viewId);
    // Compares the caller's side only. A stranger counts as None, so Request, which asks for None,
    // also refuses when the other has already sent a request; that one has to be accepted or
    // rejected.
    Require(LinkWith(context, other.user.userId).state == state, message);
    return other;
}

FriendLoadAPIResponse Load(Context& context, const FriendLoadAPIRequest& request) {
    MeetSampleCoaches(context);
    // ProfileOf passes this time on as updatedAt when others look at the caller.
    context.account.lastPlayedAt = context.now;
    // Clears the new mark only on links in the states that the client names: with 3 in the list,
    // received requests lose it and new friends keep it. This comes before the recount and the
    // reply, so both already show the marks as cleared.
    for (auto& [otherId, link] : context.account.friends)
        if (std::ranges::count(request.showNewFlagStates, link.state) > 0) link.newFlag = 0;
    context.account.friendNewNum = NewFriendCount(context.account);
    return {.friends = Values(context.account.friends),
            .friendUsers = LinkedUsers(context),
            .greets = Values(context.account.greets)};
}

FriendLoadDetailAPIResponse LoadDetail(Context& context, const FriendLoadDetailAPIRequest& request) {
    Account& other = RequireUser(context, request.viewId);
    return {.friend_ = LinkWith(context, other.user.userId), .friendUserDetail = DetailOf(other)};
}

// A miss is no error: the screen shows an empty result.
FriendSearchViewIdAPIResponse SearchViewId(Context& context, const FriendSearchViewIdAPIRequest& request) {
    // The caller and accounts with userId 0 are left out in the search itself, which makes them a
    // miss with ret 2 instead of the refusal that RequireUser would give.
    Account* other = context.store.FindIf([&](const Account& candidate) {
        return candidate.user.viewId == request.viewId && candidate.user.userId != 0 &&
               candidate.user.userId != context.account.user.userId;
    });
    if (!other) return {.ret = 2};
    return {.ret = 1, .friend_ = LinkWith(context, other->user.userId), .friendUserDetail = DetailOf(*other)};
}

FriendSearchCharaIdAPIResponse SearchCharaId(Context& context, const FriendSearchCharaIdAPIRequest& request) {
    FriendSearchCharaIdAPIResponse reply{.ret = 1};
    // The test always answers false, so the search does not stop at a match but goes through the
    // accounts, and the matches are collected on the way. The result of FindIf is of no use here.
    context.store.FindIf([&](const Account& candidate) {
        if (candidate.user.userId != 0 && candidate.user.userId != context.account.user.userId &&
            candidate.user.clubroomCharaId == request.charaId)
            reply.friendUsers.push_back(ProfileOf(candidate));
        return false;
    });
    return reply;
}

FriendRequestAPIResponse Request(Context& context, const FriendRequestAPIRequest& request) {
    Account& other = RequireLink(context, request.viewId, None, "すでに申請しているか、フレンドです");
    // Only the caller's limit is asked for; the other's is checked when he accepts.
    Require(FriendsAndRequestsSent(context.account) < FriendLimit(context), "フレンドの数が上限に達しています");
    SetLink(context, other, RequestTo, RequestFrom);
    return Changed(context, "フレンド申請しました");
}

FriendRequestCancelAPIResponse Cancel(Context& context, const FriendRequestCancelAPIRequest& request) {
    Account& other = RequireLink(context, request.viewId, RequestTo, "申請は取り消されています");
    Unlink(context, other);
    return Changed(context, "フレンド申請を取り消しました");
}

FriendAcceptAPIResponse Accept(Context& context, const FriendAcceptAPIRequest& request) {
    Account& other = RequireLink(context, request.viewId, RequestFrom, "この申請はもうありません");
    // The request being accepted is not counted yet, so with a limit of 20 a caller at 19 may
    // accept and one at 20 may not. The sender needs no check, as his RequestTo took a place
    // already and only turns into Friend.
    Require(FriendsAndRequestsSent(context.account) < FriendLimit(context), "フレンドの数が上限に達しています");
    SetLink(context, other, Friend, Friend);
    return Changed(context, "フレンドになりました");
}

FriendRejectAPIResponse Reject(Context& context, const FriendRejectAPIRequest& request) {
    Account& other = RequireLink(context, request.viewId, RequestFrom, "この申請はもうありません");
    // This also frees the place that the request took in the sender's count.
    Unlink(context, other);
    return Changed(context, "フレンド申請を拒否しました");
}

FriendRemoveAPIResponse Remove(Context& context, const FriendRemoveAPIRequest& request) {
    Account& other = RequireLink(context, request.viewId, Friend, "フレンドではありません");
    Unlink(context, other);
    return Changed(context, "フレンドを解除しました");
}

// True for a friend who has not been greeted on the current day; a request still open on either
// side is not enough.
bool CanGreet(const Context& context, int otherId) {
    const auto link = context.account.friends.find(otherId);
    if (link == context.account.friends.end() || link->second.state != Friend) return false;
    const auto greet = context.account.greets.find(otherId);
    return greet == context.account.greets.end() || !IsGreetedToday(greet->second.updatedAt, context.now);
}

GreetResponse GreetOne(Context& context, int otherId) {
    // One record is kept for each friend: the first greeting creates it, and a later one
    // overwrites it with the new time, which CanGreet reads.
    GreetResponse& greet = context.account.greets[otherId];
    greet = {.userId = context.account.user.userId, .friendUserId = otherId, .updatedAt = context.now};
    AddCp(context, GreetCp);
    return greet;
}

FriendGreetAPIResponse Greet(Context& context, const FriendGreetAPIRequest& request) {
    const Account& other = RequireUser(context, request.viewId);
    // CanGreet is also false for someone who is not a friend, so he is refused here too.
    Require(CanGreet(context, other.user.userId), "今日はもうあいさつしました");
    const GreetResponse greet = GreetOne(context, other.user.userId);
    return {.user = context.account.user, .greet = greet};
}

FriendGreetAllAPIResponse GreetAll(Context& context, const FriendGreetAllAPIRequest&) {
    // Picks everyone who is due before the first greeting is written. With nobody due, nothing is
    // added and the call still succeeds; with 3 due, AddCp runs three times.
    std::vector<int> due;
    for (const auto& [otherId, link] : context.account.friends)
        if (CanGreet(context, otherId)) due.push_back(otherId);
    for (const int otherId : due) GreetOne(context, otherId);
    // Returns the greetings to everyone, earlier ones included, not just those made now.
    return {.user = context.account.user, .greets = Values(context.account.greets)};
}

}  // namespace

// The rules sit in an unnamed namespace, so a new one can be reached from outside only once it is
// added here.
void AddFriendRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(LoadDetail);
    rules.Add(SearchViewId);
    rules.Add(SearchCharaId);
    rules.Add(Request);
    rules.Add(Cancel);
    rules.Add(Accept);
    rules.Add(Reject);
    rules.Add(Remove);
    rules.Add(Greet);
    rules.Add(GreetAll);
}

}  // namespace Orvane::Server
