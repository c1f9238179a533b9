// The sound files. A cue sheet is an archive whose index lists named sounds; these lie in the sheet itself or, for
// long ones, in a second archive, its stream bank. The settings file names the volume categories.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archive/archive.h"

namespace Orvane {

struct CueInfo {
    std::string name;
    std::string category;
    // The sound file's name in the archive. Cues may share one.
    std::string sound;
    double seconds = 0;
    bool loops = false;
};

class CueSheet {
public:
    // Throws on a corrupt index.
    explicit CueSheet(Archive sheet, std::optional<Archive> streamBank = {});

    const std::vector<CueInfo>& Cues() const { return _cues; }
    // Throws when the sound is absent or damaged.
    std::string ReadSound(const CueInfo& cue) const { return _sounds.Read(cue.sound); }

private:
    std::vector<CueInfo> _cues;
    Archive _sounds;
};

class CueSheetWriter {
public:
    struct Files {
        std::string sheet;
        // Empty unless streamed.
        std::string streamBank;
    };

    void AddSound(const std::string& name, std::string file);
    void AddCue(const CueInfo& cue);
    Files Finish(bool streamed) const;

private:
    ArchiveWriter _sounds;
    Json::Array _cues;
};

struct AudioSettings {
    // Each category's level in the mix, under the volume that the player chooses.
    std::map<std::string, float> categoryLevels;

    // Throws on corrupt text.
    static AudioSettings Parse(std::string_view text);
    std::string ToText() const;
};

}  // namespace Orvane
