/*
 * Runs the pieces of a room from load to save, with one list of entries as the state that
 * everything else points into. Loading stages one saved place at a time in shared members, builds
 * a piece from them and appends it to the list. The selected piece and the piece whose upper area
 * is being edited are both kept as indexes into that list, with -1 for none, so what adds or
 * removes entries has to keep them right. While a piece is being placed, a late update in each
 * frame orders depths and then tests the place. Backup, Revert and the saved flag of an entry
 * decide what a cancel, a discard or a save does to it. OnEnable has to come before any placement
 * check, and SelectRoom before saving or showing hit areas.
 */
#include "features/room/room_object_manager.h"

#include "api/room.h"
#include "assets/loaders/room_asset_manager.h"
#include "base/log.h"
#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "master/tables/master_tables.h"

namespace Orvane::View::Room {
namespace {

using Room::Object::EntryObjectInfo;
using Room::Object::RoomObjectView;
using INSTALL_TYPE = Master::INSTALL_TYPE;

// Pieces of this base type are left out of the depth ordering, both against other pieces and
// against figures.
constexpr int NoHitBaseType = static_cast<int>(INSTALL_TYPE::FLOOR_OBJECT_NO_SD_HIT);
// Placements are stored in whole ten-thousandths of a unit, which a float holds exactly over the whole room. Each way
// is worked out in double and rounded once, to the nearest float of the room and to the nearest whole ten-thousandth
// back, so that a place read and written again without a move is written as it was read, however often that happens.
// A place stored with a fraction, by an older save, is read as it stands and written back whole.
constexpr double PlacesPerUnit = 10000;
// A stored 12345 is read as about 1.2345, and ToStoredPlace rounds that back to 12345, since the
// float's error is far below half a ten-thousandth.
float ToRoomUnits(float stored) { return static_cast<float>(stored / PlacesPerUnit); }
float ToStoredPlace(float position) { return static_cast<float>(std::round(position * PlacesPerUnit)); }
constexpr float PieceScale = 2;
constexpr float CharaReach = 0.6f;
// In edit mode the hit areas pulse from red to yellow and back, through the green channel.
constexpr Color EditHitAreaColor{1, 0, 0, 0.35f};
// DisplayObjectHitArea writes this over the alpha of whatever colour was applied before, so the
// 0.35 of the edit colour gives way to 0.45 once the pulse starts.
constexpr float HitAreaAlpha = 0.45f;

Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

bool IsNoHit(const RoomObjectView& view) { return view.ObjectInfo().InstallBaseType() == NoHitBaseType; }

// The two corners may come in either order, and a point on the edge counts as inside: with corners
// (3, 0) and (1, 2), the point (1, 1) is in.
bool InBox(Vec2 point, Vec2 p1, Vec2 p2) {
    return point.x >= std::min(p1.x, p2.x) && point.x <= std::max(p1.x, p2.x) && point.y >= std::min(p1.y, p2.y) &&
           point.y <= std::max(p1.y, p2.y);
}

// The points of a footprint collider as the upper-area test reads them: its path in fiftieths of a unit from where
// the collider stands, neither turned nor mirrored.
std::vector<Vec2> UpAreaTestPoints(const Collider2D& collider) {
    const Vec2 origin = Flat(collider.GetNode().WorldPosition());
    std::vector<Vec2> points;
    if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        // Path points are relative to the collider, so they are scaled and then moved to where it
        // stands.
        for (const Vec2 point : polygon->Path())
            points.push_back(point * Room::Object::RoomObjectColliderController::PathScale + origin);
    } else {
        // The points of other colliders are taken as they come, without adding the origin.
        for (const ConvexShape& shape : collider.WorldShapes())
            points.insert(points.end(), shape.points.begin(), shape.points.end());
    }
    return points;
}

}  // namespace

void RoomObjectManager::OnEnable() {
    // The check data doubles as the mark that setup is done, so enabling the manager again neither
    // resets a running check nor sets up the view twice.
    if (_arrangementCheckData) return;
    _arrangementCheckData.emplace();
    if (_links.adjustmentView) _links.adjustmentView->Setup(_maxObjectNum);
}

// May be called after the list exists: the reserved size is then only a hint, while the capacity
// test reads the new maximum at once.
void RoomObjectManager::SetMaxObjectNum(int max) {
    _maxObjectNum = max;
    if (_links.adjustmentView) _links.adjustmentView->Setup(max);
}

// Safe to call repeatedly, as only the first call gets past the exchange. The flag it sets also
// lets AnimationLateUpdate start its work.
void RoomObjectManager::InstantiateList() {
    if (std::exchange(_isListMade, true)) return;
    _entryObjectInfoList.reserve(_maxObjectNum);
    _deleteBuckupObjectInfoList.reserve(_maxObjectNum);
}

// Full means that no further piece fits: with a maximum of 50, the list is over capacity at 50
// entries, not at 51.
bool RoomObjectManager::IsEntryCapacityOver() {
    InstantiateList();
    return std::ssize(_entryObjectInfoList) >= _maxObjectNum;
}

// Loads the interior first, then the pieces one after another, and links children to parents last.
// _isLoading stays true across all the waits in between.
Routine RoomObjectManager::SelectRoom(Shared<Domain::RoomLoadData> data) {
    _isLoading = true;
    if (!_selectObjecHitAreaMaterial) _selectObjecHitAreaMaterial = MakeShared<SharedColor>();
    _selectRoomLoadData = data;
    _interiorInfo.emplace(*data);
    co_await LoadInteriorItem(true, true, true);
    const auto places = data->RoomPlaceList();
    for (const auto& place : places) {
        // The _create members hold the data of a single piece, so the next place has to wait until
        // this one has been built.
        _createPlaceData = place;
        co_await LoadItemObject();
    }
    // What stands on an upper area is saved with the serial id of the piece beneath it.
    for (const EntryObjectInfo& entry : _entryObjectInfoList) {
        // Zero means that the piece stands on nothing. Parents are looked up after the whole list
        // is loaded because a child may come before its parent.
        const int parent = entry.view->ObjectInfo().ParentSerialId();
        if (parent == 0) continue;
        for (const EntryObjectInfo& other : _entryObjectInfoList)
            if (other.view != entry.view && other.view->ObjectInfo().SerialId() == parent &&
                other.view->ObjectInfo().IsExistUpArea())
                entry.view->SetUpAreaParent(other.view);
    }
    UpdateSpaceData();
    _isLoading = false;
}

// Each flag picks one part to load, and the parts are loaded in turn. The member pointer tells the
// shared loader which setter receives the sprite.
Routine RoomObjectManager::LoadInteriorItem(bool isFloor, bool isWall, bool isWindow) {
    using Interior = Room::Object::RoomInteriorController;
    const auto load = [this](int id, void (Interior::*show)(int, Shared<Sprite>)) {
        return Core::RoomAssetManager::Instance()->LoadAsset<Sprite>(
            id,
            {this,
             [this, id, show](Shared<Sprite> sprite) {
                 // The room and the preview get the same sprite and id; either controller may be
                 // absent.
                 for (const auto& controller : {_links.interiorController, _links.interiorControllerPreview})
                     if (controller) ((*controller).*show)(id, sprite);
             }},
            false);
    };
    if (isFloor) co_await load(_interiorInfo->FloorRoomItemId(), &Interior::SetFloorImage);
    if (isWall) co_await load(_interiorInfo->WallRoomItemId(), &Interior::SetWallImage);
    if (isWindow) co_await load(_interiorInfo->WindowRoomItemId(), &Interior::SetWindowImage);
}

// Fills the _create members from _createPlaceData, then loads the sprites and last the template,
// whose callback builds the piece from those members. An id below 1 or an unknown item adds
// nothing to the list.
Routine RoomObjectManager::LoadItemObject() {
    // Cleared first, or a piece without a reverse picture would take over the one loaded for the
    // piece before it.
    _createObjectMainTexture = _createObjectReverseTexture = nullptr;
    const int itemId = _createPlaceData->RoomItemId();
    if (itemId < 1) co_return;
    _createObjectItemId = itemId;
    _createObjectSerialId = _createPlaceData->SerialId();
    _createObjectParentSerialId = _createPlaceData->ParentSerialId();
    // The server's ids may name an item that this client's tables do not have yet.
    _createItemRecord = Domain::Tables().MasterRoomItem()->TryFind(itemId);
    if (!_createItemRecord) {
        Log::Warning("The room holds the unknown item {}", itemId);
        co_return;
    }
    auto& assets = *Core::RoomAssetManager::Instance();
    // Items with ReverseType 0 have no reverse sprite loaded, and their reverse texture stays
    // null.
    if (_createItemRecord->ReverseType != 0)
        co_await assets.LoadAsset<Sprite>(itemId, {this, &RoomObjectManager::GetLoadReverseTexture}, true);
    co_await assets.LoadAsset<Sprite>(itemId, {this, &RoomObjectManager::GetLoadMainTexture}, false);
    // The template has to come after the sprites, because CreateObject hands both textures to the
    // piece straight away.
    co_await assets.LoadAsset<Core::RoomAssetManager::TemplateAsset>(
        itemId, {this, [this](Shared<Core::RoomAssetManager::TemplateAsset> asset) { CreateObject(asset->build); }},
        false);
}

// Needs _createItemRecord and _createPlaceData to be set, and clears the record at the end, so
// each piece needs its own run of LoadItemObject.
void RoomObjectManager::CreateObject(const Template& obj) {
    const auto& record = *_createItemRecord;
    Node& node = GetNode().Instantiate(fmt::format("Object_{}", _createObjectItemId), obj);
    const Ref<RoomObjectView> piece = &node.Get<RoomObjectView>();
    piece->Init(_createObjectItemId, record.Name, record.Description, record.SurfaceType,
                static_cast<int>(record.InstallBaseType), static_cast<int>(record.InstallType), record.ReverseType,
                _createObjectSerialId, _createObjectParentSerialId);
    piece->SetMainTexture(_createObjectMainTexture);
    piece->SetReverseTexture(_createObjectReverseTexture);
    piece->ChangeTexture(_createObjectMainTexture);
    piece->SetHitAreaMaterial(_selectObjecHitAreaMaterial);
    node.SetLocalScale(PieceScale);
    piece->SetPos({ToRoomUnits(_createPlaceData->X()), ToRoomUnits(_createPlaceData->Y()), 0});
    // A nonzero Dir flips the piece from the side it has after Init. Both textures are already set
    // by then.
    if (_createPlaceData->Dir() != 0) piece->SetReverse(!piece->IsReverse());
    piece->SetActive(true);
    piece->SetDefaultColor();
    piece->ChangeMode(ObjectMode::Normal);
    // Entered as saved, which skips the capacity test, and without a placement check, since the
    // place comes from the stored room.
    EntryObject(piece, true, false);
    // EntryObject marks every piece it takes as new; a loaded one is not, so the mark is taken
    // back.
    _isNewEntryObject = false;
    _createItemRecord = nullptr;
}

// Appends the piece and selects it. False means that the room is full: the list and the selection
// are then unchanged, and the caller still has the piece to deal with.
bool RoomObjectManager::EntryObject(Ref<RoomObjectView> entryView, bool isEntrySave, bool isArrangementCheck) {
    // A room as saved is shown whole, even beyond the capacity, so that the next save does not lose the rest.
    if (!isEntrySave && IsEntryCapacityOver()) return false;
    InstantiateList();
    _isNewEntryObject = true;
    _entryObjectInfoList.emplace_back(entryView, isEntrySave);
    _selectIndex = static_cast<int>(_entryObjectInfoList.size()) - 1;
    // A piece without a serial id gets its one-based place in the list, so the third entry becomes
    // 3. Zero stays free to mean none.
    if (entryView->ObjectInfo().SerialId() == 0) entryView->SetSerialId(static_cast<int>(_entryObjectInfoList.size()));
    // The index and the new mark are set before this, because the adjustment view it may open
    // reads both.
    if (isArrangementCheck) StartArrangementCheck(entryView, true);
    SetText();
    return true;
}

// Finds the entry by the address of its view, so a view that is not in the list changes nothing.
void RoomObjectManager::SelectObject(const RoomObjectView& objectView, bool isArrangementDisplayView) {
    const auto found = std::ranges::find_if(
        _entryObjectInfoList, [&](const EntryObjectInfo& entry) { return entry.view.Get() == &objectView; });
    if (found == _entryObjectInfoList.end()) return;
    _isNewEntryObject = false;
    _selectIndex = static_cast<int>(found - _entryObjectInfoList.begin());
    // If the adjustment view is opened next, DisplayAdjustmentView replaces this mode with the
    // adjustment one.
    found->view->SetObjectModeSelect();
    StartArrangementCheck(found->view, isArrangementDisplayView);
}

// Null when the index is -1 or past the end. Other methods use that as their test before they
// index the list with _selectIndex.
Ref<RoomObjectView> RoomObjectManager::GetSelectObjectView() const {
    if (_selectIndex < 0 || _selectIndex >= std::ssize(_entryObjectInfoList)) return nullptr;
    return _entryObjectInfoList[_selectIndex].view;
}

// Gives -1 when nothing is selected.
int RoomObjectManager::GetSelectObjectSerialId() const {
    const auto view = GetSelectObjectView();
    return view ? view->ObjectInfo().SerialId() : -1;
}

int RoomObjectManager::GetSelectObjectItemId() const {
    const auto view = GetSelectObjectView();
    return view ? view->ObjectInfo().ItemId() : -1;
}

Ref<RoomObjectView> RoomObjectManager::GetUpAreaParentObjectView() const {
    if (_upAreaParentIndex < 0 || _upAreaParentIndex >= std::ssize(_entryObjectInfoList)) return nullptr;
    return _entryObjectInfoList[_upAreaParentIndex].view;
}

// Lets go of the selection without reverting the piece, which stays where it was dragged;
// OnButtonCancel is the way to put it back.
void RoomObjectManager::SelectCancel() {
    if (_selectIndex < 0) return;
    StopArrangementCheck(true);
    _selectIndex = -1;
}

// The view opened here shows the selected piece, not the argument, so _selectIndex has to point at
// objectView already.
void RoomObjectManager::StartArrangementCheck(Ref<RoomObjectView> objectView, bool isDisplayView) {
    _arrangementCheckData->Start(std::move(objectView));
    if (isDisplayView) DisplayAdjustmentView();
}

// With false, the install info is left as it is, for callers that go on showing it or hide it
// themselves.
void RoomObjectManager::StopArrangementCheck(bool isInstallInfoHide) {
    _arrangementCheckData->Stop();
    if (isInstallInfoHide && _links.installInfo) _links.installInfo->Hide();
}

// Tests the piece's colliders for the current frame: one touch on the blocking layers makes the
// place bad, and it is good ground only if all colliders touch the area. The outcome goes to the
// install info and the adjustment view.
void RoomObjectManager::ArrangementCheck() {
    ArrangementCheckData& check = *_arrangementCheckData;
    // The piece may have been destroyed while the check was running, so the check ends itself
    // here.
    if (!Exists(check.objectView)) {
        if (_links.installInfo) _links.installInfo->Hide();
        return check.Stop();
    }
    RoomObjectView& piece = *check.objectView;
    // A turn is looked at in the frame after it.
    if (piece.IsReverse() != check.CheckReverse) {
        check.CheckReverse = piece.IsReverse();
        // The flags from the last check stay in force for this frame.
        return;
    }
    const Node& own = piece.GetNode();
    const auto& colliders = piece.ObjectInfo().ColliderController().ColliderArray();
    int count = 0;
    bool isHit = false, isOnOtherWall = false;
    for (const Ref<Collider2D>& collider : colliders) {
        // Only pieces that are not floor objects can be over the other wall, and it is the piece's
        // own position that decides, not its colliders.
        if (!check.isFloorObject)
            isOnOtherWall =
                static_cast<bool>(Physics2D::OverlapPoint(Flat(own.WorldPosition()), check.overlapDiffWallPointMask));
        if (Physics2D::IsTouchingLayers(*collider, check.overlapWallPointMask, &own)) {
            // The collider that hits is not counted, so a hit also makes IsOnArea false: with two
            // colliders and a hit on the second, the count is 1 of 2.
            isHit = true;
            break;
        }
        if (Physics2D::IsTouchingLayers(*collider, check.overlapAreaPointMask, &own)) ++count;
    }
    check.IsOnArea = count == std::ssize(colliders);
    check.IsOnWall = check.IsOnObj = isHit;
    // Changing walls waits until the loop is over and the flags are written, so all colliders are
    // tested with the piece in one state.
    if (isOnOtherWall) check.ReverseWall();
    if (_links.installInfo) _links.installInfo->DisplayUpdate(check.IsOnArea, check.IsOnObj, check.isFloorObject);
    if (_links.adjustmentView)
        _links.adjustmentView->UpdateDisplay(IsCanInstall(), static_cast<int>(_entryObjectInfoList.size()));
}

// Used in place of ArrangementCheck while an upper area is edited. It tests points instead of
// touching layers and rewrites only IsOnArea; IsOnObj keeps its earlier value.
void RoomObjectManager::ArrangementCheckUpArea() {
    ArrangementCheckData& check = *_arrangementCheckData;
    if (!Exists(check.objectView)) {
        if (_links.installInfo) _links.installInfo->Hide();
        return check.Stop();
    }
    // Starts true, so a single point outside the upper area is enough to refuse the place.
    bool isInside = true;
    for (const Ref<Collider2D>& collider : check.objectView->ObjectInfo().ColliderController().ColliderArray()) {
        for (const Vec2 point : UpAreaTestPoints(*collider))
            if (!Physics2D::OverlapPoint(point, check._overlapUpAreaPointMask)) isInside = false;
    }
    check.IsOnArea = isInside;
    if (_links.installInfo) _links.installInfo->DisplayUpdate(check.IsOnArea, check.IsOnObj, check.isFloorObject);
    if (_links.adjustmentView)
        _links.adjustmentView->UpdateDisplay(IsCanInstall(), static_cast<int>(_entryObjectInfoList.size()));
}

// Brings each piece's position up to date, orders its depth and then animates it. The placement
// check comes after the loop, so it sees the positions of this frame.
void RoomObjectManager::AnimationLateUpdate() {
    if (!_isListMade) return;
    for (int i = 0; i < std::ssize(_entryObjectInfoList); ++i) {
        RoomObjectView& piece = *_entryObjectInfoList[i].view;
        piece.RefreshPos();
        // Entries further down the list have not been refreshed in this pass yet, so piece i is
        // compared with the depth they had before it.
        SetObjectPosZ(i);
        piece.AnimationLateUpdate();
    }
    if (!IsArrangementCheck()) return;
    // Just one of the two checks runs in a frame, as both write IsOnArea.
    if (IsUpAreaEdit()) {
        ArrangementCheckUpArea();
    } else {
        ArrangementCheck();
    }
}

// Tells whether two rectangles overlap, each given by any two opposite corners. Touching counts:
// spans of 0 to 2 and 2 to 5 overlap.
bool RoomObjectManager::IsInBox(Vec2 p1, Vec2 p2, Vec2 t1, Vec2 t2) {
    return std::max(p1.x, p2.x) >= std::min(t1.x, t2.x) && std::min(p1.x, p2.x) <= std::max(t1.x, t2.x) &&
           std::max(p1.y, p2.y) >= std::min(t1.y, t2.y) && std::min(p1.y, p2.y) <= std::max(t1.y, t2.y);
}

// Tests the figure's point and one point 0.6 to either side, so a figure at x 0.5 reaches a box
// that begins at x 1, because 1.1 is inside.
bool RoomObjectManager::IsInCharaPos(Vec2 charaPos, Vec2 p1, Vec2 p2) {
    return InBox(charaPos, p1, p2) || InBox(charaPos + Vec2(CharaReach, 0), p1, p2) ||
           InBox(charaPos - Vec2(CharaReach, 0), p1, p2);
}

// Limits the depth of piece i against entries from i onwards whose front-to-back boxes overlap its
// own. Only piece i is changed, so the order of the list matters.
void RoomObjectManager::SetObjectPosZ(int i) {
    const int n = static_cast<int>(_entryObjectInfoList.size());
    if (i >= n - 1) return;
    RoomObjectView& a = *_entryObjectInfoList[i].view;
    if (IsNoHit(a)) return;
    // Read once before the loop, so limits set along the way do not alter the later comparisons.
    const Vec3 pa = a.GetNode().WorldPosition();
    const Vec2 fa = Flat(a.ObjectInfo().PosFront()->WorldPosition()),
               ba = Flat(a.ObjectInfo().PosBack()->WorldPosition());
    for (int j = i; j < n; ++j) {
        const RoomObjectView& b = *_entryObjectInfoList[j].view;
        // Pieces on an upper area are passed over here, as they are in SetCharaPosZ.
        if (IsNoHit(b) || b.IsUpAreaChaild()) continue;
        const Vec3 fb = b.ObjectInfo().PosFront()->WorldPosition(), bb = b.ObjectInfo().PosBack()->WorldPosition();
        if (!IsInBox(fa, ba, Flat(fb), Flat(bb))) continue;
        const float dF = glm::distance(Flat(pa), Flat(fb)), dB = glm::distance(Flat(pa), Flat(bb));
        const float zB = b.GetNode().WorldPosition().z;
        // Whichever end of b is nearer picks the side. With a 1 from the front and 3 from the
        // back, and its z 5 against a front z of 4, b's depth becomes a's front limit.
        if (dF < dB && pa.z >= fb.z) a.SetLimitFrontPos(zB);
        // Equal distances fall to this side.
        if (dF >= dB && pa.z <= bb.z) a.SetLimitBackPos(zB);
    }
}

// Applies the rule of SetObjectPosZ to a figure, but against the whole list. The pivot gives its
// place on the plane and FigurePosition its depth.
void RoomObjectManager::SetCharaPosZ(RoomFigure& figure) const {
    // Old limits go first, or a piece that the figure has walked away from would still hold it.
    figure.ResetLimitPos();
    const Vec2 p = figure.Pivot();
    const float zP = figure.FigurePosition().z;
    for (const EntryObjectInfo& entry : _entryObjectInfoList) {
        const RoomObjectView& piece = *entry.view;
        // Rugs and the like lie under the feet; what comes after them in the list counts all the same.
        if (IsNoHit(piece) || piece.IsUpAreaChaild()) continue;
        const Vec3 front = piece.ObjectInfo().PosFront()->WorldPosition(),
                   back = piece.ObjectInfo().PosBack()->WorldPosition();
        if (!IsInCharaPos(p, Flat(front), Flat(back))) continue;
        const float dF = glm::distance(p, Flat(front)), dB = glm::distance(p, Flat(back));
        const float z = piece.GetNode().WorldPosition().z;
        if (dF < dB && zP >= front.z) figure.SetLimitFrontPos(z);
        if (dF >= dB && zP <= back.z) figure.SetLimitBackPos(z);
    }
}

// Pieces built by CreateObject share this one material, so a single write recolours the hit areas
// of them all. Before the first SelectRoom there is no material and nothing happens.
void RoomObjectManager::ApplyHitAreaColor(Color color) {
    if (_selectObjecHitAreaMaterial) _selectObjecHitAreaMaterial->color = color;
}

void RoomObjectManager::DisplayObjectHitArea() {
    if (!_selectObjecHitAreaMaterial) return;
    _selectObjecHitAreaMaterial->color.a = HitAreaAlpha;
    // A pulse that is still running is stopped first, or two loops would write the green channel
    // at once.
    _ChangeObjectHitAreaColorCoroutine.Stop();
    _ChangeObjectHitAreaColorCoroutine = StartRoutine(_ChangeObjectHitAreaColor());
}

void RoomObjectManager::HideObjectHitArea() {
    if (!_selectObjecHitAreaMaterial) return;
    // Hiding is done through alpha alone; the green channel keeps its last value until the next
    // pulse starts from 0.
    _selectObjecHitAreaMaterial->color.a = 0;
    _ChangeObjectHitAreaColorCoroutine.Stop();
    _ChangeObjectHitAreaColorCoroutine = {};
}

// Runs until it is stopped from outside. The step grows by 15 percent a frame on the way up and by
// 3 percent on the way down, so green rises in about 20 frames and falls in about 48. Alpha is
// left alone.
Routine RoomObjectManager::_ChangeObjectHitAreaColor() {
    constexpr int RiseHold = 6, FallHold = 10;
    while (true) {
        float g = 0, d = 0.01f;
        while (g < 1) {
            _selectObjecHitAreaMaterial->color.g = g;
            g += d;
            d *= 1.15f;
            co_await NextFrame();
        }
        co_await Frames(RiseHold);
        // Only the step starts over; g goes down from where the rise ended.
        d = 0.01f;
        while (g > 0) {
            _selectObjecHitAreaMaterial->color.g = g;
            g -= d;
            d *= 1.03f;
            co_await NextFrame();
        }
        co_await Frames(FallHold);
    }
}

// Empties the room. If isCanRecover is set, saved pieces move to the backup list, from which
// RestorationDeleteObjectsSaved can return them until a save destroys them; the rest are destroyed
// at once.
void RoomObjectManager::DeleteEntryObjectAll(bool isCanRecover, const std::function<void(int)>& deleteCallBack) {
    InstantiateList();
    for (EntryObjectInfo& entry : _entryObjectInfoList) {
        // Read before the node may be destroyed, because the callback needs it afterwards.
        const int itemId = entry.view->ObjectInfo().ItemId();
        if (isCanRecover && entry.isSave) {
            // Delete comes before the copy, so the backup holds the entry as Delete left it.
            entry.Delete();
            _deleteBuckupObjectInfoList.push_back(entry);
        } else {
            Destroy(entry.view->GetNode());
        }
        if (deleteCallBack) deleteCallBack(itemId);
    }
    _entryObjectInfoList.clear();
    SetText();
    StopArrangementCheck(true);
    HideAdjustmentView();
    _selectIndex = -1;
}

// An index of -1 stands for the selected piece; if none is selected it stays -1 and nothing is
// deleted.
void RoomObjectManager::DeleteSelectObject(int index) {
    if (index == -1) index = _selectIndex;
    if (index < 0 || index >= std::ssize(_entryObjectInfoList)) return;
    EntryObjectInfo& entry = _entryObjectInfoList[index];
    if (entry.isSave) {
        entry.Delete();
        _deleteBuckupObjectInfoList.push_back(entry);
    } else {
        Destroy(entry.view->GetNode());
    }
    // The reference entry points into the list and must not be used after this line.
    _entryObjectInfoList.erase(_entryObjectInfoList.begin() + index);
    SetText();
    // Keeps the selection on the same piece after the gap closes. If entry 2 was removed, a
    // selection of 2 becomes -1, 5 becomes 4 and 1 stays.
    if (index == _selectIndex) _selectIndex = -1;
    if (_selectIndex > index) --_selectIndex;
}

// Returns saved pieces to their saved state and destroys the ones added since, reporting the item
// id of each destroyed piece.
void RoomObjectManager::DiscardObjectsNotSaved(const std::function<void(int)>& deleteCallback) {
    InstantiateList();
    for (size_t index = 0; index < _entryObjectInfoList.size();) {
        EntryObjectInfo& entry = _entryObjectInfoList[index];
        if (entry.isSave) {
            entry.RevertOrigin();
            // The place to return to after the next drag is the saved one too, not the place the cancel undid.
            entry.Backup();
            // The index moves on only past a kept entry, since an erase brings the next one to the
            // same index.
            ++index;
            continue;
        }
        if (deleteCallback) deleteCallback(entry.view->ObjectInfo().ItemId());
        Destroy(entry.view->GetNode());
        _entryObjectInfoList.erase(_entryObjectInfoList.begin() + static_cast<ptrdiff_t>(index));
    }
    _selectIndex = -1;
}

// Brings back the saved pieces that were put away. They join the end of the list, not their former
// places, and the capacity is not tested.
void RoomObjectManager::RestorationDeleteObjectsSaved(const std::function<void(int)>& restorationCallback) {
    InstantiateList();
    for (EntryObjectInfo& entry : _deleteBuckupObjectInfoList) {
        if (restorationCallback) restorationCallback(entry.view->ObjectInfo().ItemId());
        entry.Restoratio();
        // Back where the server has it, however it was moved before it was put away.
        entry.RevertOrigin();
        entry.Backup();
        _entryObjectInfoList.push_back(entry);
    }
    _deleteBuckupObjectInfoList.clear();
    SetText();
}

void RoomObjectManager::RevertInterior() {
    if (!_interiorInfo) return;
    // A copy from before the revert is needed to tell which parts changed, so that only those are
    // loaded again.
    const Room::Object::EntryInteriorInfo before = *_interiorInfo;
    _interiorInfo->Revert();
    const bool isFloor = before.FloorRoomItemId() != _interiorInfo->FloorRoomItemId(),
               isWall = before.WallRoomItemId() != _interiorInfo->WallRoomItemId(),
               isWindow = before.WindowRoomItemId() != _interiorInfo->WindowRoomItemId();
    if (isFloor || isWall || isWindow || before.BgId() != _interiorInfo->BgId())
        StartRoutine(LoadInteriorItem(isFloor, isWall, isWindow));
}

void RoomObjectManager::SetInteriorFromRoomToPreview() {
    const auto& room = _links.interiorController;
    const auto& preview = _links.interiorControllerPreview;
    if (!room || !preview) return;
    preview->SetFloorImage(room->FloorItemId, room->GetFloorImage());
    preview->SetWallImage(room->WallItemId, room->GetWallImage());
    preview->SetWindowImage(room->WindowItemId, room->GetWindowImage());
}

// Takes the picker's choice into the room. The ids also go into _interiorInfo, because SaveObjects
// sends those and not what the controllers show. If a controller or the info is absent, nothing is
// changed.
void RoomObjectManager::SetInteriorFromPreviewToRoom() {
    const auto& room = _links.interiorController;
    const auto& preview = _links.interiorControllerPreview;
    if (!room || !preview || !_interiorInfo) return;
    room->SetFloorImage(preview->FloorItemId, preview->GetFloorImage());
    room->SetWallImage(preview->WallItemId, preview->GetWallImage());
    room->SetWindowImage(preview->WindowItemId, preview->GetWindowImage());
    _interiorInfo->SetFloorRoomItemId(preview->FloorItemId);
    _interiorInfo->SetWallRoomItemId(preview->WallItemId);
    _interiorInfo->SetWindowRoomItemId(preview->WindowItemId);
    // An interior chosen in the picker always goes with the first backdrop.
    _interiorInfo->SetBgId(1);
}

void RoomObjectManager::SetText() {
    if (_links.adjustmentView)
        _links.adjustmentView->SetInstallObjectNum(static_cast<int>(_entryObjectInfoList.size()));
}

// Does nothing without a selected piece. _isNewEntryObject has to be right before the call, as the
// view is told here whether the piece is new.
void RoomObjectManager::DisplayAdjustmentView() {
    const auto piece = GetSelectObjectView();
    if (!piece || !_links.adjustmentView) return;
    piece->SetObjectModeAdjustment();
    SetText();
    _links.adjustmentView->Display(piece, _isNewEntryObject);
}

void RoomObjectManager::HideAdjustmentView() {
    if (_links.adjustmentView) _links.adjustmentView->Hide();
}

void RoomObjectManager::OnButtonInstall() {
    // From here on, a later cancel returns the piece to this place.
    if (const auto piece = GetSelectObjectView()) _entryObjectInfoList[_selectIndex].Backup();
    StopArrangementCheck(true);
    if (_links.adjustmentView) _links.adjustmentView->OnButtonInstall();
    _isNewEntryObject = false;
    EndUpAreaEdit();
}

// Differs from OnButtonInstall in that an upper-area edit stays open.
void RoomObjectManager::OnButtonInstallAndItem() {
    if (const auto piece = GetSelectObjectView()) _entryObjectInfoList[_selectIndex].Backup();
    StopArrangementCheck(true);
    if (_links.adjustmentView) _links.adjustmentView->OnButtonInstallAndItem();
    _isNewEntryObject = false;
}

// Leaving a piece without a decision keeps it if its place is allowed and otherwise cancels. When
// it is kept, the install info and an upper-area edit stay as they are.
void RoomObjectManager::OnCancelInstall() {
    if (!GetSelectObjectView()) return;
    if (!IsCanInstall()) return OnButtonCancel();
    _entryObjectInfoList[_selectIndex].Backup();
    StopArrangementCheck(false);
    if (_links.adjustmentView) _links.adjustmentView->OnButtonInstall();
    _isNewEntryObject = false;
}

void RoomObjectManager::OnButtonCancel() {
    const auto piece = GetSelectObjectView();
    if (piece) {
        // Asked before the view gets its own cancel call below, which could change the answer.
        if (!_links.adjustmentView || !_links.adjustmentView->IsDisplay()) piece->SetObjectModeEdit();
        _entryObjectInfoList[_selectIndex].Revert();
    }
    StopArrangementCheck(true);
    if (_links.adjustmentView) _links.adjustmentView->OnButtonCancel();
    _isNewEntryObject = false;
    EndUpAreaEdit();
}

// The check is stopped before the piece goes, so it does not hold on to a piece that is being
// deleted.
void RoomObjectManager::OnButtonDelete() {
    StopArrangementCheck(true);
    if (_links.adjustmentView) _links.adjustmentView->OnButtonDelete();
    DeleteSelectObject(-1);
    _isNewEntryObject = false;
    EndUpAreaEdit();
}

// Fixes the selected piece in place and makes it the parent for upper-area editing, moving its
// index from the selection to _upAreaParentIndex.
void RoomObjectManager::OnButtonUpAreaInstall() {
    const auto piece = GetSelectObjectView();
    if (!piece) return;
    _entryObjectInfoList[_selectIndex].Backup();
    StopArrangementCheck(false);
    HideAdjustmentView();
    if (_links.installInfo) _links.installInfo->Hide();
    _isNewEntryObject = false;
    // Has to be copied before the selection is cleared, here and again in SetObjectModeNormal.
    _upAreaParentIndex = _selectIndex;
    _selectIndex = -1;
    SetObjectModeNormal();
    // Comes last because SetObjectModeNormal has just put every piece into normal mode, this one
    // included.
    piece->SetObjectModeUpAreaParent();
}

void RoomObjectManager::OnButtonEndUpAreaEdit() {
    if (GetSelectObjectView()) _entryObjectInfoList[_selectIndex].Backup();
    StopArrangementCheck(false);
    HideAdjustmentView();
    if (_links.installInfo) _links.installInfo->Hide();
    _isNewEntryObject = false;
    _selectIndex = _upAreaParentIndex = -1;
    // Puts all pieces into edit mode, the former parent too, so EndUpAreaEdit is not needed here.
    SetObjectModeEdit();
}

// Does nothing outside an upper-area edit, so callers need not ask first.
void RoomObjectManager::EndUpAreaEdit() {
    if (!IsUpAreaEdit()) return;
    if (const auto parent = GetUpAreaParentObjectView()) parent->SetObjectModeEdit();
    _upAreaParentIndex = -1;
}

// Sends the whole room, not just the changes. Nothing is sent unless a room is loaded and it
// belongs to the current user.
Routine RoomObjectManager::SaveObjects() {
    const auto user = Domain::Store().User();
    if (!_selectRoomLoadData || !user || user->UserId() != _selectRoomLoadData->UserId()) co_return;
    EndUpAreaEdit();
    const Domain::RoomLoadData& room = *_selectRoomLoadData;
    WebAPI::RoomUpdateAPIRequest request;
    request.room = WebAPI::RoomRequest{.userId = user->UserId(),
                                       .roomId = room.RoomId(),
                                       .charaId = room.CharaId(),
                                       .roomName = room.RoomName(),
                                       .floorRoomItemId = _interiorInfo->FloorRoomItemId(),
                                       .wallRoomItemId = _interiorInfo->WallRoomItemId(),
                                       .windowRoomItemId = _interiorInfo->WindowRoomItemId(),
                                       .bgId = _interiorInfo->BgId()};
    for (size_t index = 0; index < _entryObjectInfoList.size(); ++index) {
        const RoomObjectView& piece = *_entryObjectInfoList[index].view;
        // What a piece stands on goes by its place in this request, which numbers the pieces afresh.
        int parentSerialId = 0;
        // Serial ids are the index plus one: a piece at index 4 that stands on the one at index 1
        // is sent as 5 with parent 2. A parent that is no longer in the list gives 0.
        if (const auto parent = piece.UpAreaParent()) {
            const auto found = std::ranges::find(_entryObjectInfoList, parent, &EntryObjectInfo::view);
            if (found != _entryObjectInfoList.end())
                parentSerialId = static_cast<int>(found - _entryObjectInfoList.begin()) + 1;
        }
        request.roomPlaces.push_back({.userId = user->UserId(),
                                      .roomId = room.RoomId(),
                                      .serialId = static_cast<int>(index) + 1,
                                      .surfaceType = piece.ObjectInfo().SurfaceType(),
                                      .x = ToStoredPlace(piece.GetNode().WorldPosition().x),
                                      .y = ToStoredPlace(piece.GetNode().WorldPosition().y),
                                      .dir = piece.IsReverse() ? 1 : 0,
                                      .roomItemId = piece.ObjectInfo().ItemId(),
                                      .parentSerialId = parentSerialId});
    }
    // Put-away pieces go as the request leaves; a failed save cannot bring them back.
    for (const EntryObjectInfo& deleted : _deleteBuckupObjectInfoList) Destroy(deleted.view->GetNode());
    // The nodes are gone, so the entries must go too, or a later restore would reach for destroyed
    // pieces.
    _deleteBuckupObjectInfoList.clear();
    const auto reply = co_await WebAPI::Send<WebAPI::RoomUpdateAPI>(std::move(request));
    // The entries count as saved only once the send has come back; if it throws, they keep their
    // earlier state.
    for (EntryObjectInfo& entry : _entryObjectInfoList) entry.Save();
    if (_interiorInfo) _interiorInfo->Save();
    _onSaved(reply);
}

// For the edit modes the mode is set before the colour, because SetModeColor is given no mode of
// its own. Other modes leave the pieces as they are.
void RoomObjectManager::SetObjectMode(ObjectMode mode) {
    InstantiateList();
    for (const EntryObjectInfo& entry : _entryObjectInfoList) {
        RoomObjectView& piece = *entry.view;
        switch (mode) {
            case ObjectMode::Hide:
            case ObjectMode::Normal:
                piece.SetDefaultColor();
                piece.ChangeMode(mode);
                break;
            case ObjectMode::Edit:
            case ObjectMode::Select:
            case ObjectMode::UpAreaParent:
                piece.ChangeMode(mode);
                piece.SetModeColor();
                break;
            default: break;
        }
    }
}

void RoomObjectManager::SetObjectModeNormal() {
    StopArrangementCheck(true);
    _selectIndex = -1;
    HideObjectHitArea();
    SetObjectMode(ObjectMode::Normal);
    if (_links.interiorController) _links.interiorController->Display();
}

// The colour is applied before the pulse starts, as the pulse then takes over its green channel.
void RoomObjectManager::SetObjectModeEdit() {
    StopArrangementCheck(true);
    _selectIndex = -1;
    ApplyHitAreaColor(EditHitAreaColor);
    DisplayObjectHitArea();
    SetObjectMode(ObjectMode::Edit);
}

// Hides both the pieces and the interior; SetObjectModeNormal brings them back.
void RoomObjectManager::SetObjectModeCharaSelect() {
    StopArrangementCheck(true);
    _selectIndex = -1;
    SetObjectMode(ObjectMode::Hide);
    if (_links.interiorController) _links.interiorController->Hide();
}

}  // namespace Orvane::View::Room
