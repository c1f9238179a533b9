/*
 * Checks the packaged sound files against the master tables, and the tables against the numbers
 * that the game asks for. The first test groups a table's rows by sheet, opens each sheet from the
 * resources folder and compares it with its rows in order. Each distinct sound is then decoded to
 * measure its length and loudness. The second test goes the other way and looks up constants,
 * lines, voices and costumes in the cue tables.
 */
#include "base/files.h"
#include "config/define_audio.h"
#include "engine/archive/digest.h"
#include "engine/audio/sheets/cue_sheet.h"
#include "master/tables/costume_tables.h"
#include "master/tables/master_tables.h"
#include "master/tables/voice_tables.h"
#include "platform/sound/sound_file.h"

namespace Orvane::Content {
namespace {

class SampleSound : public testing::Test {
protected:
    void ExpectSheetsMatchTable(const Master::MasterCueData& table, const std::string& folder,
                                const std::string& category) {
        std::map<std::string, Master::RecordList<Master::MasterCueDataRecord>> rowsBySheet;
        for (const auto& row : table.FindAll()) rowsBySheet[row->CueSheetName].push_back(row);
        for (const auto& [name, rows] : rowsBySheet) {
            SCOPED_TRACE(name);
            const std::string path = _resources / "audio" / folder / name;
            const std::string bytes = ReadFile(path + ".acb");
            // Effects are held whole in the sheet, so "SE" opens no stream bank; the other
            // categories need the .awb file beside the .acb.
            const CueSheet sheet(Archive::FromBytes(bytes),
                                 category == "SE" ? std::nullopt : std::optional(Archive::FromFile(path + ".awb")));
            EXPECT_EQ(rows.front()->UpdateDate, ContentDigest(bytes));
            // This must be an ASSERT: the loop below indexes the cues by row number and would run
            // past the end of a shorter sheet. A failure also leaves the remaining sheets of this
            // category unchecked.
            ASSERT_EQ(sheet.Cues().size(), rows.size());

            std::set<std::string> heard;
            for (size_t i = 0; i < rows.size(); ++i) {
                const CueInfo& cue = sheet.Cues()[i];
                // Row and cue are paired by position, so both must be in the same order. Number 7
                // of "BGM" gives BGM_0007; longer numbers are printed whole.
                EXPECT_EQ(cue.name, fmt::format("{}_{:04}", category, rows[i]->Number));
                EXPECT_EQ(cue.loops, category == "BGM") << cue.name;
                // Cues may share a sound, and insert reports true only for the first of them, so a
                // shared sound is decoded once.
                if (heard.insert(cue.sound).second) ExpectAudible(sheet, cue);
            }
        }
    }

    static void ExpectAudible(const CueSheet& sheet, const CueInfo& cue) {
        Platform::SoundFileReader reader(sheet.ReadSound(cue));
        // Frames are rounded before the channels are multiplied in: 1.5 seconds at 48,000 Hz in
        // stereo is 72,000 frames, or 144,000 samples.
        const size_t expected = std::lround(cue.seconds * reader.SampleRate()) * reader.Channels();
        // The spare 100 samples let a sound that is too long show itself, as Read then returns
        // more than expected.
        std::vector<float> samples(expected + 100);
        EXPECT_EQ(reader.Read(samples), expected) << cue.name;
        const float peak = *std::max_element(samples.data(), samples.data() + expected);
        EXPECT_TRUE(peak > 0.05f && peak < 0.95f) << cue.name << " peaks at " << peak;
    }

    const std::filesystem::path _resources = ORVANE_CONTENT_DIR "/resources";
    // Declared after _resources, because its initialiser reads that path.
    Master::MasterTables _tables{_resources / "master"};
};

TEST_F(SampleSound, EveryRowHasItsCueAndEverySoundCanBeHeard) {
    ExpectSheetsMatchTable(*_tables.MasterCueDataBGM(), "bgm", "BGM");
    ExpectSheetsMatchTable(*_tables.MasterCueDataSE(), "se", "SE");
    ExpectSheetsMatchTable(*_tables.MasterCueDataVOICE(), "voice", "VOICE");
}

TEST_F(SampleSound, EveryNumberThatTheGameAsksForHasARow) {
    for (const int number : DefineBGM::All) EXPECT_TRUE(_tables.MasterCueDataBGM()->Contains(number)) << number;
    for (const int number : DefineSE::All) EXPECT_TRUE(_tables.MasterCueDataSE()->Contains(number)) << number;

    const auto voices = _tables.MasterCueDataVOICE();
    for (int member = 1; member <= 18; ++member) EXPECT_EQ(voices->Find(member * 1'000'000)->CueSheetName, "TitleCall");
    for (const auto& line : _tables.MasterClubroomCharaSerif()->FindAll()) {
        EXPECT_EQ(voices->Find(line->SerifId)->CueSheetName, fmt::format("{:02}_ClubRoom", line->CharaId));
    }
    for (const auto& voice : _tables.MasterVoice()->FindAll()) {
        EXPECT_TRUE(voices->Contains(voice->voice_id)) << voice->voice_id;
        // A next_voice_id of 0 ends a chain and needs no row.
        EXPECT_TRUE(voice->next_voice_id == 0 || voices->Contains(voice->next_voice_id)) << voice->next_voice_id;
    }
    for (const auto& costume : _tables.MasterCostume()->Where([](const auto& row) { return row.charaId <= 18; })) {
        // Character 2 with month 4 and number 1 asks for voice 2,130,401.
        EXPECT_TRUE(voices->Contains(costume->charaId * 1'000'000 + 130'000 + costume->month * 100 + costume->no));
    }
}

}  // namespace
}  // namespace Orvane::Content
