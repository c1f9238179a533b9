// The furniture of the room being shown: it loads the room's interior and pieces, keeps the placed pieces in the
// order in which they were entered, checks the piece being placed against the room, sets every piece's depth each
// frame, and shows the hit areas in edit mode.
#pragma once

#include "api/records/room.h"
#include "domain/room/room_load.h"
#include "features/room/arrangement_check_data.h"
#include "features/room/object/entry_object_info.h"
#include "features/room/object/room_interior_controller.h"
#include "features/room/object_adjustment_view.h"
#include "features/room/room_space_data_manager.h"
#include "features/room/select_object_install_info.h"
#include "features/sdchara/room_floor.h"
#include "master/tables/item_tables.h"

namespace Orvane::View::Room {

using SdCharaRoom::RoomFigure;
using SdCharaRoom::RoomFloor;

class RoomObjectManager : public Component, public RoomFloor {
public:
    using RoomObjectView = Room::Object::RoomObjectView;
    using ObjectMode = RoomObjectView::ObjectMode;

    struct Links {
        Ref<SelectObjectInstallInfo> installInfo;
        Ref<Room::Object::RoomInteriorController> interiorController, interiorControllerPreview;
        Ref<RoomSpaceDataManager> spaceDataManager;
        Ref<ObjectAdjustmentView> adjustmentView;
    };

    explicit RoomObjectManager(Links links, int maxObjectNum = 20)
        : _maxObjectNum(maxObjectNum), _links(std::move(links)) {}

    void InstantiateList();
    void SetMaxObjectNum(int max);
    int MaxObjectNum() const { return _maxObjectNum; }
    bool IsEntryCapacityOver();
    void UpdateSpaceData() { _links.spaceDataManager->UpdateData(); }
    bool IsActivePointArea() const { return _links.spaceDataManager->IsActivePointArea(); }

    // Loads the room's interior and furniture; the pieces of a room shown before must have been removed.
    Routine SelectRoom(Shared<Domain::RoomLoadData> data);
    Routine LoadInteriorItem(bool isFloor, bool isWall, bool isWindow);
    Routine LoadItemObject();
    void GetLoadMainTexture(Shared<Sprite> sprite) { _createObjectMainTexture = std::move(sprite); }
    void GetLoadReverseTexture(Shared<Sprite> sprite) { _createObjectReverseTexture = std::move(sprite); }
    void CreateObject(const Template& obj);

    // False when the room is full: the capacity refuses new pieces only, never those of the room as saved.
    bool EntryObject(Ref<RoomObjectView> entryView, bool isEntrySave, bool isArrangementCheck);
    void SelectObject(const RoomObjectView& objectView, bool isArrangementDisplayView);
    Ref<RoomObjectView> GetSelectObjectView() const;
    int GetSelectObjectSerialId() const;
    int GetSelectObjectItemId() const;
    Ref<RoomObjectView> GetUpAreaParentObjectView() const;
    void SelectCancel();

    void StartArrangementCheck(Ref<RoomObjectView> objectView, bool isDisplayView);
    void StopArrangementCheck(bool isInstallInfoHide);
    void ArrangementCheck();
    void ArrangementCheckUpArea();
    // The step of each frame: every piece's depth, then the check of the piece being placed.
    void AnimationLateUpdate();
    void SetObjectPosZ(int i);
    static bool IsInBox(Vec2 p1, Vec2 p2, Vec2 t1, Vec2 t2);
    static bool IsInCharaPos(Vec2 charaPos, Vec2 p1, Vec2 p2);

    void DisplayObjectHitArea();
    void HideObjectHitArea();
    Color HitAreaColor() const { return _selectObjecHitAreaMaterial ? _selectObjecHitAreaMaterial->color : Color{}; }

    void DeleteEntryObjectAll(bool isCanRecover, const std::function<void(int)>& deleteCallBack);
    // Index -1 is the selected piece. A piece of the room as saved is only hidden, so that a cancel brings it back.
    void DeleteSelectObject(int index);
    // A cancel: new pieces go, with their items; saved ones return to where they were saved.
    void DiscardObjectsNotSaved(const std::function<void(int)>& deleteCallback);
    void RestorationDeleteObjectsSaved(const std::function<void(int)>& restorationCallback);
    void RevertInterior();
    // The picker's preview takes the room's floor, wall and window, or gives its own to the room.
    void SetInteriorFromRoomToPreview();
    void SetInteriorFromPreviewToRoom();

    void SetText();
    void DisplayAdjustmentView();
    void HideAdjustmentView();
    // The buttons of the panel and the view, on the selected piece.
    void OnButtonInstall();
    void OnButtonInstallAndItem();
    void OnCancelInstall();
    void OnButtonCancel();
    void OnButtonDelete();
    void OnButtonUpAreaInstall();
    void OnButtonEndUpAreaEdit();
    // Ends the editing of a piece's top wherever the view returns to plain editing.
    void EndUpAreaEdit();

    // Sends the room as it stands; the pieces count as saved once the reply is there.
    Routine SaveObjects();
    void SetOnSaved(Callback<const WebAPI::RoomUpdateAPIResponse&> onSaved) { _onSaved = std::move(onSaved); }
    const std::vector<Room::Object::EntryObjectInfo>& DeletedBackups() const { return _deleteBuckupObjectInfoList; }

    void SetObjectMode(ObjectMode mode);
    void SetObjectModeNormal();
    void SetObjectModeEdit();
    void SetObjectModeCharaSelect();
    void SetObjectModeSelect() { SetObjectMode(ObjectMode::Select); }
    void SetObjectModeUpArea() { SetObjectMode(ObjectMode::UpAreaParent); }

    // The room's floor, for the members who walk in it.
    Vec2 FreeFloorPoint() const override { return _links.spaceDataManager->GetActivePointAreaAtRandom(); }
    void SetCharaPosZ(RoomFigure& figure) const override;

    bool IsOnArea() const { return _arrangementCheckData->IsOnArea; }
    bool IsOnWall() const { return _arrangementCheckData->IsOnWall; }
    bool IsOnObj() const { return _arrangementCheckData->IsOnObj; }
    bool IsCanInstall() const { return IsOnArea() && !IsOnWall() && !IsOnObj(); }
    bool IsArrangementCheck() const { return _arrangementCheckData && _arrangementCheckData->isArrangementCheck; }
    const Shared<SharedColor>& HitAreaMaterial() const { return _selectObjecHitAreaMaterial; }
    Ref<SelectObjectInstallInfo> InstallInfo() const { return _links.installInfo; }
    const Shared<Domain::RoomLoadData>& SelectRoomLoadData() const { return _selectRoomLoadData; }
    Ref<RoomSpaceDataManager> SpaceDataManager() const { return _links.spaceDataManager; }
    bool IsUpAreaEdit() const { return _upAreaParentIndex != -1; }
    const std::vector<Room::Object::EntryObjectInfo>& Entries() const { return _entryObjectInfoList; }
    const std::optional<Room::Object::EntryInteriorInfo>& InteriorInfo() const { return _interiorInfo; }
    int SelectIndex() const { return _selectIndex; }
    // Whether a room's pieces are still being loaded.
    bool IsLoading() const { return _isLoading; }

private:
    void OnEnable() override;
    Routine _ChangeObjectHitAreaColor();
    void ApplyHitAreaColor(Color color);
    // The room's last frame of furniture must not outlive the pieces it names.
    bool Exists(const Ref<RoomObjectView>& view) const { return static_cast<bool>(view); }

    int _maxObjectNum;
    Links _links;
    std::vector<Room::Object::EntryObjectInfo> _entryObjectInfoList, _deleteBuckupObjectInfoList;
    bool _isListMade = false;
    Shared<SharedColor> _selectObjecHitAreaMaterial;
    RoutineHandle _ChangeObjectHitAreaColorCoroutine;
    int _selectIndex = -1;
    bool _isNewEntryObject = false;
    Shared<Domain::RoomLoadData> _selectRoomLoadData;
    int _createObjectItemId = 0, _createObjectSerialId = 0, _createObjectParentSerialId = 0;
    Shared<Sprite> _createObjectMainTexture, _createObjectReverseTexture;
    Shared<Domain::RoomLoadPlaceData> _createPlaceData;
    Shared<const Master::MasterRoomItemRecord> _createItemRecord;
    std::optional<Room::Object::EntryInteriorInfo> _interiorInfo;
    std::optional<ArrangementCheckData> _arrangementCheckData;
    int _upAreaParentIndex = -1;
    bool _isLoading = false;
    Callback<const WebAPI::RoomUpdateAPIResponse&> _onSaved;
};

}  // namespace Orvane::View::Room
