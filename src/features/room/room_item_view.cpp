/*
 * Lists the owned furniture in cells and carries one piece at a time from a cell into the room.
 * SetItemList builds the cells one after another, and DisplayWindow filters them by member and
 * install type and raises the window. CellAt finds the cell under a point; SelectItem copies that
 * cell's data and sprites, loads the template and lets the piece follow the touch until
 * HandOverItem enters or destroys it. The carrier never changes the counts in the cells; those
 * change through UpdateItemList.
 */
#include "features/room/room_item_view.h"

#include "assets/loaders/room_asset_manager.h"
#include "assets/pictures.h"
#include "config/layers.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "engine/widgets/camera.h"
#include "foundation/touch/touch_manager.h"
#include "master/tables/master_tables.h"

namespace Orvane::View::Room {
namespace {

using Master::INSTALL_TYPE;
using TemplateAsset = Core::RoomAssetManager::TemplateAsset;

constexpr int StartSearchSe = 62;
// Four steps of 0.25 bring the alpha from 0 to exactly 1, the value IsShowItemList tests for. The
// rises add up to 220, the amount by which RoomItemView::Build sinks the window, so the two have
// to change together.
constexpr int FadeSteps = 4, RiseFirst = 90, RiseSlowing = 10;
constexpr float FadeRate = 0.25f;

void Show(Node& node, bool isShown) {
    if (node.IsActiveSelf() != isShown) node.SetActive(isShown);
}

}  // namespace

void RoomItemListLayoutView::SetItemData(const Domain::RoomLoadItemData& entry,
                                         const Master::MasterRoomItemRecord& record) {
    _itemData = {.itemId = entry.RoomItemId(),
                 .itemNum = entry.RoomItemNum(),
                 .itemHaveNum = entry.RoomItemHaveNum(),
                 .itemUseNum = entry.RoomItemUseNum(),
                 .itemName = record.Name,
                 .description = record.Description,
                 .reverseType = record.ReverseType,
                 .charaId = record.CharaId,
                 .surfaceType = record.SurfaceType,
                 .installBaseType = static_cast<int>(record.InstallBaseType),
                 .installType = static_cast<int>(record.InstallType)};
    _nameText->SetText(record.Name);
    _valueText->SetText(fmt::format("{}個", _itemData.itemHaveNum));
    SetOverlay();
}

// A cell can be picked only while a unit is left and its main picture has loaded, since CellAt
// looks for the collider. With 0 left the overlay covers the cell as well.
void RoomItemListLayoutView::SetOverlay() {
    const bool isEmpty = _itemData.itemHaveNum < 1;
    Show(*_overlay, isEmpty);
    _collider->SetEnabled(!isEmpty && _itemSprite);
}

Routine RoomItemListLayoutView::LoadItemImage() {
    if (_itemData.itemId < 1) co_return;
    auto& assets = *Core::RoomAssetManager::Instance();
    // The mirrored picture comes first, because the arrival of the main one makes the cell
    // pickable, and SelectItem copies both.
    if (_itemData.reverseType != 0)
        co_await assets.LoadAsset<Sprite>(_itemData.itemId,
                                          {this, [this](Shared<Sprite> sprite) { _itemSpriteReverse = sprite; }}, true);
    co_await assets.LoadAsset<Sprite>(_itemData.itemId, {this, [this](Shared<Sprite> sprite) { _itemSprite = sprite; }},
                                      false);
    if (_itemData.charaId > 0) {
        Core::Pictures::ShowCharaIcon(_charaIconImage, _itemData.charaId);
        _charaIconImage->GetNode().SetActive(true);
    }
    _itemImage->SetSprite(_itemSprite);
    SetOverlay();
}

// A charaId of 0 marks an item for any member; another value shows it for that member alone.
void RoomItemListLayoutView::UpdateDisplay(int charaId, int installType) {
    Show(GetNode(), (_itemData.charaId == 0 || _itemData.charaId == charaId) && _itemData.installType == installType);
}

// Moves units between stored and placed and leaves their sum as it was: with 3 stored and 1
// placed, -1 gives 2 and 2. SetOverlay follows because the count may have reached or left 0.
int RoomItemListLayoutView::UpdateItemData(int addItemNum) {
    _itemData.itemHaveNum += addItemNum;
    _itemData.itemUseNum -= addItemNum;
    _valueText->SetText(fmt::format("{}個", _itemData.itemHaveNum));
    SetOverlay();
    return _itemData.itemHaveNum;
}

void RoomSelectItemView::SelectItem(const RoomItemListLayoutView& cell) {
    _selectItemData = cell.GetItemData();
    _itemTexture = cell.MainSprite();
    _itemReverseTexture = cell.ReverseSprite();
    // Both flags are set before the routines start: UpdateSelectItem ends once _isHandOver is
    // true, and CreateObject builds nothing without _isCarrying.
    _isHandOver = false;
    _isCarrying = true;
    StartRoutine(LoadItemObject(_selectItemData->itemId));
    StartRoutine(UpdateSelectItem());
}

Routine RoomSelectItemView::LoadItemObject(int itemId) {
    if (itemId < 1) co_return;
    co_await Core::RoomAssetManager::Instance()->LoadAsset<TemplateAsset>(
        itemId, {this, [this](Shared<TemplateAsset> asset) { CreateObject(asset->build); }}, false);
}

void RoomSelectItemView::CreateObject(const Template& obj) {
    // The piece may have been let go before its template arrived; then nothing is made.
    if (!_isCarrying || !_selectItemData) return;
    const auto& data = *_selectItemData;
    Node& node = _roomObjectManager->GetNode().Instantiate(fmt::format("Object_{}", data.itemId), obj);
    const Ref<Room::Object::RoomObjectView> piece = &node.Get<Room::Object::RoomObjectView>();
    piece->Init(data.itemId, data.itemName, data.description, data.surfaceType, data.installBaseType, data.installType,
                data.reverseType, 0, 0);
    piece->SetMainTexture(_itemTexture);
    piece->SetReverseTexture(_itemReverseTexture);
    piece->ChangeTexture(_itemTexture);
    piece->SetHitAreaMaterial(_roomObjectManager->HitAreaMaterial());
    if (_roomObjectManager->IsUpAreaEdit()) piece->SetUpAreaParent(_roomObjectManager->GetUpAreaParentObjectView());
    node.SetLocalScale(2);
    node.SetActive(true);
    piece->ChangeMode(Room::Object::RoomObjectView::ObjectMode::Select);
    piece->SetModeColor();
    // Set last, since UpdateSelectItem and OnLateUpdate take a non-null view as ready to be moved.
    _selectObjectView = piece;
}

Routine RoomSelectItemView::UpdateSelectItem() {
    PlaySE(StartSearchSe);
    bool isChecking = false;
    while (!_isHandOver) {
        if (_selectObjectView) {
            // The check starts once in each carry, on the first frame that finds the piece, which
            // waits for the template to load.
            if (!std::exchange(isChecking, true)) _roomObjectManager->StartArrangementCheck(_selectObjectView, false);
            const auto touch = Halvery::TouchManager::Instance();
            const Vec2 at = Camera::Main().ScreenToWorld(touch ? touch->GetTouchPosition() : Vec2(0));
            _selectObjectView->SetTouchPos({at, 0});
        }
        co_await NextFrame();
    }
}

void RoomSelectItemView::OnLateUpdate() {
    if (_selectObjectView) {
        _selectObjectView->RefreshPos();
        _selectObjectView->AnimationLateUpdate();
    }
}

bool RoomSelectItemView::HandOverItem() {
    _isHandOver = true;
    // Asked before the piece is entered or the check is stopped, so it describes the spot of the
    // drop. A piece not yet loaded gives false below, whatever the area.
    const bool result = _roomObjectManager->IsOnArea();
    if (_selectObjectView) {
        const bool isEntered =
            _roomObjectManager->IsCanInstall() && _roomObjectManager->EntryObject(_selectObjectView, false, true);
        if (!isEntered) {
            _roomObjectManager->StopArrangementCheck(true);
            Destroy(_selectObjectView->GetNode());
        }
    }
    const bool isPlaced = _selectObjectView && result;
    _selectObjectView = nullptr;
    _selectItemData.reset();
    _isCarrying = false;
    StopAllRoutines();
    return isPlaced;
}

void RoomItemView::SetItemList(Ref<Component> belong, Shared<Domain::RoomLoad> roomLoad) {
    if (std::exchange(_isSetEnd, true)) return;
    // The building runs on belong, since this window's own node is switched off while hidden.
    belong->StartRoutine(BuildList(std::move(roomLoad)));
    _defaultPos = Vec2(GetNode().LocalPosition());
}

Routine RoomItemView::BuildList(Shared<Domain::RoomLoad> roomLoad) {
    const auto entries = roomLoad->RoomLoadItemDataList()->DataArray();
    for (const auto& entry : entries) {
        const auto record = Domain::Tables().MasterRoomItem()->TryFind(entry->RoomItemId());
        if (!record ||
            (record->InstallType != INSTALL_TYPE::FLOOR_OBJECT && record->InstallType != INSTALL_TYPE::WALL_OBJECT))
            continue;
        const Ref<RoomItemListLayoutView> cell =
            _content->Create<RoomItemListLayoutView>(fmt::format("Item{}", entry->RoomItemId()));
        cell->SetItemData(*entry, *record);
        // -1 means that DisplayWindow has set no filter yet, and the cell shows. Cells built after
        // that call take the filter now in force.
        cell->GetNode().SetActive(_displayInstallType == -1 || cell->GetItemData().installType == _displayInstallType);
        if (_displayInstallType != -1) cell->UpdateDisplay(_charaId, _displayInstallType);
        // Listed before its picture is awaited, so that filters and count changes reach the cell
        // in the meantime.
        _layoutViewList.push_back(cell);
        co_await cell->LoadItemImage();
    }
}

void RoomItemView::DisplayWindow(int charaId, int installType) {
    // NONE keeps the filter of the last call.
    if (installType != static_cast<int>(INSTALL_TYPE::NONE)) {
        _charaId = charaId;
        _displayInstallType = installType;
        for (const auto& cell : _layoutViewList)
            if (cell) cell->UpdateDisplay(charaId, installType);
    }
    // An alpha above 0 means the window is up or rising, so only the filter changes.
    if (_group->Alpha() == 0) {
        GetNode().SetActive(true);
        StartRoutine(FadeInWindow());
    }
}

Routine RoomItemView::FadeInWindow() {
    // The window rises into place from below as it fades in, by 90, 80, 50 and 0 units over its four frames.
    Node& node = GetNode();
    // The waiting place, to which HideWindow returns the window; without that each opening would
    // start 220 higher than the last.
    _defaultPos = Vec2(node.LocalPosition());
    float alpha = _group->Alpha();
    for (int step = 0; step < FadeSteps; ++step) {
        alpha = std::min(alpha + FadeRate, 1.0f);
        const Vec3 at = node.LocalPosition();
        node.SetLocalPosition({at.x, at.y + static_cast<float>(RiseFirst - RiseSlowing * step * step), at.z});
        _group->SetAlpha(alpha);
        co_await NextFrame();
    }
    _group->SetAlpha(1);
    _group->SetBlocksPointer(true);
}

void RoomItemView::HideWindow() {
    _group->SetAlpha(0);
    _group->SetBlocksPointer(false);
    GetNode().SetLocalPosition({_defaultPos, 0});
    GetNode().SetActive(false);
}

// Changes the first cell with this id. An id that has no cell, or none yet, changes nothing.
void RoomItemView::UpdateItemList(int itemId, int addItemNum) {
    for (const auto& cell : _layoutViewList) {
        if (cell && cell->GetItemData().itemId == itemId) {
            cell->UpdateItemData(addItemNum);
            return;
        }
    }
}

std::optional<RoomItemData> RoomItemView::GetItemData(int itemId) const {
    for (const auto& cell : _layoutViewList) {
        if (!cell || cell->GetItemData().itemId != itemId) continue;
        const auto& data = cell->GetItemData();
        return RoomItemData{data.itemId,  data.itemName,   data.description,
                            data.itemNum, data.itemUseNum, data.itemHaveNum};
    }
    return std::nullopt;
}

Ref<RoomItemListLayoutView> RoomItemView::CellAt(Vec2 uiWorldPoint) const {
    // The cells' Build puts their root on the Item layer, which keeps other colliders out of this
    // query.
    const auto collider = Physics2D::OverlapPoint(uiWorldPoint, Layer::Mask(Layer::Item));
    return collider ? collider->GetNode().FindInParents<RoomItemListLayoutView>() : nullptr;
}

}  // namespace Orvane::View::Room
