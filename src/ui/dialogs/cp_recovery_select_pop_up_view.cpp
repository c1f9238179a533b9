/*
 * Lets the player choose a way to recover and then a count, and reports both through state that
 * the caller polls. The path runs from ItemSelect to ItemSelected on a row's tap, and from
 * NumSelect to NumSelected on the confirm button. Neither choice closes the window, which is left
 * to the caller, whereas cancelling closes it and raises a separate flag. Init has to run before
 * the list is first opened, since it ties the scroll list to FillRow.
 */
#include "ui/dialogs/cp_recovery_select_pop_up_view.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "domain/global_data.h"
#include "domain/reward/item.h"
#include "domain/user/user.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "kit/pictures/built_in.h"
#include "master/master_data_manager.h"
#include "master/tables/item_tables.h"
#include "ui/widgets/scroll_manager.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

using Domain::GlobalData;

constexpr int PoolRows = 6;

auto Items() { return Master::MasterDataManager::Instance()->MasterRecoveryItem(); }
int HeldCount(int itemId) { return GlobalData::Instance()->RecoveryItemList()->GetNum(itemId); }
int MaxCP() { return GlobalData::Instance()->User()->MaxCP(); }

void ShowItemPicture(const Ref<Image>& image, int itemId) {
    Core::Pictures::ShowItem(image, Core::ItemAssetManager::ItemCategory::RecoveryItem, itemId, ImageSize::Format::S);
}

}  // namespace

void CPRecoverySelectView::SetObject(int id, Callback<int> callback) {
    _id = id;
    // No item stands for the S-star row, which shows the star balance and recovers the full MaxCP.
    // An item's amount is worked out from MaxCP by RecoveryAt.
    const auto item = id == SStarRow ? nullptr : Items()->Find(id);
    const int held = item ? HeldCount(id) : GlobalData::Instance()->SStar()->GetBalance();
    _titleText->SetText(item ? item->name : "Sスター");
    _numText->SetText(Halvery::StringUtility::getValueCommaStr(held) + " 個");
    _recoveryText->SetText(fmt::format("{}回復", item ? item->RecoveryAt(MaxCP()) : MaxCP()));
    // The id is captured by value, so the tap reports the id this row was filled with.
    _button->OnClick().Set({this, [id, callback] { callback(id); }});
}

void CPRecoverySelectView::LoadAsset() {
    // Reads the _id stored by SetObject, which therefore has to run first, as FillRow does.
    if (_id != SStarRow) return ShowItemPicture(_objectImage, _id);
    Core::Pictures::Into(_objectImage)(kit::BuiltInSprite("Textures/icon_sstar"));
}

void CPRecoverySelectPopUpView::Init() {
    // The list is set up once, while the window and its state are reset on every call.
    if (!_scrollManager->IsInitialize()) {
        _scrollManager->Initialize(PoolRows, 1);
        _scrollManager->SetUpdateCallback<CPRecoverySelectView, int>({this, &CPRecoverySelectPopUpView::FillRow});
    }
    Initialize();
    _state = State::None;
}

void CPRecoverySelectPopUpView::FillRow(CPRecoverySelectView& row, int id) {
    row.SetObject(id, {this, &CPRecoverySelectPopUpView::OnClickRow});
    row.LoadAsset();
}

void CPRecoverySelectPopUpView::SetItemSelect(bool isUseFlag) {
    SetButtonOne(true);
    SetCloseOnClickCallback({this, &CPRecoverySelectPopUpView::Cancel});
    SetWindowText(std::string(isUseFlag ? "CPが足りません。" : "") + "回復する方法を選択してください");
    // The last run's choice and cancel are cleared, or the caller's wait would end at once on an
    // old cancel.
    _selectedId = -1;
    _isCancel = false;

    // The list is rebuilt at each opening because the holdings may have changed. The S-star row
    // comes first whatever the balance, and items of which none are held are left out.
    _scrollManager->ClearObject();
    _scrollManager->AddObject(CPRecoverySelectView::SStarRow, false);
    for (const auto& item : Items()->FindAll())
        if (HeldCount(item->item_id) > 0) _scrollManager->AddObject(item->item_id, false);

    ShowFace(State::ItemSelect);
    _scrollManager->CallUpdateCallbackAll();
    _scrollManager->SetScrollPos(0);
    _scrollManager->StartScroll();
}

void CPRecoverySelectPopUpView::OnClickRow(int id) {
    // While the window is closing, a late tap must not replace the choice already taken.
    if (IsClosing()) return;
    PlaySE(DefineSE::CONFIRM);
    _state = State::ItemSelected;
    _selectedId = id;
}

void CPRecoverySelectPopUpView::SetNumSelectMode(int id) {
    _selectedId = id;
    SetNumSelect();
}

// _selectedId must name a recovery item by now, since the item found for it is used without a null
// test.
void CPRecoverySelectPopUpView::SetNumSelect() {
    SetButtonOne(false);
    SetTrueButtonText("使用する");
    SetTrueOnClickCallback({this, [this] { _state = State::NumSelected; }});
    SetFalseButtonText("キャンセル");
    SetFalseOnClickCallback({this, &CPRecoverySelectPopUpView::Cancel});
    SetWindowText("使用する個数を選択してください");

    const auto item = Items()->Find(_selectedId);
    const int missing = MaxCP() - GlobalData::Instance()->User()->GetCP();
    _recovery = item->RecoveryAt(MaxCP());
    _maxNum = HeldCount(_selectedId);
    // With 30 of 100 CP and an item worth 50, 70 are missing and two items fill the gauge. Holding
    // five, the player can pick up to 2, and holding one, just 1.
    _maximumNum = item->CountToFill(missing, MaxCP());
    _useNum = 1;
    UpdateText();

    ShowItemPicture(_itemImage, _selectedId);
    _itemText->SetText(fmt::format("{}\n({})", item->name, item->description));
    ShowFace(State::NumSelect);
}

void CPRecoverySelectPopUpView::ShowFace(State state) {
    _itemSelectObj->SetActive(state == State::ItemSelect);
    _numSelectObj->SetActive(state == State::NumSelect);
    // Going back to a selecting state also withdraws an earlier ItemSelected or NumSelected, so
    // the caller does not take it for a new choice.
    _state = state;
    UpdatePopUp(true);
}

void CPRecoverySelectPopUpView::Cancel() {
    UpdatePopUp(false);
    _isCancel = true;
}

void CPRecoverySelectPopUpView::ChangeUseNum(int change) {
    if (IsClosing()) return;
    PlaySE(DefineSE::NUM_SELECTION);
    // clamp needs its upper bound to be no less than the lower one. Limit never falls below 1,
    // which ensures that.
    _useNum = std::clamp(_useNum + change, 1, Limit());
    UpdateText();
}

void CPRecoverySelectPopUpView::UpdateText() {
    const int cp = GlobalData::Instance()->User()->GetCP();
    _itemNumText->SetText(fmt::format("{} → {}", _maxNum, _maxNum - _useNum));
    // The sum is not capped at the maximum: two items of 50 on 30 CP read 30 → 130.
    _cpText->SetText(fmt::format("{} → {}", cp, cp + _useNum * _recovery));
    _useNumText->SetText(fmt::format("{}個\n使用する", _useNum));
    // A button disappears where its step would leave the range from 1 to Limit.
    _downButton->SetActive(_useNum > 1);
    _upButton->SetActive(_useNum < Limit());
}

}  // namespace Orvane::View
