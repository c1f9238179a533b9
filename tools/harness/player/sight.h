// One look at the screen: what can be read there, and where things can be touched. Good until the next step.
#pragma once

#include "engine/widgets/stage.h"
#include "tools/harness/player/player.h"

namespace Orvane {
class Control;
}

namespace Orvane::Testing {

class Sight {
public:
    struct Pressable {
        Node* node;
        Vec2 position;
    };

    std::vector<std::string> Texts() const;
    std::optional<Vec2> Locate(const Target& target) const;
    std::vector<Pressable> Pressables() const;
    std::vector<std::string> Blemishes() const;

private:
    std::optional<Vec2> LocateNode(const Node& node) const;
    std::optional<Vec2> LocateName(const std::string& path) const;
    std::optional<Vec2> LocateText(const std::string& wanted, bool isExact) const;

    std::vector<StagedGraphic> _staged = Stage::Collect();
};

}  // namespace Orvane::Testing
