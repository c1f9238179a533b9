// Pictures of things. Each lies within 60 units of the origin.
#pragma once

#include "content/art/member.h"

namespace Orvane::Content {

inline constexpr float IconExtent = 120;

// The gift, drink, key or piece of furniture that the name speaks of ("たこ焼き", "木のベンチ"); otherwise a parcel.
Svg DrawGoods(std::string_view name);
Svg DrawEventPoint();

// The values are those of the skill table.
enum class Status { Shoot = 1, Dribble, Pass, Defense };
struct SkillIcon {
    Status status = Status::Shoot;
    int rarity = 1;
    bool weakensOpponents = false, isFromBench = false;
    // Whose skill it is.
    std::optional<Look> owner;
};
Svg DrawSkill(const SkillIcon& skill);

}  // namespace Orvane::Content
