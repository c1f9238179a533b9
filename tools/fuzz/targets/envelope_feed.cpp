// The envelope of every reply, and the records of the endpoints that sign in and fill the club room.
#include "api/account.h"
#include "api/clubroom.h"
#include "api/collection.h"
#include "api/friends.h"
#include "api/rewards.h"
#include "api/soccer_game.h"
#include "domain/global_data.h"
#include "domain/social/friend.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/reply_feed.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;

// The friend lists as the screen builds and asks them.
Sent SendFriendLoad() {
    return SendTo<FriendLoadAPI>([](const FriendLoadAPIResponse& reply) {
        auto& store = *Domain::GlobalData::Instance();
        // The three lists are brought up to date before any is asked, because the loop below takes
        // ids from one list and looks them up in another.
        store.UpdateFriendList(reply.friends);
        store.UpdateFriendUserList(reply.friendUsers);
        store.UpdateGreetList(reply.greets);
        for (const auto state :
             {Domain::FriendState::Friend, Domain::FriendState::RequestTo, Domain::FriendState::RequestFrom}) {
            // The ids come from the friend records and the users from a separate part of the
            // reply, so a reply that names a friend but leaves out that user is met in this
            // lookup.
            const auto ids = store.FriendList()->ExtractFriendUserIdsByFriendState(state);
            store.FriendUserList()->ExtractFriendUsersByUserIds(ids);
            store.FriendList()->GetNewFlagCount(state);
        }
        store.FriendList()->ExistCanGreetFriend();
    });
}

// The entries capture nothing, so they fit in one constexpr table beside the plain function
// SendFriendLoad, the one entry here that gives SendTo a handler for the reply.
constexpr Sender Senders[] = {[] { return SendTo<UserSaveIdAPI>(); },       [] { return SendTo<UserSigninAPI>(); },
                              [] { return SendTo<ClubroomLoadAPI>(); },     [] { return SendTo<PostLoadAPI>(); },
                              [] { return SendTo<SoccerGameStartAPI>(); },  SendFriendLoad,
                              [] { return SendTo<FriendLoadDetailAPI>(); }, [] { return SendTo<AlbumLoadEventAPI>(); }};

}  // namespace

// No opening step is passed, so SendFriendLoad has to set the lists itself before it reads them.
void FeedEnvelope(std::string_view input) { FeedReply(input, Senders, Coach::AsLeft); }

}  // namespace Orvane::Fuzz
