// A node tree as a bundle brings it, with the manga's components: loaded, grown, played for a few frames and drawn.
#include "core/audio/audio_asset_manager.h"
#include "engine/core/faults.h"
#include "engine/core/scenes.h"
#include "features/manga/soccer_scene.h"
#include "foundation/net/asset_manager.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"
#include "tools/fuzz/targets/tree_feeds.h"

namespace Orvane::Fuzz {
namespace {

Engine& TheEngine() {
    static Engine& engine = []() -> Engine& {
        FuzzClient& client = FuzzClient::Get();
        View::Manga::RegisterComponents();
        // The game has its sound loader from the start, and the manga's animations play their sounds through it;
        // with nothing to download, each sheet counts as loaded without its sounds.
        client.ProvideMasterTables();
        Halvery::AssetManager::CreateInstance()->Startup("http://fuzz.invalid/resources/", "0", "Download/");
        Core::AudioAssetManager::CreateInstance()->CreateAudioManager((client.Folder() / "Download/").string());
        return client.GetEngine();
    }();
    return engine;
}

// An animation may name a sound effect that the cue table lacks: its loader throws for that by design, and the game
// logs it and goes on without the sound.
bool IsUnknownSound(const Fault& fault) {
    return fault.place.find("AudioAssetManager") != std::string::npos &&
           fault.message.starts_with("no MasterCueDataRecord has the key");
}

}  // namespace

void FeedNodeTree(std::string_view input) {
    Engine& engine = TheEngine();
    const std::optional<Template> tree = LoadTree(input);
    if (!tree) return;
    Node& root = Scenes::ActiveRoot();
    try {
        root.Instantiate("Tree", *tree);
    } catch (const std::exception&) {
        // Some faults show only as the tree is grown; what was grown goes below.
    }
    PlayAndClear(engine, root);
    for (const Fault& fault : Faults::Logged())
        if (!IsUnknownSound(fault)) Finding(fmt::format("a tree made the frame fail: {}", fault.message));
    Faults::Clear();
}

}  // namespace Orvane::Fuzz
