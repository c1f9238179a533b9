// SDL's software renderer moves triangles to whole pixels and does not filter textures, so its pictures are not what
// a player sees. This rasteriser follows a graphics card's rules instead: pixel centres, shared edges drawn once,
// bilinear filtering.
#include "base/files.h"
#include "engine/graphics/renderer.h"

namespace Orvane {
namespace {

using Channels = float __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(4)));

// The copy lets `pixel` have any alignment and point at a vertex's packed colour as well as at
// picture bytes. Channels keep the range 0 to 255.
Channels Load(const void* pixel) {
    Bytes bytes;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return __builtin_convertvector(bytes, Channels);
}

// Texel centres lie at half positions, hence the shift: in a texture 4 wide, u = 0.5 gives x =
// 1.5, an even mix of columns 1 and 2. Clamping repeats the border texels outside the picture.
Channels Sample(const Bitmap& bitmap, float u, float v) {
    const float x = std::clamp<float>(u * bitmap.width - 0.5f, 0, bitmap.width - 1);
    const float y = std::clamp<float>(v * bitmap.height - 0.5f, 0, bitmap.height - 1);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    // Byte steps to the neighbours. At the last column or row the step is 0, so the texel is mixed
    // with itself and nothing past the bitmap is read.
    const int across = left + 1 < bitmap.width ? 4 : 0, down = top + 1 < bitmap.height ? bitmap.width * 4 : 0;
    const auto row = [&](const uint8_t* pixel) {
        return Load(pixel) + (Load(pixel + across) - Load(pixel)) * (x - left);
    };
    const uint8_t* first = bitmap.At(left, top);
    const Channels upper = row(first);
    return upper + (row(first + down) - upper) * (y - top);
}

// A value that changes evenly over a triangle.
struct Slope {
    // The value at the first corner and its change for one pixel along each axis. At() therefore
    // takes an offset from that corner, not a position in the picture.
    Channels atOrigin, perX, perY;

    // `toWeights` takes a pixel to the shares of the second and the third corner.
    Slope(const Affine& toWeights, Channels a, Channels b, Channels c)
        : atOrigin(a),
          perX((b - a) * toWeights.x.x + (c - a) * toWeights.x.y),
          perY((b - a) * toWeights.y.x + (c - a) * toWeights.y.y) {}

    Channels At(Vec2 offset) const { return atOrigin + perX * offset.x + perY * offset.y; }
};

struct Painter {
    Bitmap& target;
    const Bitmap& texture;
    Rect clip;
    bool isAdditive;

    // Positions are in pixels.
    void Triangle(Vertex a, Vertex b, Vertex c) const {
        // After three swaps a is the top corner, b the middle and c the bottom one, so either
        // winding is drawn alike.
        if (b.position.y < a.position.y) std::swap(a, b);
        if (c.position.y < a.position.y) std::swap(a, c);
        if (c.position.y < b.position.y) std::swap(b, c);
        const Affine sides{b.position - a.position, c.position - a.position};
        // Inverse() needs a usable determinant. Corners on one line give 0, and a zero, subnormal,
        // infinite or NaN value is dropped here.
        if (!std::isnormal(sides.Determinant())) return;
        const Affine toWeights = sides.Inverse();
        const Slope uv(toWeights, Channels{a.uv.x, a.uv.y}, Channels{b.uv.x, b.uv.y}, Channels{c.uv.x, c.uv.y});
        const Slope color(toWeights, Load(&a.color) / 255, Load(&b.color) / 255, Load(&c.color) / 255);

        // Rows and columns are half-open: edges at 2.0 and 5.0 cover pixels 2, 3 and 4, and a
        // neighbour that starts at 5.0 begins with pixel 5.
        for (int y = FirstPixel(a.position.y, 1), bottom = FirstPixel(c.position.y, 1); y < bottom; ++y) {
            const float center = y + 0.5f;
            const float one = Crossing(a, c, center);
            // The long side a-c bounds every row; the other bound changes from a-b to b-c at b. A
            // row's centre lies within the side chosen, so that side has height and Crossing()
            // does not divide by zero.
            const float other = center < b.position.y ? Crossing(a, b, center) : Crossing(b, c, center);
            for (int x = FirstPixel(std::min(one, other), 0), end = FirstPixel(std::max(one, other), 0); x < end; ++x) {
                const Vec2 offset = Vec2(x + 0.5f, center) - a.position;
                const Channels at = uv.At(offset);
                Mix(target.At(x, y), Sample(texture, at[0], at[1]) * color.At(offset));
            }
        }
    }

    // The first pixel whose centre is not before the edge.
    int FirstPixel(float edge, int axis) const {
        // Clamping to the clip, which Rasterize() has cut to the picture, keeps the loops inside
        // the target.
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), clip.min[axis], clip.max[axis]));
    }

    static float Crossing(const Vertex& upper, const Vertex& lower, float y) {
        const Vec2 along = lower.position - upper.position;
        return upper.position.x + along.x * (y - upper.position.y) / along.y;
    }

    // `source` has straight alpha and channels of 0 to 255. Adding 0.5 rounds the later cut to
    // whole numbers: 200 at half alpha over 100 gives 150.5, stored as 150. An additive source
    // leaves the old colour at full strength. The target's own alpha is not written.
    void Mix(uint8_t* pixel, Channels source) const {
        const float alpha = source[3] / 255;
        if (alpha <= 0) return;
        const Channels mixed = Load(pixel) * (isAdditive ? 1 : 1 - alpha) + source * alpha + 0.5f;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<uint8_t>(std::clamp(mixed[channel], 0.0f, 255.0f));
        }
    }
};

}  // namespace

Bitmap Rasterize(const DrawList& list, int width, int height) {
    Bitmap picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // Starts as opaque black, since Mix() never sets alpha.
    for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;

    const Letterbox view(Vec2(width, height));
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect clip = view.ToPixels(batch.clip).Intersection({{0, 0}, {width, height}});
        if (clip.IsEmpty()) continue;
        // Works on the whole picture as drawn so far, so the batch's place in the list matters;
        // its clip only decides whether it happens at all.
        if (batch.kind == DrawList::Batch::Kind::Sepia) {
            TurnSepia(picture.rgba);
            continue;
        }
        const Painter painter{picture, batch.texture->Pixels(batch.level), clip,
                              batch.kind == DrawList::Batch::Kind::Additive};
        // Four vertices make a quad, split along the diagonal from corner 0 to corner 2. The
        // corners are copied because the list is const and their positions are turned into pixels.
        for (uint32_t first = 0; first < batch.vertexCount; first += 4) {
            std::array<Vertex, 4> quad;
            std::copy_n(&list.Vertices()[batch.firstVertex + first], quad.size(), quad.begin());
            for (Vertex& corner : quad) corner.position = view.ToPixels(corner.position);
            painter.Triangle(quad[0], quad[1], quad[2]);
            painter.Triangle(quad[0], quad[2], quad[3]);
        }
    }
    return picture;
}

Bitmap TakeScreenshot(int width, int height, const std::function<void(DrawList&)>& draw) {
    DrawList list;
    list.Begin(Letterbox(Vec2(width, height)).pixelScale);
    draw(list);
    return Rasterize(list, width, height);
}

void SaveScreenshot(const std::filesystem::path& file, int width, int height,
                    const std::function<void(DrawList&)>& draw) {
    WriteFile(file, EncodePng(TakeScreenshot(width, height, draw)));
}

}  // namespace Orvane
