// The screen after a story or event match: won or lost, and then, tap by tap, the commentator's verdict, what the coach
// has gained, and how the members have grown.
#pragma once

#include "ui/results/match_result_scene.h"

namespace Orvane {
// Declared and not included, since the scene holds these types only through Ref and Shared.
class Animator;
}

namespace Orvane::Domain {
class SoccerEnd;
}

namespace Orvane::View {
class ResultCutInView;
class TutorialCharaView;
}  // namespace Orvane::View

namespace Orvane::View::Match {
class SoccerResultCharacterView;
class SoccerResultCommentView;
class SoccerResultUserView;
}  // namespace Orvane::View::Match

namespace Orvane::Scene {

// Holds the state that the taps, the frame update and the lesson's routine share. The panels run
// in a fixed order, and the user view calls back into the public lesson methods to move the lesson
// on and to hide the arrow.
class SoccerResultScene : public View::MatchResultScene {
public:
    void Build(Node& root);

    void OnChangeUserResult();
    void OnChangeCharacterResult();
    void OnNextScene();
    void OnNextPractice();

    // The lesson. The arrows do nothing outside it.
    void UpdateTutorialStatePARAM() { _tutorialState = ResultTutorialState::PARAM; }
    // Set when the tap on the user panel really goes on to the characters, and not when it only
    // opens the strategy points.
    void UpdateTutorialStateEnd() { _tutorialState = ResultTutorialState::END; }
    void ShowSupportIconCommentButton();
    // This and the next one reuse the place stored by ShowSupportIconCommentButton, which must
    // have run before them.
    void ShowSupportIconUserResulButton() { ShowSupportIcon(_supportIconPos); }
    void ShowSupportIconCharaResulButton() { ShowSupportIcon(_supportIconPos); }
    void ShowSupportIconPassValueUpButton();
    void ShowSupportIconStrategyParamUpdateButton();
    void HideSupportIcon();

private:
    // Moves forward only, one step at a time. NONE lasts through loading, so no panel takes taps
    // or frame updates then.
    enum class ResultType { NONE, COMMENT, USER, CHARACTER };
    // PARAM is passed only when strategy points are offered; otherwise the lesson goes from START
    // straight to END.
    enum class ResultTutorialState { START = 1, PARAM, END };

    // From the tap on one panel until the next one runs.
    static constexpr int TransitionFrames = 120;

    void BuildAnimation(Node& screen);

    Routine Start() override;
    Routine ObtainResult();
    Routine InitializeViews();
    void SetInfomationScore(int userScore, int targetScore);
    void SetPanelsActive(bool isActive);
    Routine WaitReady();
    Routine CallbackResultCutIn();
    void OnUpdate() override;
    Routine TransitionResult(ResultType nextType, int startCounter);
    void EscapeResult();
    // Const for the scene, but it deletes a stored preference after a win, so it should be asked
    // once for each result.
    bool TakeIsEndAdvDue() const;
    static void DeleteResumeMarkers();

    // The lesson.
    bool IsTutorial() const { return static_cast<bool>(_tutorialCharaView); }
    void InitializetTutorial();
    Routine UpdateSoccerEndTutorialCoroutine();
    Routine ShowMessages(int count);
    // Each call uses up one message, so it must not be called just to look.
    std::string GetNextMessage(int progress);
    void EndWaitTouch();
    Routine WaitTouchCoroutine();
    Routine WaiteUpdateState(ResultTutorialState state);
    void ShowSupportIcon(Vec3 position);
    bool EndTutorialSoccer();

    Ref<View::ResultCutInView> _resultCutinView;
    Ref<View::Match::SoccerResultCommentView> _commentResultView;
    Ref<View::Match::SoccerResultUserView> _userResultView;
    Ref<View::Match::SoccerResultCharacterView> _characterResultView;
    // The nodes that are switched on and off. The views above are held apart from them, as their
    // routines must outlive a hidden panel.
    Ref<Node> _commentResult, _userResult, _charaResult;
    Ref<Animator> _soccerResultAnim;

    Shared<Domain::SoccerEnd> _soccerResultData;
    ResultType _resultType = ResultType::NONE;
    // False from the start of a transition until the next panel has been started.
    bool _isNextEnable = true;

    Ref<Node> _tutorialTargetCommentButton, _tutorialTargetPassPointButton, _tutorialTargetParamUpdateButton;
    // Null outside the lesson, and IsTutorial() rests on that.
    Ref<View::TutorialCharaView> _tutorialCharaView;
    ResultTutorialState _tutorialState = ResultTutorialState::START;
    // Message numbers start at 1. _progress gets its real value from the user's tutorial when the
    // lesson begins.
    int _progress = 1, _tutorialProgressMessageIndex = 1;
    // Set by the guide's touch callback and cleared before each wait.
    bool _isTouch = false;
    Vec3 _supportIconPos{0};
};

}  // namespace Orvane::Scene
