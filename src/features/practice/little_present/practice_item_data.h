// One gift item of the gift window, and how many of its uses can still raise something for a member or a pair.
#pragma once

#include <string>

namespace Orvane::Domain {
class Chara;
}

namespace Orvane::View::Practice::LittlePresent {

// Uses that still raise one value: 999 for a value the item does not raise, else the room left divided by the points
// of one use, rounded up; 0 or less when the value is at its cap.
int SelectableUses(int value, int cap, int perUse);

// The uses of an item for one member, given what is left of each of its effects.
struct SelectableRooms {
    int shoot = 999, dribble = 999, pass = 999, defense = 999, orvane = 999;
};

struct ItemData {
    int itemId = 0, itemNum = 0;
    std::string itemName;
    int orvane = 0, shoot = 0, dribble = 0, pass = 0, defense = 0;
    int favoriteCharaId = 0, oneOnly = 0;
    int onePersonCharaIndex = 0, twoPersonCharaIndex = 0, onePersonCharaId = 0, twoPersonCharaId = 0;

    int GetSelectableNumShoot(const Domain::Chara& chara) const;
    int GetSelectableNumDribble(const Domain::Chara& chara) const;
    int GetSelectableNumPass(const Domain::Chara& chara) const;
    int GetSelectableNumDefense(const Domain::Chara& chara) const;
    int GetSelectableNumOrvane(int currentOrvane) const;
    // `targetId` -1: one member; otherwise the pair, whose bond alone counts.
    int GetSelectableNum(int charaId, int targetId) const;

    // How many of the five effects the item has.
    int EffectCount() const;
    // The rule for one member, from the uses left of each effect.
    int SelectableNumFor(const SelectableRooms& rooms) const;
    SelectableRooms RoomsOf(const Domain::Chara& chara, int coachOrvane) const;
};

}  // namespace Orvane::View::Practice::LittlePresent
