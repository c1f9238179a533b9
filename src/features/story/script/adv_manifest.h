// What a scenario needs loaded before it plays: one kind and one argument a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::View::Adv {

struct AdvManifestEntry {
    enum class Kind { Bg, Chara, Cg, Voice, Bgm };

    Kind kind;
    // For pictures; a face is of the kind Chara. Commands ask for a picture by its key.
    std::string bundle = {}, asset = {}, key = {};
    int cue = 0;

    bool IsPicture() const { return !key.empty(); }
    bool operator==(const AdvManifestEntry&) const = default;
};

// Each thing once. A line that names nothing is logged and left out.
std::vector<AdvManifestEntry> ParseAdvManifest(std::string_view manifest);

}  // namespace Orvane::View::Adv
