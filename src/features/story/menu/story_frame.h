// The framed picture with a plate beneath it, of which the story menu's layouts make posters and covers.
#pragma once

#include "kit/kit.h"

namespace Orvane::View::Clubroom {

struct StoryFrame {
    // It fills the node.
    static StoryFrame AddTo(Node& root);
    // A square for a costume picture, standing on the plate.
    Built<Image> AddMember(std::string name, float size, float x = 0) const;

    Node& picture;
    Built<Image> scenery;
    Node& plate;
};

}  // namespace Orvane::View::Clubroom
