// A reply as it comes over the wire: deciphered, its envelope read, its code's dialog raised and answered. The first
// byte chooses the endpoint and whether the rest is the ciphertext itself or a text that is enciphered first, which
// lets the fuzzer reach the reading of the JSON.
#include "api/account.h"
#include "api/clubroom.h"
#include "api/collection.h"
#include "api/friends.h"
#include "api/rewards.h"
#include "api/soccer_game.h"
#include "domain/global_data.h"
#include "domain/social/friend.h"
#include "foundation/aes.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;
using Platform::HttpResponse;

constexpr int FramesToSettle = 10, MostDialogs = 3;

struct Sent {
    std::function<RequestState()> state;
};

template <class API>
Sent SendTo() {
    const auto sent = Send<API>({});
    return {[sent] { return sent.State(); }};
}

// The friend lists as the screen builds and asks them.
Sent SendFriendLoad() {
    const auto sent = Send<FriendLoadAPI>({}, [](const FriendLoadAPIResponse& reply) {
        auto& store = *Domain::GlobalData::Instance();
        store.UpdateFriendList(reply.friends);
        store.UpdateFriendUserList(reply.friendUsers);
        store.UpdateGreetList(reply.greets);
        for (const auto state :
             {Domain::FriendState::Friend, Domain::FriendState::RequestTo, Domain::FriendState::RequestFrom}) {
            const auto ids = store.FriendList()->ExtractFriendUserIdsByFriendState(state);
            store.FriendUserList()->ExtractFriendUsersByUserIds(ids);
            store.FriendList()->GetNewFlagCount(state);
        }
        store.FriendList()->ExistCanGreetFriend();
    });
    return {[sent] { return sent.State(); }};
}

using Sender = Sent (*)();
// New endpoints go at the end, so that the kept seeds still reach theirs.
constexpr Sender Senders[] = {SendTo<UserSaveIdAPI>,       SendTo<UserSigninAPI>,      SendTo<ClubroomLoadAPI>,
                              SendTo<PostLoadAPI>,         SendTo<SoccerGameStartAPI>, SendFriendLoad,
                              SendTo<FriendLoadDetailAPI>, SendTo<AlbumLoadEventAPI>};

}  // namespace

void FeedEnvelope(std::string_view input) {
    if (input.empty()) return;
    FuzzClient& client = FuzzClient::Get();
    if (Domain::GlobalData::IsInstanceNull()) Domain::GlobalData::CreateInstance();

    const uint8_t choice = static_cast<uint8_t>(input[0]);
    const std::string text(input.substr(1));
    const std::string body =
        choice & 1 ? Halvery::AES::EncryptRJ256(Halvery::AES::SECRET_KEY(), Halvery::AES::SECRET_IV(), text) : text;
    client.AnswerWith(
        [&](const Platform::HttpRequest& request) { return HttpResponse::Answer(request.url, 200, body); });

    const Sent sent = Senders[choice / 2 % std::size(Senders)]();
    for (int dialogs = 0;; ++dialogs) {
        const bool isAtRest = client.StepUntil([&] { return sent.state() != RequestState::Sending; }, FramesToSettle);
        if (!isAtRest) Finding(fmt::format("the request of {:?} neither ended nor raised a dialog", input));
        if (sent.state() != RequestState::InDialog || dialogs == MostDialogs) break;
        client.RunFrames(2);
        if (!client.AnswerDialog()) Finding(fmt::format("the dialog for {:?} has no button", input));
    }
    client.Settle(input);
}

}  // namespace Orvane::Fuzz
