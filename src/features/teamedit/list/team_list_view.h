// The first mode: the user's teams as pages to swipe through. The page on show is the team that plays.
#pragma once

#include "features/teamedit/team_edit_scene.h"

namespace Orvane::View {
class ScrollSnapSelector;
}

namespace Orvane::View::Chara {
class TeamView;
}

namespace Orvane::View::TeamEdit {

class TeamListView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::TeamEditScene> scene);
    // The dialog covers the whole screen, so it lies outside this view.
    void BuildTips(Node& screen);
    void Initialize(Ref<CharaDetailPopUpView> charaPopUp);
    // For the lesson.
    void LockArrows();

    void OnTeamNext() { TurnPage(1); }
    void OnTeamPrev() { TurnPage(-1); }
    void OnPositionEdit() { ChangeNextState(Scene::TeamEditStateType::PositionEdit); }
    void OnLeaderEdit() { ChangeNextState(Scene::TeamEditStateType::LeaderEdit); }
    void OnFormationEdit() { ChangeNextState(Scene::TeamEditStateType::FormationEdit); }
    void OnAutoEdit() { ChangeNextState(Scene::TeamEditStateType::AutoEdit); }
    void OnTeamEditTips();
    void OnBack() { _teamEditScene->EndTeamEdit(); }

private:
    void AddPage();
    void InitializeTeamList(Ref<CharaDetailPopUpView> charaPopUp);
    Routine WaitReady();
    // Goes to that page, counted round and round.
    void ChangeFormation(int changeIndex);
    void TurnPage(int step) { ChangeFormation(_nowTeamIndex + step); }
    void JumpToPage();
    void OnSnapAction(int index);
    void ChangeNextState(Scene::TeamEditStateType nextType);

    Ref<Scene::TeamEditScene> _teamEditScene;
    Ref<Button> _nextTeam, _prevTeam;
    Ref<ScrollSnapSelector> _scrollSnap;
    Ref<PopUpWindow> _teamEditTipsPopUpWindow;
    std::vector<Ref<Chara::TeamView>> _teamViewList;
    int _nowTeamIndex = 0;
    bool _isReady = false;
};

}  // namespace Orvane::View::TeamEdit
