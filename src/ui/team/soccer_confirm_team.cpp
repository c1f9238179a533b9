/*
 * Puts one team on its half of the tactics board. Both Initialize overloads reduce their kind of
 * team to a formation, the character ids by slot and the leader's index. InitializeField then
 * places the icons, joins the players of a position with a line and starts the line-up animation.
 * Build must have run before.
 */
#include "ui/team/soccer_confirm_team.h"

#include "assets/pictures.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/members/chara_detail_long_press.h"

namespace Orvane::View {
namespace {

// Searches from the back: in {7, 3, 7}, id 7 gives 2. An id that is absent gives no index.
std::optional<int> LastIndexOf(const std::vector<int>& ids, int id) {
    for (int index = static_cast<int>(ids.size()) - 1; index >= 0; --index)
        if (ids[index] == id) return index;
    return std::nullopt;
}

}  // namespace

void SoccerConfirmTeam::Initialize(const Domain::Team& team) {
    const auto& charaIds = team.MemberCharaIdList();
    InitializeField(*team.Formation(), charaIds, LastIndexOf(charaIds, team.LeaderCharaId()));
}

void SoccerConfirmTeam::Initialize(const Domain::OpponentTeam& team) {
    std::vector<int> charaIds, playerIds;
    for (const auto& player : team.MemberCharaList()) {
        charaIds.push_back(player->CharaId);
        playerIds.push_back(player->EnemyCharaId);
    }
    // Several players may share the leader's looks.
    const auto leader = LastIndexOf(playerIds, team.LeaderChara()->EnemyCharaId);
    // EnemyCharaId singles out the player, so it is tried first; the shared CharaId is only the
    // fallback.
    InitializeField(*team.Formation(), charaIds, leader ? leader : LastIndexOf(charaIds, team.LeaderChara()->CharaId));
}

void SoccerConfirmTeam::InitializeField(const Domain::Formation& formation, const std::vector<int>& charaIds,
                                        std::optional<int> leaderIndex) {
    std::map<Domain::PositionType, std::vector<Vec2>> places;
    for (int index = 0; index < Domain::TeamSlotCount; ++index) {
        // An empty leaderIndex equals no index, so then no icon is marked.
        SetPositionIcon(index, charaIds.at(index), index == leaderIndex);
        const Vec2 place = ToBoard(Domain::Formation::GetTeamIconPosition(formation.FormationPositionList().at(index)));
        _iconMainScriptArray.at(index)->GetNode().SetAnchoredPosition(place);
        places[formation.PositionTypeList().at(index)].push_back(place);
    }
    for (const auto& [position, chain] : _chains) {
        // Sorted across the pitch, the line runs from one side to the other without doubling back.
        // A position without players yields an empty line.
        std::ranges::sort(places[position], {}, [](Vec2 place) { return place.y; });
        chain->SetPoints(places[position]);
    }
    _formationText->SetText(formation.FormationName());
    _animator->Play(LineUpState);
}

void SoccerConfirmTeam::SetPositionIcon(int index, int charaId, bool isLeader) {
    CharaDetailLongPress& icon = *_iconMainScriptArray.at(index);
    icon.Initialize(charaId);
    if (charaId < 1) {
        Core::Pictures::Clear(icon.Icon());
    } else {
        Core::Pictures::ShowCharaIcon(icon.Icon(), charaId);
    }
    icon.Icon()->SetActive(charaId >= 1);
    if (!isLeader) return;
    // The team has a single mark, which moves to the leader's icon and so follows its place and
    // scale.
    _leaderPanelImage->SetParent(icon.GetNode());
    _leaderPanelImage->SetActive(true);
}

// The team views stand upright, with the goal at the bottom. Here they lie on their side and fill half the pitch.
Vec2 SoccerConfirmTeam::ToBoard(Vec2 teamViewPosition) const {
    constexpr float AlongRate = 1.14f, AcrossRate = 0.45f;
    // A quarter turn with scaling: (100, 200) becomes (228, -45) on the left, and (-228, 45) on
    // the right, where negating both axes turns the team to face left.
    const Vec2 facingRight{teamViewPosition.y * AlongRate, -teamViewPosition.x * AcrossRate};
    return _end == End::Left ? facingRight : -facingRight;
}

}  // namespace Orvane::View
