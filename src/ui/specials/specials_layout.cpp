/*
 * Builds the node trees of the bonus badges and of the team's bonus panel. One table gives the
 * look of each status, and the badge makes a mark per entry, while the panel makes a row per
 * status that it is set to display. Badge, panel and rows all start hidden.
 */
#include "kit/kit.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {
namespace {

// The order is the status number: entry 0 is status 1. ShowMarks counts along the marks built from
// it, so moving an entry would light the wrong ones.
constexpr SpecialStatusLook Looks[] = {
    {"EMP", "keyboard_double_arrow_up", kit::Pink},
    {"練習試合遭遇率", "sports_soccer", kit::Grass},
    {"イベントチーム遭遇率", "flag", kit::Violet},
};

}  // namespace

std::span<const SpecialStatusLook> SpecialStatusLooks() { return Looks; }

void SpecialMarks::Build(Node& root) {
    Place(root).Size(MarkSize, MarkSize).Hidden();
    // The column outgrows its root: three looks need 3 * (28 + 2) = 90, against the root's 28.
    const auto column = kit::Column(root, "Marks", 2).FillTop(std::size(Looks) * (MarkSize + 2));
    for (const SpecialStatusLook& look : Looks) {
        const ShapeStyle dot{.fill = look.color, .radii = MarkSize, .borderWidth = 2, .borderColor = kit::White};
        const auto mark = kit::Box(column, fmt::format("Status{}", _statusObjectArray.size() + 1), dot);
        kit::Icon(mark.Size(MarkSize, MarkSize).PassThrough(), "Icon", look.icon, 20, kit::White);
        _statusObjectArray.push_back(mark);
    }
}

void SkillSpecialParamView::Build(Node& root) {
    constexpr auto ValueLook = kit::Strong.Sized(18);
    Place(root).Size(224, 32);
    _iconImage = kit::Pill(root, "Icon", kit::Sky).Dock(Anchor::Left, {12, 12}).PassThrough();
    _statusText = kit::Label(root, "Status", kit::Small.Bold()).Fill({20, 0, 96, 0});
    const auto values = kit::Row(root, "Values", 8, Anchor::Right).Fill();
    _valueText = kit::FittedLabel(values, "Value", ValueLook);
    _paramRateValueText = kit::FittedLabel(values, "Rate", ValueLook);
    _paramAddValueText = kit::FittedLabel(values, "Add", ValueLook);
    _partition = kit::Divider(root, "Partition").FillBottom(1).Hidden();
}

void SkillSpecialController::Build(Node& root) {
    constexpr float RowHeight = 32;
    // The 12 is the margin of 6 above and below the rows, so one row gives 12 + 32 = 44.
    Place(root).Size(360, 12 + RowHeight * static_cast<float>(_displaySkillSpecialStatus.size())).Hidden();
    kit::MakeCard(root);
    kit::Chip(root, "Title", "イベント特効", kit::Pink).Dock(Anchor::Left, {108, 28}, {8, 0});
    const auto rows = kit::Column(root, "Rows", 0).Fill({128, 6, 12, 6});
    rows->Options().stretchesChildren = true;
    for (const int status : _displaySkillSpecialStatus)
        _paramViewArray.push_back(rows.GetNode().Create<SkillSpecialParamView>(fmt::format("Row{}", status)).Hidden());
}

}  // namespace Orvane::View
