// Every id in the packed tables names something that exists. A new kind of reference is one more line in References().
#include <regex>

#include "base/strings.h"
#include "content/builder/tree.h"

namespace Orvane::Content {
namespace {

// Must stay above Tables, which is built from it: globals of one source file are initialised in
// the order they are written.
const std::filesystem::path Tree = ORVANE_CONTENT_DIR;
const Sources Tables(Tree / "resources/master");

// Whether a cell's reference holds.
using Check = std::function<bool(const std::string& cell)>;

// The first column of a table.
Check RowOf(const std::string& table) {
    // The table is read once, when the check is made, and the returned function keeps its own copy
    // of the ids. Testing a cell is then a lookup by number, so leading zeros make no difference.
    std::set<int> ids;
    for (const SourceRow& row : Tables.Rows(table + ".tsv")) ids.insert(row.Int(0));
    return [ids](const std::string& cell) { return ids.contains(ParseInt(cell)); };
}

// 0 and below mean "none".
Check Optional(Check check) {
    return [=](const std::string& cell) { return ParseInt(cell) <= 0 || check(cell); };
}

// An empty cell is an empty list and holds; otherwise each part must pass. With '|' the cell "a|b"
// is checked as "a" and then "b".
Check Each(char separator, Check check) {
    return [=](const std::string& cell) { return cell.empty() || std::ranges::all_of(Split(cell, separator), check); };
}

// One entry of a list joined by commas.
Check Entry(size_t index, Check check) {
    // Counts from 0: Entry(1, check) on "3,12" checks "12". A list too short for the index throws,
    // which fails the test instead of passing unnoticed.
    return [=](const std::string& cell) { return check(Split(cell, ',').at(index)); };
}

// The cell is used as text here, since a cue sheet is found by its name and not by a number.
Check CueSheetIn(std::string folder) {
    return [=](const std::string& cell) {
        return std::filesystem::exists(Tree / "resources/audio" / folder / (cell + ".acb"));
    };
}

bool HasBundle(Category category, const std::string& name) {
    return std::filesystem::exists(Tree / BundlePath(category, name + ".bundle"));
}

// The pattern is given the id.
Check BundleOf(Category category, std::string pattern) {
    // The pattern is known only at run time, hence fmt::runtime. With "item_{:04}" the cell "7"
    // asks for item_0007.bundle.
    return [=](const std::string& cell) {
        return HasBundle(category, fmt::format(fmt::runtime(pattern), ParseInt(cell)));
    };
}

// The name gets its "image/" prefix here, so the patterns in the list below leave it out.
Check MangaPictureOf(const std::string& pattern) { return BundleOf(Category::Manga, "image/" + pattern); }

// Looks for the scene's name without ".bundle", which is why it does not go through HasBundle.
bool WazaScene(const std::string& cell) {
    return std::filesystem::exists(Tree /
                                   BundlePath(Category::Manga, fmt::format("soccer-manga-waza_{:08}", ParseInt(cell))));
}

// Checks a column of the row that the cell names.
Check Via(const std::string& table, size_t column, Check check) {
    // Rows are found by the text of their first column, not by number, so the cell must be written
    // just as it is there. If an id occurs twice, the later row counts. A cell without a row fails
    // before the inner check is asked.
    std::map<std::string, std::string> cells;
    for (const SourceRow& row : Tables.Rows(table + ".tsv")) cells[row.Text(0)] = row.Text(column);
    return [=](const std::string& cell) { return cells.contains(cell) && check(cells.at(cell)); };
}

// The pattern is given the member, month and number of a costume id.
Check CostumeBundleOf(Category category, std::string pattern) {
    return [=](const std::string& cell) {
        // An id is the member times 10000, plus the month times 100, plus the number: 40302 splits
        // into 4, 3 and 2, which "chara_costume_{:05}_{:02}_{:02}" turns into
        // chara_costume_00004_03_02.
        const int id = ParseInt(cell);
        return HasBundle(category, fmt::format(fmt::runtime(pattern), id / 10000, id / 100 % 100, id % 100));
    };
}

// The tables that the ids of reward objects point into, by object type. The other types are points.
const std::map<int, std::string> ObjectTables{{2, "m_chara"},    {3, "m_costume"},   {4, "m_item"},
                                              {7, "m_skill"},    {8, "m_room_item"}, {9, "m_recovery_item"},
                                              {10, "m_key_item"}};

// A cell holds rewards joined by '|', each written as object type, id and a third number of at
// least 1. "3,40302,1" needs row 40302 in m_costume; "1,0,500" passes whatever its id, since type
// 1 has no table. An empty cell passes as no reward.
Check Rewards() {
    constexpr int LastObjectType = 11;
    std::map<int, Check> exists;
    for (const auto& [type, table] : ObjectTables) exists[type] = RowOf(table);
    return Each('|', [=](const std::string& reward) {
        const auto numbers = Split(reward, ',');
        const int type = ParseInt(numbers.at(0));
        // The range of types has to be tested here: the line below accepts a type without a table,
        // so an unknown type such as 12 would pass there.
        if (numbers.size() != 3 || type < 1 || type > LastObjectType || ParseInt(numbers[2]) < 1) return false;
        return !exists.contains(type) || exists.at(type)(numbers[1]);
    });
}

// One rule: in the tables and columns that match, the check must hold for the cell of each row, or
// of the chosen rows when a condition is given.
struct Reference {
    // Regular expressions over file names without ".tsv", and over the names in their headers.
    std::string tables, columns;
    Check check;
    // When given, only the rows in which this column has this value.
    std::string whenColumn = {};
    // Has no effect while whenColumn is empty.
    int whenValue = 0;
};

std::vector<Reference> References() {
    // Checks used by several references are made once here, so their tables are not read again for
    // each line that needs them.
    const Check chara = RowOf("m_chara"), costume = RowOf("m_costume"), story = RowOf("m_story");
    const Check scenario = RowOf("m_scenario"), formation = RowOf("m_formation");
    // Alternatives without brackets of their own. They can be joined to further names with '|', as
    // the manga lines do, because the test puts brackets around the whole.
    const std::string maps = "m_orvane_map_.*|m_ev\\d+_map", stories = "m_story|m_event_story";

    // A column may appear in several lines, and then all of them must hold: FormationId needs a
    // row in both formation tables, and MangaFieldId both a ground and a place picture. Where a
    // column's meaning depends on another, the condition picks the rows: space_effect is a
    // scenario when space_kind is 1 and a list of rewards when it is 2. Optional is left out where
    // 0 is not allowed.
    std::vector<Reference> references{
        // Members, costumes and items.
        {".*", "CharaId|charaId|chara_id|target_chara_id|favorite_chara_id|SymbolCharacterId", Optional(chara)},
        {".*", "CostumeId|costume_id|target_costume_id", Optional(costume)},
        {"m_chara|m_costume", "FieldSkillId\\d|[Bb]enchSkillId|leaderSkillId", Optional(RowOf("m_skill"))},
        {"m_costume|m_soccer_manga_data", "[Ww]azaId", Optional(RowOf("m_waza"))},
        {"m_chara_profile", "UnlockConditionStory", Optional(story)},
        {"m_chara_profile", "UnlockConditionScenario", Optional(scenario)},
        {"m_voice", "unlock_condition_param", Optional(costume)},
        {"m_voice", "next_voice_id", Optional(RowOf("m_voice"))},

        // Teams.
        {"m_formation", "FormationId", RowOf("m_formation_param")},
        {"m_formation", "FormationId", RowOf("m_formation_position")},
        {".*enemy_team", "EnemyFormationId", formation},
        {"m_enemy_team", "EnemyLeaderCharaId|MemberEnemyCharaId\\d+", RowOf("m_enemy_chara")},
        {"m_soccer_game_enemy_team", "EnemyLeaderCharaId|MemberEnemyCharaId\\d+", RowOf("m_soccer_game_enemy_chara")},
        {"m_soccer_game_enemy_team", "EnemyTeamId", RowOf("m_soccer_game_dribble_position")},
        {"m_soccer_game_enemy_team", "EnemyTeamId", RowOf("m_soccer_game_pass_position")},
        {"m_soccer_game_enemy_team", "EnemyTeamId", RowOf("m_soccer_game_defense_position")},

        // Stories and the tutorial.
        {stories, "TargetTeamId", Optional(RowOf("m_enemy_team"))},
        {stories, "StartScenarioId|EndScenarioId", Optional(scenario)},
        {".*", "FirstReward|AfterReward|AddReward", Rewards()},
        {"m_scenario_cg", "scenario_id", scenario},
        {"m_scenario", "scenario_id", BundleOf(Category::Adv, "adv-script/{:08}")},
        {"m_tutorial_progress", "next_tutorial_progress", RowOf("m_tutorial_progress")},

        // Manga. The player's own tests load every one of them.
        {"m_soccer_manga_data", "ScenarioId|EndStoryScenarioId", Optional(scenario)},
        {"m_soccer_manga_data", "PlayerData", Each('|', Entry(2, MangaPictureOf("chara-cheer-{:09}")))},
        {"m_soccer_manga_data|" + std::string(stories), "GroundType|MangaFieldId",
         Optional(MangaPictureOf("bg-ground-{:03}"))},
        {"m_soccer_manga_data|" + std::string(stories), "PlaceType|MangaFieldId",
         Optional(MangaPictureOf("bg-place-{:03}"))},
        {"m_costume", "[Cc]hara_?[Ii]d", MangaPictureOf("chara-kick-1{:08}")},
        {"m_enemy_team", "EnemyLeaderCharaId|MemberEnemyCharaId1",
         Via("m_enemy_chara", 1, MangaPictureOf("chara-glare-{:09}"))},
        {"m_waza", "WazaId", WazaScene},
        {"m_soccer_manga_text_.*", "TargetCharaId", Optional(chara)},

        // Maps, challenges and titles.
        {maps, "unlock_condition_story", Optional(story)},
        {maps, "unlock_condition_scenario", Optional(scenario)},
        {maps, "space_effect", scenario, "space_kind", 1},
        {maps, "space_effect", Rewards(), "space_kind", 2},
        {maps, "space_effect", Each(',', RowOf("m_voice")), "space_kind", 8},
        {maps, "space_effect", RowOf("m_key_item"), "space_kind", 9},
        {"m_challenge", "challengeConditionId", RowOf("m_challenge_text")},
        {"m_emblem", "emblem_condition_value", Entry(0, chara), "emblem_condition_id", 4},
        {"m_emblem", "emblem_condition_value", Entry(0, costume), "emblem_condition_id", 5},
        {"m_emblem", "emblem_condition_value", Entry(0, chara), "emblem_condition_id", 6},
        {"m_emblem", "emblem_condition_value", Entry(1, chara), "emblem_condition_id", 6},
        {"m_emblem", "emblem_condition_value", scenario, "emblem_condition_id", 7},
        {"m_emblem", "emblem_condition_value", Entry(1, chara), "emblem_condition_id", 8},
        {"m_emblem", "emblem_condition_value", story, "emblem_condition_id", 9},

        // Sound.
        {"m_clubroom_chara_serif|m_voice", "SerifId|voice_id", RowOf("m_cuedata_voice")},
        {"m_cuedata_bgm", "CueSheetName", CueSheetIn("bgm")},
        {"m_cuedata_se", "CueSheetName", CueSheetIn("se")},
        {"m_cuedata_voice", "CueSheetName", CueSheetIn("voice")},

        // Pictures.
        {"m_chara", "CharaId", BundleOf(Category::Chara, "chara_icon_{:05}")},
        {"m_chara_parameter", "CharaId", BundleOf(Category::Sd, "sd-{:05}")},
        {"m_costume", "costumeId", RowOf("m_adv_face_pos")},
        {"m_costume", "costumeId", CostumeBundleOf(Category::Chara, "chara_costume_{:05}_{:02}_{:02}")},
        {"m_costume", "costumeId", CostumeBundleOf(Category::Chara, "chara_costume_s_{:05}_{:02}_{:02}")},
        {"m_costume", "costumeId", CostumeBundleOf(Category::Chara, "chara_album_{:05}_{:02}_{:02}")},
        {"m_costume", "costumeId", CostumeBundleOf(Category::Adv, "chara/{:05}/{:02}_{:02}")},
        {"m_costume", "bg", Optional(BundleOf(Category::Bg, "bg_costume_{:05}"))},
        {"m_item", "item_id", BundleOf(Category::Item, "item_{:04}")},
        {"m_item", "item_id", BundleOf(Category::Item, "item_s_{:04}")},
        {"m_recovery_item", "item_id", BundleOf(Category::Item, "recovery_{:04}")},
        {"m_key_item", "item_id", BundleOf(Category::Item, "key_{:04}")},
        {"m_room_item", "RoomItemId", BundleOf(Category::Item, "room_{:09}")},
        {"m_room_item", "RoomItemId", BundleOf(Category::Item, "room_s_{:09}")},
        {"m_skill", "SkillId", BundleOf(Category::Item, "skill_{:09}")},
        {"m_skill", "SkillId", BundleOf(Category::Item, "skill_s_{:04}")},
    };
    // The table behind a challenge's objectId depends on its objectType, so each type with a table
    // gets a reference of its own: type 4, for example, is looked up in m_item. Types without a
    // table are not checked.
    for (const auto& [type, table] : ObjectTables)
        references.push_back({"m_challenge", "objectId", RowOf(table), "objectType", type});
    return references;
}

// Gives the number of columns that the reference applies to.
int CheckTable(const std::string& file, const Reference& reference) {
    const std::string text = Tables.Read(file);
    // Columns are found by the names in the first line, so they may be reordered in a table
    // without a change here.
    const auto header = Split(text.substr(0, text.find('\n')), '\t');
    // With no condition this index is not used, as the row loop tests for an empty name first.
    const size_t when = std::ranges::find(header, reference.whenColumn) - header.begin();
    const std::regex columns(reference.columns);
    int matched = 0;
    for (size_t column = 0; column < header.size(); ++column) {
        // The whole name must match, so "CharaId" does not take in TargetCharaId; a list of
        // alternatives has to spell out each form.
        if (!std::regex_match(header[column], columns)) continue;
        // Counted before the rows are read: a column whose rows are all left out by the condition
        // still counts as found.
        ++matched;
        for (const SourceRow& row : Tables.Rows(file)) {
            if (!reference.whenColumn.empty() && row.Int(when) != reference.whenValue) continue;
            // EXPECT lets the loop go on, so one run lists every broken cell of the table with its
            // file and line.
            EXPECT_TRUE(reference.check(row.Text(column)))
                << file << ":" << row.line << ": " << header[column] << " " << row.Text(column) << " names nothing";
        }
    }
    return matched;
}

// A manga line does not hold its cue's id but the parts of it, so this reference cannot be a line
// in References() and has its own test.
TEST(SampleTables, GiveMangaLinesVoicesThatExist) {
    // Positions of the columns, counted from 0. Moving columns in the manga text tables means
    // changing these.
    constexpr size_t Speaker = 0, Voice = 7;
    const Check isCue = RowOf("m_cuedata_voice");
    std::set<std::string> voices;
    // A voice of "0" means that the line has none. Otherwise the id is the speaker followed by the
    // voice without its underscores: speaker 4 with "01_002" gives 401002. The set keeps an id
    // used by several lines from being reported more than once.
    for (const std::string& file : Tables.List("", ".tsv"))
        if (file.starts_with("m_soccer_manga_text_"))
            for (const SourceRow& row : Tables.Rows(file))
                if (row.Text(Voice) != "0") voices.insert(row.Text(Speaker) + ReplaceAll(row.Text(Voice), "_", ""));
    // Guards the loop below, which would pass without checking anything if no file or no voice
    // were found.
    EXPECT_FALSE(voices.empty());
    for (const std::string& voice : voices) EXPECT_TRUE(isCue(voice)) << voice;
}

TEST(SampleTables, ReferOnlyToWhatExists) {
    const auto files = Tables.List("", ".tsv");
    for (const Reference& reference : References()) {
        // The brackets are needed: without them "m_story|m_event_story" would tie ".tsv" to the
        // last name alone, and m_story.tsv would not match.
        const std::regex tables("(" + reference.tables + ")\\.tsv");
        int matched = 0;
        for (const std::string& file : files)
            if (std::regex_match(file, tables)) matched += CheckTable(file, reference);
        // A misspelt table or column matches nothing and would otherwise pass in silence. The
        // count is taken over all matching files together, so a pattern such as ".*" may include
        // tables that lack the column.
        EXPECT_GT(matched, 0) << "no column " << reference.columns << " in " << reference.tables;
    }
}

}  // namespace
}  // namespace Orvane::Content
