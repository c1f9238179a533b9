// A bond map for every pair of members and every costume, from the shapes in maps/. A shape's row is a square without
// the two columns that say whose map it is; in its effect and its scenario condition, $S1 to $S3 stand for the map's
// own scenarios and $V, $V2 for its members' voices.
#include "base/strings.h"
#include "content/builder/plan.h"
#include "content/steps/table_text.h"
#include "content/synth/voices.h"

namespace Orvane::Content {
namespace {

constexpr int ScenarioKind = 1, VoiceKind = 8, KeyItemKind = 9, KeyCost = 100;
// The club-room line that a costume's map releases.
constexpr int ClubRoomGroup = 2, ReleasedLine = 5;
enum Column { Depth, Height, Kind, Effect, Cost, Bond, Story, Last };

struct Shapes {
    std::vector<std::vector<SourceRow>> pairs, costumes;
    std::vector<SourceRow> uniform;
};

Shapes ReadShapes(const Sources& sources) {
    Shapes shapes;
    for (const char* name : {"long", "short", "wide"})
        shapes.pairs.push_back(sources.Rows(fmt::format("maps/pair_{}.tsv", name)));
    for (const char* name : {"plain", "festive"})
        shapes.costumes.push_back(sources.Rows(fmt::format("maps/costume_{}.tsv", name)));
    shapes.uniform = sources.Rows("maps/costume_uniform.tsv");
    return shapes;
}

// The scenarios that have a script, by id.
std::set<int> WrittenScenarios(const Sources& sources) {
    std::set<int> ids;
    for (const std::string& file : sources.List("stories/bonds", ".txt"))
        ids.insert(ParseInt(Split(std::filesystem::path(file).stem().string(), '_').front()));
    return ids;
}

struct MapWords {
    // By episode, from 1; 0 where no script was written.
    std::array<int, 3> scenarios{};
    std::string voices, otherVoices;
};

// A scenario without a script becomes a voice square, and a condition on it none.
std::vector<std::string> Fill(const SourceRow& square, const MapWords& words) {
    std::vector<std::string> cells = square.cells;
    const auto scenario = [&](const std::string& cell) -> std::optional<int> {
        if (cell.size() != 3 || !cell.starts_with("$S")) return std::nullopt;
        return words.scenarios.at(ParseInt(cell.substr(2)) - 1);
    };
    if (const auto id = scenario(cells.at(Effect))) {
        cells.at(Kind) = std::to_string(*id ? ScenarioKind : VoiceKind);
        cells.at(Effect) = *id ? std::to_string(*id) : words.voices;
    }
    if (cells.at(Effect) == "$V") cells.at(Effect) = words.voices;
    if (cells.at(Effect) == "$V2") cells.at(Effect) = words.otherVoices;
    if (const auto id = scenario(cells.at(Last))) cells.at(Last) = std::to_string(*id);
    return cells;
}

void AddMap(TableText& table, int charaId, int target, const std::vector<SourceRow>& shape, const MapWords& words) {
    for (const SourceRow& square : shape) table.Add(charaId, target, Cells(Fill(square, words)));
}

std::string PassVoice(int charaId, int partnerId) {
    return std::to_string(VoiceNumber(charaId, PassGroup, partnerId, 0));
}

std::string PairMaps(const Sources& sources, const Shapes& shapes, const std::set<int>& written) {
    std::vector<int> members;
    for (const SourceRow& chara : sources.Rows("tables/m_chara.tsv"))
        if (chara.Int(4) > 0) members.push_back(chara.Int(0));

    TableText table(
        "chara_id target_chara_id depth_index height_index space_kind space_effect consume_mp unlock_condition_orvane "
        "unlock_condition_story unlock_condition_scenario");
    for (const int first : members) {
        for (const int second : members) {
            if (first >= second) continue;
            MapWords words{.voices = PassVoice(first, second), .otherVoices = PassVoice(second, first)};
            for (int episode = 1; episode <= 3; ++episode) {
                // Pair scenarios: type, member, two unused, partner, episode.
                const int id = 200000000 + first * 1000000 + second * 100 + episode;
                words.scenarios.at(episode - 1) = written.contains(id) ? id : 0;
            }
            AddMap(table, first, second, shapes.pairs.at((first + second) % shapes.pairs.size()), words);
        }
    }
    return table.Text();
}

std::string CostumeMaps(const Sources& sources, const Shapes& shapes, const std::set<int>& written) {
    TableText table(
        "chara_id target_costume_id depth_index height_index space_kind space_effect consume_mp "
        "unlock_condition_orvane unlock_condition_story unlock_condition_costume");
    std::map<std::pair<int, int>, int> lastDepths;
    for (const SourceRow& costume : sources.Rows("tables/m_costume.tsv")) {
        const int costumeId = costume.Int(0), charaId = costume.Int(2);
        const bool isUniform = costumeId % 10000 == 0;
        const auto& shape = isUniform ? shapes.uniform : shapes.costumes.at(costumeId / 100 % shapes.costumes.size());
        MapWords words{.voices = std::to_string(VoiceNumber(charaId, ClubRoomGroup, 0, ReleasedLine))};
        for (int episode = 1; episode <= 3; ++episode) {
            // Costume scenarios: type, costume, episode.
            const int id = 300000000 + costumeId * 100 + episode;
            words.scenarios.at(episode - 1) = written.contains(id) ? id : 0;
        }
        AddMap(table, charaId, costumeId, shape, words);
        for (const SourceRow& square : shape)
            lastDepths[{charaId, costumeId}] = std::max(lastDepths[{charaId, costumeId}], square.Int(Depth) + 1);
    }

    // A chapter key lies at the end of the trunk of the map that its row names.
    for (const SourceRow& key : sources.Rows("tables/m_key_item.tsv")) {
        const auto depth = lastDepths.find({key.Int(6), key.Int(7)});
        if (depth == lastDepths.end()) key.Fail("names a costume that has no map");
        table.Add(key.Int(6), key.Int(7), depth->second, 0, KeyItemKind, key.Int(0), KeyCost, 0, 0, 0);
    }
    return table.Text();
}

}  // namespace

void BondMapTablesStep(const Sources& sources, Plan& plan) {
    const Shapes shapes = ReadShapes(sources);
    const std::set<int> written = WrittenScenarios(sources);
    const std::string pairs = PairMaps(sources, shapes, written), costumes = CostumeMaps(sources, shapes, written);
    // Older versions of the game read the files without the 2.
    for (const char* edition : {"", "2"}) {
        plan.AddTable(fmt::format("m_orvane_map_chara{}.tsv", edition), pairs);
        plan.AddTable(fmt::format("m_orvane_map_costume{}.tsv", edition), costumes);
    }
}

}  // namespace Orvane::Content
