/*
 * Builds the widgets of the modal dialog and sizes it to its message. Build makes the plain dialog
 * through BuildWindow; a derived dialog calls BuildWindow itself and fills the node it gets back.
 */
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {
namespace {

constexpr Vec2 PlainSize{600, 240};
constexpr float GreatestHeight = 520, ButtonWidth = 184, ButtonHeight = 52;

}  // namespace

void PopUpWindow::Build(Node& root) {
    BuildWindow(root, PlainSize);
    // BuildWindow leaves this flag alone, so a derived dialog that calls it directly does not
    // count as plain.
    _isPlain = true;
}

Node& PopUpWindow::BuildWindow(Node& root, Vec2 size, std::optional<std::string> title) {
    const auto dialog = kit::Dialog(root, size, std::move(title));
    _windowRect = dialog.body;
    _text = kit::Label(dialog.content, "Text", kit::Body).Fill().Centered();

    _falseButton = kit::SecondaryButton(dialog.buttons, "ButtonFalse", "いいえ").Size(ButtonWidth, ButtonHeight);
    _trueButton = kit::PrimaryButton(dialog.buttons, "ButtonTrue", "はい").Size(ButtonWidth, ButtonHeight);
    _closeButton = kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる").Size(ButtonWidth, ButtonHeight);
    _falseText = kit::LabelOf(*_falseButton);
    _trueText = kit::LabelOf(*_trueButton);
    _closeText = kit::LabelOf(*_closeButton);
    return dialog.content;
}

// The frame is what the window needs besides the text: a window of 240 with a text node of 100
// gives 140, so a text of 150 asks for 140 + 150 + 32 = 322. A least height must not exceed
// GreatestHeight, since std::clamp needs ordered bounds.
void PopUpWindow::FitWindowToText() {
    constexpr float Air = 32;
    const float frame = _windowRect->Size().y - _text->GetNode().Size().y;
    _windowRect->SetSize({PlainSize.x, std::clamp(frame + _text->PreferredHeight() + Air,
                                                  _leastHeight.value_or(PlainSize.y), GreatestHeight)});
}

}  // namespace Orvane::View
