// A scenario's script and its manifest, as a story bundle brings them.
#include "features/story/script/adv_manifest.h"
#include "features/story/script/adv_script.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {
namespace {

using namespace View::Adv;

}  // namespace

void FeedStoryScript(std::string_view input) {
    for (const AdvScriptParseData& command : ParseAdvScript(input)) {
        for (const auto& param : command.paramList) {
            if (const auto* text = std::get_if<std::string>(&param)) ReplaceTextTag(*text, "監督");
        }
    }
    ParseAdvManifest(input);
}

}  // namespace Orvane::Fuzz
