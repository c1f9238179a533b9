// On the device that the player leaves: has the server issue a hand-over code for a password of the player's choice.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View {

class MigrationCreateView : public Component {
public:
    // It starts hidden.
    void Build(Node& root);
    void Show();
    // Shows the code while one is valid, and otherwise asks for a password.
    void Refresh();

    void OnClickCreateButton();
    void OnClickCancelButton() { OnClickCloseButton(); }
    void OnClickCloseButton();

private:
    Routine RequestMigrationCreateAPI();

    Ref<Node> _passInputArea, _codeArea, _passArea, _validTimeArea;
    Ref<InputField> _passInputField;
    Ref<Text> _codeText, _passText, _validTimeText;
    Ref<Button> _cancelButton, _createButton, _closeButton;
    RoutineHandle _request;
};

}  // namespace Orvane::View
