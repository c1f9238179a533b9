/*
 * Builds the parts that the result screens share out of the toolkit's buttons and windows, so that
 * a screen gives only its names, texts and callbacks.
 */
#include "ui/results/result_layout.h"

#include "kit/kit.h"

namespace Orvane::View::ResultLayout {

Built<Button> NextButton(Node& panel, std::string name, std::string label, Callback<> onClick) {
    return kit::PrimaryButton(panel, std::move(name), std::move(label))
        .Dock(Anchor::BottomRight, ButtonSize, {Margin, ButtonBottom})
        .OnClick(std::move(onClick));
}

Built<Button> TapPanel(Node& root, Callback<> onTap) {
    Place(root).Fill();
    return kit::PlainButton(root, "Panel").Fill().OnClick(std::move(onTap)).Hidden();
}

// The number of tips decides the window's size, so it is read before the tips are built.
void PracticeGuide::Build(Node& root, std::string title, std::vector<TutorialTipsView::Tip> tips) {
    TutorialTipsView::BuildTips(BuildWindow(root, TutorialTipsView::WindowSize(tips.size()), std::move(title)), tips);
}

}  // namespace Orvane::View::ResultLayout
