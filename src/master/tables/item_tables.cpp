#include "master/tables/item_tables.h"

#include <fmt/format.h>

#include "base/strings.h"

namespace Orvane::Master {

RecordList<MasterItemRecord> MasterItem::FindBook(bool isSort, int64_t now) const {
    return BookRecords(&MasterItemRecord::book_open_time, now, isSort,
                       [](const auto& item) { return std::tuple(item.book_open_time, item.item_id); });
}

std::string INSTALL_TYPEExt::DisplayName(INSTALL_TYPE installType) {
    switch (installType) {
        case INSTALL_TYPE::FLOOR_OBJECT: return "床設置用アイテム";
        case INSTALL_TYPE::WALL_OBJECT: return "壁設置用アイテム";
        case INSTALL_TYPE::FLOOR: return "床タイルアイテム";
        case INSTALL_TYPE::WALL: return "壁紙アイテム";
        case INSTALL_TYPE::BG: return "背景アイテム";
        default: return "不明";
    }
}

void MasterRoomItemRecord::Read(Row& row) {
    row.Read(RoomItemId, Rarity, Lines{Name}, Lines{Description}, RoomItemTypeId, ItemAnimationNo, SdAnimationNo,
             SurfaceType, ReverseType, EvolveRoomItemId);
    row.ReadOptional(CharaId, Date{BookOpenTime});

    InstallBaseType = static_cast<INSTALL_TYPE>(ParseInt(fmt::format("{:09}", RoomItemId).substr(0, 2)));
    switch (InstallBaseType) {
        case INSTALL_TYPE::FLOOR_OBJECT_NO_SD_HIT: InstallType = INSTALL_TYPE::FLOOR_OBJECT; break;
        case INSTALL_TYPE::CG: InstallType = INSTALL_TYPE::WALL_OBJECT; break;
        default: InstallType = InstallBaseType;
    }
}

RecordList<MasterRoomItemRecord> MasterRoomItem::FindBook(bool isSort, int64_t now) const {
    return BookRecords(&MasterRoomItemRecord::BookOpenTime, now, isSort,
                       [](const auto& item) { return std::tuple(item.CharaId, item.BookOpenTime, item.RoomItemId); });
}

}  // namespace Orvane::Master
