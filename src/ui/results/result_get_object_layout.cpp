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
    _resultText =
        kit::Label(root, "Result", kit::Small.Bold()).FillRight(ResultWidth, {0, Padding, 16, Padding}).RightAligned();
}

void ResultGetObjectView::FitHeight(int resultLines, int nameLines) {
    const float height = std::max(
        {IconSide, ResultLineHeight * static_cast<float>(resultLines), NameLineHeight * static_cast<float>(nameLines)});
    GetNode().SetSize({GetNode().Size().x, height + 2 * Padding});
}

}  // namespace Orvane::View
