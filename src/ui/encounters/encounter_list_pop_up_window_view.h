// The list of rivals who wait for a practice match, newest first. Each can be played or turned down.
#pragma once

#include <map>

#include "ui/dialogs/list_pop_up_window.h"

namespace Orvane::Domain {
class Encounter;
}

namespace Orvane::View {

class EncounterListPopUpWindowView;

class EncounterObjectView : public ViewComponent {
public:
    void Build(Node& root);
    void Init(EncounterListPopUpWindowView& parent);
    void SetEncounter(Shared<Domain::Encounter> encounter);
    // Shows the time that is left, or that it is over.
    void UpdateData();
    void OnClickRejectButton();
    void OnClickGameButton();

private:
    void ShowAsEvent(bool isEvent);

    Ref<Text> _enemyTeamNameText, _timeLimitText;
    Ref<Button> _rejectButton, _gameButton;
    Ref<Node> _timeLimitOverObject, _eventGroupObj;
    Ref<Text> _unknownLeaderIcon;
    Ref<Shape> _image;
    Ref<Image> _leaderIcon;
    Ref<EncounterListPopUpWindowView> _parent;
    Shared<Domain::Encounter> _encounter;
};

class EncounterListPopUpWindowView : public ListPopUpWindow {
public:
    void Build(Node& root);
    // The callback runs when the player closes the list.
    void Init(Callback<> closeCallBack = {});
    void Open();
    bool IsActive() const { return IsShown(); }
    // Refreshes the times that are left; the list does so by itself once a second while it is shown, on any screen.
    void UpdateSecondly();
    void RejectConfirm(Shared<Domain::Encounter> encounter);

private:
    void OnUpdate() override;
    EncounterObjectView& RowOf(int manId);
    void UpdateNoneObject();
    void UpdateRejectWindow();
    Routine Reject();

    Ref<Node> _noneObject;
    std::map<int, Ref<EncounterObjectView>> _encounterViewDictionary;
    Shared<Domain::Encounter> _selectEncounter;
    Ref<PopUpWindow> _popUpWindow;
    float _oneSecondCounter = 1;
};

}  // namespace Orvane::View
