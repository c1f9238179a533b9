/*
 * Builds the widgets with empty texts, which UpdateContent fills before FitWindow sets the height
 * from the message. The width stays fixed.
 */
#include "foundation/alerts/alert_view_controller.h"
#include "kit/kit.h"

namespace Orvane {
namespace {

constexpr float Width = 600, LeastHeight = 256, GreatestHeight = 544;
constexpr Vec2 ButtonSize{224, 52};

}  // namespace

void AlertViewController::Build(Node& root) {
    _canvas = Canvas::AddOverlayTo(root, kit::Order::Alert);
    const auto dialog = kit::Dialog(root, {Width, LeastHeight}, "");
    _window = dialog.body;
    _titleLabel = dialog.title;
    _buttonRow = dialog.buttons;
    _messageLabel = kit::Label(dialog.content, "Message", kit::Body).Fill().Centered();

    _cancelButton = kit::SecondaryButton(dialog.buttons, "ButtonCancel", "")
                        .Size(ButtonSize.x, ButtonSize.y)
                        .OnClick({this, &AlertViewController::OnPressCancelButton});
    _okButton = kit::PrimaryButton(dialog.buttons, "ButtonOK", "")
                    .Size(ButtonSize.x, ButtonSize.y)
                    .OnClick({this, &AlertViewController::OnPressOKButton});
    _cancelButtonLabel = kit::LabelOf(*_cancelButton);
    _okButtonLabel = kit::LabelOf(*_okButton);
}

// Messages come from the server too, in any length, so the window grows with them.
void AlertViewController::FitWindow() {
    constexpr float Air = 16;
    Node& content = *_messageLabel->GetNode().Parent();
    Node& window = *_window;
    // The window's height less the message area, which the new height must add back.
    const float frame = window.Size().y - content.Size().y;
    // The message takes the place of absent buttons.
    const float spare = _buttonRow->IsActiveSelf() ? 0 : _buttonRow->Size().y;
    // A negative inset reaches beyond the content area, by the row's height when it is inactive
    // and by 0 otherwise.
    Place(_messageLabel->GetNode()).Fill({0, 0, 0, -spare});
    // With a frame of 150, an inactive row of 52 and a message of 300, the height is 150 - 52 +
    // 300 + 16 = 414; a message of 20 gives 134, raised to 256.
    const float height = frame - spare + _messageLabel->PreferredHeight() + Air;
    window.SetSize({Width, std::clamp(height, LeastHeight, GreatestHeight)});
}

}  // namespace Orvane
