// One team's half of the tactics board: its eleven icons in their formation, facing the other half.
#pragma once

#include "domain/team/formation.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane {
class Animator;
class Line;
}  // namespace Orvane

namespace Orvane::Domain {
class OpponentTeam;
class Team;
}  // namespace Orvane::Domain

namespace Orvane::View {

class CharaDetailLongPress;

class SoccerConfirmTeam : public ViewComponent {
public:
    // The goal that the team defends.
    enum class End { Left, Right };

    // The turf and its lines, which are laid out for this size. The two teams go on it.
    static constexpr Vec2 PitchSize{992, 288};
    static Built<Node> BuildPitch(Node& parent);

    void Build(Node& root, End end);
    void Initialize(const Domain::Team& team);
    void Initialize(const Domain::OpponentTeam& team);

private:
    static constexpr const char* LineUpState = "LineUp";

    void InitializeField(const Domain::Formation& formation, const std::vector<int>& charaIds,
                         std::optional<int> leaderIndex);
    void SetPositionIcon(int index, int charaId, bool isLeader);
    Vec2 ToBoard(Vec2 teamViewPosition) const;

    End _end = End::Left;
    Ref<Node> _leaderPanelImage;
    std::array<Ref<CharaDetailLongPress>, Domain::TeamSlotCount> _iconMainScriptArray;
    Ref<Text> _formationText;
    Ref<Animator> _animator;
    // The chalk that joins the players of one position.
    std::map<Domain::PositionType, Ref<Line>> _chains;
};

}  // namespace Orvane::View
