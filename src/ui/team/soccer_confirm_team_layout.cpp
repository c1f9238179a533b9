/*
 * Draws the tactics board and builds a team's half on it. BuildPitch makes the turf with its
 * markings; Build, run once per team, adds the formation's name, the lines between players, the
 * tokens and the leader's mark. It also composes the line-up animation, which Initialize plays
 * once the tokens are filled.
 */
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "ui/members/chara_detail_long_press.h"
#include "ui/team/soccer_confirm_team.h"
#include "ui/team/team_marks.h"

namespace Orvane::View {
namespace {

constexpr float Verge = 10, TokenSize = 52, TokenRim = 5;

void BuildGoalArea(Node& field, Vec2 end) {
    ChalkOutline(field, "PenaltyArea").Dock(end, {112, 168});
    ChalkOutline(field, "GoalArea").Dock(end, {40, 84});
    // The negative offset pushes the goal outwards, so 5 of its 6 lie beyond the field's outline.
    kit::Box(field, "Goal", kit::White).Dock(end, {6, 52}, {-5, 0});
}

Built<CharaDetailLongPress> BuildToken(Node& parent, std::string name, Color teamColor) {
    const ShapeStyle magnet{.fill = teamColor,
                            .radii = TokenSize / 2,
                            .borderWidth = 1.5f,
                            .borderColor = kit::White,
                            .shadowDrop = 3,
                            .shadowBlur = 3,
                            .shadowColor = kit::Night.WithAlpha(0.45f)};
    const auto token = kit::Box(parent, std::move(name), magnet).Size(TokenSize, TokenSize);
    const auto picture = kit::Picture(token, "Icon").Fill(TokenRim);
    // The picture is 52 - 2 * 5 = 42 wide, so a radius of 26 - 5 = 21 makes it a circle within the
    // rim.
    picture->SetCornerRadii(TokenSize / 2 - TokenRim);
    const auto icon = token.With<CharaDetailLongPress>();
    icon->SetIcon(picture);
    return icon;
}

}  // namespace

Built<Node> SoccerConfirmTeam::BuildPitch(Node& parent) {
    constexpr int StripeCount = 14;
    const auto pitch = BuildTurf(parent);
    const auto field = ChalkOutline(pitch, "Field").Fill(Verge);
    // Every other of the 14 bands is tinted, seven in all. Stripe 2 spans 2/14 to 3/14 of the
    // field's width.
    for (int stripe = 0; stripe < StripeCount; stripe += 2) {
        const float left = static_cast<float>(stripe) / StripeCount;
        kit::Box(field, "Stripe", kit::White.WithAlpha(0.07f)).Stretch({{left, 0}, {left + 1.0f / StripeCount, 1}});
    }
    ChalkOutline(field, "Halfway").Size(2, PitchSize.y - 2 * Verge);
    ChalkOutline(field, "Circle", 52).Size(104, 104);
    kit::Pill(field, "BallBack", kit::White).Size(24, 24);
    kit::Icon(field, "Ball", "sports_soccer", 30, kit::Navy);
    BuildGoalArea(field, Anchor::Left);
    BuildGoalArea(field, Anchor::Right);
    return Place(pitch).Size(PitchSize.x, PitchSize.y);
}

void SoccerConfirmTeam::Build(Node& root, End end) {
    _end = end;
    const bool isLeft = end == End::Left;
    const Color color = isLeft ? kit::Sky : kit::Coral;
    // Each half is 496 wide and its center lies 248 from the middle, so the two meet at the
    // halfway line.
    Place(root).Size(PitchSize.x / 2, PitchSize.y).At((isLeft ? -1 : 1) * PitchSize.x / 4, 0);

    const auto name = kit::Chip(root, "Formation", "", color);
    _formationText = name.Dock(isLeft ? Anchor::TopLeft : Anchor::TopRight, {80, 28}, {20, 20});
    _formationText->SetFontSize(18);

    using enum Domain::PositionType;
    // One group lets a single alpha track fade all the lines. It is added before the tokens so
    // that they lie on top.
    const auto chains = kit::Group(root, "Chains").With<OpacityGroup>();
    for (const auto position : {DF, MF, FW})
        _chains[position] = chains.GetNode().AddChild("Chain").With<Line>(std::vector<Vec2>(), 3).Colored(kit::White);

    // The icons are put on the board one by one, from the goal forwards.
    constexpr float Stagger = 0.02f, Drop = 0.2f, Length = Drop + Stagger * Domain::TeamSlotCount;
    // With eleven slots the clip lasts 0.2 + 0.02 * 11 = 0.42. The lines stay invisible until 0.2,
    // then rise to half opacity.
    auto lineUp = AnimationClip(Length).Animate("Chains", Keyed::Alpha, {{Drop, 0}, {Length, 0.5f}});
    for (int index = 0; index < Domain::TeamSlotCount; ++index) {
        // The animation finds a token by this name, so both uses below must get the same string.
        const std::string slot = fmt::format("Slot{}", index + 1);
        _iconMainScriptArray.at(index) = BuildToken(root, slot, color);
        const float start = Stagger * static_cast<float>(index);
        // Slot 1 grows from 0 to 0.2 and slot 11 from 0.2 to 0.4, within the clip. OutBack
        // overshoots full size a little before settling.
        lineUp.Animate(slot, Keyed::Scale, {{start, 0}, {start + Drop, 1, Ease::OutBack}});
    }
    _leaderPanelImage = LeaderMark(root);
    _animator = root.Add<Animator>().AddState(LineUpState, lineUp);
}

}  // namespace Orvane::View
