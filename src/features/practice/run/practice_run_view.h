// One practice on the practice screen, from the practice button to the return to the ground: the member-count and CP
// checks, the choice of kind, the request and its wait, the animation with its log, the chain of result panels, the
// notices, the rival's offer and the story of a success. It also shows a tapped member's panel and the bonds of the
// members in the ground area.
#pragma once

#include <map>
#include <optional>

#include "api/records/shared.h"
#include "engine/animation/animation_clip.h"
#include "features/practice/practice_view.h"

namespace Orvane {
class SpritePlayer;
}
namespace Orvane::Domain {
class Chara;
class PracticeExecute;
}  // namespace Orvane::Domain
namespace Orvane::Master {
class MasterPracticeMessage;
}
namespace Orvane::Core {
class DataLoadingViewController;
}
namespace Orvane::View {
class CPRecoveryPopupWindowView;
class EmblemNotice;
class OrvaneMapAutoOpenPopUpWindow;
}  // namespace Orvane::View
namespace Orvane::View::SdChara {
class SdCharaView;
}

namespace Orvane::View::Practice {

class PracticeDirectorRankView;
class PracticeEncountPopupView;
class PracticeInfomationView;
class PracticeSelectPopupView;
class PracticeStatusController;
class PracticeStatusOrvanePopupView;
class PracticeStatusOrvaneResultController;
class PracticeStatusUserController;
class PracticeStatusView;
class PlacticeResultParamView;

class PracticeRunView : public ViewComponent, public PracticeRunControl {
public:
    enum class PracticeStatus { Shoot = 1, Dribble, Pass, Defense };
    enum class PracticeAnimationMode { None, Start, End, Wait };
    // Names of the practice type numbers; the animation goes by the numbers themselves.
    enum class PracticeType { Shoot1 = 1, Defense1, Pass1, Dribble1, Dribble2, Pass2, Shoot2, Defense2 };

    // Frames without a reply after which the screen gives up and goes to the club room: 400 s.
    static constexpr int ReplyTimeOut = 12000;

    void Build(Node& root);
    PracticeRunView();
    ~PracticeRunView() override;

    // The screen's side.
    void Init(PracticeView& view) override;
    bool IsCanNotTouch() const override;
    void LateStep() override;
    void OnPracticeSelect() override;
    void OnPracticeResultStart() override;
    void OnPracticeStatus() override;
    void OnPracticeUserStatus() override;
    void OnPracticeOrvane() override;
    void OnPracticeMemberOrvaneStatus() override;
    void ShowCharaStatus(int charaId) override;
    void HideCharaStatus() override;
    bool IsShowCharaStatus() const override;
    void KeepCharaStatusClearOf(const Rect& onScreen) override;
    // At the left of the screen, or at the right while it keeps clear of a member there.
    void PlaceCharaStatus();
    void SetInteractablePracticeKinds(bool shoot, bool dribble, bool pass, bool defense) override;
    Ref<Node> PracticeKindButton(int no) const override;
    void OfferEncounter(int manId, int enemyTeamId) override;

    bool IsPracticePlaying() const;
    bool IsEncountDisplay() const;
    bool IsCpRecoveryPopupDisplay() const;
    bool IsTutorial() const;

    // The choice pop-up's buttons: cancel, and the kinds 0 shoot, 1 dribble, 2 pass, 3 defense.
    void OnPracticeSelectCancel();
    void OnPracticeStart(int no);

    // The bond-map squares that a practice opened, then the titles it earned.
    Routine ShowOrvaneMapNotice(std::vector<WebAPI::OrvaneMapCharaResponse> charaResponses,
                                std::vector<WebAPI::OrvaneMapCostumeResponse> costumeResponses, bool isEncount);
    Routine ShowEmblemNotice();

    PracticeAnimationMode AnimationMode() const { return _practiceAnimationMode; }
    Ref<SpritePlayer> PracticeAnimation() const { return _rootPractice; }
    Ref<SpritePlayer> CutInAnimation() const { return _rootCutIn; }

private:
    PracticeScene& Scene() const { return _practiceView->Scene(); }
    PracticeButtonView& Buttons() const { return *_practiceView->ButtonView(); }
    void ChangeTutorialStateFrom(std::initializer_list<TutorialPracticeState> from);

    void PracticeStart(PracticeStatus state);
    Routine WaitReply();
    // Refuses a reply that is not about the members that were sent: it is shown nowhere.
    bool AcceptReply();
    void EndPracticeUserStatus();
    Routine PracticeOrvaneResult();
    Routine RejectEncounter(int manId);

    // The animation.
    Routine LoadPracriceTextureAssetBundle();
    Routine LoadPracriceCutInAssetBundle();
    Routine LoadPracriceAssetBundle();
    // A bundle that lacks the asset offers the same retry as one that fails to load.
    template <class T>
    RoutineOf<Shared<T>> LoadSdAssetAsync(std::string assetBundleName, std::string assetName, int errorCode);
    Ref<SpritePlayer> CreateAnimation(const Template& animation, const std::string& name);
    Routine BgMove();
    Routine BgReturn();
    void PlaceBackground(float rate);
    Routine StartParacticeAnimation();
    Routine LoopCreateInfomationStateMessage();
    Routine LoadCharaBustUp();
    Routine WaitActivePracticeEndButton();
    void UserDataCallBack(const AnimationEvent& data);
    void PlayPractice(const std::string& from, const std::string& to);
    void StartWaitLoop();
    int MemberCount() const;
    Ref<Node> DisplayNode(int member) const;

    Ref<PracticeView> _practiceView;
    Ref<Node> _practiceMaskGroup, _practiceAnimationParent;
    Ref<PracticeStatusController> _practiceStatusController;
    Ref<PracticeStatusView> _charaStatusView;
    bool _isCharaStatusOnTheRight = false;
    Ref<PracticeStatusUserController> _practiceStatusUserController;
    Ref<PracticeInfomationView> _infomationView;
    Ref<PracticeStatusOrvanePopupView> _statusOrvanePopUpView;
    Ref<PracticeSelectPopupView> _practiceSelectPopUpView;
    Ref<PracticeDirectorRankView> _directorRankView;
    Ref<PracticeStatusOrvaneResultController> _orvaneResultController;
    Ref<PracticeEncountPopupView> _encountPopupView;
    Ref<OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;
    Ref<Node> _popUpParent;
    std::unique_ptr<EmblemNotice> _emblemNotice;
    Shared<CPRecoveryPopupWindowView> _cpRecoveryPopupWindowView;

    std::map<std::string, Ref<SpritePlayer>> _rootPracticeDic;
    Ref<SpritePlayer> _rootPractice, _rootCutIn;
    Shared<Sprite> _practiceTexture;
    std::vector<int> _practiceCharaIndex;
    std::array<Ref<SdChara::SdCharaView>, 3> _practiceCharaViewArray;
    bool _hasPracticeCharaViewArray = false;
    std::vector<int> _sentCharaIds;
    Shared<Domain::PracticeExecute> _practiceExecute;
    std::vector<Shared<Domain::Chara>> _charaList;
    int _charaBustUpLoadNum = 0;
    Ref<Core::DataLoadingViewController> _dataLoadingViewController;
    bool _isPracticePlaying = false, _isPracticeAnimationStart = false, _isPracticeLoadEnd = false;
    bool _isPracticeCutInAnimationStart = false, _isPracticeAnimationWaitStart = false;
    PracticeAnimationMode _practiceAnimationMode = PracticeAnimationMode::None;
    RoutineHandle _loopCreateInfomationStateMessage, _createInfomationResultMessage;
    // The picture of the member on the ground panel, loaded when the panel turns to another member.
    RoutineHandle _charaStatusPicture;
    int _charaStatusPictureId = -1;
    Shared<const Master::MasterPracticeMessage> _practiceMesssageData;
    PracticeStatus _practiceState = PracticeStatus::Shoot;
    std::array<Ref<Button>, 4> _practiceSelectButtons;
    // Where the ground and its figures rest, for the move away and back.
    Vec2 _bgBasePos{0}, _sdCharaParentBasePos{0};
    Ref<Node> _sdCharaParent;
};

}  // namespace Orvane::View::Practice
