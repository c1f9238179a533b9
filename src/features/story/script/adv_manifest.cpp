/*
 * Turns a scenario's manifest into the list of pictures and sounds to load, in the order of their
 * first mention. ParseAdvManifest cuts each line into words, and ReadEntry makes a bundle, asset
 * and key of them for a picture, or a cue number for a sound.
 */
#include "features/story/script/adv_manifest.h"

#include "base/log.h"
#include "base/strings.h"
#include "features/story/script/adv_script.h"

namespace Orvane::View::Adv {
namespace {

using Entry = AdvManifestEntry;
using enum Entry::Kind;

Entry PictureAlone(Entry::Kind kind, const std::string& name, std::string key) {
    return {kind, name + ".bundle", name + ".png", std::move(key)};
}

// Folder "0101" with "base" gives chara/0101.bundle, base.png and the key 0101_base. The argument
// "0101,3" of a face leads to face_3.png in the same bundle.
Entry CharaPicture(const std::string& folder, const std::string& name) {
    return {Chara, "chara/" + folder + ".bundle", name + ".png", folder + "_" + name};
}

std::optional<Entry> ReadEntry(const std::string& kind, const std::string& argument) {
    if (kind == "bg") return PictureAlone(Bg, "background_" + argument, "bg_" + argument);
    if (kind == "cg") return PictureAlone(Cg, "cg_" + argument, "cg_" + argument);
    if (kind == "chara") return CharaPicture(argument, "base");
    if (const auto parts = Split(argument, ','); kind == "face" && parts.size() > 1 && !parts[1].empty())
        return CharaPicture(parts[0], "face_" + parts[1]);
    // Sounds get no key, which is how IsPicture() tells them from pictures.
    if (const auto cue = TryParseInt(argument); cue && (kind == "voice" || kind == "bgm"))
        return Entry{.kind = kind == "voice" ? Voice : Bgm, .cue = *cue};
    return std::nullopt;
}

}  // namespace

std::vector<Entry> ParseAdvManifest(std::string_view manifest) {
    std::vector<Entry> entries;
    // Carriage returns would otherwise stick to the last word of a line.
    for (const std::string& line : Split(ReplaceAll(manifest, "\r", ""), '\n')) {
        const auto words = SplitWords(line);
        if (words.empty()) continue;
        // Words after the second are ignored; a kind without an argument counts as naming nothing.
        const auto entry = words.size() > 1 ? ReadEntry(words[0], words[1]) : std::nullopt;
        if (!entry) {
            Log::Warning("the story's manifest line \"{}\" names nothing", line);
        } else if (std::ranges::count(entries, *entry) == 0) {
            entries.push_back(*entry);
        }
    }
    return entries;
}

}  // namespace Orvane::View::Adv
