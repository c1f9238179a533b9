// The practice screen's controller: the buttons' actions outside a practice (line-up, member change, encounters, the
// way back), the alert pop-up, the touch lock, and which buttons each lesson step allows. The practice run plugs in
// through PracticeRunControl; until one is attached, the practice button does nothing.
#pragma once

#include "features/practice/practice_button_view.h"
#include "features/practice/practice_tutorial_state.h"

namespace Orvane::View {
class PopUpWindow;
}
namespace Orvane::Scene {
class PracticeScene;
}

namespace Orvane::View::Practice::LittlePresent {
class PlacticeLittlePresentResultParamView;
class PracticeItemListLayoutView;
class PracticeItemNumSelectPopupController;
class PracticeLittlePresentView;
class PracticeSelectItemView;
struct ItemData;
}  // namespace Orvane::View::Practice::LittlePresent

namespace Orvane::View::Practice {

class PracticeChangeMemberListView;
using Scene::PracticeScene;

// What the run of a practice offers the screen. The run is a component of the screen, attached in its layout.
class PracticeRunControl {
public:
    virtual ~PracticeRunControl() = default;

    // Once during start-up, before the assets load.
    virtual void Init(PracticeView& view) = 0;
    // The run is under way, or shows a pop-up: the ground takes no touch.
    virtual bool IsCanNotTouch() const = 0;
    // Late in each frame once the screen has loaded: the practice animations.
    virtual void LateStep() {}

    // The practice button, the result chain's buttons and the bond check of the ground-area members.
    virtual void OnPracticeSelect() = 0;
    virtual void OnPracticeResultStart() {}
    virtual void OnPracticeStatus() {}
    virtual void OnPracticeUserStatus() {}
    virtual void OnPracticeOrvane() {}
    virtual void OnPracticeMemberOrvaneStatus() {}

    // The member status panel, shown when a member is tapped.
    virtual void ShowCharaStatus(int /*charaId*/) {}
    virtual void HideCharaStatus() {}
    virtual bool IsShowCharaStatus() const { return false; }
    // Moves the panel to the other side of the screen when it lies over this box, in screen units.
    virtual void KeepCharaStatusClearOf(const Rect& /*onScreen*/) {}
    // The kinds of practice in the choice, for the lesson's table.
    virtual void SetInteractablePracticeKinds(bool /*shoot*/, bool /*dribble*/, bool /*pass*/, bool /*defense*/) {}
    // The button of a kind (0 shoot to 3 defense) in the choice, for the lesson's arrow.
    virtual Ref<Node> PracticeKindButton(int /*no*/) const { return {}; }
    // Offers a rival already met, as a practice that meets one does; accepting it goes to the match.
    virtual void OfferEncounter(int /*manId*/, int /*enemyTeamId*/) {}
};

class PracticeView : public ViewComponent {
public:
    void Build(Node& root, PracticeScene* scene, Ref<PracticeBgView> bgView);

    // The run's controller, which must live as long as the screen.
    template <class Run>
    void SetRun(Run& run) {
        _runOwner = Ref<Component>(&run);
        _run = &run;
    }
    PracticeRunControl* Run() const { return _runOwner ? _run : nullptr; }

    void Init();
    // Once the figures are there; the lessons keep it shut.
    void SetActiveChangeMemberButton();
    bool IsCanNotTouch() const;
    // Gift mode: the gift window shows its items or one is being dragged.
    bool IsLittlePresentMode() const;
    // In gift mode, from the screen's touches: a touch held still picks the item under it on the 16th frame.
    void CheckItemSelect(float posX, float posY);
    void MoveCancelItemSelect();
    void CancelItemSelect();
    void RequestPracticeLittlePresentAPI(const LittlePresent::ItemData& itemData, int itemUseNum);
    void RequestPracticeLittlePresent2API(const LittlePresent::ItemData& itemData, int itemUseNum);
    Ref<LittlePresent::PracticeItemNumSelectPopupController> ItemNumSelectPopup() const {
        return _itemNumSelectPopupController;
    }
    bool IsChangeMemberMode() const;

    void ShowCharaStatus(int charaId);
    void HideCharaStatus();
    bool IsShowCharaStatus() const;
    void KeepCharaStatusClearOf(const Rect& onScreen);

    void OnPointerDown();
    void OnPointerUp();
    void ShowPracticeAreatPopUp(std::string windowText, Callback<> callback = {});
    // Enables only what the lesson step allows.
    void InteractableChangeButton();

    void OnClubRoomButton();
    void OnPracticeSelect();
    void OnParade();
    void OnChangeMember();
    void OnSoccerGame();
    void OnLittlePresent();
    void OnLittlePresentClose();
    void OnPracticeMemberOrvaneStatus();
    void OnPracticeResultStart();
    void OnPracticeStatus();
    void OnPracticeUserStatus();
    void OnPracticeOrvane();

    Ref<PracticeButtonView> ButtonView() const { return _buttonView; }
    Ref<PracticeBgView> BgView() const { return _bgView; }
    Ref<LittlePresent::PracticeLittlePresentView> LittlePresentView() const { return _littlePresentView; }
    // An item of the gift window is being carried.
    bool IsSelectingItem() const { return _selectItemLayoutView != nullptr; }
    PracticeScene& Scene() const { return *_scene; }

private:
    void OnLateUpdate() override;
    Routine OpenChangeMember();
    Routine WaitLittlePresent(int charaIndex);
    Routine WaitLittlePresent2(int charaIndex0, int charaIndex1);
    void EndLessonGift();

    PracticeScene* _scene = nullptr;
    Ref<PracticeButtonView> _buttonView;
    Ref<PracticeBgView> _bgView;
    Ref<Node> _changeMemberListViewParent;
    Ref<PracticeChangeMemberListView> _changeMemberListView;
    Ref<PopUpWindow> _areatPopUpWindow;
    Ref<Node> _popUpParent;
    Ref<Component> _runOwner;
    PracticeRunControl* _run = nullptr;
    bool _isFirstLateStep = true;

    Ref<LittlePresent::PracticeLittlePresentView> _littlePresentView;
    Ref<LittlePresent::PracticeSelectItemView> _selectItemView;
    Ref<LittlePresent::PracticeItemNumSelectPopupController> _itemNumSelectPopupController;
    std::array<Ref<LittlePresent::PlacticeLittlePresentResultParamView>, 2> _littlePresentResultParamView;
    Ref<LittlePresent::PracticeItemListLayoutView> _selectItemLayoutView;
    int _itemSelectTimeCnt = 0;
};

}  // namespace Orvane::View::Practice
