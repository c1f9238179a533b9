/*
 * Fills the gift window with a cell per owned item and lets a cell start a hand-over. The window
 * starts the list's routine once; the list gives each item a cell, and the cell loads its own
 * picture before it can be picked. Picking passes the cell's picture and a reference to its item
 * data to the select-item view, and letting go is passed to that same view. Later count changes
 * come through UpdateItemList, which rewrites or hides the matching cell without building the list
 * again.
 */
#include "features/practice/little_present/practice_little_present_view.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "features/practice/little_present/practice_select_item_view.h"
#include "master/tables/item_tables.h"

namespace Orvane::View::Practice::LittlePresent {
namespace {

using Core::Pictures::ShowItem;

constexpr Color Transparent{1, 1, 1, 0}, Opaque{1, 1, 1, 1};
constexpr int PickSe = 61;

}  // namespace

void PracticeItemListLayoutView::Init() {
    _nameText->SetText("");
    _valueText->SetText("");
    GetNode().SetActive(false);
}

// Copies the master row into the cell's record, so the later steps of the hand-over read it
// without another lookup. The row is used at once, so itemId has to be in the item table.
void PracticeItemListLayoutView::SetItemData(int itemId, int itemNum) {
    const auto item = Domain::Tables().MasterItem()->Find(itemId);
    _itemData.itemId = itemId;
    _itemData.itemNum = itemNum;
    _itemData.itemName = item->name;
    _itemData.orvane = item->orvane;
    _itemData.shoot = item->shoot;
    _itemData.dribble = item->dribble;
    _itemData.pass = item->pass;
    _itemData.defense = item->defense;
    _itemData.favoriteCharaId = item->favorite_chara_id;
    _itemData.oneOnly = item->one_only;
    _nameText->SetText(item->name);
    _valueText->SetText(fmt::format("{}個", itemNum));
    _oneOnlyText->GetNode().SetActive(item->one_only != 0);
    // The pictures start transparent, so a cell shows no blank or borrowed picture until
    // LoadItemImage has run. Below a count of 1 the texts are filled in but the cell is not
    // switched on.
    if (itemNum >= 1) {
        _itemImage->SetColor(Transparent);
        _favoriteIconImage->SetColor(Transparent);
        _favoriteIconImage->GetNode().SetActive(item->favorite_chara_id > 0);
        GetNode().SetActive(true);
    }
}

// The cell can be picked only once its picture is there.
Routine PracticeItemListLayoutView::LoadItemImage() {
    if (_itemData.itemId <= 0) co_return;
    if (_itemData.favoriteCharaId > 0) {
        Core::Pictures::ShowCharaIcon(_favoriteIconImage, _itemData.favoriteCharaId);
        _favoriteIconImage->SetColor(Opaque);
    }
    co_await ShowItem(_itemImage, Core::ItemAssetManager::ItemCategory::Item, _itemData.itemId);
    SetItemImage(_itemImage->GetSprite());
}

void PracticeItemListLayoutView::SetItemImage(Shared<Sprite> sprite) {
    _itemImage->SetColor(Opaque);
    // With a null sprite the image keeps what it has, and the cell still becomes opaque and
    // pickable.
    if (sprite) _itemImage->SetSprite(std::move(sprite));
    _collider->SetEnabled(true);
}

// The result tells the list whether this cell holds the item, so that it can stop searching.
// Dropping below 1 hides the cell; a later higher count changes the text but does not switch it on
// again.
bool PracticeItemListLayoutView::UpdateItemData(int itemId, int itemNum) {
    if (itemId != _itemData.itemId) return false;
    _itemData.itemNum = itemNum;
    _valueText->SetText(fmt::format("{}個", itemNum));
    if (itemNum < 1) GetNode().SetActive(false);
    return true;
}

void PracticeItemListLayoutView::OnSelectItem() {
    PlaySE(PickSe);
    _selectItemView->SelectItem(_itemImage, _itemData);
}

void PracticeItemListLayoutView::OnSelectChara() { _selectItemView->HandOverLittlePresent(); }

void PracticeItemListLayoutView::OnDestroy() {
    if (_itemImage) Core::Pictures::Clear(_itemImage);
    if (_favoriteIconImage) Core::Pictures::Clear(_favoriteIconImage);
}

// The owned items by id, one a frame; cells run out into copies of the last.
Routine PracticeItemListView::SetItemList() {
    std::vector<std::pair<int, int>> items;
    for (const auto& item : Domain::Store().ItemList()->GetItems()) items.emplace_back(item->ItemId(), item->ItemNum());
    std::ranges::sort(items);
    size_t index = 0;
    for (const auto& [itemId, itemNum] : items) {
        // Items without stock use up no cell: counts of 3, 0 and 5 fill cells 0 and 1.
        if (itemNum <= 0) continue;
        // Cloning needs at least one cell from Build. The copy is handed the select-item view
        // explicitly, so that picking it up reaches the same view as its model.
        if (index >= _layoutViewList.size()) {
            Node& last = _layoutViewList.back()->GetNode();
            Node& copy = Clone(last, *last.Parent());
            auto& cell = copy.Get<PracticeItemListLayoutView>();
            cell.SetSelectItemView(last.Get<PracticeItemListLayoutView>().SelectItemView());
            _layoutViewList.emplace_back(&cell);
        }
        PracticeItemListLayoutView& cell = *_layoutViewList.at(index++);
        cell.SetItemData(itemId, itemNum);
        isCanShowItemList = true;
        cell.StartRoutine(cell.LoadItemImage());
        co_await NextFrame();
    }
    _activeViewNum = static_cast<int>(index);
}

void PracticeItemListView::UpdateItemList(int itemId, int itemNum) {
    for (const auto& cell : _layoutViewList) {
        if (!cell->UpdateItemData(itemId, itemNum)) continue;
        // With two items left, the first to reach 0 leaves 1 and the list stays showable; the
        // second leaves 0 and clears the flag below.
        if (itemNum == 0) --_activeViewNum;
        break;
    }
    if (_activeViewNum < 1) isCanShowItemList = false;
}

void PracticeLittlePresentView::SetItemList() {
    if (_isSetEnd) return;
    _isSetEnd = true;
    // Taken before the first slide, because HideWindow puts the window back here.
    defaultPos = Vec2(GetNode().LocalPosition());
    _itemListView->StartRoutine(_itemListView->SetItemList());
}

void PracticeLittlePresentView::DisplayWindow() {
    if (_group->Alpha() == 0) StartRoutine(SlideIn());
}

// Up by 90, 80, 50 and 0 while it fades in: 220 above where it waits.
Routine PracticeLittlePresentView::SlideIn() {
    Vec3 position = GetNode().LocalPosition();
    float alpha = _group->Alpha();
    for (int i = 0; i < 4; ++i) {
        // Alpha goes 0.25, 0.5, 0.75, 1, so the last step, which moves by 0, just completes the
        // fade.
        alpha = std::min(alpha + 0.25f, 1.0f);
        _group->SetAlpha(alpha);
        position.y += static_cast<float>(90 - 10 * i * i);
        GetNode().SetLocalPosition(position);
        co_await NextFrame();
    }
    _group->SetAlpha(1);
    _group->SetInteractable(true);
}

void PracticeLittlePresentView::HideWindow() {
    _group->SetAlpha(0);
    _group->SetInteractable(false);
    // SlideIn adds to the current position, so without this return the next opening would end 220
    // higher.
    GetNode().SetLocalPosition({defaultPos, 0});
}

}  // namespace Orvane::View::Practice::LittlePresent
