// The club's practice ground: up to 14 members walk about as small figures, and the coach drags one to three of them
// into the ground area to practise. The scene owns the start-up (music, the choice of members, their figures, the
// backgrounds), hands the touches to the figures' controller, and keeps the encounter button up to date; the
// practice view does the rest.
#pragma once

#include <map>

#include "api/records/practice.h"
#include "core/scene/scene_base.h"
#include "engine/widgets/camera.h"
#include "features/practice/practice_screen.h"
#include "features/practice/practice_tutorial_state.h"
#include "features/sdchara/sd_chara_controller.h"
#include "ui/emblems/emblem_notice.h"

namespace Orvane::Halvery {
class TouchManager;
}
namespace Orvane::View {
class BandInfoBar;
class OrvaneMapAutoOpenPopUpWindow;
class EncounterListPopUpWindowView;
class ScreenFrame;
class TutorialCharaView;
}  // namespace Orvane::View
namespace Orvane::View::Practice {
class PracticeView;
}
namespace Orvane::View::Practice::LittlePresent {
struct ItemData;
}

namespace Orvane::Scene {

class PracticeScene : public Core::SceneBase, public View::Practice::PracticeScreen {
public:
    static constexpr const char* SD_CHARA_ASSETBUNDLE_NAME = "00001";
    using State = View::Practice::TutorialPracticeState;

    void Build(Node& root);

    View::SdChara::SdCharaController* SdController() const override { return _controller.get(); }
    void ChangeMember(int charaId, int index, bool isActive) override;
    bool IsTutorial() const override;

    bool IsLoadEndAllSdTexture() const { return _isLoadEndAllSdTexture; }
    void ShowCharaStatus(int charaIndex);
    void HideCharaStatus();
    bool IsShowCharaStatus() const;
    int GetCharaNumInGroundArea() const;
    std::optional<std::array<Ref<View::SdChara::SdCharaView>, 3>> GetCharaIdArrayInGroundArea() const;
    void SetReserveInvalid(bool flg);
    int GetCharaId(int charaIndex) const { return _controller->GetCharaId(charaIndex); }
    void HideUserCpAndSStar(bool active);
    void UpdateSoccerGameEncounter();
    void OpenSoccerGameEncounterWindow();
    const std::vector<int>& CharaIdArray() const { return _charaIdArray; }
    State TutorialState() const { return _state; }
    void SetTutorialState(State state) { _state = state; }
    void ChangeTutorialState(State state);
    // Starts the lesson of the stored step, once loading has finished.
    void InitializetTutorial();
    void EndWaitTouch();
    // The lesson's waits: an item handed to a member, the partner list opened, the partner chosen.
    void OnLittlePresentCharaTutorial();
    void OnLittlePresentCharaListTutorial() override;
    void OnLittlePresenttwoPersonCharaTutorial() override;
    // An item picked up in gift mode (true) and let go, handed over or not (false); the lesson's arrow goes with it.
    void SetSelectItemFlg(bool flg) { _isSelectItem = flg; }
    // The lesson's arrow, for the practice run: on the practice button (or the result chain's, in its place), and
    // away. Neither does anything outside the lesson.
    void ShowSupportIconOnButton();
    void HideSupportIcon();
    // The arrow on the ground area, pointing down at it; nothing outside the lesson.
    void ShowSupportIconOnGround();
    // The guide is drawn by this camera from now on; nothing without a guide.
    void ChangeSettingCamera(Ref<Camera> camera);
    Ref<View::TutorialCharaView> Guide() const { return _tutorialCharaView; }
    Ref<View::ScreenFrame> Frame() const { return _frame; }
    Ref<View::Practice::PracticeView> GetPracticeView() const { return _practiceView; }
    Ref<Node> ChangeMemberListParent() const { return _changeMemberListParent; }
    // Runs until the notice of newly earned bond titles is closed; nothing shows when there are none.
    Routine ShowEmblemNotice();
    // Runs until the notice of opened bond-map squares is closed; nothing shows when none opened.
    Routine ShowOrvaneMapNotice(std::vector<WebAPI::OrvaneMapCharaResponse> charaResponses,
                                std::vector<WebAPI::OrvaneMapCostumeResponse> costumeResponses, bool isEncount);
    void RequestPracticeLittlePresentAPI(const View::Practice::LittlePresent::ItemData& itemData, int itemUseNum);
    void RequestPracticeLittlePresent2API(const View::Practice::LittlePresent::ItemData& itemData, int itemUseNum);

private:
    // practice_layout.cpp
    void BuildGround(Node& ground);

    Routine Start() override;
    Routine LoadAssets();
    Routine LoadSdTextures(Template figure);
    Routine LoadChangeMember(int charaId);
    Routine WaitAllData();
    Routine ShowRewardBand();
    void ChooseMembers();
    void OnUpdate() override;
    void OnLateUpdate() override;
    void DispatchTouch();
    void UpdateItemWall();
    void OnDestroy() override;

    Ref<View::Practice::PracticeView> _practiceView;
    Ref<Node> _view;
    std::vector<Ref<View::SdChara::SdCharaView>> _sdCharaViewList;
    int _viewListNum = 0;
    Ref<View::ScreenFrame> _frame;
    Ref<Node> _practiceAreaObj;
    // Behind the item list, on the ground.
    Ref<Node> _itemWall;
    Ref<View::SdChara::SdCharaView> _sdCharaViewBase;
    Ref<View::EncounterListPopUpWindowView> _encounterPopupWindow;
    Ref<Node> _changeMemberListParent;
    Ref<Node> _generalComentRewardBandInfoBarParent;
    Ref<View::BandInfoBar> _generalComentRewardBandInfoBar;
    View::EmblemNotice _emblemNotice;
    Ref<View::OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;
    std::vector<int> _charaIdArray;
    std::unique_ptr<View::SdChara::SdCharaController> _controller;
    Ref<Halvery::TouchManager> _touchManager;
    int _loadCharaTextureCnt = 0;
    int _bgLoadNum = 0, _bgLoadEndNum = 0;
    // Icons of every owned member, which the member lists and panels show without waiting.
    int _charaIconLoadEndNum = 0;
    bool _isLoadEndAllSdTexture = false;
    Template _sdFigure;
    // Members being added whose figure is still loading; a removal in the meantime cancels the add.
    std::map<int, bool> _pendingAdds;
    State _state = State::None;

    // practice_tutorial.cpp
    enum class Window { Center, Upper, Lower, Current };
    std::string GetNextMessage(int progress);
    Routine Say(Window window, bool isOverlayDisplay = true);
    void PointAt(Vec3 position, float degrees);
    void BeginWait(State state, std::string footer);
    void EndWait(bool isGuideEnabled);
    Routine WaitLittlePresentButton();
    Routine WaitLittlePresentChara(State state);
    Routine WaitLittlePresentCharaList();
    Routine WaitLittlePresentTwoPersonChara();
    Routine WaitLittlePresentEnd(bool isFollowing);
    void SendStepReport(std::string eventName);
    Routine ReportStep(std::string eventName);
    Routine LittlePresentTutorial();

    void PointAtTarget(const Ref<Node>& target, Vec2 offset, float degrees);
    void ShowSupportIconOnLittlePresentButton();
    void ShowSupportIconOnItem();
    void MoveSupportIconOnItem();
    void ShowSupportIconOnLittlePresentNumButton();
    void MoveSupportIconOnLittlePresentNumButton();
    void ShowSupportIconOnCharaList();
    void MoveSupportIconOnCharaList();
    void ShowSupportIconOnTwoPersonCharaIcon();
    void MoveSupportIconOnTwoPersonCharaIcon();
    void ShowSupportIconOnChara(int charaIndex);
    void MoveSupportIconOnChara(int charaIndex);
    void PlaceSupportIconOnChara(int charaIndex, float flipBelowX);
    void ShowSupportIconOnShootButton();
    void ShowSupportIconOnDefenseButton();
    Ref<Node> KindButton(int kind) const;
    void OnTipsClosed() { _isTipsClosed = true; }
    Routine WaitTips();
    Routine WaitCharaInGroundArea(State state, int charaId);
    Routine WaitPracticeStartButton();
    Routine WaitPracticeSelect(State state);
    Routine WaitPracticeAnimationEnd();
    Routine WaitPracticeResultDisplay();
    Routine WaitPracticeTop(bool isPointing);
    void OfferLessonRival();
    Routine PracticeTutorial();

    Ref<View::TutorialCharaView> _tutorialCharaView;
    bool _tutorialInitialized = false;
    bool _isTouch = false;
    bool _isSelectItem = false;
    // What the arrow points at; each wait takes its own from the controls as they stand when it starts.
    Ref<Node> _tutorialTargetPracticeStartButton, _tutorialTargetPracticeShootButton,
        _tutorialTargetPracticeDefenseButton, _tutorialTargetLittlePresentButton, _tutorialTargetLittlePresentItem,
        _tutorialTargetLittlePresentNumButton, _tutorialTargetLittlePresentCharaListButton,
        _tutorialTargetLittlePresentCharaIcon;
    int _tutorialProgressMessageIndex = 1;
    int _progress = 1, _progressNext = 1;
    Template _tutoriaTipsTemplate;
    Ref<Node> _tutoriaTipsParent;
    bool _isTipsClosed = false;
};

}  // namespace Orvane::Scene
