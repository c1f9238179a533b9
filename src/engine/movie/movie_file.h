// An Ogg file of Theora pictures and, optionally, Vorbis sound. Opening it decodes nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

struct Bitmap;

class MovieFile {
public:
    // Throws when the bytes hold no pictures that can be shown. A file that is cut short is just shorter.
    explicit MovieFile(std::string_view bytes);
    ~MovieFile();

    int Width() const;
    int Height() const;
    int FrameCount() const;
    double FramesPerSecond() const;
    // A whole Ogg Vorbis file, or nothing.
    const std::string& Sound() const;

    // Into a bitmap of the movie's size. Going forwards is cheapest.
    void Decode(int frame, Bitmap& into);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Orvane
