// The practice match's result: the banner of the outcome, the coach's panel, then the members', and the way back to
// where the match began, or to practice after a loss.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Domain {
class SoccerGameEnd;
}
namespace Orvane::View {
class FooterInfoBar;
class PopUpWindow;
}  // namespace Orvane::View
namespace Orvane::View::SoccerGame {
class SoccerGameResultCharacterView;
class SoccerGameResultCutInView;
class SoccerGameResultUserView;
}  // namespace Orvane::View::SoccerGame

namespace Orvane::Scene {

class SoccerGameResultScene : public Core::SceneBase {
public:
    enum class ResultType { NONE = 0, USER = 1, CHARACTER = 2 };

    void Build(Node& root);
    void OnSceneEnd() override;

    void OnChangeCharacterResult();
    void OnNextScene();
    void OnNextPractice();
    void EscapeResult();

    // "練習試合が終了しました。" and the outcome.
    static std::string InfomationScore(int gameResult);
    static std::string GetResultText(int gameResult);

private:
    Routine Start() override;
    void OnUpdate() override;
    Routine WaitReady();
    Routine CallbackResultCutIn();
    Routine TransitionResult(ResultType nextType, int startCounter);
    Routine CoroutineRequestUserSaveAPI(int saveId);
    void ShowPanel(ResultType type);

    Ref<Image> _bgImage;
    Ref<Node> _celebration, _gloom;
    Ref<View::FooterInfoBar> _footerInfoBar;
    Ref<View::SoccerGame::SoccerGameResultCutInView> _resultCutinView;
    Ref<View::SoccerGame::SoccerGameResultUserView> _userResultView;
    Ref<View::SoccerGame::SoccerGameResultCharacterView> _characterResultView;
    Ref<View::PopUpWindow> _practiceGuidWindow;
    Ref<Node> _userResult, _charaResult;
    // The panels come in over these frames; only then do they count up and take taps.
    int _userResultStartTime = 20, _charaResultStartTime = 20;

    Shared<Domain::SoccerGameEnd> _soccerResultData;
    ResultType _resultType = ResultType::NONE;
    bool _isNextEnable = true, _isReady = false;
};

}  // namespace Orvane::Scene
