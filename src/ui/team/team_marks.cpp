/*
 * Builds the pieces that team displays are put together from: the pitch, the leader's star, the
 * position tags, and the texts for totals and play type. The total texts are layered: the
 * four-part version calls CorrectedTotalText, which leaves sign and colour to GetColorCorrectText,
 * so a change there reaches all of them.
 */
#include "ui/team/team_marks.h"

#include "domain/team/team_enemy.h"
#include "domain/team/team_total_data.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/objects/object_marks.h"

namespace Orvane::View {

Built<Shape> BuildTurf(Node& parent) {
    const auto turf = kit::Box(parent, "Pitch", kit::Grass);
    kit::Box(turf, "Shade", ShapeStyle{.fill = {kit::Night.WithAlpha(0.3f), kit::Night.WithAlpha(0.12f)}}).Fill();
    return turf;
}

Built<Shape> ChalkOutline(Node& parent, std::string name, float radius) {
    // The clear fill lets the ground show through, which leaves just the border as a line.
    const ShapeStyle outline{
        .fill = Colors::Clear, .radii = radius, .borderWidth = 2, .borderColor = kit::White.WithAlpha(0.6f)};
    return kit::Box(parent, std::move(name), outline);
}

Shared<Sprite> PositionSprite(Master::PositionType position) {
    switch (position) {
        using enum Master::PositionType;
        case GK: return kit::BuiltInSprite("Textures/UI/Common/ui_common_position_gk");
        case DF: return kit::BuiltInSprite("Textures/UI/Common/ui_common_position_df");
        case MF: return kit::BuiltInSprite("Textures/UI/Common/ui_common_position_mf");
        case FW: return kit::BuiltInSprite("Textures/UI/Common/ui_common_position_fw");
    }
    return nullptr;
}

Built<Node> LeaderMark(Node& parent) {
    // A radius of 12 is half of the 24 unit side, which makes the box a circle.
    const ShapeStyle disc{.fill = kit::Sun, .radii = 12, .borderWidth = 2, .borderColor = kit::White};
    const auto mark = kit::Box(parent, "LeaderMark", disc).Dock(Anchor::TopLeft, {24, 24}, {-8, -6}).PassThrough();
    kit::Icon(mark, "Icon", "star", 17, kit::Navy);
    return Place(mark).Hidden();
}

std::string GetColorCorrectText(int correction) {
    constexpr const char *Raised = "0000FFFF", *Zero = "000000FF", *Lowered = "FF0000FF";
    // The number brings its own minus sign, so this format has none, while the one below writes
    // the plus, for zero too.
    if (correction < 0) return fmt::format("<color='#{0}'>{1}</color>", Lowered, correction);
    return fmt::format("<color='#{0}'>+{1}</color>", correction > 0 ? Raised : Zero, correction);
}

std::string CorrectedTotalText(int total, int correction) {
    // The colour tag lies inside the brackets, so 1234 with 5 gives 1234 in the label's own colour
    // and a blue +5. The correction is not added to the total here.
    return fmt::format("{0}({1})", total, GetColorCorrectText(correction));
}

std::array<std::string, 4> CorrectedTotalTexts(const Domain::TeamTotalData& totals) {
    return {CorrectedTotalText(totals.TotalShoot(), totals.Correct.TotalShoot),
            CorrectedTotalText(totals.TotalDribble(), totals.Correct.TotalDribble),
            CorrectedTotalText(totals.TotalPass(), totals.Correct.TotalPass),
            CorrectedTotalText(totals.TotalDefense(), totals.Correct.TotalDefense)};
}

std::string PlayTypeOf(const Domain::OpponentTeam& team) {
    // In the order shoot, dribble, pass, defense. StatusLooks is read by the same index below, so
    // the two orders have to agree.
    std::array<int, 4> sums{};
    for (const auto& player : team.MemberCharaList())
        for (size_t i = 0; const int status : {player->Shoot, player->Dribble, player->Pass, player->Defense})
            sums.at(i++) += status;
    const auto best = std::ranges::max_element(sums);
    // Sums of 300, 280, 300 and 250 hold the top value twice and count as balanced, as does a team
    // without members, whose four sums are zero.
    return std::ranges::count(sums, *best) > 1 ? "バランス" : StatusLooks.at(best - sums.begin()).name;
}

}  // namespace Orvane::View
