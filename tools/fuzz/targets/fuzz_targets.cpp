/*
 * Pairs each target's name with the function that feeds it and the one that gathers its seeds, and
 * runs them for the callers. Seeds come from two sources: the folder kept for the target, and for
 * some targets files of the packed content, taken whole by FilesIn or unpacked from bundles by
 * AssetsIn. Kept joins the two, with the kept ones first. Feed hands bytes to the chosen target
 * and absorbs the exceptions that bad input may cause, while Finding ends the process, so a wrong
 * result cannot be absorbed the same way.
 */
#include "tools/fuzz/targets/fuzz_targets.h"

#include "base/errors.h"
#include "base/files.h"
#include "engine/archive/bundle.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {
namespace {

namespace fs = std::filesystem;

// Each seed set is kept small, so that the tests that feed them stay quick.
constexpr size_t MostSeeds = 40;

// A folder that does not exist gives an empty list rather than an error, so a target can go
// without content.
std::vector<std::string> FilesIn(const fs::path& folder, const std::function<bool(const fs::path&)>& wanted,
                                 size_t most = MostSeeds) {
    std::vector<fs::path> paths;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && wanted(entry.path())) paths.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting before the cut makes the same files win on
    // each run, and cutting before the read spares loading the rest: of 25 tables with a limit of
    // 10, the first ten by path are read.
    std::ranges::sort(paths);
    if (paths.size() > most) paths.resize(most);
    std::vector<std::string> files;
    for (const fs::path& path : paths) files.push_back(ReadFile(path));
    return files;
}

bool IsBundle(const fs::path& path) { return path.extension() == ".bundle"; }

// The assets of these kinds in the bundles under the folder.
std::vector<std::string> AssetsIn(const fs::path& folder, std::initializer_list<AssetKind> kinds,
                                  size_t most = MostSeeds) {
    std::vector<std::string> assets;
    const auto all = [](const fs::path&) { return true; };
    // The limit counts assets, not files, so here the files are unlimited: cutting them at 40
    // could drop the bundles that hold the wanted kinds.
    for (const std::string& bytes : FilesIn(folder, all, std::numeric_limits<size_t>::max())) {
        // The try is inside the loop, so one file that does not open costs only its own assets.
        // Those already taken from a bundle stay if a later read in it throws.
        try {
            const Bundle bundle = Bundle::FromBytes(bytes);
            for (const AssetInfo& asset : bundle.Assets())
                if (std::ranges::count(kinds, asset.kind) && assets.size() < most) assets.push_back(bundle.Read(asset));
        } catch (const std::exception&) {
            // Not every file there is a bundle.
        }
    }
    return assets;
}

// The seeds kept beside the targets, one folder a target.
std::vector<std::string> KeptSeeds(std::string_view target) {
    // The default limit applies here as well: of more than 40 kept files, the first 40 by path are
    // used.
    return FilesIn(fs::path(ORVANE_KEPT_SEEDS) / target, [](const fs::path&) { return true; });
}

// The limit holds for each source and not for the sum, so 40 kept seeds and 40 from the content
// give 80. The second list is taken by value, so its strings can be moved out.
std::vector<std::string> Kept(std::string_view target, std::vector<std::string> more = {}) {
    std::vector<std::string> seeds = KeptSeeds(target);
    std::ranges::move(more, std::back_inserter(seeds));
    return seeds;
}

// The content folder is not used, but the parameter has to be there to fit the function pointer in
// FuzzTarget.
std::vector<std::string> EnvelopeSeeds(const std::string&) { return Kept("envelope"); }

std::vector<std::string> CompactSeeds(const std::string&) { return Kept("compact"); }

// Every table reads each, so a few do.
std::vector<std::string> MasterTableSeeds(const std::string& content) {
    // Replaces the default limit for the content's tables alone; the kept ones come on top.
    static constexpr size_t Tables = 10;
    return Kept("master", FilesIn(
                              content + "/resources/master",
                              [](const fs::path& path) { return path.extension() == ".tsv"; }, Tables));
}

std::vector<std::string> FileListSeeds(const std::string& content) {
    // The search goes through the subfolders too, so text files at any depth under resources
    // count.
    return Kept("file-list",
                FilesIn(content + "/resources", [](const fs::path& path) { return path.extension() == ".txt"; }));
}

std::vector<std::string> StoryScriptSeeds(const std::string& content) {
    return Kept("story", AssetsIn(content + "/resources/assetbundles/550/adv", {AssetKind::Text}));
}

std::vector<std::string> RichTextSeeds(const std::string&) { return Kept("rich-text"); }

std::vector<std::string> ArchiveSeeds(const std::string& content) {
    std::vector<std::string> seeds = FilesIn(content + "/resources/assetbundles/550/chara", IsBundle);
    // This file has no .bundle extension, so the filter above passes it over and it is added by
    // name. It comes after the cut, which makes at most 41 from the content.
    seeds.push_back(ReadFile(content + "/resources/assetbundles/550/chara/CharaAndroid/CharaAndroid"));
    return Kept("archive", std::move(seeds));
}

std::vector<std::string> NodeTreeSeeds(const std::string& content) {
    // Both kinds share one limit, and are taken in the order in which the bundles list them.
    return Kept("node-tree",
                AssetsIn(content + "/resources/assetbundles/550/manga", {AssetKind::NodeTree, AssetKind::Scene}));
}

// The furniture that the packed content brings, and those kept.
std::vector<std::string> RoomTemplateSeeds(const std::string& content) {
    return Kept("room-template", AssetsIn(content + "/resources/assetbundles/550/room", {AssetKind::NodeTree}));
}

// Icons in PNG and a few backgrounds in JPEG, which take longer; those kept are the other ways a PNG can be stored.
std::vector<std::string> PictureSeeds(const std::string& content) {
    constexpr size_t Icons = 12, Backgrounds = 2;
    // Each call has its own limit, so the many icons cannot crowd out the backgrounds: at most 12
    // + 2 = 14 pictures come from the content.
    std::vector<std::string> seeds =
        AssetsIn(content + "/resources/assetbundles/550/item", {AssetKind::Picture}, Icons);
    std::ranges::move(AssetsIn(content + "/resources/assetbundles/550/bg", {AssetKind::Picture}, Backgrounds),
                      std::back_inserter(seeds));
    return Kept("picture", std::move(seeds));
}

// Replies of these kinds are made up of the records of one feature, each kept with every field filled in.
std::vector<std::string> GachaSeeds(const std::string&) { return Kept("gacha"); }
std::vector<std::string> ExchangeSeeds(const std::string&) { return Kept("exchange"); }
std::vector<std::string> PracticeSeeds(const std::string&) { return Kept("practice"); }
std::vector<std::string> PracticeMatchSeeds(const std::string&) { return Kept("practice-match"); }
std::vector<std::string> FriendSeeds(const std::string&) { return Kept("friend"); }

// A new target needs its feed declared in feeds.h, a seed function and a row here. The name is
// what ORVANE_FUZZ is compared with, and the seed functions repeat it as the folder of the kept
// seeds, so a renaming has to change both.
constexpr FuzzTarget Targets[] = {
    {"envelope", FeedEnvelope, EnvelopeSeeds},        {"compact", FeedCompact, CompactSeeds},
    {"master", FeedMasterTables, MasterTableSeeds},   {"file-list", FeedFileList, FileListSeeds},
    {"story", FeedStoryScript, StoryScriptSeeds},     {"rich-text", FeedRichText, RichTextSeeds},
    {"archive", FeedArchive, ArchiveSeeds},           {"node-tree", FeedNodeTree, NodeTreeSeeds},
    {"picture", FeedPicture, PictureSeeds},           {"room-template", FeedRoomTemplate, RoomTemplateSeeds},
    {"gacha", FeedGachaReplies, GachaSeeds},          {"exchange", FeedExchangeReplies, ExchangeSeeds},
    {"practice", FeedPracticeReplies, PracticeSeeds}, {"practice-match", FeedPracticeMatchReplies, PracticeMatchSeeds},
    {"friend", FeedFriendRecords, FriendSeeds},
};

}  // namespace

// The span points into a table that lasts as long as the program, so callers may keep it or
// references into it.
std::span<const FuzzTarget> FuzzTargets() { return Targets; }

const FuzzTarget& FindFuzzTarget(std::string_view name) {
    // The match is exact, so "Story" does not find "story".
    const auto found = std::ranges::find(Targets, name, &FuzzTarget::name);
    // Throw has to leave the function, since the line below would otherwise dereference the end of
    // the table.
    if (found == std::end(Targets)) Throw("there is no fuzz target \"{}\"", name);
    return *found;
}

void Finding(std::string_view what) {
    fmt::print(stderr, "Finding: {}\n", what);
    // An abort is no exception, so the handlers in Feed and in the feeds cannot swallow it, and
    // libFuzzer takes it for a crash and keeps the input.
    std::abort();
}

void Feed(const FuzzTarget& target, std::string_view bytes) {
    try {
        target.feed(bytes);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler must stand first; below the other
        // it would never be reached, and running out of memory would pass for bad input.
        throw;
    } catch (const std::exception&) {
        // What bad input may do.
    }
}

}  // namespace Orvane::Fuzz
