// Who wears what, according to the tables: for every step that draws members.
#pragma once

#include "content/art/member.h"
#include "content/builder/sources.h"

namespace Orvane::Content {

struct DrawnCostume {
    int charaId = 0, month = 0, no = 0, rarity = 1;
    Look look;
    Outfit outfit;
    // Whether it has a row in the costume table, and so can be owned.
    bool isCollectable = false;

    int Id() const { return charaId * 10000 + month * 100 + no; }
    bool IsBasic() const { return month == 0 && no == 0; }
};

// Every row of the costume table, and basic clothes for everybody who has none there: the commentator and the mobs.
std::vector<DrawnCostume> ReadCostumes(const Sources& sources);

}  // namespace Orvane::Content
