// The dialogs that only the club room shows: the request for a review, a new member's introduction, and the guide to
// the main story.
#pragma once

#include <array>

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::Domain {
class Skill;
}

namespace Orvane::View::Clubroom {

// Asks whether the player enjoys the game, and then for a review or for suggestions.
class StoreReviewPopupWindow : public std::enable_shared_from_this<StoreReviewPopupWindow> {
public:
    StoreReviewPopupWindow(Ref<Component> owner, Ref<Node> canvas)
        : _owner(std::move(owner)), _canvas(std::move(canvas)) {}

    void Show() { _routine = _owner->StartRoutine(ShowCoroutine()); }
    // Until the second answer.
    bool IsActive() const { return _routine.IsRunning(); }

private:
    Routine ShowCoroutine();

    Ref<Component> _owner;
    Ref<Node> _canvas;
    Ref<PopUpWindow> _popUpWindow;
    RoutineHandle _routine;
};

class MemberJoinPopUpWindowView : public PopUpWindow {
public:
    void Build(Node& root);
    // Fills the dialog, for one member only: the name takes the place of the message's "○○".
    Routine SetJoinMember(int charaId);

    static std::string ReplaceInfoValueText(const std::string& text, const std::string& charaNameValue);
    // Empty for none.
    static std::string GetSkillName(const Shared<Domain::Skill>& charaSkill);

private:
    void BuildPortrait(Node& content);
    void BuildDetails(Node& details);

    Ref<Text> _infoText, _charaNameText, _costumeText;
    Ref<Image> _charaImage;
    Ref<Slider> _costumeLvSlider;
    // Shoot, dribble, pass, defense; and the two field skills before the bench skill.
    std::array<Ref<Text>, 4> _statusTexts;
    std::array<Ref<Text>, 3> _skillTexts;
};

// Dims all but the story button, and points at it.
class MainStoryInductionView : public Component {
public:
    void Build(Node& root);
    void Show();
    void SetCloseCallback(Callback<> callback) { _closeCallback = std::move(callback); }

private:
    void OnClickCloseButton();

    Ref<Image> _guideImage;
    Callback<> _closeCallback;
};

}  // namespace Orvane::View::Clubroom
