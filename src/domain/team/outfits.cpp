/*
 * Decides which costume a member is shown in. WornOutfit picks the costume and hands it to
 * InFirstTeamKit, which changes it if IsFirstTeamKeeper finds him in goal.
 */
#include "domain/team/outfits.h"

#include "domain/chara/chara.h"
#include "domain/global_data.h"
#include "domain/team/team.h"

namespace Orvane::Domain {
namespace {

constexpr int FirstTeamId = 1;

}  // namespace

bool IsFirstTeamKeeper(int charaId) {
    const auto data = GlobalData::Instance();
    // The global state and its team list can each be null, so both are tested before the lookup.
    const auto team = data && data->TeamList() ? data->TeamList()->GetTeamByTeamId(FirstTeamId) : nullptr;
    return team && team->IsGK(charaId);
}

CostumeId InFirstTeamKit(CostumeId costume) {
    if (IsFirstTeamKeeper(costume.CharaId())) costume.ChangeGK();
    return costume;
}

CostumeId WornOutfit(int charaId) {
    const auto data = GlobalData::Instance();
    const auto chara = data && data->CharaList() ? data->CharaList()->GetChara(charaId) : nullptr;
    return InFirstTeamKit(chara ? CostumeId(chara->CostumeId()) : CostumeId(charaId, 0, 0));
}

}  // namespace Orvane::Domain
