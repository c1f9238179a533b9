// The screen on which the teams are edited. It switches between five modes, each a view that works on a copy of one
// team, takes confirmed copies into the user's teams, and saves them all on leaving.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Domain {
class Team;
}

namespace Orvane::WebAPI {
struct TeamResponse;
}

namespace Orvane::View {
class CharaDetailPopUpView;
class PopUpWindow;
class ScreenFrame;
class TutorialCharaView;
}  // namespace Orvane::View

namespace Orvane::View::TeamEdit {
class AutoEditView;
class FormationDetailPopUpView;
class FormationEditView;
class LeaderEditView;
class PositionEditView;
class TeamListView;
}  // namespace Orvane::View::TeamEdit

namespace Orvane::Scene {

enum class TeamEditStateType { TeamList, PositionEdit, LeaderEdit, FormationEdit, AutoEdit };

class TeamEditScene : public Core::SceneBase {
public:
    void Build(Node& root);

    // Makes it the team that the modes work on. Any record but the current team's own counts as a change, even an equal
    // one.
    void SetNowTeam(const WebAPI::TeamResponse& teamResponse);
    void SetPrevType(TeamEditStateType type) { _prevType = type; }
    void TransitionTeamEditType(TeamEditStateType loadType);
    void TransitionPrevEditType() { TransitionTeamEditType(_prevType); }
    // A mode has its content.
    void SetReady() { _isReadyEditType = true; }
    void EndTeamEdit();
    void OnBack();

    bool IsTutorial() const { return static_cast<bool>(_tutorialCharaView); }
    bool IsFormationButton() const { return _formationActive; }
    // In the world, for the guide's arrow.
    void SetFormationButtonPosition(Vec3 position) { _transformButtonPosition = position; }

private:
    Routine Start() override;
    Routine LoadBackground();
    void StartMode(TeamEditStateType type);
    Routine HideLoading();
    Routine SaveAndLeave();
    // After a request that has failed and left the player here.
    void ResumeEditing();

    // The lesson.
    void InitializeTutorial();
    Routine UpdateTutorialCoroutine();
    Routine ShowMessages(int count);
    void PointAt(Vec3 position, float degrees);
    Routine EndTutorial();

    Ref<View::ScreenFrame> _frame;
    Ref<Image> _bgImage;
    Ref<View::TeamEdit::TeamListView> _teamListView;
    Ref<View::TeamEdit::PositionEditView> _positionEditView;
    Ref<View::TeamEdit::LeaderEditView> _leaderEditView;
    Ref<View::TeamEdit::FormationEditView> _formationEditView;
    Ref<View::TeamEdit::AutoEditView> _autoEditView;
    Ref<View::PopUpWindow> _popUpWindow;
    Ref<View::CharaDetailPopUpView> _popUpCharaDetail;
    Ref<View::TeamEdit::FormationDetailPopUpView> _popUpFormationDetail;
    // In the header, while the list shows.
    Ref<Button> _audoEditButton, _tipsButton;

    Callback<> _delegateOnBack;
    Shared<Domain::Team> _nowEditTeam;
    TeamEditStateType _prevType = TeamEditStateType::TeamList, _nowType = TeamEditStateType::TeamList;
    RoutineHandle _hideLoading;
    bool _isReadyScene = false, _isReadyEditType = false, _isEscape = false;

    Ref<View::TutorialCharaView> _tutorialCharaView;
    Vec3 _transformButtonPosition{0};
    int _tutorialProgressMessageIndex = 1;
    bool _formationActive = true, _isTouch = false;
};

}  // namespace Orvane::Scene
