// The layout that both match result screens share: the places of the buttons that go on, a panel that goes on at a
// tap anywhere, and the guide to practice after a first loss.
#pragma once

#include "engine/widgets/widgets.h"
#include "kit/theme.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/tutorial/tutorial_tips_view.h"

namespace Orvane::View::ResultLayout {

inline constexpr float Margin = 16, Top = kit::HeaderHeight + Margin, ButtonBottom = kit::FooterHeight + 12;
inline constexpr Vec2 ButtonSize{200, 52};

// In the same place on every panel.
Built<Button> NextButton(Node& panel, std::string name, std::string label, Callback<> onClick);
// "Panel" over the whole of its root, which it fills too; hidden at first.
Built<Button> TapPanel(Node& root, Callback<> onTap);

// What to try after a loss, in a dialog with one button.
class PracticeGuide : public PopUpWindow {
public:
    void Build(Node& root, std::string title, std::vector<TutorialTipsView::Tip> tips);
};

}  // namespace Orvane::View::ResultLayout
