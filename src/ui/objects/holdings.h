// What the user holds of an object, whatever its type.
#pragma once

#include <string>

#include "config/object_type.h"

namespace Orvane::Domain {
class Costume;
}

namespace Orvane::View {

// The balance of a currency, or the count of an item of any kind; 0 for members, costumes and skills.
int HeldNum(ObjectType type, int id);
// Whether the costume's or skill's member has joined the club and has it on.
bool IsEquipped(ObjectType type, int id);

inline constexpr const char* EquippedText = "装備中";
inline constexpr const char* NoWazaText = "技なし";
// How much experience the costume's special move still needs.
std::string WazaUnlockText(const Domain::Costume& costume);

}  // namespace Orvane::View
