// The practice screen's buttons: the column of main buttons, the consumed CP, the buttons of the result chain that
// appear one after another, and the close button of gift mode. The practice view decides when each is shown.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/view_component.h"

namespace Orvane::View::Practice {

class PracticeView;

// Holds the buttons and changes their state on request, keeping no record of the practice's phase.
// Taps go straight to the owner's methods, bound in Build, so the owner must outlive the buttons.
class PracticeButtonView : public ViewComponent {
public:
    void Build(Node& root, PracticeView* owner);

    // The interactable setters leave a button's visibility alone, and the active setters leave its
    // interactable state alone; a button that is to appear and be pressed needs both to be on.
    void SetInteractableClubroom(bool active) { _clubroomButton->SetInteractable(active); }
    void SetInteractablePracticeStart(bool active) { _practiceStartButton->SetInteractable(active); }
    void SetInteractablePracticeEnd(bool active) { _practiceEndButton->SetInteractable(active); }
    void SetInteractablePracticeStatus(bool active) { _practiceStatusButton->SetInteractable(active); }
    void SetInteractablePracticeUserStatus(bool active) { _practiceStatusUserButton->SetInteractable(active); }
    void SetInteractablePracticeOrvane(bool active) { _practiceOrvaneButton->SetInteractable(active); }
    void SetInteractableLittlePresent(bool active) { _littlePresentButton->SetInteractable(active); }
    void SetInteractableLittlePresentClose(bool active) { _littlePresentCloseButton->SetInteractable(active); }
    void SetInteractableParade(bool active) { _paradeButton->SetInteractable(active); }
    void SetInteractableChangeMember(bool active) { _changeMemberButton->SetInteractable(active); }
    void SetInteractableMemberOrvaneStatus(bool active) { _memberOrvaneStatusButton->SetInteractable(active); }
    void SetInteractableSoccerGame(bool active) { _soccerGameButton->SetInteractable(active); }
    // The same switch as SetInteractablePracticeStart under a second name, so a change there
    // reaches the callers of both.
    void SetInteractablePracticeStartButton(bool interactable) { SetInteractablePracticeStart(interactable); }

    // The seven main buttons.
    void SetActivePracticeButton(bool active);
    void SetActivePracticeEndButton(bool active) { _practiceEndButton->SetActive(active); }
    void SetActiveLittlePresentCloseButton(bool active) { _littlePresentCloseButton->SetActive(active); }
    // The delay is in seconds. With zero or less the button changes within the call; otherwise a
    // routine changes it later, and a call made in the meantime does not withdraw that change.
    void SetActiveStatusButton(bool active, float delayTime) {
        SetActiveLater(_practiceStatusButton, active, delayTime);
    }
    void SetActiveStatusUserButton(bool active, float delayTime) {
        SetActiveLater(_practiceStatusUserButton, active, delayTime);
    }
    void SetActiveOrvaneButton(bool active, float delayTime) {
        SetActiveLater(_practiceOrvaneButton, active, delayTime);
    }
    // Takes the number of members on the ground, not an amount of CP; the two are equal from one
    // to three.
    void SetPracticeConsumeCpText(int charaNum);

    Ref<Button> SoccerGameButton() const { return _soccerGameButton; }
    Ref<Button> LittlePresentButton() const { return _littlePresentButton; }
    Ref<Button> PracticeStartButton() const { return _practiceStartButton; }
    // The badge is a child of the soccer button's node and is handed out so that others can switch
    // it separately.
    Ref<Node> SoccerGameButtonBadge() const { return _soccerGameButtonBadgeObject; }

private:
    void SetActiveLater(Ref<Button> button, bool active, float delayTime);
    Routine SetActiveAfter(Ref<Button> button, bool active, float delayTime);

    // The end, status, user status and bond buttons are laid out in one and the same place, so
    // showing one means hiding the one before it.
    Ref<Button> _clubroomButton, _practiceStartButton, _practiceEndButton, _practiceStatusButton,
        _practiceStatusUserButton, _practiceOrvaneButton, _littlePresentButton, _littlePresentCloseButton,
        _paradeButton, _changeMemberButton, _memberOrvaneStatusButton, _soccerGameButton;
    Ref<Node> _soccerGameButtonBadgeObject;
    // Its parent node must remain the pill, because SetActivePracticeButton switches that parent.
    Ref<Text> _practiceConsumeCpText;
};

// The two pictures behind the ground, which dim while a practice plays.
class PracticeBgView : public ViewComponent {
public:
    void Build(Node& root);
    void SetClubroomBgImage(Shared<Sprite> image);
    void SetGroundBgImage(Shared<Sprite> image);
    Ref<Image> ClubroomBg() const { return _clubroomBg; }
    Ref<Image> GroundBg() const { return _groundBg; }

    // The two routines can be awaited by a caller that must go on only after the fade. Blackout
    // and BlackoutReset start the same fades and return at once. Both directions write the same
    // tint every frame, so one should end before the other begins.
    Routine BlackoutBg();
    Routine BlackoutResetBg();
    void Blackout() { StartRoutine(BlackoutBg()); }
    void BlackoutReset() { StartRoutine(BlackoutResetBg()); }

private:
    // Rate 1 shows the pictures in their own colours and 0.5 at half brightness; they stay opaque
    // throughout.
    void Tint(float rate);

    Ref<Image> _clubroomBg, _groundBg;
};

}  // namespace Orvane::View::Practice
