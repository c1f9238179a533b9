// A node tree as a bundle brings it, with the manga's components: loaded, grown, played for a few frames and drawn.
#include "engine/animation/node_tree.h"
#include "engine/core/faults.h"
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "features/manga/soccer_scene.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"

namespace Orvane::Fuzz {
namespace {

constexpr int Frames = 4;

Engine& TheEngine() {
    static Engine& engine = []() -> Engine& {
        Engine& client = FuzzClient::Get().GetEngine();
        View::Manga::RegisterComponents();
        return client;
    }();
    return engine;
}

}  // namespace

void FeedNodeTree(std::string_view input) {
    Engine& engine = TheEngine();
    Template tree;
    try {
        tree = NodeTree::Load(Json::Parse(input), {});
    } catch (const std::exception&) {
        return;  // A malformed tree throws, and its loader's dialog follows.
    }
    Node& root = Scenes::ActiveRoot();
    try {
        root.Instantiate("Tree", tree);
    } catch (const std::exception&) {
        // Some faults show only as the tree is grown; what was grown goes below.
    }
    DrawList list;
    for (int frame = 0; frame < Frames; ++frame) {
        engine.Step();
        list.Begin(Letterbox({640, 360}).pixelScale);
        engine.Draw(list);
    }
    DestroyChildren(root);
    engine.Step();
    if (!Faults::Logged().empty()) Finding(fmt::format("a tree made the frame fail: {}", Faults::Logged()[0].message));
}

}  // namespace Orvane::Fuzz
