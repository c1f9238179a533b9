// How many of the item to hand over: the item and its owned count, the member's bond with what the gift would add,
// a slider with minus and plus, and the buttons to give or to cancel. Giving sends the gift and plays the member's
// receiving animation; the pop-up closes without waiting for the server.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "features/practice/little_present/practice_item_data.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class PracticeScene;
}

namespace Orvane::View::SdChara {
class SdCharaPopUpView;
}
namespace Orvane::View::Practice {
class PracticeCharaListView;
class PracticeStatusOrvaneView;
class PracticeStatusView;
}  // namespace Orvane::View::Practice

namespace Orvane::View::Practice::LittlePresent {

class PracticeItemNumSelectPopupController : public ViewComponent {
public:
    static constexpr int ScaleFrames = 5;

    void Build(Node& root, Scene::PracticeScene* scene);

    void Setup();
    // The receiver's figure, from the rig once it has loaded.
    void SetPreviewFigure(const Template& rig);
    Ref<SdChara::SdCharaPopUpView> OnePersonPopUpView() const { return _sdCharaOnePersonPopUpView; }
    void DisplayPopup(Ref<Image> itemImage, Shared<Sprite> sdTexture, ItemData& itemData, bool isTutorial);
    void HidePopUp();
    bool IsDisplay() const;

    void OnClickCancel();
    // Gives to the receiver alone, or shares the gift with the member chosen from the list.
    void OnClickLittlePresent();
    void OnShowCharaList();
    void SelectTwoPerson(int charaId);
    int TwoPersonCharaId() const { return _twoPersonCharaId; }
    // The member whom the gift was let go on; -1 before one was.
    int ReceiverCharaId() const { return _itemData ? _itemData->onePersonCharaId : -1; }
    void OnValueChanged(float value);
    void OnPointerDownValueDown();
    void OnPointerDownValueUp();
    int GetUseItemNum() const { return static_cast<int>(std::lround(_valueSlider->Value())); }
    int GetAddParam(int addOneUse, bool isFavorite) const;
    Ref<Button> LittlePresentButton() const { return _littlePresentButton; }
    Ref<Button> ShowCharaListButton() const { return _showCharaListButton; }
    Ref<PracticeCharaListView> CharaListView() const { return _charaListView; }
    Ref<PracticeStatusView> OnePersonStatusView() const { return _sdCharaOnePersonStatusView; }
    Ref<PracticeStatusView> TwoPersonStatusView() const { return _sdCharaaTwoPersonStatusView; }

private:
    void OnUpdate() override;
    Routine Scale(bool isIn);
    void UpdateOrvaneView();
    void UpdateSelectable();
    // The members' parameters as the chosen count would raise them.
    void UpdateParamView();
    void ShowMember(PracticeStatusView& panel, RoutineHandle& picture, int charaId);

    Scene::PracticeScene* _practiceScene = nullptr;
    Ref<Node> _overlay, _windowRect;
    Ref<OpacityGroup> _group;
    Ref<Image> _itemImage;
    Ref<Text> _itemNameText, _itemHaveNumText, _handOverNumText;
    Ref<PracticeStatusOrvaneView> _orvaneView;
    // The receiver's parameters, and the partner's beside them once one is chosen.
    Ref<PracticeStatusView> _sdCharaOnePersonStatusView, _sdCharaaTwoPersonStatusView;
    RoutineHandle _onePersonPicture, _twoPersonPicture;
    Ref<Slider> _valueSlider;
    Ref<Button> _cancelButton, _littlePresentButton, _showCharaListButton;
    Ref<Text> _twoPersonText;
    Ref<PracticeCharaListView> _charaListView;
    Ref<SdChara::SdCharaPopUpView> _sdCharaOnePersonPopUpView;
    int _twoPersonCharaId = -1;
    ItemData* _itemData = nullptr;
    int _selectableNum = 0;
    float _nowValue = 0, _backValue = 0;
    bool isPlaySe = false, _isTutorial = false, _isShown = false;
    // In the lesson of the shared gift, until the partner is chosen.
    bool _isPartnerAwaited = false;
    Vec3 _windowScaleSpeed{0.2f}, _maxScale{1}, _minScale{0};
    float _groupAlpha = 0;
};

}  // namespace Orvane::View::Practice::LittlePresent
