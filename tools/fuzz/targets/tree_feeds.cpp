/*
 * Parses an input into a node tree, then plays and draws whatever was grown under a root.
 */
#include "tools/fuzz/targets/tree_feeds.h"

#include "engine/animation/node_tree.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"

namespace Orvane::Fuzz {
namespace {

constexpr int Frames = 4;

}  // namespace

std::optional<Template> LoadTree(std::string_view input) {
    try {
        return NodeTree::Load(Json::Parse(input), {});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PlayAndClear(Engine& engine, Node& root, const std::function<void()>& afterStep) {
    DrawList list;
    for (int frame = 0; frame < Frames; ++frame) {
        engine.Step();
        if (afterStep) afterStep();
        list.Begin(Letterbox({640, 360}).pixelScale);
        engine.Draw(list);
    }
    // The children go only after the last draw; the extra step lets the engine run once without
    // them before the next input.
    DestroyChildren(root);
    engine.Step();
}

}  // namespace Orvane::Fuzz
