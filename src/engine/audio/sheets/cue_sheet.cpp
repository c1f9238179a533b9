/*
 * Turns cue lists and category levels into JSON and back. CueSheetWriter collects sounds and cues,
 * and Finish lays them out in one archive or two; CueSheet reads the same keys back from the
 * index, so a key changed on one side must change on the other. AudioSettings pairs ToText with
 * Parse in the same way.
 */
#include "engine/audio/sheets/cue_sheet.h"

#include "engine/archive/digest.h"

namespace Orvane {

// The cue list comes from the sheet in either case; only the sounds are taken from the bank when
// there is one.
CueSheet::CueSheet(Archive sheet, std::optional<Archive> streamBank) : _sounds(streamBank.value_or(sheet)) {
    for (const Json& cue : sheet.Index().At("cues").AsArray()) {
        _cues.push_back({.name = cue.At("name").AsString(),
                         .category = cue.At("category").AsString(),
                         .sound = cue.At("sound").AsString(),
                         .seconds = cue.At("seconds").AsDouble(),
                         .loops = cue.At("loops").AsBool()});
    }
}

void CueSheetWriter::AddSound(const std::string& name, std::string file) {
    _sounds.Add(name, std::move(file), ArchiveWriter::Packing::Store);
}

void CueSheetWriter::AddCue(const CueInfo& cue) {
    _cues.emplace_back(Json::Object{{"name", cue.name},
                                    {"category", cue.category},
                                    {"sound", cue.sound},
                                    {"seconds", cue.seconds},
                                    {"loops", cue.loops}});
}

CueSheetWriter::Files CueSheetWriter::Finish(bool streamed) const {
    Json index = Json::Object{{"cues", _cues}};
    if (!streamed) return {.sheet = _sounds.Finish(index)};
    // The bank holds the sounds and an empty index, the sheet only the cue list. The bank is
    // finished first because the sheet's index carries its digest.
    std::string streamBank = _sounds.Finish(Json::Object{});
    // Both files are downloaded under the sheet's hash, so the sheet must change whenever its bank does.
    index.Set("streamBank", ContentDigest(streamBank));
    return {ArchiveWriter().Finish(index), std::move(streamBank)};
}

AudioSettings AudioSettings::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    AudioSettings settings;
    for (const auto& [name, level] : json.At("categories").AsObject()) {
        // Levels out of range are pulled in: 1.5 is read as 1 and -0.2 as 0.
        settings.categoryLevels[name] = std::clamp(level.AsFloat(), 0.0f, 1.0f);
    }
    return settings;
}

std::string AudioSettings::ToText() const {
    const Json categories = Json::Object(categoryLevels.begin(), categoryLevels.end());
    return Json().Set("categories", categories).Dump(true);
}

}  // namespace Orvane
