// Modal messages. They wait in one queue, of which only the oldest shows. An alert belongs to the current scene, and
// goes with it unanswered.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane {

// A button without a title is hidden. With neither, the alert stays until its Dismiss is called.
struct AlertViewOptions {
    std::optional<std::string> cancelButtonTitle;
    Callback<> cancelButtonDelegate;
    std::optional<std::string> okButtonTitle;
    Callback<> okButtonDelegate;
};

class AlertViewController : public ViewController {
public:
    static constexpr int NoErrorCode = -1;

    // Without options there is one button, "OK".
    static Ref<AlertViewController> Show(std::string title, std::string message,
                                         std::optional<AlertViewOptions> options = std::nullopt,
                                         int errorCode = NoErrorCode);
    // The order decides what the alert is drawn in front of, not its place in the queue.
    static Ref<AlertViewController> ShowOrder(int order, std::string title, std::string message,
                                              std::optional<AlertViewOptions> options = std::nullopt,
                                              int errorCode = NoErrorCode);
    // Shows the oldest alert of the queue.
    static void UpdateView();

    void Build(Node& root);
    void UpdateContent(std::string title, std::string message, std::optional<AlertViewOptions> options);
    void Dismiss();
    void OnPressCancelButton();
    void OnPressOKButton();
    // An alert that goes with its scene leaves the queue with it.
    void OnDestroy() override;

protected:
    static constexpr const char* NodeName = "AlertView";
    static std::string WithErrorCode(std::string message, int errorCode);

private:
    void Answer(const Callback<>& action);
    void FitWindow();

    Ref<Canvas> _canvas;
    Ref<Node> _window, _buttonRow;
    Ref<Text> _titleLabel, _messageLabel, _cancelButtonLabel, _okButtonLabel;
    Ref<Button> _cancelButton, _okButton;
    Callback<> _cancelButtonDelegate, _okButtonDelegate;
};

}  // namespace Orvane
