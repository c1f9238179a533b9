// Giving things to the user: directly, within the caps, or by way of the present box.
#pragma once

#include <span>

#include "config/object_type.h"
#include "server/context.h"

namespace Orvane::Server {

struct Reward {
    ObjectType type{};
    // For EMP, the event; 0 means the event whose map is current.
    int id = 0;
    int num = 1;
    // S-stars that count as bought.
    bool isPaid = false;

    static Reward Of(int objectType, int objectId, int objectNum) {
        return {ObjectType{objectType}, objectId, objectNum};
    }
    static Reward Of(const PostResponse& post);
    RewardObjectResponse Response() const { return {static_cast<int>(type), id, num}; }
};

// Reward strings: "type,id,amount", joined by "|". Reading skips empty entries and throws on a malformed one.
std::vector<Reward> ParseRewards(std::string_view text);
std::string RewardString(std::span<const Reward> rewards);

struct Granted {
    // False when it would have passed a cap; then nothing was given.
    bool isGranted = false;
    // The account had never held one.
    bool isNew = false;
    // What copies of a fully strengthened costume or skill turned into. These went to the present box.
    std::vector<Reward> exchangedFor;
};

// Adds the reward to the holdings. A further copy strengthens a costume or a skill. An id without a row throws.
Granted Grant(Context& context, const Reward& reward);

constexpr int PresentDays = 60, PostMax = 200;
// Puts the reward into the present box. With 0 days it never expires, and is shown as sent by the club's staff.
void SendPresent(Context& context, const Reward& reward, const std::string& message, int days = PresentDays);
// Grants the reward, or sends it where it would pass a cap. See also Deliver in changes.h.
Granted GrantOrSend(Context& context, const Reward& reward, const std::string& message);

// The present box without its expired entries, oldest first.
std::vector<PostResponse> WaitingPosts(const Context& context);

constexpr int PostHistoryMax = 200;
// Enters a received present in the history, which keeps the latest ones only, and gives the entry.
PostHistoryResponse RecordReceipt(Context& context, const PostResponse& post);

}  // namespace Orvane::Server
