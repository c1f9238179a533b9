// Gifts, chapter keys, CP recovery items and room furnishings.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterItemRecord {
    int item_id = 0, rarity = 0;
    std::string name, description;
    int orvane = 0, shoot = 0, dribble = 0, pass = 0, defense = 0;  // what the gift adds
    int favorite_chara_id = 0;
    int one_only = 0;  // not 0: given to one member at a time
    int64_t book_open_time = 0;

    void Read(Row& row) {
        row.Read(item_id, rarity, name, Lines{description}, orvane, shoot, dribble, pass, defense, favorite_chara_id,
                 one_only);
        row.ReadOptional(Date{book_open_time});
    }
    TableKey Key() const { return item_id; }
};

class MasterItem : public Table<MasterItemRecord> {
public:
    using Table::Table;
    RecordList<MasterItemRecord> FindBook(bool isSort, int64_t now) const;
};

struct MasterKeyItemRecord {
    int item_id = 0;
    std::string name, description, conditions;
    int part = 0, chapter = 0;         // what the key opens
    int chara_id = 0, costume_id = 0;  // whose bond map yields it

    void Read(Row& row) {
        row.Read(item_id, name, Lines{description}, Lines{conditions}, part, chapter, chara_id, costume_id);
    }
    TableKey Key() const { return item_id; }
};

class MasterKeyItem : public Table<MasterKeyItemRecord> {
public:
    using Table::Table;
    RecordList<MasterKeyItemRecord> GetList() const { return _records; }
};

struct MasterRecoveryItemRecord {
    // Values of `recovery` that stand for a share of the user's maximum CP.
    static constexpr int RecoverAll = -1, RecoverHalf = -2;

    int item_id = 0;
    std::string name, description;
    int recovery = 0, limitOver = 0;

    void Read(Row& row) { row.Read(item_id, name, Lines{description}, recovery, limitOver); }
    TableKey Key() const { return item_id; }
    // The CP that one restores to a user of this maximum.
    int RecoveryAt(int maxCP) const {
        return recovery == RecoverAll ? maxCP : recovery == RecoverHalf ? maxCP / 2 : recovery;
    }
    // The fewest of these that make up the missing CP; one when an item restores nothing.
    int CountToFill(int missingCP, int maxCP) const {
        const int each = RecoveryAt(maxCP);
        return each > 0 ? std::max(1, (missingCP + each - 1) / each) : 1;
    }
};

class MasterRecoveryItem : public Table<MasterRecoveryItemRecord> {
public:
    using Table::Table;
};

enum class INSTALL_TYPE { NONE, FLOOR_OBJECT, WALL_OBJECT, FLOOR, WALL, BG, CG, FLOOR_OBJECT_NO_SD_HIT };

namespace INSTALL_TYPEExt {
std::string DisplayName(INSTALL_TYPE installType);
}

struct MasterRoomItemRecord {
    int RoomItemId = 0, Rarity = 0;
    std::string Name, Description;
    int RoomItemTypeId = 0;  // above 999999: the id of the still that the item shows
    int ItemAnimationNo = 0, SdAnimationNo = 0, SurfaceType = 0;
    int ReverseType = 0;  // not 0: has a mirrored texture
    int EvolveRoomItemId = 0, CharaId = 0;
    int64_t BookOpenTime = 0;
    // From the id's leading digits.
    INSTALL_TYPE InstallBaseType{};
    // For placement, where a still is a wall object and a walk-through item a floor object.
    INSTALL_TYPE InstallType{};

    void Read(Row& row);
    TableKey Key() const { return RoomItemId; }
};

class MasterRoomItem : public Table<MasterRoomItemRecord, RowRule::StopAtBlankRow> {
public:
    using INSTALL_TYPE = Master::INSTALL_TYPE;

    using Table::Table;
    INSTALL_TYPE GetInstallType(int roomItemId) const { return Find(roomItemId)->InstallType; }
    const RecordList<MasterRoomItemRecord>& GetRecords() const { return _records; }
    RecordList<MasterRoomItemRecord> FindBook(bool isSort, int64_t now) const;
};

}  // namespace Orvane::Master
