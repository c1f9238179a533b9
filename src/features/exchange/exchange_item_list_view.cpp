/*
 * Shows the offers of one exchange tab in a scrolling grid of reused cells. Initialize loads the
 * offers of the given tabs, sets up the grid and selects the first tab; SetExchangeTab swaps the
 * grid's contents from then on. The grid hands a cell and its offer to FillCell, which sets the
 * texts and requests the picture. A click on a cell passes its current offer to the detail view
 * that the cells share.
 */
#include "features/exchange/exchange_item_list_view.h"

#include "core/objects/object_sprite.h"
#include "domain/global_data.h"
#include "domain/reward/reward_object.h"
#include "domain/shop/exchange.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/exchange/exchange_item_detail_view.h"
#include "ui/lists/object_grid.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Exchange {
namespace {

using Domain::GlobalData;

// The pool holds five lines, one of them spare.
constexpr int PoolLines = 5, AllowanceLines = 1;

}  // namespace

void ExchangeTabButton::Initialize(int exchangeTabId, const std::string& tabName) {
    _exchangeTabId = exchangeTabId;
    SetLabel(tabName);
}

void ExchangeItemView::Initialize(Ref<ExchangeItemDetailView> detailView) {
    _exchangeItemDetailView = std::move(detailView);
    // Set once for the cell: OnClick reads the offer that the cell holds at that moment, so
    // refilling the cell needs no new handler.
    _button->OnClick().Set({this, &ExchangeItemView::OnClick});
}

// One that cannot be taken now opens nothing.
void ExchangeItemView::OnClick() {
    if (_masterExchange && _masterExchange->CanExchange()) _exchangeItemDetailView->Open(_masterExchange);
}

void ExchangeItemView::SetObject(const Shared<Domain::MasterExchange>& masterExchange) {
    _masterExchange = masterExchange;
    const auto& offer = *masterExchange;
    _commonObjectView->SetObject(offer.ObjectType(), offer.ObjectId(), offer.ObjectNum(), false);
    _itemNameText->SetText(Domain::RewardObject::getObjectName(offer.ObjectType(), offer.ObjectId()));
    _exchangeEndTimeText->SetText(offer.GetEndTimeText());
    _exchangePointText->SetText(fmt::format("{0}", offer.ExchangePoint()));
    _exchangeNumText->SetText(offer.GetRemainExchangeNumText());
    _resetTimeText->SetText(offer.GetExchangeResetTypeText());
    // The shortage text depends on the price of a single exchange, not on a chosen count.
    _exchangePointShortageText->SetActive(!GlobalData::Instance()->ExchangePoint()->HasPoint(offer.ExchangePoint()));
}

void ExchangeItemView::UpdateImage(Shared<Sprite> sprite) { _commonObjectView->UpdateImage(std::move(sprite)); }

void ExchangeItemView::UpdateBackImage(Shared<Sprite> sprite) { _commonObjectView->UpdateBackImage(std::move(sprite)); }

void ExchangeItemListView::Initialize(const std::vector<int>& exchangeTabIdList,
                                      Ref<ExchangeItemDetailView> detailView) {
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(this));
    _detailView = std::move(detailView);
    // The offer lists have to be stored before SetExchangeTab below reads them.
    for (const int id : exchangeTabIdList) CreateExchangeTabList(id);

    // The number of rows follows from the height of this view; 4 rows would give a pool of 4 * 5 =
    // 20 cells.
    const int rows = ObjectGrid::FitRows(*_scrollManager, GetNode().Size().y);
    _scrollManager->Initialize(rows * PoolLines, AllowanceLines,
                               {this, [this](Node& cell) { cell.Get<ExchangeItemView>().Initialize(_detailView); }});
    // This has to be set before the first tab adds its offers, since the cells get their contents
    // through it.
    _scrollManager->SetUpdateCallback<ExchangeItemView, Shared<Domain::MasterExchange>>(
        {this, &ExchangeItemListView::FillCell});
    _scrollManager->StartScroll();
    if (!exchangeTabIdList.empty()) {
        SetExchangeTab(exchangeTabIdList.front());
    } else {
        // Nothing at all can be exchanged.
        _noneObject->SetActive(true);
        _noneObjectText->SetText("交換できるものがありません");
    }
}

void ExchangeItemListView::CreateExchangeTabList(int tabId) {
    // Replaces the stored list of the tab but leaves the grid alone, so a tab on show needs a
    // SetExchangeTab afterwards to display the new offers.
    _exchangeTabList[tabId] = GlobalData::Instance()->MasterExchangeList()->GetMasterExchangesByTabId(tabId);
}

// The place in the tab that is left is read before the grid is emptied, and the place of the tab that is shown is set
// once the grid has been filled, so that each tab keeps its own, also across an exchange.
void ExchangeItemListView::SetExchangeTab(int exchangeTabId) {
    // On the first call the place goes under the initial id -1. When the shown tab is selected
    // again, its place is stored here and restored below.
    _scrollPosition[_selectExchangeTabId] = _scrollManager->GetScrollRate();
    _scrollManager->ClearObject();
    _objectIndex.clear();
    _selectExchangeTabId = exchangeTabId;
    // A tab without a stored list gets an empty one here and so ends with the message that there
    // is nothing to exchange.
    const auto& offers = _exchangeTabList[exchangeTabId];
    // The number of objects is read before the offer is added, so it serves as the index of the
    // new one.
    for (const auto& offer : offers) AddObject(_scrollManager->ObjectNum(), offer);
    const auto remembered = _scrollPosition.find(exchangeTabId);
    // A tab that is shown for the first time has no stored place and starts at 0.
    _scrollManager->SetScrollPos(remembered != _scrollPosition.end() ? remembered->second : 0);
    _scrollManager->CallUpdateCallbackAllReverse();
    _noneObject->SetActive(offers.empty());
    _noneObjectText->SetText("交換できるものがありません");
}

void ExchangeItemListView::AddObject(int index, const Shared<Domain::MasterExchange>& masterExchange) {
    _objectIndex[index] = masterExchange;
    _scrollManager->AddObject(masterExchange, false);
}

void ExchangeItemListView::FillCell(ExchangeItemView& cell, const Shared<Domain::MasterExchange>& offer) {
    cell.SetObject(offer);
    // The null image goes in before the request, so that a reused cell drops the previous offer's
    // picture and a sprite delivered at once is not overwritten.
    cell.UpdateImage(nullptr);
    // The callback tests this reference before using it, since the cell may be gone when the
    // sprite comes.
    const Ref<ExchangeItemView> shown(&cell);
    Core::ObjectSprite::Request(offer->ObjectType(), offer->ObjectId(), Core::ObjectSprite::Format::S,
                                {this, [shown, offer](Shared<Sprite> sprite) {
                                     // The cell may have been recycled for another offer meanwhile.
                                     if (shown && shown->Offer() == offer) shown->UpdateImage(std::move(sprite));
                                 }});
}

}  // namespace Orvane::View::Exchange
