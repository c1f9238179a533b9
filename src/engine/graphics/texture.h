// Pictures: a texture is the pixels, a sprite is a named region of one with a size on the canvas.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/shared.h"

namespace Orvane {

// Rows from the top, four bytes a pixel, alpha not premultiplied.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

class Texture {
public:
    // PNG or JPEG. Throws when the bytes are neither, or are cut short. The pixels are unpacked when first needed.
    static Shared<Texture> Decode(std::string bytes);
    // Rows from the top, four bytes a pixel. With `remake`, which gives the same pixels again, they can be given
    // back once the renderer has its copy, as those of a picture from a file can.
    static Shared<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                      std::function<Bitmap()> remake = {});
    // White, with an alpha of its own, and clear at first: a page of glyphs and masks. It holds one byte a pixel, and
    // four only once Pixels() is asked for, which a window's renderer never does: it takes CoverageRows().
    static Shared<Texture> Coverage(int width, int height);
    // The same over the coverage of a page that was let go, as it stands: the renderer's copy goes with the old page,
    // and this one is copied anew once it is drawn.
    static Shared<Texture> Coverage(int width, int height, std::vector<uint8_t> coverage);
    std::vector<uint8_t> TakeCoverage() { return std::exchange(_coverage, {}); }
    // Of a coverage texture, one byte a pixel, rows from the top.
    std::span<const uint8_t> CoverageBytes() const { return _coverage; }

    // The file or asset that it came from, if any.
    std::string name;

    Vec2 Size() const { return {_width, _height}; }
    // Each level halves the one before, for pictures that are drawn much smaller than they are. A picture that is
    // still packed is unpacked straight to a level above 0, without its pixels at full size.
    const Bitmap& Pixels(int level = 0);
    struct Wanted {
        Texture* texture = nullptr;
        int level = 0;
    };
    // Unpacks those of them that are still packed, side by side on the processor's cores, so that a frame that shows
    // many new pictures waits for the slowest one only. Nothing else may touch them meanwhile. Each one unpacked is
    // handed to `unpacked` on the calling thread as soon as it is ready, and only a few are unpacked ahead of it, so
    // that a caller that copies the pixels and forgets them holds a few pictures at a time, not all of them.
    static void UnpackAll(std::span<const Wanted> textures, const std::function<void(Texture&)>& unpacked = {});
    // Whether the pixels are unpacked. If they are not, they are unpacked on a thread of their own meanwhile, for a
    // window that would rather draw a frame without the picture than wait for it. Pixels() waits for that thread.
    bool UnpackAside(int level = 0);
    bool IsUnpacked() const { return !_levels.empty() || _isCoverage || _remake; }
    // Whether UnpackAside has started a thread that has not been collected yet.
    bool IsUnpackingAside() const { return _aside != nullptr; }

    // Replaces every pixel, or those of a block whose upper left corner is at x, y.
    void Update(std::span<const uint8_t> rgba);
    void Update(int x, int y, int width, int height, std::span<const uint8_t> rgba);
    // The alpha of a block of a coverage texture.
    void UpdateCoverage(int x, int y, int width, int height, std::span<const uint8_t> alpha);
    bool IsCoverage() const { return _isCoverage; }
    // Rows [begin, end) of a coverage texture as four bytes a pixel, into `rgba`, which is resized to them.
    void CoverageRows(int begin, int end, std::vector<uint8_t>& rgba) const;
    // Leaves the painting until the pixels are next needed, so a picture that is replaced unseen costs nothing.
    void UpdateLazily(std::function<void(Bitmap&)> paint);
    // A texture that changes is always drawn from level 0.
    bool WasUpdated() const { return _wasUpdated; }
    // A picture that came from a file, or that can be made again, and that never changed can give its pixels back
    // once the renderer has its own copy: they are unpacked or made again when next needed.
    bool CanForgetPixels() const { return (_encoded || _remake) && !_wasUpdated && !_pendingPaint && !_aside; }
    void ForgetPixels();
    // White wherever this one has colour, with its alpha: what a picture is drawn with to lay a flat colour over it.
    // Made when first asked for; none for a texture that changes.
    Shared<Texture> Silhouette();

    struct Rows {
        int begin = 0, end = 0;
    };
    // The rows updated since the last call, for the renderer's copy.
    Rows TakeUpdatedRows() { return std::exchange(_updatedRows, {}); }

private:
    struct Aside;

    int _width = 0, _height = 0;
    // Kept after unpacking, for a texture whose pixels may be forgotten.
    std::shared_ptr<const std::string> _encoded;
    std::function<Bitmap()> _remake;
    // Shared with the thread that unpacks it, which may outlive the texture.
    std::shared_ptr<Aside> _aside;
    std::deque<Bitmap> _levels;
    // Of a coverage texture, one byte a pixel.
    std::vector<uint8_t> _coverage;
    std::function<void(Bitmap&)> _pendingPaint;
    Shared<Texture> _silhouette;
    Rows _updatedRows;
    bool _wasUpdated = false;
    bool _isCoverage = false;
};

struct Sprite {
    std::string name;
    Shared<Texture> texture;
    // The part of the texture, in shares of it, with (0, 0) at its lower left.
    Rect uv{{0, 0}, {1, 1}};
    // The native size in canvas units.
    Vec2 size{0};
    // The rim, in canvas units, that a sliced image does not stretch.
    Insets border;
    // The point, in shares of the sprite, by which it is meant to be placed. An image goes by its node's pivot.
    Vec2 pivot{0.5f};

    // The whole texture, with `density` pixels to a canvas unit.
    static Shared<Sprite> Of(Shared<Texture> texture, std::string name = {}, float density = 1);
};

}  // namespace Orvane
