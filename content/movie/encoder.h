// Writes a movie as Ogg Theora and Vorbis. The same pictures and sound always give the same bytes.
#pragma once

#include <functional>
#include <string>

#include "content/builder/render.h"
#include "content/synth/synthesiser.h"

namespace Orvane::Content {

struct MovieFormat {
    // Multiples of 16.
    int width = 0, height = 0;
    int framesPerSecond = 30;
    int frameCount = 0;
};

// `drawFrame` gives opaque pictures of the format's size, and is called on several threads at once.
std::string EncodeMovie(const MovieFormat& format, const std::function<Pixels(int frame)>& drawFrame,
                        const Recording& sound);

}  // namespace Orvane::Content
