// What the reader of a story can press: the choices, the menu buttons and the back-log.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::View::Adv {

class AdvSelectGroupController : public Component {
public:
    void Build(Node& root);

    // Choices taken in an earlier reading are tinted. `action` runs once one is taken.
    void ScriptSelect(const std::vector<std::string>& messages, Callback<> action);
    void ScriptWindowOn() { SetShown(true); }
    void ScriptWindowOff() { SetShown(false); }

    // The choice taken last, from 1; -1 before any.
    int SelectNo() const { return _selectNo; }
    // How many were shown last.
    int SelectNum() const { return _selectNum; }

private:
    void OnSelectButton(int no);
    Routine OnEnabledSelectButton();
    void SetShown(bool isShown);

    std::vector<Ref<Button>> _selectButton;
    Ref<OpacityGroup> _group;
    Callback<> _action;
    int _selectNum = 0, _selectNo = -1;
};

enum class AdvButton { Log, WindowOff, Auto, Skip, Exit };

class AdvButtonGroupController : public Component {
public:
    void Build(Node& root, Callback<AdvButton> onButton);

    void SetActiveExitButton(bool isActive);
    // Lights the buttons of the modes that are on.
    void ShowModes(bool isAuto, bool isSkip);

private:
    Ref<Button> _autoButton, _skipButton, _exitButton;
};

// One text in the back-log.
class AdvLoglayoutView : public Component {
public:
    void Build(Node& root);
    void SetLog(const std::string& name, const std::string& message, Color nameColor);

private:
    Ref<Text> _nameText, _messageText;
};

class AdvLogGroupController : public Component {
public:
    static constexpr int RowCount = 50;

    void Build(Node& root, Callback<> onClose);

    // It opens at the newest text.
    void DisplayHideLog();
    // Drops the oldest when every row is in use.
    void EntryLog(const std::string& name, const std::string& message, Color nameColor);

private:
    Ref<ScrollView> _logView;
};

}  // namespace Orvane::View::Adv
