// The friend records of the friend screen's replies: a search, a change of a link, a greeting, and what the screen
// keeps of each.
#include "api/friends.h"
#include "domain/global_data.h"
#include "domain/social/friend.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/reply_feed.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;
using Domain::GlobalData;

// Both callers check that the detail is there before they dereference it; the relation may still
// be null, and is checked here.
void ShowDetail(const Nullable<FriendResponse>& relation, const FriendUserDetailResponse& detail) {
    const Domain::FriendUserDetail shown(detail);
    // The temporary is dropped at once: building it is what runs the reading of the record's
    // fields.
    if (relation) Domain::Friend{*relation};
    Glance(shown.Name(), shown.Rank(), shown.CostumeId(), shown.EmblemId(), shown.UpdatedAt());
}

// Serves the request, accept and remove replies alike. The greet list is left as it was, since
// nothing of it is taken from these replies.
void ApplyChange(const FriendChangeResponse& reply) {
    GlobalData::Instance()->UpdateFriendList(reply.friends);
    GlobalData::Instance()->UpdateFriendUserList(reply.friendUsers);
}

constexpr Sender Senders[] = {
    [] {
        return SendTo<FriendSearchViewIdAPI>([](const FriendSearchViewIdAPIResponse& reply) {
            // Both conditions must hold: a detail that comes with a ret other than 1 is parsed but
            // not shown.
            if (reply.ret == 1 && reply.friendUserDetail) ShowDetail(reply.friend_, *reply.friendUserDetail);
        });
    },
    [] {
        return SendTo<FriendSearchCharaIdAPI>([](const FriendSearchCharaIdAPIResponse& reply) {
            // The users found go into a list of their own, so a search leaves the friend lists in
            // GlobalData unchanged.
            const Domain::FriendUserList found(reply.friendUsers);
            for (const auto& user : found.GetAll()) Glance(user->Name(), user->ViewId());
        });
    },
    [] {
        return SendTo<FriendLoadDetailAPI>([](const FriendLoadDetailAPIResponse& reply) {
            // Here the presence of the detail alone decides, with no result code asked as in the
            // search by view id.
            if (reply.friendUserDetail) ShowDetail(reply.friend_, *reply.friendUserDetail);
        });
    },
    [] { return SendTo<FriendRequestAPI>(ApplyChange); },
    [] { return SendTo<FriendAcceptAPI>(ApplyChange); },
    [] { return SendTo<FriendRemoveAPI>(ApplyChange); },
    [] {
        return SendTo<FriendGreetAPI>([](const FriendGreetAPIResponse& reply) {
            if (reply.user) GlobalData::Instance()->UpdateUser(*reply.user);
            // User and greeting are checked apart, as a reply may bring either without the other.
            // The greeting is put into the list already held, so that list must exist by now.
            if (reply.greet) GlobalData::Instance()->GreetList()->UpdateResponse(*reply.greet);
        });
    },
    [] {
        return SendTo<FriendGreetAllAPI>([](const FriendGreetAllAPIResponse& reply) {
            if (reply.user) GlobalData::Instance()->UpdateUser(*reply.user);
            GlobalData::Instance()->UpdateGreetList(reply.greets);
            // The reply brings no friends, so the fresh greets are asked together with the friend
            // list that was set earlier.
            GlobalData::Instance()->FriendList()->ExistCanGreetFriend();
        });
    },
};

// The screen's own load, of a coach without friends.
void OpenTheScreen() {
    // Sets the lists that the greeting handlers reach through GlobalData without a null check, so
    // that a greeting can be the first reply applied.
    GlobalData::Instance()->UpdateFriendList({});
    GlobalData::Instance()->UpdateFriendUserList({});
    GlobalData::Instance()->UpdateGreetList({});
}

}  // namespace

void FeedFriendRecords(std::string_view input) { FeedReply(input, Senders, Coach::SignedIn, OpenTheScreen); }

}  // namespace Orvane::Fuzz
