// Turns a story as its author writes it (see content/stories/README.md) into the files that the game plays.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace Orvane::Content {

// Whom and what a story can name.
struct Company {
    struct Member {
        int id = 0;
        Color nameColor;
        // Where his face goes on his bust-up.
        int faceHeight = 0;
        // As month * 100 + number.
        std::set<int> costumes;
        bool hasVoice = false;
    };

    std::map<std::string, Member> members;
    std::map<std::string, int> stills;
};

struct Scenario {
    std::string script, manifest;
    // The ids of those that it shows.
    std::set<int> stills;
};

// Throws a SourceError for the first line that is wrong.
Scenario CompileScreenplay(const std::string& file, std::string_view source, const Company& company);

// "01_04_02_00", which follows "cg_" and "thumb_".
std::string StillName(int stillId);

}  // namespace Orvane::Content
