// The tables that spread what is written once per member over many rows: profiles, cut-in lines and the album's voices.
#include "content/builder/plan.h"
#include "content/steps/table_text.h"
#include "content/synth/voices.h"

namespace Orvane::Content {
namespace {

// The first chapter's episodes reveal a profile a few entries at a time.
int StoryThatReveals(int profileKind) {
    constexpr int FavoriteSubject = 17, PocketMoneyUse = 20, FavoriteMusic = 23;
    if (profileKind >= FavoriteMusic) return 10103;
    if (profileKind >= PocketMoneyUse) return 10102;
    return profileKind >= FavoriteSubject ? 10101 : 0;
}

// A source column's number is the kind of its entry.
std::string Profiles(const Sources& sources) {
    constexpr int LastKind = 25;
    TableText table("CharaId ProfileId Content UnlockConditionStory UnlockConditionScenario OpenDate");
    for (const SourceRow& member : sources.Rows("cast/profiles.tsv"))
        for (int kind = 1; kind <= LastKind; ++kind)
            table.Add(member.Int(0), kind, member.Text(kind), StoryThatReveals(kind), 0, "");
    return table.Text();
}

// A line's costume is month * 100 + number. A line without one is said in every costume.
std::string CutInLines(const Sources& sources, std::string_view occasion) {
    enum Column { CharaId, Costume, Occasion, Face, Message };
    const auto lines = sources.Rows("cast/cut_in_lines.tsv");
    TableText table("CostumeId MessageIndex Message Face Rate");
    for (const SourceRow& costume : sources.Rows("tables/m_costume.tsv")) {
        int index = 0;
        for (const SourceRow& line : lines) {
            const bool suits = line.Text(Costume).empty() || line.Int(Costume) == costume.Int(0) % 10000;
            if (line.Int(CharaId) == costume.Int(2) && line.Text(Occasion) == occasion && suits)
                table.Add(costume.Int(0), ++index, line.Text(Message), line.Int(Face), 1);
        }
        if (index == 0) costume.Fail(fmt::format("the wearer has no \"{}\" line in cast/cut_in_lines.tsv", occasion));
    }
    return table.Text();
}

// The album replays every club-room line, under the condition on which the club room says it.
std::string Voices(const Sources& sources) {
    enum Group { Plain = 1, Released, InCostume, Pass, SpecialMove };
    enum Unlock { Always = 1, WhenReleased, WithCostume, WithSpecialMove };
    constexpr int SpecialMoveVoices = 13;
    TableText table(
        "voice_id category chara_id target_chara_id unlock_condition unlock_condition_param description next_voice_id");
    // The first member's first plain line runs on into his second, as a pair of lines said in one breath.
    std::vector<std::pair<int, std::string>> firstLines;
    for (const SourceRow& line : sources.Rows("tables/m_clubroom_chara_serif.tsv")) {
        const int costumeId = line.Int(7);
        const Group group = line.Int(8) != 0 ? Released : costumeId != 0 ? InCostume : Plain;
        if (group == Plain && line.Int(1) == 1 && firstLines.size() < 2)
            firstLines.emplace_back(line.Int(0), line.Text(9));
    }
    const int chained = firstLines.size() == 2 ? firstLines[0].first : 0;
    for (const SourceRow& line : sources.Rows("tables/m_clubroom_chara_serif.tsv")) {
        const int costumeId = line.Int(7);
        const Group group = line.Int(8) != 0 ? Released : costumeId != 0 ? InCostume : Plain;
        const std::string& text = line.Text(9);
        table.Add(line.Int(0), group, line.Int(1), 0, group, costumeId, text.substr(0, text.find("\\n")),
                  line.Int(0) == chained ? firstLines[1].first : 0);
    }
    // What a member calls out when he passes to one partner, released by the pair's bond map.
    std::vector<std::pair<int, std::string>> members;
    for (const SourceRow& chara : sources.Rows("tables/m_chara.tsv"))
        if (chara.Int(4) > 0) members.emplace_back(chara.Int(0), chara.Text(1));
    for (const auto& [charaId, name] : members)
        for (const auto& [partnerId, partnerName] : members)
            if (charaId != partnerId)
                table.Add(VoiceNumber(charaId, PassGroup, partnerId, 0), Pass, charaId, partnerId, WhenReleased, 0,
                          partnerName + "へのパス", 0);
    // The shout of each costume's special move, once the costume can use it.
    std::map<int, std::string> moves;
    for (const SourceRow& waza : sources.Rows("tables/m_waza.tsv")) moves[waza.Int(0)] = waza.Text(1);
    for (const SourceRow& costume : sources.Rows("tables/m_costume.tsv")) {
        const int member = costume.Int(2), wazaId = costume.Int(13);
        if (wazaId == 0 || !moves.contains(wazaId) ||
            std::ranges::none_of(members, [&](const auto& known) { return known.first == member; }))
            continue;
        table.Add(VoiceNumber(member, SpecialMoveVoices, costume.Int(3), costume.Int(4)), SpecialMove, member, 0,
                  WithSpecialMove, costume.Int(0), moves.at(wazaId), 0);
    }
    return table.Text();
}

}  // namespace

void CastTablesStep(const Sources& sources, Plan& plan) {
    plan.AddTable("m_chara_profile.tsv", Profiles(sources));
    for (const char* occasion : {"start", "win", "lose", "draw"})
        plan.AddTable(fmt::format("m_soccer_cutin_text_{}.tsv", occasion), CutInLines(sources, occasion));
    plan.AddTable("m_voice.tsv", Voices(sources));
}

}  // namespace Orvane::Content
