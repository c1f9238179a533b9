/*
 * Creates alerts hidden, appends them to one queue in the runtime state and activates the front
 * one. A button press runs its stored delegate, then Dismiss takes the alert out of the queue,
 * brings up the next and destroys the node. An alert destroyed in another way is taken out by
 * OnDestroy, which shows nothing itself.
 */
#include "foundation/alerts/alert_view_controller.h"

#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "kit/kit.h"

namespace Orvane {
namespace {

struct AlertQueue {
    std::vector<Ref<AlertViewController>> oldestFirst;
};

std::vector<Ref<AlertViewController>>& Queue() { return Runtime::State<AlertQueue>().oldestFirst; }

void SetUpButton(Button& button, Text& label, const std::optional<std::string>& title) {
    button.SetActive(title.has_value());
    label.SetText(title.value_or(""));
}

}  // namespace

Ref<AlertViewController> AlertViewController::Show(std::string title, std::string message,
                                                   std::optional<AlertViewOptions> options, int errorCode) {
    return ShowOrder(kit::Order::Alert, std::move(title), std::move(message), std::move(options), errorCode);
}

Ref<AlertViewController> AlertViewController::ShowOrder(int order, std::string title, std::string message,
                                                        std::optional<AlertViewOptions> options, int errorCode) {
    const Ref<AlertViewController> alert = Scenes::ActiveRoot().Create<AlertViewController>(NodeName).Hidden();
    alert->UpdateContent(std::move(title), WithErrorCode(std::move(message), errorCode), std::move(options));
    alert->_canvas->SetSortingOrder(order);
    Queue().push_back(alert);
    UpdateView();
    return alert;
}

void AlertViewController::UpdateView() {
    // References to destroyed alerts test false; one left at the front would keep the alerts
    // behind it hidden.
    std::erase_if(Queue(), [](const auto& alert) { return !alert; });
    if (!Queue().empty()) Queue().front()->SetActive(true);
}

void AlertViewController::UpdateContent(std::string title, std::string message,
                                        std::optional<AlertViewOptions> options) {
    // Missing options give the OK button, but options present with neither title hide the whole
    // row.
    AlertViewOptions buttons = std::move(options).value_or(AlertViewOptions{.okButtonTitle = "OK"});
    _titleLabel->SetText(std::move(title));
    _messageLabel->SetText(std::move(message));
    _buttonRow->SetActive(buttons.cancelButtonTitle || buttons.okButtonTitle);
    SetUpButton(*_cancelButton, *_cancelButtonLabel, buttons.cancelButtonTitle);
    SetUpButton(*_okButton, *_okButtonLabel, buttons.okButtonTitle);
    _cancelButtonDelegate = std::move(buttons.cancelButtonDelegate);
    _okButtonDelegate = std::move(buttons.okButtonDelegate);
    // Last, because it measures the new message and checks whether the row is active.
    FitWindow();
}

void AlertViewController::Dismiss() {
    // Leaves the queue before UpdateView runs, or this alert would still be the front one and be
    // activated again.
    std::erase(Queue(), Ref(this));
    SetActive(false);
    UpdateView();
    Destroy(GetNode());
}

void AlertViewController::OnDestroy() {
    std::erase_if(Queue(), [this](const auto& alert) { return !alert || alert.Get() == this; });
}

void AlertViewController::OnPressCancelButton() { Answer(_cancelButtonDelegate); }
void AlertViewController::OnPressOKButton() { Answer(_okButtonDelegate); }

void AlertViewController::Answer(const Callback<>& action) {
    // An action that throws must not leave the player behind a button that never closes.
    Faults::Guard("an alert's action", action);
    // A queued alert is still at the front while its action runs, so an alert that the action
    // queues waits until this call.
    Dismiss();
}

std::string AlertViewController::WithErrorCode(std::string message, int errorCode) {
    // With code 404 the message "Failed" is followed by an empty line and "ERROR CODE : 404"; with
    // -1 it stays as it is.
    return errorCode == NoErrorCode ? message : fmt::format("{}\n\nERROR CODE : {}", message, errorCode);
}

}  // namespace Orvane
