/*
 * Joins the costume table and the character table into one list of drawable costumes. Rows of the
 * costume table come first and are collectable; then each character without a basic costume there
 * gets one made up, in the colour of his own row. Mobs get a second one as keeper.
 */
#include "content/steps/costumes.h"

namespace Orvane::Content {
namespace {

constexpr int FirstMobId = 10000, KeeperNo = 6;

Rgb PersonalColor(const SourceRow& chara) {
    const std::string& text = chara.Text(8);
    Rgb color = 0;
    // All six digits must be read: in #12G456 the parsing stops at the G, short of the end, and
    // the row fails.
    if (text.size() != 7 ||
        std::from_chars(&text[1], text.data() + text.size(), color, 16).ptr != text.data() + text.size())
        chara.Fail("the colour is not of the form #RRGGBB");
    return color;
}

}  // namespace

std::vector<DrawnCostume> ReadCostumes(const Sources& sources) {
    enum Column { Rarity = 1, CharaId, Month, No, Name };
    std::vector<DrawnCostume> costumes;
    std::set<int> dressed;
    for (const SourceRow& row : sources.Rows("tables/m_costume.tsv")) {
        const int charaId = row.Int(CharaId);
        costumes.push_back({charaId, row.Int(Month), row.Int(No), row.Int(Rarity), LookOf(charaId),
                            OutfitNamed(row.Text(Name)), true});
        // Only a basic costume counts as dressed, so a character whose rows are all special ones
        // still gets basic clothes below.
        if (costumes.back().IsBasic()) dressed.insert(charaId);
    }
    for (const SourceRow& row : sources.Rows("tables/m_chara.tsv")) {
        const int charaId = row.Int(0);
        if (dressed.contains(charaId)) continue;
        // A mob's colour is that of his school's shirt.
        const bool isMob = charaId >= FirstMobId;
        Look look = LookOf(charaId);
        look.color = PersonalColor(row);
        costumes.push_back({.charaId = charaId,
                            .look = look,
                            .outfit = isMob ? Outfit{.kit = KitWithShirt(look.color)} : Outfit{Wear::Blazer}});
        if (isMob)
            costumes.push_back(
                {.charaId = charaId, .no = KeeperNo, .look = look, .outfit = {Wear::Keeper, KitWithShirt(look.color)}});
    }
    return costumes;
}

}  // namespace Orvane::Content
