// The gacha screen: every gacha as a page of its own, the confirmation of a draw with what it costs, the request, the
// promotion and the result, then what was obtained and the bond-map squares that it opened. Select gachas pass through
// a list of choices, retry gachas through candidates drawn here as often as the player likes before one is kept, and
// a box can be reset. At its tutorial step the screen also walks the player through the first draw.
#pragma once

#include "api/records/gacha.h"
#include "core/scene/scene_base.h"
#include "domain/gacha/gacha.h"

namespace Orvane::View {
class OrvaneMapAutoOpenPopUpWindow;
class PopUpWindow;
class PlayAnimationSound;
class ResultGetObjectPopUpWindowView;
class ScreenFrame;
class TutorialCharaView;
class WebView;
namespace Gacha {
class GachaAnimationView;
class GachaContentsView;
class GachaListView;
class GachaPopUpWindowView;
class GachaResultView;
class GachaSelectListView;
}  // namespace Gacha
}  // namespace Orvane::View

namespace Orvane::Scene {

class GachaScene : public Core::SceneBase {
public:
    enum class Scene { Top = 0, Contents = 1, Promote = 2, Result = 3 };
    // The most earlier candidates that a retry draw leaves out.
    static constexpr int RETRY_LOG_MAX_NUM = 3;

    void Build(Node& root);
    void OnSceneEnd() override;

    Domain::GachaList& GetGachas() const { return *_gachas; }
    Shared<Domain::Gacha> GetGacha(int gachaId) const { return _gachas->GetGachaByGachaId(gachaId); }

    void OnButtonGacha(Shared<Domain::Gacha> gacha, int rollCount);
    void OnButtonGachaPayDaily(Shared<Domain::Gacha> gacha, int rollCount);
    void OnButtonReset(Shared<Domain::Gacha> gacha);
    void OnButtonContents(Shared<Domain::Gacha> gacha);
    void OpenWebView(const std::string& path);
    void UpdateInfoBarMessage(int gachaId);
    void OpenSelect(int gahcaId, bool isPayDaily);
    void CloseSelect();
    void RequestGachaExecuteAPI(int gachaId, int rollCount, int selectIndex);
    void RequestGachaExecutePayAPI(int gachaId, int rollCount, int selectIndex);
    void OpenScene(Scene scene);
    void CloseScene(Scene scene);
    void ChangeScene(Scene scene);
    bool IsSceneShown(Scene scene) const;

    void OnClickButtonBack();
    void OnClickResultRetry();
    void OnClickResultDecide();
    void OnClickResultEnd();

    View::Gacha::GachaListView& ListView() const { return *_gachaListView; }
    View::Gacha::GachaPopUpWindowView& ConfirmDialog() const { return *_popUpWindowGacha; }

private:
    Routine Start() override;
    void OnUpdate() override;
    void InitScene(Scene scene);
    Routine CoroutineRequestGachaLoadAPI();
    Routine CoroutineGachaExecuteAPI(int gachaId, int rollCount, int selectIndex, bool isPayDaily);
    void CallbackGachaExecuteAPI(const WebAPI::GachaExecuteAPIResponse& response);
    void SetOrvaneMapNotice(const std::vector<WebAPI::OrvaneMapCharaResponse>& charaResponses,
                            const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumeResponses);
    void RequestGachaResetAPI(int gachaId);
    Routine CoroutineGachaResetAPI(int gachaId);
    void CallbackGachaResetAPI(const WebAPI::GachaResetAPIResponse& response);
    Routine CoroutineRetry(int gachaId, int rollCount);
    Routine CoroutinePromote(int rollCount);
    void OpenSceneResult();
    Routine CoroutineOpenResult();
    Routine CoroutineShowResult();
    // Opens the confirmation, or says why the draw cannot be made. The reset note and the action are the same for
    // both kinds of draw.
    void Confirm(Shared<Domain::Gacha> gacha, int rollCount, std::string text, bool isPayDaily);

    // The lesson.
    void UpdateTutorial();
    static bool IsLessonStep();
    void EndWaitTouch();
    std::string GetNextMessage();
    void SayNextMessage();
    Routine UpdateTutorialCoroutine();
    Routine WaitTouchCoroutine();
    Routine WaitDisabledGuide();
    Routine WaitSelectGacha();
    Routine WaitExecuteGacha();
    Routine WaitRetryGacha();
    Routine WaitResultClose();

    Ref<Node> _canvas;
    Ref<View::ScreenFrame> _frame;
    Ref<Image> _bgImage;
    Ref<View::Gacha::GachaListView> _gachaListView;
    Ref<View::Gacha::GachaContentsView> _gachaContentsView;
    Ref<View::Gacha::GachaSelectListView> _gachaSelectListView;
    Ref<View::Gacha::GachaResultView> _gachaResultView;
    Ref<View::Gacha::GachaPopUpWindowView> _popUpWindowGacha;
    Ref<View::PopUpWindow> _popUpWindowReset, _costumeTips;
    Ref<View::ResultGetObjectPopUpWindowView> _resultGetObjectPopUpWindow;
    Ref<View::Gacha::GachaAnimationView> _promoteAnimationView, _promote10AnimattionView;
    Ref<View::OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;
    Ref<View::WebView> _webView;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    std::map<Scene, Ref<Node>> _objScene;

    bool _initialized = false;
    Shared<Domain::GachaList> _gachas = MakeShared<Domain::GachaList>(std::vector<WebAPI::MasterGachaResponse>{});
    std::vector<WebAPI::GachaContentResponse> _gachaContentResponses, _omakeGachaContentResponses;
    bool _playAnimation = false;
    int _retryCount = 0;
    std::vector<int> _retryIndexLogs;
    int _retryGachaId = -1, _retryRollCount = -1;
    std::vector<int> _retryGetIndices;
    // Whether the candidate was confirmed at the paid-only price, so that keeping it is paid for the same way.
    bool _retryIsPayDaily = false;
    bool _promoteSkip = false;
    bool _isOrvaneMapAutoOpen = false;
    // Set while a draw's request is on its way, so that nothing starts another.
    bool _isExecuting = false;
    bool _changesMusic = false;

    bool _tutorialInitialized = false;
    int _tutorialProgressMessageIndex = 1;
    bool _isTouch = false, _isDecide = false;
};

}  // namespace Orvane::Scene
