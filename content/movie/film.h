// A film made of drawn layers that slide, turn, grow and fade. Each layer is rendered once, however long it shows.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "content/builder/render.h"

namespace Orvane::Content {

struct FilmLayer {
    // Where the middle of the drawing is, seen from the middle of the picture, with y down and angles clockwise.
    struct Key {
        float seconds = 0;
        Vec2 at{0};
        float scale = 1, degrees = 0, opacity = 1;
        // Whether the move towards this key starts fast and settles, or keeps one pace.
        bool settles = false;
    };

    std::string svg;
    // In the order of time. The layer shows from the first to the last.
    std::vector<Key> keys;
};

class Film {
public:
    // Back to front, over black.
    Film(int width, int height, std::vector<FilmLayer> layers);

    // Safe on any thread.
    Pixels FrameAt(float seconds) const;

private:
    int _width, _height;
    std::vector<FilmLayer> _layers;
    std::vector<Pixels> _drawings;
};

}  // namespace Orvane::Content
