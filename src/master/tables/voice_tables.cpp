/*
 * Picks out lines, voices and cues by scanning the whole table, as these columns aren't the key
 * and many rows may match. Results keep the file's order and share the records.
 */
#include "master/tables/voice_tables.h"

namespace Orvane::Master {

// Gives an empty list for a member without lines, where the room's version below throws.
RecordList<MasterClubroomCharaSerifRecord> MasterClubroomCharaSerif::FindByCharaId(int charaId) const {
    return Where([=](const auto& line) { return line.CharaId == charaId; });
}

RecordList<MasterRoomCharaSerifRecord> MasterRoomCharaSerif::FindByCharaId(int charaId) const {
    auto lines = Where([=](const auto& line) { return line.CharaId == charaId; });
    if (lines.empty()) ThrowMissingRow(typeid(MasterRoomCharaSerifRecord), charaId);
    return lines;
}

RecordList<MasterVoiceRecord> MasterVoice::Finds(int charaId) const {
    // A voice that names the member in both columns is still listed once.
    return Where([=](const auto& voice) { return voice.chara_id == charaId || voice.target_chara_id == charaId; });
}

RecordList<MasterCueDataRecord> MasterCueData::FindFromCueSheetName(std::string_view name) const {
    return Where([=](const auto& cue) { return cue.CueSheetName == name; });
}

}  // namespace Orvane::Master
