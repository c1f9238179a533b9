// The dialog in which the coach chooses a name: once on the first visit, and later from the status panel.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::View::Clubroom {

// Records one of the one-time marks of UserSave, on the server and here; here even if the routine is stopped meanwhile.
Routine RequestUserSave(int saveId);

class UserNameChangeView : public Component {
public:
    void Build(Node& root);
    void Show();
    // Runs when the dialog is closed after a change.
    void SetCloseCallback(Callback<> callback) { _closeCallback = std::move(callback); }
    // Until the player has answered. An empty or unchanged name is an answer too, though the dialog may stay open.
    bool IsShow() const { return _isShow; }

private:
    void ShowArea(bool isChanged);
    void Hide();
    void OnClickChangeButton();
    void OnClickCancelButton();
    void OnClickCloseButton();
    Routine RequestUserNameChangeAPI(std::string name);
    Routine SkipNaming();

    Ref<Node> _beforeArea, _afterArea;
    Ref<InputField> _userNameInputField;
    Ref<Text> _newNameText;
    Ref<Button> _cancelButton, _changeButton, _closeButton;
    Callback<> _closeCallback;
    std::string _userNameOld;
    bool _isShow = false;
};

}  // namespace Orvane::View::Clubroom
