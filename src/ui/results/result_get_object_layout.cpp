/*
 * Lays out the rewards' window and its rows, each with an icon, a name beside it and the result on
 * the right. FitHeight resizes a row once the line counts of its texts are known.
 */
#include "kit/kit.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/result_get_object_view.h"

namespace Orvane::View {
namespace {

constexpr float WindowWidth = 872, NameWidth = 368, ResultWidth = 368;

}  // namespace

void ResultGetObjectPopUpWindowView::Build(Node& root) { BuildList(root, WindowWidth); }

void ResultGetObjectView::Build(Node& root) {
    kit::MakeCard(root);
    _iconImage = kit::Thumbnail(root, "Icon", 8).Dock(Anchor::Left, {IconSide, IconSide}, {Padding, 0});
    _contentText = kit::Label(root, "Name", kit::Strong).FillLeft(NameWidth, {IconSide + 20, Padding, 0, Padding});
    _resultText = kit::Label(root, "Result", kit::Small.Bold())
                      .Dock(Anchor::Right, {ResultWidth, ResultLineHeight}, {16, 0})
                      .RightAligned();
}

void ResultGetObjectView::FitHeight(int resultLines, int nameLines) {
    const float resultHeight = ResultLineHeight * static_cast<float>(resultLines);
    _resultText->GetNode().SetSize({ResultWidth, resultHeight});
    // The tallest of icon, result and name decides, so a row with short texts keeps the icon's
    // height. The padding is added twice, for above and below.
    const float height = std::max({IconSide, resultHeight, NameLineHeight * static_cast<float>(nameLines)});
    GetNode().SetSize({GetNode().Size().x, height + 2 * Padding});
}

}  // namespace Orvane::View
