// The practice match's result: the banner of the outcome, the coach's panel, then the members', and the way back to
// where the match began, or to practice after a loss.
#pragma once

#include "ui/results/match_result_scene.h"

namespace Orvane::Domain {
class SoccerGameEnd;
}
namespace Orvane::View {
class TutorialCharaView;
}
namespace Orvane::View::SoccerGame {
class SoccerGameResultCharacterView;
class SoccerGameResultCutInView;
class SoccerGameResultUserView;
}  // namespace Orvane::View::SoccerGame

namespace Orvane::Scene {

class SoccerGameResultScene : public View::MatchResultScene {
public:
    enum class ResultType { NONE = 0, USER = 1, CHARACTER = 2 };
    // How long each panel waits before it takes taps: four seconds, which its entrance fills.
    static constexpr int PanelStartFrames = 120;

    void Build(Node& root);

    void OnChangeCharacterResult();
    void OnNextScene();
    void OnNextPractice();
    void EscapeResult();

    // The lesson's guide leads through the panels; these are the points at which it waits.
    enum class ResultTutorialState { START = 1, PARAM = 2, CHARACTER = 3, END = 4 };
    bool IsTutorial() const { return _tutorialInitialized; }
    // Whether the coach panel's rank may count up: always, but in the lesson only once the guide has had her say.
    bool IsLvUpWait() const { return !IsTutorial() || _isLvUpWait; }
    bool IsTutorialUpdated() const { return _isUpdated; }
    void UpdateTutorialStatePARAM() { _tutorialState = ResultTutorialState::PARAM; }
    void UpdateTutorialStateCharacter() { _tutorialState = ResultTutorialState::CHARACTER; }
    void UpdateTutorialStateEnd() { _tutorialState = ResultTutorialState::END; }
    // Reports the lesson's step, unless that was done, and goes on to the next one's scene.
    void StartEndTutorial();

    // "練習試合が終了しました。" and the outcome.
    static std::string InfomationScore(int gameResult);
    static std::string GetResultText(int gameResult);

private:
    Routine Start() override;
    void OnUpdate() override;
    Routine WaitReady();
    Routine CallbackResultCutIn();
    Routine TransitionResult(ResultType nextType, int startCounter);
    void ShowPanel(ResultType type);

    // The lesson.
    void InitializetTutorial();
    Routine UpdateSoccerEndTutorialCoroutine();
    Routine ShowMessages(int count);
    Routine WaiteUpdateState(ResultTutorialState state);
    Routine WaitTouchCoroutine();
    void EndWaitTouch();
    std::string GetNextMessage(int progress);
    void ShowSupportIconUserResulButton();
    void ShowSupportIconCharaResulButton();
    void HideSupportIcon();
    // Sends the step once; false outside the lesson.
    bool UpdateTutorialProgress();
    Routine EndTutorialSoccerGameResult();

    Ref<View::SoccerGame::SoccerGameResultCutInView> _resultCutinView;
    Ref<View::SoccerGame::SoccerGameResultUserView> _userResultView;
    Ref<View::SoccerGame::SoccerGameResultCharacterView> _characterResultView;
    Ref<Node> _userResult, _charaResult;
    // Frames from the banner's end to the coach panel, and from the tap to the member panel: each panel comes in,
    // and only then counts up and takes taps.
    int _userResultStartTime = PanelStartFrames, _charaResultStartTime = PanelStartFrames;

    Shared<Domain::SoccerGameEnd> _soccerResultData;
    ResultType _resultType = ResultType::NONE;
    bool _isNextEnable = true, _isReady = false;

    Ref<Node> _tutorialTargetUserButton;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    ResultTutorialState _tutorialState = ResultTutorialState::START;
    int _tutorialProgressMessageIndex = 1, _progress = 1;
    bool _tutorialInitialized = false, _isUpdated = false, _isUpdating = false, _isLvUpWait = false, _isTouch = false,
         _isLeaving = false;
    Vec3 _supportIconPos{0};
};

}  // namespace Orvane::Scene
