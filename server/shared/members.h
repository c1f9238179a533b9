// The members: joining, growth and bonds. A member or costume that the account does not own is refused.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// A team's places, by slot and on the bench.
inline constexpr std::array MemberSlots{
    &TeamResponse::memberCharaId1,  &TeamResponse::memberCharaId2, &TeamResponse::memberCharaId3,
    &TeamResponse::memberCharaId4,  &TeamResponse::memberCharaId5, &TeamResponse::memberCharaId6,
    &TeamResponse::memberCharaId7,  &TeamResponse::memberCharaId8, &TeamResponse::memberCharaId9,
    &TeamResponse::memberCharaId10, &TeamResponse::memberCharaId11};
inline constexpr std::array BenchSlots{&TeamResponse::benchCharaId1, &TeamResponse::benchCharaId2,
                                       &TeamResponse::benchCharaId3};

CharaResponse& OwnedChara(Account& account, int charaId);
CostumeResponse& OwnedCostume(Account& account, int costumeId);
CostumeResponse& WornCostume(Account& account, int charaId);

// The member comes with his basic costume and his own skills. False when he is in the club already.
bool AddMember(Context& context, int charaId);

// The level follows the experience, up to the member's cap with what the bond maps have added to it.
void AddCharaExp(Account& account, int charaId, int exp);
// Gives whether the costume has just reached the level of its special move.
bool AddCostumeExp(CostumeResponse& costume, int exp);

// A pair may be named in either order. Both Add functions give what fitted under the cap.
int PairBond(const Account& account, int charaId, int otherId);
int AddPairBond(Account& account, int charaId, int otherId, int amount);
// The bond between a costume and the coach.
int AddCostumeBond(CostumeResponse& costume, int amount);

}  // namespace Orvane::Server
