#include "tools/fuzz/targets/fuzz_targets.h"

#include "api/records/account.h"
#include "api/records/clubroom.h"
#include "api/records/compact.h"
#include "api/records/envelope.h"
#include "api/records/match.h"
#include "api/records/serializer.h"
#include "base/errors.h"
#include "base/files.h"
#include "core/downloads/pre_download_manager.h"
#include "engine/animation/node_tree.h"
#include "engine/archive/bundle.h"
#include "engine/archive/manifest.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/text/rich_text.h"
#include "features/story/script/adv_manifest.h"
#include "features/story/script/adv_script.h"
#include "foundation/aes.h"
#include "master/tables/all_tables.h"

namespace Orvane::Fuzz {
namespace {

namespace fs = std::filesystem;

// Each seed set is kept small, so that the tests that feed them stay quick.
constexpr size_t MostSeeds = 40;

std::vector<std::string> FilesIn(const fs::path& folder, const std::function<bool(const fs::path&)>& wanted,
                                 size_t most = MostSeeds) {
    std::vector<fs::path> paths;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && wanted(entry.path())) paths.push_back(entry.path());
    std::ranges::sort(paths);
    if (paths.size() > most) paths.resize(most);
    std::vector<std::string> files;
    for (const fs::path& path : paths) files.push_back(ReadFile(path));
    return files;
}

bool IsBundle(const fs::path& path) { return path.extension() == ".bundle"; }

// The assets of these kinds in the bundles under the folder.
std::vector<std::string> AssetsIn(const fs::path& folder, std::initializer_list<AssetKind> kinds) {
    std::vector<std::string> assets;
    const auto all = [](const fs::path&) { return true; };
    for (const std::string& bytes : FilesIn(folder, all, std::numeric_limits<size_t>::max())) {
        try {
            const Bundle bundle = Bundle::FromBytes(bytes);
            for (const AssetInfo& asset : bundle.Assets())
                if (std::ranges::count(kinds, asset.kind) && assets.size() < MostSeeds)
                    assets.push_back(bundle.Read(asset));
        } catch (const std::exception&) {
            // Not every file there is a bundle.
        }
    }
    return assets;
}

template <class Record>
void ReadCompact(std::string_view bytes) {
    try {
        Record().SetFromStrResponse(bytes);
    } catch (const std::exception&) {
    }
}

void FeedEnvelope(std::string_view bytes) {
    try {
        Halvery::AES::Decrypt(bytes);
    } catch (const std::exception&) {
    }
    const Json document = Json::Parse(bytes);
    const auto common = WebAPI::FromJsonValue<WebAPI::CommonResponse>(document.At("common"));
    WebAPI::GlobalMenuResponse().SetFromStrResponse(common.globalMenuData);
    const Json& reply = document.At("ret");
    for (const auto read : {+[](const Json& json) { WebAPI::FromJsonValue<WebAPI::UserSigninAPIResponse>(json); },
                            +[](const Json& json) { WebAPI::FromJsonValue<WebAPI::ClubroomLoadAPIResponse>(json); },
                            +[](const Json& json) { WebAPI::FromJsonValue<WebAPI::SoccerEndResponse>(json); }}) {
        try {
            read(reply);
        } catch (const std::exception&) {
        }
    }
}

std::vector<std::string> EnvelopeSeeds(const std::string&) {
    return {R"({"common":{"errorCode":0,"time":1776222000,"globalMenuData":"1,2,3,4"},"ret":{}})",
            R"({"common":{"errorCode":1,"errorMessage":"メンテナンス"},"ret":null})",
            R"({"common":{"errorCode":0},"ret":{"user":{"userId":1,"name":"コーチ","rank":3},"charas":[]}})"};
}

void FeedCompact(std::string_view bytes) {
    ReadCompact<WebAPI::GlobalMenuResponse>(bytes);
    ReadCompact<WebAPI::CostumeResponse>(bytes);
    ReadCompact<WebAPI::SkillResponse>(bytes);
    ReadCompact<WebAPI::ScenarioResponse>(bytes);
    ReadCompact<WebAPI::PostResponse>(bytes);
}

std::vector<std::string> CompactSeeds(const std::string&) {
    return {"1,2,3,4",       "10000,1,0,0,10,10,10,10,0,0",           "7,1,1",
            "101010100,1,0", "3,1,100,1,プレゼント,0,0,1776222000,0", "-1,-1,-1,-1"};
}

void FeedMasterTables(std::string_view bytes) {
    const std::string text(bytes);
#define ORVANE_FUZZ_TABLE(accessor, Class, file) \
    try {                                        \
        const Master::Class table(text);         \
    } catch (const std::exception&) {            \
    }
    ORVANE_MASTER_TABLES(ORVANE_FUZZ_TABLE)
#undef ORVANE_FUZZ_TABLE
}

// Every table reads each, so a few do.
std::vector<std::string> MasterTableSeeds(const std::string& content) {
    static constexpr size_t Tables = 10;
    return FilesIn(
        content + "/resources/master", [](const fs::path& path) { return path.extension() == ".tsv"; }, Tables);
}

void FeedFileList(std::string_view bytes) {
    if (const auto assets = Core::PreDownloadManager::ParseFileList(bytes))
        for (const auto& asset : *assets) IsSafeRelativePath(asset.FilePath);
}

std::vector<std::string> FileListSeeds(const std::string& content) {
    return FilesIn(content + "/resources", [](const fs::path& path) { return path.extension() == ".txt"; });
}

void FeedStoryScript(std::string_view bytes) {
    View::Adv::ParseAdvScript(bytes);
    View::Adv::ParseAdvManifest(bytes);
}

std::vector<std::string> StoryScriptSeeds(const std::string& content) {
    return AssetsIn(content + "/resources/assetbundles/550/adv", {AssetKind::Text});
}

void FeedRichText(std::string_view bytes) {
    RichText::Parse(bytes);
    StripTags(bytes);
    TryParseColor(bytes);
}

std::vector<std::string> RichTextSeeds(const std::string&) {
    return {"<b>太字</b>と<color=#ff8800>色</color>", "<size=40>大</size><i>斜</i>", "<color=red>赤</color>\n次の行",
            "<ruby=かん>漢</ruby>字", "閉じない<b>タグ"};
}

void FeedArchive(std::string_view bytes) {
    const Bundle bundle = Bundle::FromBytes(std::string(bytes));
    for (const AssetInfo& asset : bundle.Assets()) {
        const std::string read = bundle.Read(asset);
        if (asset.kind == AssetKind::Manifest) AssetBundleManifest::Parse(read);
    }
}

std::vector<std::string> ArchiveSeeds(const std::string& content) {
    std::vector<std::string> seeds = FilesIn(content + "/resources/assetbundles/550/chara", IsBundle);
    seeds.push_back(ReadFile(content + "/resources/assetbundles/550/chara/CharaAndroid/CharaAndroid"));
    return seeds;
}

// Trees are built into a scene of their own, with pictures that are never found.
void FeedNodeTree(std::string_view bytes) {
    static Engine engine;
    const Template tree = NodeTree::Load(Json::Parse(bytes), [](const std::string&) { return nullptr; });
    DestroyChildren(Scenes::ActiveRoot());
    engine.Step();
    Scenes::ActiveRoot().Instantiate("Fuzzed", tree);
}

std::vector<std::string> NodeTreeSeeds(const std::string& content) {
    return AssetsIn(content + "/resources/assetbundles/550/manga", {AssetKind::NodeTree, AssetKind::Scene});
}

constexpr FuzzTarget Targets[] = {
    {"envelope", FeedEnvelope, EnvelopeSeeds},      {"compact", FeedCompact, CompactSeeds},
    {"master", FeedMasterTables, MasterTableSeeds}, {"file-list", FeedFileList, FileListSeeds},
    {"story", FeedStoryScript, StoryScriptSeeds},   {"rich-text", FeedRichText, RichTextSeeds},
    {"archive", FeedArchive, ArchiveSeeds},         {"node-tree", FeedNodeTree, NodeTreeSeeds},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return Targets; }

const FuzzTarget& FindFuzzTarget(std::string_view name) {
    const auto found = std::ranges::find(Targets, name, &FuzzTarget::name);
    if (found == std::end(Targets)) Throw("there is no fuzz target \"{}\"", name);
    return *found;
}

void Feed(const FuzzTarget& target, std::string_view bytes) {
    try {
        target.feed(bytes);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // What bad input may do.
    }
}

}  // namespace Orvane::Fuzz
