// The bond maps: which squares an account may open, and what opening one gives. A pair map belongs to two members,
// the smaller id first, and a costume map to one owned costume.
#pragma once

#include "master/tables/map_tables.h"
#include "server/shared/changes.h"

namespace Orvane::Server {

using PairSquare = Master::MasterOrvaneMapCharaRecord;
using CostumeSquare = Master::MasterOrvaneMapCostumeRecord;

// The present box's word for what a square gave.
inline constexpr const char* BondMapMessage = "オルヴァネマップの報酬です";

bool IsOpened(const Account& account, const PairSquare& square);
bool IsOpened(const Account& account, const CostumeSquare& square);
// Opened or next in line: the root, a trunk square after an opened one, a branch square of an opened trunk square.
bool IsReachable(const Account& account, const PairSquare& square);
bool IsReachable(const Account& account, const CostumeSquare& square);
// Every condition holds. A pair of members or a costume that the account lacks meets none.
bool AreConditionsMet(const Account& account, const PairSquare& square);
bool AreConditionsMet(const Account& account, const CostumeSquare& square);

// A condition of 0 always holds, and "coming soon" never does; any other holds when it is met.
bool HoldsCondition(bool isMet, int condition);
// What a square of any map gives, to the members named, but for an item or key item, which it returns for the caller
// to deliver.
std::optional<Reward> GiveSquare(Account& account, const Master::MapSquareRecord& square,
                                 std::initializer_list<int> members);

// Marks the square opened and gives what it gives, but for an item or key item, which it returns for the caller to
// deliver as its reply can. Status squares of a pair map raise both members.
std::optional<Reward> OpenSquare(Account& account, const PairSquare& square);
std::optional<Reward> OpenSquare(Account& account, const CostumeSquare& square);

// Opens every square of cost 0 that is reachable and whose conditions hold, again and again while that opens more.
// Only replies that carry the opened squares may do this. Gives the number opened.
int OpenFreeSquares(Context& context, const std::function<void(const Reward&)>& deliver);

template <class Reply>
int OpenFreeSquares(Context& context) {
    return OpenFreeSquares(context, [&](const Reward& reward) { Deliver<Reply>(context, reward, BondMapMessage); });
}

}  // namespace Orvane::Server
