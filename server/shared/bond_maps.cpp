/*
 * Decides which squares of the pair and costume maps can be opened, and applies what they give. A
 * table row is first turned into the form in which the account lists opened squares, and that form
 * serves for the lookups, for finding the predecessor and for the new entry. OpenSquare records
 * the square and passes it to GiveSquare, which changes the account directly or returns a reward
 * for the caller. OpenFreeSquares runs the checks and the opening over both tables until a pass
 * opens nothing.
 */
#include "server/shared/bond_maps.h"

#include "base/strings.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

using Kind = Master::OrvaneMapSpaceKind;

// A pair map's square as the account lists it, and likewise a costume map's.
OrvaneMapCharaResponse Opened(const PairSquare& square) {
    return {.charaId = square.chara_id,
            .targetCharaId = square.target_chara_id,
            .depthIndex = square.depth_index,
            .heightIndex = square.height_index};
}

OrvaneMapCostumeResponse Opened(const CostumeSquare& square) {
    return {.charaId = square.chara_id,
            .costumeId = square.target_costume_id,
            .depthIndex = square.depth_index,
            .heightIndex = square.height_index};
}

// The two member ids are compared in order, so a pair given the other way round does not match.
bool Same(const OrvaneMapCharaResponse& a, const OrvaneMapCharaResponse& b) {
    return a.charaId == b.charaId && a.targetCharaId == b.targetCharaId && a.depthIndex == b.depthIndex &&
           a.heightIndex == b.heightIndex;
}

bool Same(const OrvaneMapCostumeResponse& a, const OrvaneMapCostumeResponse& b) {
    return a.charaId == b.charaId && a.costumeId == b.costumeId && a.depthIndex == b.depthIndex &&
           a.heightIndex == b.heightIndex;
}

template <class Response>
bool Contains(const std::vector<Response>& opened, const Response& square) {
    return std::ranges::any_of(opened, [&](const Response& entry) { return Same(entry, square); });
}

// The square that must be open before this one: the trunk square of a branch, or the trunk square before.
template <class Response>
bool IsPredecessorOpened(const std::vector<Response>& opened, Response square) {
    // Square (3, 2), depth before height, needs (3, 0), and (3, 0) needs (2, 0). The root (0, 0)
    // needs none. A branch depends on its trunk square alone, so (3, 2) does not ask for (3, 1).
    if (square.depthIndex == 0 && square.heightIndex == 0) return true;
    if (square.heightIndex == 0) --square.depthIndex;
    square.heightIndex = 0;
    return Contains(opened, square);
}

// 0 is no condition, and "coming soon" is never met.
bool Reaches(int amount, int condition) { return condition != Master::ComingSoonCondition && amount >= condition; }

// A row that names the same member twice is no pair, and its conditions are never met.
bool IsOwned(const Account& account, const PairSquare& square) {
    return square.chara_id != square.target_chara_id && account.charas.contains(square.chara_id) &&
           account.charas.contains(square.target_chara_id);
}

void RaiseStatus(Account& account, int charaId, Kind kind, int amount) {
    // The subscript creates the record on a member's first raise, so the id is written into it
    // here.
    auto& status = account.orvaneMapCharaStatuses[charaId];
    status.charaId = charaId;
    switch (kind) {
        // A level cap is a value to reach, while the other effects add up. Caps of 60 and then 50
        // leave 60, but shoot raises of 10 and then 5 give 15.
        case Kind::MaxLv: status.maxLv = std::max(status.maxLv, amount); break;
        case Kind::StatusUpShoot: status.shoot += amount; break;
        case Kind::StatusUpDribble: status.dribble += amount; break;
        case Kind::StatusUpPass: status.pass += amount; break;
        case Kind::StatusUpDefense: status.defense += amount; break;
        default: break;
    }
}

}  // namespace

// The caller works out isMet before the call, even for a condition of 0, where the result of that
// lookup is ignored.
bool HoldsCondition(bool isMet, int condition) {
    return condition == 0 || (condition != Master::ComingSoonCondition && isMet);
}

std::optional<Reward> GiveSquare(Account& account, const Master::MapSquareRecord& square,
                                 std::initializer_list<int> members) {
    switch (square.space_kind) {
        case Kind::Scenario: UnlockScenario(account, ParseInt(square.space_effect)); break;
        // Only the first reward in the text is handed on, and at() throws if there is none.
        case Kind::Item: return ParseRewards(square.space_effect).at(0);
        // Here the effect is just the key item's id, and the amount is fixed at one.
        case Kind::KeyItem: return Reward{ObjectType::KeyItem, ParseInt(square.space_effect), 1};
        case Kind::Voice:
            // Empty pieces are skipped before parsing, so "12,,15" adds 12 and 15. An id that the
            // account already has changes nothing.
            for (const std::string& voiceId : Split(square.space_effect, ','))
                if (!voiceId.empty()) account.voiceIds.insert(ParseInt(voiceId));
            break;
        case Kind::MaxLv:
        case Kind::StatusUpShoot:
        case Kind::StatusUpDribble:
        case Kind::StatusUpPass:
        case Kind::StatusUpDefense:
            // Each member named gets the full amount; it is not shared out between them.
            for (const int charaId : members)
                RaiseStatus(account, charaId, square.space_kind, ParseInt(square.space_effect));
            break;
    }
    return std::nullopt;
}

bool IsOpened(const Account& account, const PairSquare& square) {
    return Contains(account.orvaneMapCharas, Opened(square));
}

bool IsOpened(const Account& account, const CostumeSquare& square) {
    return Contains(account.orvaneMapCostumes, Opened(square));
}

bool IsReachable(const Account& account, const PairSquare& square) {
    return IsPredecessorOpened(account.orvaneMapCharas, Opened(square));
}

bool IsReachable(const Account& account, const CostumeSquare& square) {
    return IsPredecessorOpened(account.orvaneMapCostumes, Opened(square));
}

bool AreConditionsMet(const Account& account, const PairSquare& square) {
    // Ownership comes first, so the bond is looked up only for two different members whom the
    // account has.
    if (!IsOwned(account, square)) return false;
    // The bond is an amount to reach, whereas the story and the scenario are ids that are either
    // cleared or held, or not.
    return Reaches(PairBond(account, square.chara_id, square.target_chara_id), square.unlock_condition_orvane) &&
           HoldsCondition(IsStoryCleared(account, square.unlock_condition_story), square.unlock_condition_story) &&
           HoldsCondition(account.scenarios.contains(square.unlock_condition_scenario),
                          square.unlock_condition_scenario);
}

bool AreConditionsMet(const Account& account, const CostumeSquare& square) {
    const auto costume = account.costumes.find(square.target_costume_id);
    if (costume == account.costumes.end()) return false;
    // The bond value is the costume's own, not that of a pair. The costume condition is compared
    // with the number of duplicates.
    return Reaches(costume->second.orvane, square.unlock_condition_orvane) &&
           HoldsCondition(IsStoryCleared(account, square.unlock_condition_story), square.unlock_condition_story) &&
           Reaches(costume->second.duplicateCount, square.unlock_condition_costume);
}

// Nothing is checked here, so the caller must first make sure that the square is unopened,
// reachable and has its conditions met. A second call would list the square twice and raise the
// statuses again.
std::optional<Reward> OpenSquare(Account& account, const PairSquare& square) {
    account.orvaneMapCharas.push_back(Opened(square));
    return GiveSquare(account, square, {square.chara_id, square.target_chara_id});
}

std::optional<Reward> OpenSquare(Account& account, const CostumeSquare& square) {
    account.orvaneMapCostumes.push_back(Opened(square));
    return GiveSquare(account, square, {square.chara_id});
}

int OpenFreeSquares(Context& context, const std::function<void(const Reward&)>& deliver) {
    Account& account = context.account;
    int opened = 0;
    const auto sweep = [&](const auto& table) {
        bool hasOpened = false;
        for (const auto& square : table.FindAll()) {
            // IsOpened has to be asked separately, because IsReachable also holds for squares that
            // are already open. Without it the same free square would open in every sweep, and the
            // loop below would not end.
            if (square->consume_mp != 0 || IsOpened(account, *square) || !IsReachable(account, *square) ||
                !AreConditionsMet(account, *square))
                continue;
            // The square is already in the account's list when its reward is delivered, so later
            // rows of this sweep can build on it.
            if (const auto reward = OpenSquare(account, *square)) deliver(*reward);
            hasOpened = true;
            ++opened;
        }
        return hasOpened;
    };
    // A sweep in table order opens a trunk in one go; another is needed only where a row comes before its predecessor.
    for (bool hasOpened = true; hasOpened;) {
        // The first result is kept in a variable and the second sweep stands to the left of ||, so
        // both tables are swept in each round. With the operands swapped, a success in the pair
        // maps would skip the costume maps.
        const bool pairs = sweep(*context.tables.MasterOrvaneMapChara());
        hasOpened = sweep(*context.tables.MasterOrvaneMapCostume()) || pairs;
    }
    return opened;
}

}  // namespace Orvane::Server
