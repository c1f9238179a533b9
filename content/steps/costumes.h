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
    // Whether it has a bust-up. Of the mobs, only the first player of each rival school (10101, 10201...) has lines.
    bool Talks() const { return charaId < 10000 || (IsBasic() && charaId > 10100 && charaId % 100 == 1); }
    // Of the face above the bust-up's middle. The slighter the member, the lower his head stands.
    int FaceHeight() const { return 140 + 5 * RoundToInt((look.build - 1.05f) * 36); }
};

// Every row of the costume table, and basic clothes for everybody who has none there: the commentator and the mobs.
std::vector<DrawnCostume> ReadCostumes(const Sources& sources);

}  // namespace Orvane::Content
