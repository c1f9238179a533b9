/*
 * Lets the player choose the floor, wall and window items and see them in a preview before
 * deciding. A tab sets the category and the place, then opens the list filtered for one character;
 * a tap on a cell goes through the list's OnSelectItem to the controller's SetTexture, which
 * records the id and starts loading the picture. Ids and counts are kept in two places, so each
 * decision, cancel or base update is applied to both. SetParts has to come before Initialize, and
 * Setup before anything is chosen, decided or cancelled.
 */
#include "features/room/room_install_interior_controller.h"

#include "assets/loaders/room_asset_manager.h"
#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "master/tables/master_tables.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Room {
namespace {

using Master::INSTALL_TYPE;

constexpr int FloorType = static_cast<int>(INSTALL_TYPE::FLOOR), WallType = static_cast<int>(INSTALL_TYPE::WALL),
              BgType = static_cast<int>(INSTALL_TYPE::BG);

void Show(Node& node, bool isShown) {
    if (node.IsActiveSelf() != isShown) node.SetActive(isShown);
}

}  // namespace

// The cell.

void RoomInteriorItemView::SetData(int type, int id, int haveNum, bool isSelect) {
    _objectType = type;
    _itemId = id;
    _itemHaveNum = haveNum;
    Show(*_canNotSelectObject, haveNum < 1);
    const auto record = Domain::Tables().MasterRoomItem()->TryFind(id);
    _nameText->SetText(record ? record->Name : "");
    _haveNumText->SetText(fmt::format("残り {} 個", haveNum));
    if (record && record->CharaId > 0) {
        Core::Pictures::ShowCharaIcon(_charaIconImage, record->CharaId);
        Show(_charaIconImage->GetNode(), true);
    } else {
        Show(_charaIconImage->GetNode(), false);
    }
    SetSelect(isSelect);
}

void RoomInteriorItemView::SetSelect(bool isSelect) { Show(*_selectCheckImageObj, isSelect); }

void RoomInteriorItemView::OnClickButton() {
    // A cell already checked is ignored too, so tapping it again makes no sound and starts no
    // load.
    if (_itemHaveNum <= 0 || _selectCheckImageObj->IsActiveSelf()) return;
    PlaySE(DefineSE::CONFIRM);
    if (_callback) _callback(_objectType, _itemId);
}

// The list.

void RoomInteriorItemListView::Initialize(Ref<RoomInstallInteriorController> parent,
                                          const Domain::RoomLoadItemDataList& itemDataList) {
    _parent = std::move(parent);
    // Indexing creates an empty list for each of the three types. The lookup further down relies
    // on this: an item of any other type finds no list and is skipped.
    for (const int type : {FloorType, WallType, BgType}) _itemDataList[type];
    for (const auto& item : itemDataList.DataArray()) {
        // The filter looks at RoomItemNum, while the cell shows RoomItemHaveNum, so an item with
        // none left to place is not dropped here.
        if (item->RoomItemNum() <= 0) continue;
        const auto record = Domain::Tables().MasterRoomItem()->TryFind(item->RoomItemId());
        if (!record) continue;
        const int type = static_cast<int>(record->InstallType);
        const auto found = _itemDataList.find(type);
        if (found == _itemDataList.end()) continue;
        // The first entry for an id wins; a second would make lookups by id ambiguous.
        if (std::ranges::any_of(found->second, [&](const auto& entry) { return entry.Id == item->RoomItemId(); }))
            continue;
        found->second.emplace_back(record->CharaId, type, item->RoomItemId(), item->RoomItemHaveNum());
    }
    _scrollManager->Initialize(PoolNum, AllowanceNum, {this, [this](Node& cell) {
                                                           cell.Get<RoomInteriorItemView>().Initialize(
                                                               {this, &RoomInteriorItemListView::OnSelectItem});
                                                       }});
    // Set before the scroll starts, so that the cells have their filler from the beginning.
    _scrollManager->SetUpdateCallback<RoomInteriorItemView, int>({this, &RoomInteriorItemListView::FillCell});
    _scrollManager->StartScroll();
    Show(GetNode(), false);
}

void RoomInteriorItemListView::Open(int charaId, int type, int selectItemId) {
    _selectItemId = selectItemId;
    PlaySE(DefineSE::CONFIRM);
    // The old list's position has to be read before its entries are cleared. A type of -1 has no
    // position to keep.
    if (_type != -1) _scrollPosition[_type] = _scrollManager->GetScrollRate();
    _scrollManager->ClearObject();
    // Stored before any entry is added, because FillCell looks ids up under the current type.
    _type = type;
    for (const InteriorItemData& entry : _itemDataList[type])
        if (entry.CharaId == 0 || entry.CharaId == charaId) _scrollManager->AddObject(entry.Id, false);
    // Shown before, it opens where it was left; the first time at its start.
    Show(GetNode(), true);
    _scrollManager->SetScrollPos(_scrollPosition.contains(type) ? _scrollPosition[type] : 0);
    _scrollManager->CallUpdateCallbackAllReverse();
}

void RoomInteriorItemListView::Close() { Show(GetNode(), false); }

void RoomInteriorItemListView::OnClickButtonConfirm() {
    PlaySE(DefineSE::CONFIRM);
    Close();
}

void RoomInteriorItemListView::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Close();
}

// Gives null for an unknown type as well as an unknown id. The pointer leads into the stored list,
// so it must not be kept while entries are added.
RoomInteriorItemListView::InteriorItemData* RoomInteriorItemListView::GetItemData(int installType, int itemId) {
    const auto list = _itemDataList.find(installType);
    if (list == _itemDataList.end()) return nullptr;
    const auto found = std::ranges::find(list->second, itemId, &InteriorItemData::Id);
    return found == list->second.end() ? nullptr : &*found;
}

// Uses find rather than indexing, so an unknown type is passed over without being created. The
// methods for all types depend on that, as they call this while walking the same map.
template <class Step>
void RoomInteriorItemListView::ForEach(int type, Step step) {
    const auto list = _itemDataList.find(type);
    if (list == _itemDataList.end()) return;
    for (InteriorItemData& entry : list->second) step(entry);
}

void RoomInteriorItemListView::Backup(int type) {
    ForEach(type, [](InteriorItemData& entry) { entry.Backup(); });
}
void RoomInteriorItemListView::Revert(int type) {
    ForEach(type, [](InteriorItemData& entry) { entry.Revert(); });
}
void RoomInteriorItemListView::ClearBackup(int type) {
    ForEach(type, [](InteriorItemData& entry) { entry.ClearBackup(); });
}
void RoomInteriorItemListView::UpdateBase(int type) {
    ForEach(type, [](InteriorItemData& entry) { entry.UpdateBase(); });
}
void RoomInteriorItemListView::BackupAll() {
    for (const auto& [type, list] : _itemDataList) Backup(type);
}
void RoomInteriorItemListView::RevertAll() {
    for (const auto& [type, list] : _itemDataList) Revert(type);
}
void RoomInteriorItemListView::ClearBackupAll() {
    for (const auto& [type, list] : _itemDataList) ClearBackup(type);
}
void RoomInteriorItemListView::UpdateBaseAll() {
    for (const auto& [type, list] : _itemDataList) UpdateBase(type);
}

void RoomInteriorItemListView::UpdateItemData(int type, int id, int haveNum, RoomInteriorItemView& cell,
                                              bool isSelect) {
    cell.SetData(type, id, haveNum, isSelect);
}

// An id missing from the current type leaves the cell as it was. The check mark follows
// _selectItemId, not anything stored in the cell.
void RoomInteriorItemListView::FillCell(RoomInteriorItemView& cell, const int& id) {
    if (const InteriorItemData* entry = GetItemData(_type, id))
        UpdateItemData(entry->Type, entry->Id, entry->HaveNum, cell, entry->Id == _selectItemId);
}

// Null when the list does not hold the item.
Ref<RoomInteriorItemView> RoomInteriorItemListView::CellOf(int itemId) const {
    const int index = _scrollManager->GetObjectIndex(itemId);
    return index < 0 ? nullptr : _scrollManager->GetObjectFromObjectIndex<RoomInteriorItemView>(index);
}

void RoomInteriorItemListView::RefreshCellOf(int id) { _scrollManager->CallUpdateCallbackOf(id); }

// Both entries are looked up before the selected id changes, since the previous one is found
// through it; the cells are refreshed after the change, since FillCell compares with the new id.
// Going from 5 to 8, cell 5 loses its check mark and cell 8 gains one.
void RoomInteriorItemListView::OnSelectItem(int type, int id) {
    if (id == _selectItemId) return;
    InteriorItemData* previous = GetItemData(type, _selectItemId);
    InteriorItemData* chosen = GetItemData(type, id);
    const int previousId = std::exchange(_selectItemId, id);
    _parent->SetTexture(type, id);
    // The room's own item may be one that this list does not hold; only its count is then left alone.
    if (previous) previous->SelectCancel();
    if (chosen) chosen->Select();
    RefreshCellOf(previousId);
    RefreshCellOf(id);
}

void RoomInteriorItemListView::OnDebugAddFloorItem() {
    auto& floors = _itemDataList[FloorType];
    if (floors.empty()) return;
    ++floors[0].HaveNum;
    RefreshCellOf(floors[0].Id);
}

void RoomInteriorItemListView::OnDebugAddWallItem() {
    auto& walls = _itemDataList[WallType];
    // Two entries are needed because the second one is raised.
    if (walls.size() < 2) return;
    ++walls[1].HaveNum;
    RefreshCellOf(walls[1].Id);
}

// The picker.

RoomInstallInteriorController::SelectIdManager::SelectIdManager(const Domain::RoomLoadData& room) {
    _selectItemId = {{static_cast<int>(PlaceType::Floor), room.FloorRoomItemId()},
                     {static_cast<int>(PlaceType::Wall), room.WallRoomItemId()},
                     {static_cast<int>(PlaceType::Window), room.WindowRoomItemId()}};
    // All three sets start with the room's own ids, so they do not differ until something is
    // chosen.
    _selectItemIdBase = _selectItemIdBackup = _selectItemId;
}

void RoomInstallInteriorController::SetParts(Parts parts) {
    _itemListView = std::move(parts.itemListView);
    _interiorController = std::move(parts.interiorController);
    _listTitleText = std::move(parts.listTitleText);
    _decideButton = std::move(parts.decideButton);
}

void RoomInstallInteriorController::Initialize(int category, const Domain::RoomLoadItemDataList& itemDataList) {
    _selectCategory = category;
    SetSelecCategoryColor();
    _itemListView->Initialize(this, itemDataList);
    MoveSelectFrame();
}

void RoomInstallInteriorController::Setup(const Domain::RoomLoadData& roomLoadData) {
    // Until this has run, Open, UpdateBase and ClearBackupRevert do nothing.
    _selectIdManager.emplace(roomLoadData);
}

void RoomInstallInteriorController::Open(int charaId) {
    if (!_selectIdManager) return;
    Show(GetNode(), true);
    // A character of -1 keeps the one used last, which is how a change of tab stays with the same
    // character.
    if (charaId != -1) _selectCharaId = charaId;
    _itemListView->Open(_selectCharaId, _selectCategory,
                        _selectIdManager->GetSelectId(static_cast<int>(_selectPlaceType)));
}

// Ids and counts are backed up together so that they describe the same choice. Needs Setup to have
// run, as does CloseCancel.
void RoomInstallInteriorController::CloseDecision() {
    _selectIdManager->Buckup();
    _itemListView->BackupAll();
    _itemListView->OnClickButtonConfirm();
    Hide();
}

// Turns ids and counts back together; no picture is set on the preview here.
void RoomInstallInteriorController::CloseCancel() {
    _selectIdManager->Revert();
    _itemListView->RevertAll();
    _itemListView->OnClickButtonClose();
    Hide();
}

// Closes without a sound and neither keeps nor reverts the choice.
void RoomInstallInteriorController::Close() {
    _itemListView->Close();
    Hide();
}

void RoomInstallInteriorController::Hide() {
    // A picture still on its way is not wanted any more: the preview keeps what it shows.
    _loadTexture.Stop();
    // The stopped routine never reaches its own last step, so without this the decide button would
    // stay disabled the next time the picker opens.
    SetTextureLoading(false);
    Show(GetNode(), false);
}

void RoomInstallInteriorController::UpdateBase() {
    if (!_selectIdManager) return;
    _selectIdManager->UpdateBase();
    _itemListView->UpdateBaseAll();
}

// The backup is cleared before the revert, for ids and counts alike; in the other order the revert
// would still run with the old backup in place.
void RoomInstallInteriorController::ClearBackupRevert() {
    if (!_selectIdManager) return;
    _selectIdManager->ClearBackup();
    _selectIdManager->Revert();
    _itemListView->ClearBackupAll();
    _itemListView->RevertAll();
}

// Category and place are stored first because the colours, the list and the frame all read them.
void RoomInstallInteriorController::SelectTab(INSTALL_TYPE category, PlaceType placeType) {
    if (_listTitleText) _listTitleText->SetText(Master::INSTALL_TYPEExt::DisplayName(category));
    _selectCategory = static_cast<int>(category);
    _selectPlaceType = placeType;
    SetSelecCategoryColor();
    Open(-1);
    MoveSelectFrame();
}

void RoomInstallInteriorController::OnSelectFloor() { SelectTab(INSTALL_TYPE::FLOOR, PlaceType::Floor); }
void RoomInstallInteriorController::OnSelectWall() { SelectTab(INSTALL_TYPE::WALL, PlaceType::Wall); }
// Walls and windows share one category and so one list with the same counts; only the place tells
// them apart.
void RoomInstallInteriorController::OnSelectWindow() { SelectTab(INSTALL_TYPE::WALL, PlaceType::Window); }

void RoomInstallInteriorController::MoveSelectFrame() {
    switch (_selectPlaceType) {
        case PlaceType::Floor: return _interiorController->OnSelectFloor();
        case PlaceType::Wall: return _interiorController->OnSelectWall();
        case PlaceType::Window: return _interiorController->OnSelectWindow();
    }
}

// The category alone cannot tell a wall from a window, so the place is tested too. For a category
// other than wall or floor the colours stay as they are.
void RoomInstallInteriorController::SetSelecCategoryColor() {
    auto& preview = *_interiorController;
    if (_selectCategory == WallType && _selectPlaceType == PlaceType::Window)
        return preview.SetSelecWindowColor(_selectInteriorColor, _defaultInteriorColor);
    if (_selectCategory == WallType && _selectPlaceType == PlaceType::Wall)
        return preview.SetSelectWallColor(_selectInteriorColor, _defaultInteriorColor);
    if (_selectCategory == FloorType) preview.SetSelectFloorColor(_selectInteriorColor, _defaultInteriorColor);
}

void RoomInstallInteriorController::SetTexture(int objectType, int objectId) {
    // Recorded at once, before the picture arrives and even if no setter fits below.
    _selectIdManager->SetSelectId(static_cast<int>(_selectPlaceType), objectId);
    using Preview = Room::Object::RoomInteriorController;
    Setter setter = nullptr;
    if (objectType == WallType && _selectPlaceType == PlaceType::Window) setter = &Preview::SetWindowImage;
    if (objectType == WallType && _selectPlaceType == PlaceType::Wall) setter = &Preview::SetWallImage;
    if (objectType == FloorType) setter = &Preview::SetFloorImage;
    if (!setter) return;
    // Stops the load of an earlier choice, so that a slow picture cannot arrive late and replace
    // the newer one.
    _loadTexture.Stop();
    _loadTexture = StartRoutine(LoadTexture(objectId, setter));
}

Routine RoomInstallInteriorController::LoadTexture(int objectId, Setter setter) {
    // The decision waits for the picture, so that the room never takes an id whose picture the preview lacks.
    SetTextureLoading(true);
    // The picture is kept in a shared holder, not a plain local, because the callback writes to it
    // through a reference and the holder is handed over along with it.
    const auto arrived = MakeShared<Shared<Sprite>>();
    co_await Core::RoomAssetManager::Instance()->LoadAsset<Sprite>(
        objectId, {arrived, [&held = *arrived](Shared<Sprite> sprite) { held = std::move(sprite); }}, false);
    // If no picture arrived, the preview keeps both its picture and its item id; the button is
    // enabled again either way.
    if (*arrived) ((*_interiorController).*setter)(objectId, *arrived);
    SetTextureLoading(false);
}

void RoomInstallInteriorController::SetTextureLoading(bool isLoading) {
    _isTextureLoading = isLoading;
    if (_decideButton) _decideButton->SetInteractable(!isLoading);
}

}  // namespace Orvane::View::Room
