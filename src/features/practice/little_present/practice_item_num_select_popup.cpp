#include "features/practice/little_present/practice_item_num_select_popup.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "features/practice/practice_scene.h"
#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice::LittlePresent {
namespace {

constexpr int OpenSe = 7, StepSe = 14;

}  // namespace

void PracticeItemNumSelectPopupController::Setup() {
    _itemNameText->SetText("");
    _itemHaveNumText->SetText("");
    _handOverNumText->SetText("");
    GetNode().SetActive(false);
}

void PracticeItemNumSelectPopupController::DisplayPopup(Ref<Image> itemImage, Shared<Sprite> /*sdTexture*/,
                                                        ItemData& itemData, bool isTutorial) {
    _itemData = &itemData;
    _isTutorial = isTutorial;
    GetNode().SetActive(true);
    _overlay->SetActive(true);
    _itemImage->SetSprite(itemImage ? itemImage->GetSprite() : nullptr);
    _itemNameText->SetText(itemData.itemName);
    _itemHaveNumText->SetText(fmt::format("所持数 : {}", itemData.itemNum));
    _selectableNum = itemData.GetSelectableNum(itemData.onePersonCharaId, -1);
    const float least = static_cast<float>(_selectableNum < 1 ? _selectableNum : 1);
    _valueSlider->SetWholeNumbers(true);
    _valueSlider->SetRange(least, static_cast<float>(std::max(itemData.itemNum, 1)));
    _valueSlider->SetValue(least);
    _handOverNumText->SetText(fmt::format("{}", static_cast<int>(least)));
    _nowValue = _backValue = least;
    _littlePresentButton->SetInteractable(_selectableNum > 0);
    _cancelButton->SetInteractable(!isTutorial);
    UpdateOrvaneView();
    _isShown = true;
    StartRoutine(Scale(true));
}

bool PracticeItemNumSelectPopupController::IsDisplay() const {
    return _isShown && GetNode().IsActiveSelf() && _group->Alpha() == 1;
}

void PracticeItemNumSelectPopupController::HidePopUp() {
    _isShown = false;
    _overlay->SetActive(false);
    GetNode().SetActive(false);
}

// Five frames, each step smaller than the one before; the last overshoots a little.
Routine PracticeItemNumSelectPopupController::Scale(bool isIn) {
    PlaySE(OpenSe);
    Vec3 speed = _maxScale / 5.0f * 1.6f;
    if (isIn) _windowRect->SetLocalScale(_minScale);
    _group->SetInteractable(isIn);
    for (int frame = 0; frame < ScaleFrames; ++frame) {
        const Vec3 scale = _windowRect->LocalScale();
        _windowRect->SetLocalScale(isIn ? scale + speed : scale - speed);
        speed *= 0.77f;
        _groupAlpha = std::clamp(_groupAlpha + (isIn ? 0.2f : -0.2f), 0.0f, 1.0f);
        _group->SetAlpha(_groupAlpha);
        co_await NextFrame();
    }
    _windowRect->SetLocalScale(isIn ? _maxScale : _minScale);
    _group->SetAlpha(isIn ? 1 : 0);
    if (!isIn) HidePopUp();
}

int PracticeItemNumSelectPopupController::GetAddParam(int addOneUse, bool isFavorite) const {
    const int uses = GetUseItemNum();
    if (!isFavorite) return addOneUse * uses;
    const float rate = Domain::Store().GameDefine()->LittlePresentFavoriteRate();
    return uses * static_cast<int>(std::ceil(static_cast<float>(addOneUse) * rate));
}

void PracticeItemNumSelectPopupController::UpdateOrvaneView() {
    if (!_itemData) return;
    const bool isFavorite = _itemData->favoriteCharaId == _itemData->onePersonCharaId;
    _orvaneView->UpdateView(_itemData->onePersonCharaId, GetAddParam(_itemData->orvane, isFavorite), true);
}

// A count above what can still raise something snaps back.
void PracticeItemNumSelectPopupController::OnValueChanged(float value) {
    if (!_itemData) return;
    const int snapped = std::min(_selectableNum, static_cast<int>(std::lround(value)));
    if (static_cast<float>(snapped) != _valueSlider->Value()) _valueSlider->SetValue(static_cast<float>(snapped));
    _handOverNumText->SetText(fmt::format("{}", snapped));
    if (_isTutorial) _littlePresentButton->SetInteractable(static_cast<float>(snapped) == _valueSlider->MinValue());
    _nowValue = _valueSlider->Value();
    UpdateOrvaneView();
}

void PracticeItemNumSelectPopupController::OnPointerDownValueDown() {
    _valueSlider->SetValue(_valueSlider->Value() - 1);
    _nowValue = _valueSlider->Value();
    isPlaySe = false;
}

void PracticeItemNumSelectPopupController::OnPointerDownValueUp() {
    _valueSlider->SetValue(_valueSlider->Value() + 1);
    _nowValue = _valueSlider->Value();
    isPlaySe = false;
}

void PracticeItemNumSelectPopupController::OnUpdate() {
    if (_nowValue == _backValue) return;
    if (!isPlaySe) {
        PlaySE(StepSe);
        isPlaySe = true;
    } else {
        isPlaySe = false;
    }
    _backValue = _nowValue;
}

void PracticeItemNumSelectPopupController::OnClickCancel() {
    PlaySE(DefineSE::CANCEL);
    if (auto* controller = _practiceScene->SdController())
        controller->littlePresentTargetCancel(_itemData->onePersonCharaIndex);
    StartRoutine(Scale(false));
}

void PracticeItemNumSelectPopupController::OnClickLittlePresent() {
    ItemData& data = *_itemData;
    data.twoPersonCharaId = -1;
    const int uses = GetUseItemNum();
    _practiceScene->RequestPracticeLittlePresentAPI(data, uses);
    if (auto* controller = _practiceScene->SdController())
        controller->littlePresent(data.onePersonCharaIndex, _itemImage->GetSprite());
    StartRoutine(Scale(false));
}

}  // namespace Orvane::View::Practice::LittlePresent
