// What the entries that feed a node tree share: the tree read from the input, and the few frames in which what was
// grown of it is played and drawn before it goes.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/node.h"

namespace Orvane {
class Engine;
}

namespace Orvane::Fuzz {

// None for an input that is no tree: a malformed tree throws, and its loader's dialog follows.
std::optional<Template> LoadTree(std::string_view input);
// Steps and draws a few frames, with `afterStep` after each step; then empties `root` and steps once more.
void PlayAndClear(Engine& engine, Node& root, const std::function<void()>& afterStep = {});

}  // namespace Orvane::Fuzz
