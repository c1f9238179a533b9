/*
 * Works out which square must precede another, checks story conditions, and applies a square's
 * effect according to its kind. OpenSquare changes the account itself for scenarios, voices and
 * status bonuses, and hands back a reward for items. It doesn't check whether the square may be
 * opened or already is, so a repeated call would add a status bonus twice.
 */
#include "server/shared/squares.h"

#include "base/strings.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

void AddStatus(OrvaneMapCharaStatusResponse& status, Master::OrvaneMapSpaceKind kind, int value) {
    switch (kind) {
        using enum Master::OrvaneMapSpaceKind;
        // A level cap replaces a lower one and is not summed: 50 then 60 gives 60, and a later 55
        // leaves it there. The other bonuses add up.
        case MaxLv: status.maxLv = std::max(status.maxLv, value); break;
        case StatusUpShoot: status.shoot += value; break;
        case StatusUpDribble: status.dribble += value; break;
        case StatusUpPass: status.pass += value; break;
        case StatusUpDefense: status.defense += value; break;
        default: break;
    }
}

}  // namespace

// A branch square of whatever height leads straight to its trunk square: {3, 2} gives {3, 0},
// which gives {2, 0}, and {0, 0} gives none.
std::optional<SquarePlace> SquareBefore(SquarePlace place) {
    if (place.height > 0) return SquarePlace{place.depth, 0};
    if (place.depth > 0) return SquarePlace{place.depth - 1, 0};
    return std::nullopt;
}

bool IsStoryConditionMet(const Account& account, int storyId) {
    return storyId == 0 || (storyId != Master::ComingSoonCondition && IsStoryCleared(account, storyId));
}

std::optional<Reward> OpenSquare(Context& context, int charaId, const Master::MapSquareRecord& square) {
    Account& account = context.account;
    const std::string& effect = square.space_effect;
    switch (square.space_kind) {
        using enum Master::OrvaneMapSpaceKind;
        case Scenario: UnlockScenario(account, ParseInt(effect)); return std::nullopt;
        case Voice:
            for (const auto& voiceId : Split(effect, ',')) account.voiceIds.insert(ParseInt(voiceId));
            return std::nullopt;
        // Only the first entry is used, and at() throws when the effect holds none.
        case Item: return ParseRewards(effect).at(0);
        case KeyItem: return Reward{ObjectType::KeyItem, ParseInt(effect)};
        default: {
            // The lookup makes an entry for a member without one, so its charaId is filled in
            // here.
            OrvaneMapCharaStatusResponse& status = account.orvaneMapCharaStatuses[charaId];
            status.charaId = charaId;
            AddStatus(status, square.space_kind, ParseInt(effect));
            return std::nullopt;
        }
    }
}

}  // namespace Orvane::Server
