// The cue sheets, the three tables that say where each cue lives, and the audio settings. See content/sound/README.md.
#include <future>

#include "base/strings.h"
#include "config/define.h"
#include "content/builder/plan.h"
#include "content/synth/notation.h"
#include "content/synth/synthesiser.h"
#include "content/synth/voices.h"
#include "engine/audio/sheets/cue_sheet.h"
#include "platform/sound/sound_file.h"

namespace Orvane::Content {
namespace {

// The group is the second argument of VoiceNumber, and GroupOfVoice is compared with it, so these
// values must follow the numbering that those two share.
constexpr int TitleGroup = 0, ClubRoomGroup = 2, SpecialMoveGroup = 13;

// Cues point at sounds by name, so several numbers can share one recording. Each name in `cues`
// must also be a key of `sounds`, because Record looks it up with at(), which throws if it is
// missing.
struct Sheet {
    // Cue numbers and the names of their sounds.
    std::map<int, std::string> cues;
    std::map<std::string, Score> sounds;
};
using Sheets = std::map<std::string, Sheet>;

// Sounds come before cues because a cue states its sound's length, which is known only once the
// score has been synthesised. A sound is recorded once here, however many cues use it.
CueSheetWriter::Files Record(const Sheet& sheet, const std::string& category, bool streamed) {
    CueSheetWriter writer;
    std::map<std::string, double> seconds;
    for (const auto& [name, score] : sheet.sounds) {
        const Recording recording = Synthesise(score);
        seconds[name] = recording.Seconds();
        writer.AddSound(name, Platform::EncodeFlac(recording.samples, Recording::Channels, Recording::SampleRate));
    }
    for (const auto& [number, sound] : sheet.cues) {
        // Category BGM and number 7 give "BGM_0007". The cue loops only if its score has a loop
        // length above zero.
        writer.AddCue({.name = fmt::format("{}_{:04}", category, number),
                       .category = category,
                       .sound = sound,
                       .seconds = seconds.at(sound),
                       .loops = sheet.sounds.at(sound).loopSeconds > 0});
    }
    return writer.Finish(streamed);
}

// `version` covers the code and the sources from which the sheets' sounds come.
void AddCategory(Plan& plan, const std::string& category, const Sheets& sheets, const std::string& version) {
    // Effects stay wholly in their sheet; the other categories also get an .awb file beside each
    // .acb.
    const bool streamed = category != "SE";
    const std::string folder = "audio/" + ToLower(category) + "/";
    // A number should stand in one sheet of its category: if two sheets had it, the one later in
    // name order would take its row in the table.
    std::map<int, std::string> sheetOfCue;
    std::vector<std::pair<std::string, Recipe>> streamBanks;
    for (const auto& [name, sheet] : sheets) {
        // The scores themselves are not written here, so `version` has to cover them. The tables
        // that choose the voices are not in `version`; their choices show in the numbers and sound
        // names added below, so cue 7 of the music adds " 7 7.flac".
        std::string inputs = version + category;
        for (const auto& [number, sound] : sheet.cues) {
            sheetOfCue[number] = name;
            inputs += fmt::format(" {} {}", number, sound);
        }
        // One recording serves both files, and is made only if one of them is wanted.
        const auto files = std::async(std::launch::deferred, Record, sheet, category, streamed).share();
        // std::async has copied the sheet, and each recipe holds its own copy of the shared
        // future, so both can run after this function has returned. The first get() runs Record on
        // its caller's thread, and later ones take the same result. The endings "sheet" and "bank"
        // keep the two files' inputs apart.
        plan.AddFile(folder + name + ".acb", {inputs + " sheet", [files] { return files.get().sheet; }});
        if (streamed)
            streamBanks.emplace_back(name, Recipe(inputs + " bank", [files] { return files.get().streamBank; }));
    }
    // After all the sheets, so that no core idles beside another that is making the same recording.
    for (const auto& [name, recipe] : streamBanks) plan.AddFile(folder + name + ".awb", recipe);

    // Captures by value, since the plan may call it after this function has returned. The
    // UpdateDate column holds what hashOf gives for the cue's .acb file, so all cues of one sheet
    // carry the same value.
    const auto table = [=](const Plan::HashOf& hashOf) {
        std::string text = "Number\tCueSheetName\tUpdateDate\n";
        for (const auto& [number, name] : sheetOfCue) {
            text += fmt::format("{}\t{}\t{}\n", number, name, hashOf(folder + name + ".acb"));
        }
        return text;
    };
    plan.AddDerivedFile("master/m_cuedata_" + ToLower(category) + ".tsv", table, FileList::PreDownload);
}

// A sheet for each tune, since screens load them one by one; all effects load together at start-up.
Sheets ScoredSheets(const Sources& sources, const std::string& file, const Orchestra& orchestra,
                    const std::function<std::string(int number)>& sheetOf) {
    Sheets sheets;
    for (const auto& [number, score] : ReadScores(sources.Read(file), file, orchestra)) {
        Sheet& sheet = sheets[sheetOf(number)];
        // The inner assignment stores the cue's sound name and yields it as the key for the score:
        // number 7 puts "7.flac" in both maps.
        sheet.sounds[sheet.cues[number] = fmt::format("{}.flac", number)] = score;
    }
    return sheets;
}

struct Voice {
    int member = 0;
    Mood mood = Mood::Talk;
    bool isClubRoomLine = false;
};

// The order of the three sources matters. The voice list replaces whole entries, so it can change
// the mood of a costume's shout, and it would clear the club room mark if it came after that
// table.
std::map<int, Voice> CollectVoices(const Sources& sources) {
    std::map<int, Voice> voices;
    for (const SourceRow& row : sources.Rows("tables/m_costume.tsv")) {
        const int member = row.Int(2);
        if (member >= Define::MOB_CHARACTER_START_ID) continue;
        voices[VoiceNumber(member, SpecialMoveGroup, row.Int(3), row.Int(4))] = {member, Mood::Shout};
    }
    for (const auto& [number, mood] : ReadVoiceList(sources.Read("sound/voices.txt"), "sound/voices.txt")) {
        voices[number] = {MemberOfVoice(number), mood};
    }
    for (const SourceRow& row : sources.Rows("tables/m_clubroom_chara_serif.tsv")) {
        // Changes an entry in place, so a mood from the voice list survives; a line found only in
        // this table is created with the default mood, Talk.
        Voice& voice = voices[row.Int(0)];
        voice.member = row.Int(1);
        voice.isClubRoomLine = true;
    }
    return voices;
}

// The title and the club room ask for their sheets by these names.
std::string SheetOfVoice(int number, const Voice& voice) {
    if (voice.isClubRoomLine || GroupOfVoice(number) == ClubRoomGroup)
        return fmt::format("{:02}_ClubRoom", voice.member);
    if (number == VoiceNumber(voice.member, TitleGroup, 0, 0)) return "TitleCall";
    return fmt::format("{:02}_Voice", voice.member);
}

// The mood counts only in the choice of the phrase. The sound is then named after member and
// phrase, so member 7 with phrase 12 gives "7-12.flac", and lines of one sheet that share both
// also share the recording.
Sheets VoiceSheets(const Sources& sources) {
    const Orchestra speakers = ReadInstruments(sources.Read("sound/speakers.txt"), "sound/speakers.txt");
    const auto phrases = ReadScores(sources.Read("sound/phrases.txt"), "sound/phrases.txt", {{"voice", {}}});
    Sheets sheets;
    for (const auto& [number, voice] : CollectVoices(sources)) {
        const std::string member = std::to_string(voice.member);
        const int phrase = ChoosePhrase(phrases, number, voice.mood);
        Sheet& sheet = sheets[SheetOfVoice(number, voice)];
        const std::string& sound = sheet.cues[number] = fmt::format("{}-{}.flac", member, phrase);
        if (sheet.sounds.contains(sound)) continue;
        // A member without an entry in speakers.txt speaks with the voice of "0", which therefore
        // has to exist there.
        sheet.sounds[sound] = Spoken(phrases.at(phrase), speakers.at(speakers.contains(member) ? member : "0"));
    }
    return sheets;
}

}  // namespace

void SoundStep(const Sources& sources, Plan& plan) {
    // Part of every sheet's inputs, so a change to the synthesiser or to this step gives all of
    // them new inputs, while a change to one score file touches only its own category.
    const std::string code = sources.Digest("synth") + sources.Digest("steps/sound_step.cpp");
    const auto version = [&](const char* instruments, const char* scores) {
        return code + sources.Digest(instruments) + sources.Digest(scores);
    };
    const char *instruments = "sound/instruments.txt", *music = "sound/music.txt", *effects = "sound/effects.txt";
    const Orchestra orchestra = ReadInstruments(sources.Read(instruments), instruments);

    const auto ownSheet = [](int number) { return fmt::format("Bgm{:02}", number); };
    const auto commonSheet = [](int) { return "Effects"; };
    AddCategory(plan, "BGM", ScoredSheets(sources, music, orchestra, ownSheet), version(instruments, music));
    AddCategory(plan, "SE", ScoredSheets(sources, effects, orchestra, commonSheet), version(instruments, effects));
    AddCategory(plan, "VOICE", VoiceSheets(sources), version("sound/speakers.txt", "sound/phrases.txt"));

    // Leaves room for the settings dialog, which can double each of them.
    const AudioSettings settings{{{"BGM", 0.45f}, {"SE", 0.7f}, {"VOICE", 0.8f}}};
    plan.AddFile("audio/orvane_audio.acf", settings.ToText(), FileList::PreDownload);
}

}  // namespace Orvane::Content
