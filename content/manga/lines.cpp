/*
 * Loads the spoken words once, at construction, and later writes them out as tab-separated rows
 * for a list of speeches. Table walks the speeches and takes the wording from Words, which falls
 * back to the shared "mob" row, and the balloon and voice from DeliveryOf. The word map and both
 * speaker lists are only read after the constructor.
 */
#include "content/manga/lines.h"

#include "base/errors.h"
#include "base/strings.h"
#include "config/define.h"

namespace Orvane::Content {
namespace {

constexpr const char* Source = "cast/manga_lines.tsv";
// Every line has this many variations, so that the number which one balloon draws exists in all the others.
constexpr int Variations = 3;
constexpr int FirstRivalId = 10100;

struct Delivery {
    Balloon balloon;
    // A group of sound/voices.txt.
    const char* voice;
};

// Moments that the map lacks, such as "shoot" or "call", are shouted with voice group 09.
Delivery DeliveryOf(const std::string& moment) {
    static const std::map<std::string, Delivery> Calm{
        {"ready", {Balloon::Speech, "05"}},   {"attack", {Balloon::Speech, "05"}}, {"defend", {Balloon::Speech, "05"}},
        {"won", {Balloon::Shout, "10"}},      {"lost", {Balloon::Murmur, "12"}},   {"praise", {Balloon::Speech, "11"}},
        {"console", {Balloon::Speech, "20"}},
    };
    return Calm.contains(moment) ? Calm.at(moment) : Delivery{Balloon::Shout, "09"};
}

}  // namespace

// The words come before the characters, because a character is a member only if his own row has
// words for "ready". Empty cells stay out of the map, so that Words can fall back. A space becomes
// a written-out \n and | parts the wordings: "Go on|Run" gives "Go\non" and "Run".
MangaLines::MangaLines(const Sources& sources) {
    const auto header = Split(Split(sources.Read(Source), '\n').at(0), '\t');
    for (const SourceRow& row : sources.Rows(Source))
        for (size_t column = 1; column < std::min(row.cells.size(), header.size()); ++column)
            if (!row.Text(column).empty())
                _words[{row.Text(0), header[column]}] = Split(ReplaceAll(row.Text(column), " ", "\\n"), '|');

    constexpr size_t YearColumn = 6;
    std::map<int, int> years;
    for (const SourceRow& row : sources.Rows("cast/profiles.tsv")) years[row.Int(0)] = row.Int(YearColumn);
    for (const SourceRow& row : sources.Rows("tables/m_chara.tsv")) {
        const Speaker speaker{row.Int(0), row.Text(1), years[row.Int(0)]};
        if (speaker.charaId >= Define::MOB_CHARACTER_START_ID) _mobs.push_back(speaker);
        if (_words.contains({row.Text(0), "ready"})) _members.push_back(speaker);
    }
}

// A member's own words, those of a rival's school, or those of any mob.
const std::vector<std::string>& MangaLines::Words(int charaId, Role role, const std::string& moment) const {
    // For 10203 this is 102 % 100, so "school2".
    const std::string school = fmt::format("school{}", charaId / 100 % 100);
    for (const std::string& speaker : {role == Role::Rival ? school : std::to_string(charaId), std::string("mob")})
        if (const auto found = _words.find({speaker, moment}); found != _words.end()) return found->second;
    Throw("{} has no words for {} at \"{}\"", Source, charaId, moment);
}

std::string MangaLines::Address(const Speaker& speaker, const Speaker& partner) const {
    const auto suffix = _words.find({std::to_string(speaker.charaId), "suffix"});
    // A higher year goes before the speaker's own suffix; equal years fall through to it.
    if (partner.year > speaker.year) return partner.name + "先輩";
    return suffix == _words.end() ? partner.name : partner.name + suffix->second.at(0);
}

std::string MangaLines::Table(const std::vector<Speech>& speeches) const {
    std::string table =
        "CharaId\tTargetCharaId\tCutNo\tMessageNo\tVariationNo\tMessageType\tMessage\tVoiceId\tUnlockConditionId\t"
        "UnlockConditionValue\n";
    for (const Speech& speech : speeches) {
        const auto [balloon, voiceGroup] = DeliveryOf(speech.moment);
        const auto add = [&](int charaId, int targetId, const std::string& opening) {
            const auto& words = Words(charaId, speech.role, speech.moment);
            const bool isMob = charaId >= Define::MOB_CHARACTER_START_ID;
            // Too few wordings come round again: two give the first, the second and the first.
            // VariationNo counts from 1 but the voice from 0, so variation 3 of group 05 is
            // 05_00_02.
            for (int i = 0; i < Variations; ++i)
                table += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}{}\t{}\t0\t0\n", charaId, targetId, speech.cutNo,
                                     speech.messageNo, i + 1, static_cast<int>(balloon), opening,
                                     words[i % words.size()], isMob ? "0" : fmt::format("{}_00_{:02}", voiceGroup, i));
        };
        // A rival's speech is written for all mobs and for no member; for our own side, mobs from
        // FirstRivalId up are left out.
        for (const Speaker& mob : _mobs)
            if (speech.role == Role::Rival || mob.charaId < FirstRivalId) add(mob.charaId, 0, "");
        if (speech.role == Role::Rival) continue;
        // The team-mate's last word calls the star by name.
        const bool isAddressed = speech.moment == "praise" || speech.moment == "console";
        for (const Speaker& member : _members) {
            add(member.charaId, 0, "");
            for (const Speaker& star : _members)
                if (isAddressed && star.charaId != member.charaId)
                    add(member.charaId, star.charaId, Address(member, star) + "、\\n");
        }
    }
    return table;
}

}  // namespace Orvane::Content
