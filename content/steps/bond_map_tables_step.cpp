// A bond map for every pair of members and every costume, from the shapes in maps/.
#include "content/builder/plan.h"
#include "content/steps/table_text.h"

namespace Orvane::Content {
namespace {

// A shape's row is a square without the two columns that say whose map it is.
void AddMap(TableText& table, int charaId, int target, const std::vector<SourceRow>& shape) {
    for (const SourceRow& square : shape) table.Add(charaId, target, Cells(square.cells));
}

std::string PairMaps(const Sources& sources) {
    std::vector<int> members;
    for (const SourceRow& chara : sources.Rows("tables/m_chara.tsv"))
        if (chara.Int(4) > 0) members.push_back(chara.Int(0));

    const auto shape = sources.Rows("maps/pair.tsv");
    TableText table(
        "chara_id target_chara_id depth_index height_index space_kind space_effect consume_mp unlock_condition_orvane "
        "unlock_condition_story unlock_condition_scenario");
    for (const int first : members)
        for (const int second : members)
            if (first < second) AddMap(table, first, second, shape);
    return table.Text();
}

std::string CostumeMaps(const Sources& sources) {
    const auto shape = sources.Rows("maps/costume.tsv");
    TableText table(
        "chara_id target_costume_id depth_index height_index space_kind space_effect consume_mp "
        "unlock_condition_orvane unlock_condition_story unlock_condition_costume");
    for (const SourceRow& costume : sources.Rows("tables/m_costume.tsv"))
        AddMap(table, costume.Int(2), costume.Int(0), shape);

    // A chapter key lies at the end of the trunk of the map that its row names.
    constexpr int KeyItemKind = 9, KeyCost = 100;
    int depth = 0;
    for (const SourceRow& square : shape) depth = std::max(depth, square.Int(0) + 1);
    for (const SourceRow& key : sources.Rows("tables/m_key_item.tsv"))
        table.Add(key.Int(6), key.Int(7), depth, 0, KeyItemKind, key.Int(0), KeyCost, 0, 0, 0);
    return table.Text();
}

}  // namespace

void BondMapTablesStep(const Sources& sources, Plan& plan) {
    const std::string pairs = PairMaps(sources), costumes = CostumeMaps(sources);
    // Older versions of the game read the files without the 2.
    for (const char* edition : {"", "2"}) {
        plan.AddTable(fmt::format("m_orvane_map_chara{}.tsv", edition), pairs);
        plan.AddTable(fmt::format("m_orvane_map_costume{}.tsv", edition), costumes);
    }
}

}  // namespace Orvane::Content
