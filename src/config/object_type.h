// The kinds of object that the game grants, and how many of each a user may hold.
#pragma once

namespace Orvane {

enum class ObjectType : int {
    None,
    SStar,
    Chara,
    Costume,
    Item,
    MP,
    EMP,
    Skill,
    RoomItem,
    RecoveryItem,
    KeyItem,
    ExchangePoint,
};

namespace Limits {

inline constexpr int SStar = 999'999'999;
inline constexpr int MP = 999'999'999;
inline constexpr int ExchangePoint = 99'999;
// Of each gift, room item, recovery item and key item.
inline constexpr int Item = 999;

inline constexpr int CostumeLevel = 2;
inline constexpr int CostumeExpPerLevel = 90;
inline constexpr int CostumeDuplicates = 10;

}  // namespace Limits
}  // namespace Orvane
