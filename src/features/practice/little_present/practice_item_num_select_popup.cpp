/*
 * Runs the pop-up in which the number of gifts is chosen. DisplayPopup takes an item,
 * UpdateSelectable finds the limit and resets the slider, and each slider change refreshes the
 * previewed gains through OnValueChanged. Choosing a partner goes back through UpdateSelectable,
 * since the limit then depends on the pair. Giving hands the item and count to the scene, and both
 * giving and cancelling close through Scale, which ends in HidePopUp. A _twoPersonCharaId of -1
 * means one receiver throughout.
 */
#include "features/practice/little_present/practice_item_num_select_popup.h"

#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/animation/sprite_player.h"
#include "features/practice/member_lists/practice_chara_list_view.h"
#include "features/practice/practice_scene.h"
#include "features/practice/results/practice_status_view.h"
#include "features/sdchara/sd_chara_pop_up_view.h"
#include "master/tables/chara_tables.h"
#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice::LittlePresent {
namespace {

// Scale plays OpenSe when closing as well as when opening.
constexpr int OpenSe = 7, StepSe = 14;

}  // namespace

void PracticeItemNumSelectPopupController::Setup() {
    _charaListView->Setup(*_practiceScene, this);
    _itemNameText->SetText("");
    _itemHaveNumText->SetText("");
    _handOverNumText->SetText("");
    GetNode().SetActive(false);
}

void PracticeItemNumSelectPopupController::SetPreviewFigure(const Template& rig) {
    constexpr float FigureScale = 0.6f;
    // The spin mirrors the figure's own node, so its size and place belong to the node above it.
    Node& stand = _sdCharaOnePersonPopUpView->GetNode().AddChild("Stand").At(0, -108).Scaled(FigureScale);
    // The rig's root must carry a SpritePlayer, because SetRoot is given that component.
    Node& figure = stand.Instantiate("Figure", rig);
    _sdCharaOnePersonPopUpView->SetRoot(&figure.Get<SpritePlayer>());
}

void PracticeItemNumSelectPopupController::DisplayPopup(Ref<Image> itemImage, Shared<Sprite> sdTexture,
                                                        ItemData& itemData, bool isTutorial) {
    // The item is kept by address, not copied, and OnClickLittlePresent writes the partner into
    // it, so the caller's object must live as long as the pop-up uses it.
    _itemData = &itemData;
    _isTutorial = isTutorial;
    GetNode().SetActive(true);
    _overlay->SetActive(true);
    _itemImage->SetSprite(itemImage ? itemImage->GetSprite() : nullptr);
    _itemNameText->SetText(itemData.itemName);
    _itemHaveNumText->SetText(fmt::format("所持数 : {}", itemData.itemNum));
    // The partner of the previous opening is cleared before UpdateSelectable, which would
    // otherwise compute the limit for that pair.
    _twoPersonCharaId = -1;
    _twoPersonText->SetText("");
    // The lesson offers the list only where it teaches the shared gift, and there the gift waits for the partner.
    _isPartnerAwaited =
        isTutorial && _practiceScene->TutorialState() == Scene::PracticeScene::State::LittlePresentChara2;
    _valueSlider->SetWholeNumbers(true);
    // An owned count of 0 still gives the valid range 1 to 1; UpdateSelectable lowers the minimum
    // afterwards if needed.
    _valueSlider->SetRange(1, static_cast<float>(std::max(itemData.itemNum, 1)));
    UpdateSelectable();
    // Outside the lesson, an item with oneOnly set offers no partner.
    _showCharaListButton->SetActive(isTutorial ? _isPartnerAwaited : itemData.oneOnly == 0);
    _charaListView->SetCharaList();
    // The lesson can't be cancelled, so the pop-up is left by giving.
    _cancelButton->SetInteractable(!isTutorial);
    _isShown = true;
    _sdCharaOnePersonPopUpView->SetTexture(std::move(sdTexture), true);
    StartRoutine(Scale(true));
}

bool PracticeItemNumSelectPopupController::IsDisplay() const {
    // The alpha test makes this false during both fades, so it is true only once the pop-up has
    // fully opened and before it starts to close.
    return _isShown && GetNode().IsActiveSelf() && _group->Alpha() == 1;
}

void PracticeItemNumSelectPopupController::HidePopUp() {
    _isShown = false;
    _sdCharaOnePersonPopUpView->HidePopUp();
    _overlay->SetActive(false);
    GetNode().SetActive(false);
}

// Five frames, each step smaller than the one before; the last overshoots a little.
Routine PracticeItemNumSelectPopupController::Scale(bool isIn) {
    PlaySE(OpenSe);
    // The steps are 0.32, 0.246, 0.190, 0.146 and 0.112 of _maxScale, about 1.015 together. The
    // exact scale is set after the loop, so neither the overshoot nor rounding remains.
    Vec3 speed = _maxScale / 5.0f * 1.6f;
    if (isIn) _windowRect->SetLocalScale(_minScale);
    // Input is cut off at the start of a close, not at its end, so the buttons can't be pressed
    // again during the fade.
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
    // Hiding waits for the last frame because it deactivates the node that is being animated.
    if (!isIn) HidePopUp();
}

// The count starts at the least that can be given, or at what is left when nothing more can rise.
void PracticeItemNumSelectPopupController::UpdateSelectable() {
    _selectableNum = _itemData->GetSelectableNum(_itemData->onePersonCharaId, _twoPersonCharaId);
    const float least = static_cast<float>(_selectableNum < 1 ? _selectableNum : 1);
    // The minimum goes first so that a value of 0 fits the range. When a chosen partner opens up
    // room again, the same order brings it back to 1.
    _valueSlider->SetMinValue(least);
    _valueSlider->SetValue(least);
    _handOverNumText->SetText(fmt::format("{}", static_cast<int>(least)));
    // Both are set equal after the slider has moved, so OnUpdate sees no change and plays no step
    // sound for a reset.
    _nowValue = _backValue = least;
    _littlePresentButton->SetInteractable(_selectableNum > 0 && !_isPartnerAwaited);
    // The panels must show their members before UpdateParamView runs, as it skips a panel whose
    // ShowCharaId differs.
    ShowMember(*_sdCharaOnePersonStatusView, _onePersonPicture, _itemData->onePersonCharaId);
    const bool isTwo = _twoPersonCharaId != -1;
    _sdCharaaTwoPersonStatusView->SetActive(isTwo);
    if (isTwo) ShowMember(*_sdCharaaTwoPersonStatusView, _twoPersonPicture, _twoPersonCharaId);
    UpdateOrvaneView();
    UpdateParamView();
}

void PracticeItemNumSelectPopupController::OnShowCharaList() {
    PlaySE(DefineSE::CONFIRM);
    _charaListView->Display(_itemData->onePersonCharaId, _isTutorial);
}

void PracticeItemNumSelectPopupController::SelectTwoPerson(int charaId) {
    _twoPersonCharaId = charaId;
    // The partner and this flag must both be set before UpdateSelectable, which uses the one for
    // the limit and the other to decide whether the gift can be given.
    _isPartnerAwaited = false;
    if (_isTutorial) _showCharaListButton->SetActive(false);
    _twoPersonText->SetText(fmt::format("{}と二人で", Domain::Tables().MasterChara()->Find(charaId)->Name));
    UpdateSelectable();
}

int PracticeItemNumSelectPopupController::GetAddParam(int addOneUse, bool isFavorite) const {
    const int uses = GetUseItemNum();
    if (!isFavorite) return addOneUse * uses;
    const float rate = Domain::Store().GameDefine()->LittlePresentFavoriteRate();
    // Rounding up happens per use, before multiplying: 5 points at a rate of 1.5 become 8, so
    // three uses give 24 and not 23.
    return uses * static_cast<int>(std::ceil(static_cast<float>(addOneUse) * rate));
}

void PracticeItemNumSelectPopupController::UpdateOrvaneView() {
    if (!_itemData) return;
    const int favorite = _itemData->favoriteCharaId;
    // The rate applies once if either member is the item's favourite, even for a pair. A
    // favoriteCharaId of 0 never matches through the partner.
    const bool isFavorite = favorite == _itemData->onePersonCharaId || (favorite != 0 && favorite == _twoPersonCharaId);
    const int gain = GetAddParam(_itemData->orvane, isFavorite);
    if (_twoPersonCharaId == -1)
        _orvaneView->UpdateView(_itemData->onePersonCharaId, gain, true);
    else
        _orvaneView->UpdateView(_itemData->onePersonCharaId, _twoPersonCharaId, gain, true);
}

// A picture still on its way for another member is dropped.
void PracticeItemNumSelectPopupController::ShowMember(PracticeStatusView& panel, RoutineHandle& picture, int charaId) {
    panel.ShowView(charaId, nullptr);
    // Each panel has its own handle, so stopping one member's picture leaves the other's loading.
    // The image is then cleared, so a member without a costume doesn't keep the previous picture.
    picture.Stop();
    panel.SetCharaBustUpImage(nullptr);
    const auto chara = Domain::Store().CharaList()->GetChara(charaId);
    if (const auto costume = chara ? chara->Costume() : nullptr)
        picture = Core::Pictures::ShowCharaCostume(panel.CharaImage(), charaId, costume->Month(), costume->No());
}

// The favourite's rate raises only the bond.
void PracticeItemNumSelectPopupController::UpdateParamView() {
    if (!_itemData) return;
    const ItemData& item = *_itemData;
    const int shoot = GetAddParam(item.shoot, false), dribble = GetAddParam(item.dribble, false),
              pass = GetAddParam(item.pass, false), defense = GetAddParam(item.defense, false);
    // The slider reports the range that an opening sets before the panels show the new members.
    if (_sdCharaOnePersonStatusView->ShowCharaId() == item.onePersonCharaId)
        _sdCharaOnePersonStatusView->UpdateParam(shoot, dribble, pass, defense);
    if (_twoPersonCharaId != -1 && _sdCharaaTwoPersonStatusView->ShowCharaId() == _twoPersonCharaId)
        _sdCharaaTwoPersonStatusView->UpdateParam(shoot, dribble, pass, defense);
}

// A count above what can still raise something snaps back.
void PracticeItemNumSelectPopupController::OnValueChanged(float value) {
    if (!_itemData) return;
    // With a limit of 3 and 10 owned, dragging to 7 gives 3 and moves the slider back. Should that
    // report another change, the nested call finds the value already at 3 and doesn't set it
    // again.
    const int snapped = std::min(_selectableNum, static_cast<int>(std::lround(value)));
    if (static_cast<float>(snapped) != _valueSlider->Value()) _valueSlider->SetValue(static_cast<float>(snapped));
    _handOverNumText->SetText(fmt::format("{}", snapped));
    // The lesson accepts only the least count, so moving the slider up disables the gift until it
    // returns to the minimum.
    if (_isTutorial)
        _littlePresentButton->SetInteractable(static_cast<float>(snapped) == _valueSlider->MinValue() &&
                                              !_isPartnerAwaited);
    _nowValue = _valueSlider->Value();
    UpdateOrvaneView();
    UpdateParamView();
}

void PracticeItemNumSelectPopupController::OnPointerDownValueDown() {
    _valueSlider->SetValue(_valueSlider->Value() - 1);
    // Read back from the slider rather than computed, so a step that was pulled back to the old
    // value counts as no change.
    _nowValue = _valueSlider->Value();
    // Clearing the flag lets the next OnUpdate sound this step even if the previous change has
    // just played.
    isPlaySe = false;
}

void PracticeItemNumSelectPopupController::OnPointerDownValueUp() {
    _valueSlider->SetValue(_valueSlider->Value() + 1);
    _nowValue = _valueSlider->Value();
    isPlaySe = false;
}

void PracticeItemNumSelectPopupController::OnUpdate() {
    // During a drag the value may change on every frame; the flag flips on each changed frame, so
    // the sound plays on every second one. Several changes within one frame count as one.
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
    // The controller may be null; the pop-up then closes without telling it.
    if (auto* controller = _practiceScene->SdController())
        controller->littlePresentTargetCancel(_itemData->onePersonCharaIndex);
    StartRoutine(Scale(false));
}

void PracticeItemNumSelectPopupController::OnClickLittlePresent() {
    ItemData& data = *_itemData;
    // The partner is written into the item before the request, since the scene receives the pair
    // through it.
    data.twoPersonCharaId = _twoPersonCharaId;
    const int uses = GetUseItemNum();
    auto* controller = _practiceScene->SdController();
    if (_twoPersonCharaId == -1) {
        _practiceScene->RequestPracticeLittlePresentAPI(data, uses);
        if (controller) controller->littlePresent(data.onePersonCharaIndex, _itemImage->GetSprite());
    } else {
        // The index is -1 when there is no controller. The request is still sent, and only the
        // characters' reaction is left out.
        data.twoPersonCharaIndex = controller ? controller->GetCharaIndex(_twoPersonCharaId) : -1;
        _practiceScene->RequestPracticeLittlePresent2API(data, uses);
        if (controller)
            controller->littlePresent2(data.onePersonCharaIndex, data.twoPersonCharaIndex, _itemImage->GetSprite());
    }
    // The close starts at once and doesn't wait here for the outcome of the request.
    StartRoutine(Scale(false));
}

}  // namespace Orvane::View::Practice::LittlePresent
