/*
 * Renders a film one picture at a time. The constructor draws each layer's SVG into pixels once,
 * and FrameAt then works out where each layer stands at a given moment and paints the stored
 * drawing over black, in the order of the list. FrameAt changes no member, so calls share nothing
 * but data that they read.
 */
#include "content/movie/film.h"

#include <cairo.h>

#include "content/builder/parallel.h"

namespace Orvane::Content {
namespace {

using Key = FilmLayer::Key;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo works directly on the pixels here and copies nothing, so they must outlive the surface.
// The const_cast is there because cairo takes a mutable pointer even for a surface that is only a
// source.
Surface SurfaceOver(const Pixels& pixels) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.argb.data()));
    return {
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4),
        cairo_surface_destroy};
}

// Finds the first key later than the moment and blends towards it from the one before. With keys
// at 1 and 3, second 2 gives a share of 0.5, or 1 - 0.5³ = 0.875 if the later key settles. Before
// the first key, and from the last one's time on, there is nothing to show. Of two keys at the
// same time, the later in the list is the one left from.
std::optional<Key> KeyAt(const std::vector<Key>& keys, float seconds) {
    const auto to = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (to == keys.begin() || to == keys.end()) return std::nullopt;
    const Key& from = *std::prev(to);
    float share = InverseLerp(from.seconds, to->seconds, seconds);
    if (to->settles) share = 1 - std::pow(1 - share, 3.0f);
    return Key{seconds, Lerp(from.at, to->at, share), Lerp(from.scale, to->scale, share),
               Lerp(from.degrees, to->degrees, share), Lerp(from.opacity, to->opacity, share)};
}

void Paint(cairo_t* pen, const Pixels& drawing, const Key& key) {
    cairo_save(pen);
    cairo_translate(pen, key.at.x, key.at.y);
    cairo_rotate(pen, glm::radians(key.degrees));
    cairo_scale(pen, key.scale, key.scale);
    // The offset puts the middle of the drawing on the key's position, so it turns and grows
    // around its middle. The temporary surface may go at once, since the pen's source keeps a
    // reference.
    cairo_set_source_surface(pen, SurfaceOver(drawing).get(), -drawing.width / 2.0, -drawing.height / 2.0);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(pen, key.opacity);
    cairo_restore(pen);
}

}  // namespace

Film::Film(int width, int height, std::vector<FilmLayer> layers)
    : _width(width), _height(height), _layers(std::move(layers)), _drawings(_layers.size()) {
    // The slots exist before the work starts and each task writes its own, so no lock is needed.
    ForEachInParallel(_layers.size(), [this](size_t i) { _drawings[i] = RenderSvg(_layers[i].svg, 1); });
}

Pixels Film::FrameAt(float seconds) const {
    constexpr uint32_t Black = 0xff000000;
    Pixels frame{_width, _height, std::vector<uint32_t>(static_cast<size_t>(_width) * _height, Black)};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(SurfaceOver(frame).get()), cairo_destroy);
    cairo_translate(pen.get(), _width / 2.0, _height / 2.0);
    for (size_t i = 0; i < _layers.size(); ++i) {
        const auto key = KeyAt(_layers[i].keys, seconds);
        // A scale of 0 has no inverse, which would put the pen into an error state and stop all
        // later drawing.
        if (key && key->scale > 0) Paint(pen.get(), _drawings[i], *key);
    }
    // Cairo may hold back drawing until a flush, which has to come before the pixels are read
    // directly.
    cairo_surface_flush(cairo_get_target(pen.get()));
    return frame;
}

}  // namespace Orvane::Content
