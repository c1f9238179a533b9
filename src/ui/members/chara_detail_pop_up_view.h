// The pop-up with one owned member's statuses, costume and skills, or with two members side by side.
#pragma once

#include <array>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Costume;
class Skill;
}  // namespace Orvane::Domain

namespace Orvane::View {

class SkillSpecialView;

// One pane. Its buttons make no sound of their own.
class CharaDetailView : public ViewComponent {
public:
    void Build(Node& root);
    // Shows the pane, unless the user does not own the member. The second button needs its action, and a finished
    // tutorial.
    void Initialize(int charaId, Shared<Sprite> sprite, Callback<> buttonAction, Callback<> buttonAction2 = {});
    void SetButtonText(std::string text);

private:
    struct SkillRow {
        Ref<Text> name, description;
        Ref<SkillSpecialView> specialView;

        void Show(const Shared<Domain::Skill>& skill) const;
    };

    void BuildHeader(Node& root);
    void BuildCostume(Node& root);
    static SkillRow BuildSkillRow(Node& root, int index);
    void ShowCostume(const Shared<Domain::Costume>& costume);

    Ref<Image> _charaIcon;
    Ref<Text> _charaNameText, _costumeName, _costumeWazaName, _wazaUnlockText;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
    // The two field slots, then the bench's.
    std::array<SkillRow, 3> _skillRows;
    Ref<Button> _CloseButton, _NextButton;
};

class CharaDetailPopUpView : public ViewComponent {
public:
    void Build(Node& root);
    // Hides it and both panes.
    void Initialize();
    bool IsLoaded() const { return _isLoaded; }
    // Opens or closes it, over five frames. It does not open without a pane, since nothing could close it.
    void UpdatePopUp(bool isActive);
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    void SetCharaDetailWindow(int charaId, Shared<Sprite> charaSprite, Callback<> action, Callback<> action2 = {});
    void SetCharaDetailActive(bool isActive) { _charaDetail->SetActive(isActive); }
    void SetCharaDetailButtonText(std::string text) { _charaDetail->SetButtonText(std::move(text)); }

    void SetContrastCharaDetailWindow(int charaId, Shared<Sprite> charaSprite, Callback<> action);
    void SetContrastCharaDetailActive(bool isActive) { _contrastCharaDetail->SetActive(isActive); }
    void SetContrastCharaDetailButtonText(std::string text) { _contrastCharaDetail->SetButtonText(std::move(text)); }

private:
    static constexpr int OpenStep = 5;

    Routine UpdateCoroutinePopUp(bool isOpening);
    void UpdateLocalScale();

    Ref<Node> _windowAreaRect;
    Ref<CharaDetailView> _charaDetail, _contrastCharaDetail;
    RoutineHandle _animation;
    // From 0, closed, to OpenStep.
    int _step = 0;
    bool _isLoaded = false;
};

}  // namespace Orvane::View
