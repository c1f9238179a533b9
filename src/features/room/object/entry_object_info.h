// The room's record of a placed piece, with the two places that an edit can return it to, and of the interior of the
// room being shown, with the one that was last saved.
#pragma once

#include "domain/room/room_load.h"
#include "features/room/object/room_object_view.h"

namespace Orvane::View::Room::Object {

// Keeps two snapshots of a piece's position and facing, while the live values stay in the view
// itself. The backup methods copy from the view and the revert methods write back to it, so the
// view must be valid from construction on.
class EntryObjectInfo {
public:
    // Both snapshots are taken at once, so either revert has a real place to return to before any
    // move is confirmed or saved.
    EntryObjectInfo(Ref<RoomObjectView> entryView, bool save) : view(std::move(entryView)), isSave(save) {
        BackupOrigin();
        Backup();
    }

    // The place as of the last save or load.
    void BackupOrigin() { Copy(_backupOriginPos, _backupOriginIsReserve); }
    // The place as of the last confirmed move.
    void Backup() { Copy(_backupPos, _backupIsReserve); }
    // Renews only the saved place; the last confirmed move keeps its own snapshot.
    void Save() {
        isSave = true;
        BackupOrigin();
    }
    // Only hides the piece. The view and both snapshots remain, which is what lets Restoratio
    // bring it back.
    void Delete() { view->SetActive(false); }
    void Restoratio() { view->SetActive(true); }
    // With a piece saved at x = 0, confirmed at 2 and dragged to 5, Revert gives 2 and this gives
    // 0. After a Save at 2, this gives 2 as well.
    void RevertOrigin() { Return(_backupOriginPos, _backupOriginIsReserve); }
    void Revert() { Return(_backupPos, _backupIsReserve); }

    Vec3 BackupOriginPos() const { return _backupOriginPos; }
    Vec3 BackupPos() const { return _backupPos; }

    Ref<RoomObjectView> view;
    bool isSave;

private:
    // Position and facing are copied as a pair, since a wall piece's facing goes with the wall it
    // hangs on; restoring one alone could leave them at odds.
    void Copy(Vec3& position, bool& isReverse) const {
        position = view->GetNode().WorldPosition();
        isReverse = view->IsReverse();
    }
    void Return(Vec3 position, bool isReverse) const {
        view->GetNode().SetWorldPosition(position);
        view->SetReverse(isReverse);
    }

    Vec3 _backupOriginPos{0};
    bool _backupOriginIsReserve = false;
    Vec3 _backupPos{0};
    bool _backupIsReserve = false;
};

// Holds two sets of four ids. The setters touch only the current set, so the base getters keep
// their answers until Save.
class EntryInteriorInfo {
public:
    // Only the base set is read from the room; Revert then copies it, so both sets start equal.
    explicit EntryInteriorInfo(const Domain::RoomLoadData& room)
        : _baseFloorRoomItemId(room.FloorRoomItemId()),
          _baseWallRoomItemId(room.WallRoomItemId()),
          _baseWindowRoomItemId(room.WindowRoomItemId()),
          _baseBgId(room.BgId()) {
        Revert();
    }

    void SetInteriorInfo(int floorRoomItemId, int wallRoomItemId, int windowRoomItemId, int bgId) {
        _floorRoomItemId = floorRoomItemId;
        _wallRoomItemId = wallRoomItemId;
        _windowRoomItemId = windowRoomItemId;
        _bgId = bgId;
    }
    void Save() {
        _baseFloorRoomItemId = _floorRoomItemId;
        _baseWallRoomItemId = _wallRoomItemId;
        _baseWindowRoomItemId = _windowRoomItemId;
        _baseBgId = _bgId;
    }
    // With a base floor of 10 and a current one of 12, this brings back 10; had Save run first,
    // the base would be 12 and nothing would change.
    void Revert() { SetInteriorInfo(_baseFloorRoomItemId, _baseWallRoomItemId, _baseWindowRoomItemId, _baseBgId); }

    int BaseFloorRoomItemId() const { return _baseFloorRoomItemId; }
    int BaseWallRoomItemId() const { return _baseWallRoomItemId; }
    int BaseWindowRoomItemId() const { return _baseWindowRoomItemId; }
    int BaseBgId() const { return _baseBgId; }
    int FloorRoomItemId() const { return _floorRoomItemId; }
    int WallRoomItemId() const { return _wallRoomItemId; }
    int WindowRoomItemId() const { return _windowRoomItemId; }
    int BgId() const { return _bgId; }
    void SetFloorRoomItemId(int id) { _floorRoomItemId = id; }
    void SetWallRoomItemId(int id) { _wallRoomItemId = id; }
    void SetWindowRoomItemId(int id) { _windowRoomItemId = id; }
    void SetBgId(int id) { _bgId = id; }

private:
    int _baseFloorRoomItemId, _baseWallRoomItemId, _baseWindowRoomItemId, _baseBgId;
    int _floorRoomItemId = 0, _wallRoomItemId = 0, _windowRoomItemId = 0, _bgId = 0;
};

}  // namespace Orvane::View::Room::Object
