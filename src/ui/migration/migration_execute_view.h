// On the device that the player moves to: redeems a hand-over code, whose account replaces the one on this device.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View {

class MigrationExecuteView : public Component {
public:
    // It starts hidden.
    void Build(Node& root);
    // The callback runs after a successful take-over.
    void Initialize(Callback<> callback) { _callback = std::move(callback); }
    void Show();
    void ChangeBeforeView() { ShowState(false); }
    void ChangeAfterView() { ShowState(true); }

    void OnClickExecuteButton();
    void OnClickCancelButton() { OnClickCloseButton(); }
    void OnClickCloseButton();

private:
    void ShowState(bool isDone);
    Routine MigrationExecuteCoroutine();
    RoutineOf<bool> IAPCoroutine();
    Routine RequestMigrationExecuteAPI();

    Ref<Node> _beforeArea, _afterArea;
    Ref<InputField> _codeInputField, _passInputField;
    Ref<Button> _cancelButton, _executeButton, _closeButton;
    Callback<> _callback;
    RoutineHandle _execution;
};

}  // namespace Orvane::View
