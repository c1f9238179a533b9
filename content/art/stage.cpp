/*
 * Paints places in simple perspective. DrawPlace looks up the painter of a place, hands it a new
 * Stage for the wanted light and returns what Finish makes of the result. Painters give positions
 * in metres, which At turns into pixels; Level, Front and Side build outlines from such points.
 * Most drawings then pass through Add, which tints them for the hour, while Shine adds them
 * untinted. Nothing is sorted by depth, so far things must be added before near ones, and the
 * camera must be set before anything is projected.
 */
#include "content/art/stage.h"

#include "base/errors.h"

namespace Orvane::Content {
namespace {

using Palette::White;

// Pixels that one metre covers at a distance of one metre; at 10 metres it covers 56.
constexpr float FocalLength = 560;

struct Hour {
    Rgb zenith, middle, horizon, cloud, cloudShade;
    // What colours are multiplied by.
    Rgb outdoors, indoors;
};
// In the order of Light.
constexpr Hour Hours[]{
    {0x3f9cf0, 0x86ccfa, 0xdff4ff, White, 0xd4e8fb, White, White},
    {0x6664b8, 0xf59a84, 0xffdf94, 0xffd8b4, 0xe08c96, 0xffbf9a, 0xffd2ac},
    {0x0b1238, 0x1c2c66, 0x42569a, 0x4a5a98, 0x303e78, 0x6878b4, 0xc8c6e0},
};

// The number of the light is the row, so Hours needs a row for each Light, in the same order.
const Hour& HourOf(Light light) { return std::span(Hours)[static_cast<size_t>(light)]; }

// Works on each 8-bit channel, with 255 as the neutral factor, and rounds down: 200 times 154
// gives 30800 / 255 = 120.
Rgb Multiply(Rgb a, Rgb b) {
    Rgb product = 0;
    for (const int shift : {0, 8, 16}) product |= (a >> shift & 255) * (b >> shift & 255) / 255 << shift;
    return product;
}

// The flat base lies on y = 0. The lit copy is shifted up and to the left but kept inside the
// outline, which leaves a shaded rim at the lower right.
Svg Cloud(const Hour& hour) {
    const std::string shape = Shape::Box(-120, -26, 240, 26, 13) + Shape::Disc({-66, -28}, 28) +
                              Shape::Disc({-18, -46}, 44) + Shape::Disc({36, -38}, 36) + Shape::Disc({78, -24}, 23);
    return Svg().Path(shape, hour.cloudShade).AddInside(shape, Svg().Add(Svg().Path(shape, hour.cloud), {-5, -11}));
}

}  // namespace

void Stage::SetCamera(float horizon, float eyeHeight) {
    _horizon = horizon;
    _eyeHeight = eyeHeight;
}

// X counts from the middle of the picture, y upwards from the ground and z away from the viewer; z
// must be above zero. A point at eye height lands on the horizon at any distance. With eyes at
// 1.6, ground 8 metres away lies 1.6 * 560 / 8 = 112 pixels below it.
Vec2 Stage::At(float x, float y, float z) const {
    return Vec2(PlaceSize.x / 2, _horizon) + Vec2(x, _eyeHeight - y) * FocalLength / z;
}

std::string Stage::Level(Span x, float y, Span z) const {
    return Shape::Polygon({At(x.from, y, z.from), At(x.from, y, z.to), At(x.to, y, z.to), At(x.to, y, z.from)});
}

std::string Stage::Front(Span x, Span y, float z) const {
    return Shape::Polygon({At(x.from, y.from, z), At(x.from, y.to, z), At(x.to, y.to, z), At(x.to, y.from, z)});
}

std::string Stage::Side(float x, Span y, Span z) const {
    return Shape::Polygon({At(x, y.from, z.from), At(x, y.to, z.from), At(x, y.to, z.to), At(x, y.from, z.to)});
}

Stage& Stage::Add(const Svg& drawing) {
    const Rgb light = _isIndoors ? HourOf(_light).indoors : HourOf(_light).outdoors;
    return Shine(light == White ? drawing : drawing.Recolored([&](Rgb color) { return Multiply(color, light); }));
}

Stage& Stage::Fill(std::string_view data, const Paint& paint) { return Add(Svg().Path(data, paint)); }

Stage& Stage::Stroke(std::string_view data, const Paint& paint, float width) {
    return Add(Svg().Stroke(data, paint, width));
}

Stage& Stage::Line(Vec3 from, Vec3 to, const Paint& paint, float width) {
    return Add(Svg().Line(At(from.x, from.y, from.z), At(to.x, to.y, to.z), paint, width));
}

Stage& Stage::Block(Span x, Span y, Span z, Rgb color) {
    Svg block = Svg().Outline(Darker(color, 0.3f), 0.6f);
    // A side shows only if the whole block is left or right of the middle: from x = 2 to 4 it is
    // the face at x = 2. Top and underside depend on eye height in the same way. The front comes
    // last, over the edges of the others.
    if (x.from > 0 || x.to < 0) block.Path(Side(x.from > 0 ? x.from : x.to, y, z), Darker(color, 0.13f));
    if (y.to < _eyeHeight) block.Path(Level(x, y.to, z), Lighter(color, 0.2f));
    if (y.from > _eyeHeight) block.Path(Level(x, y.from, z), Darker(color, 0.22f));
    return Add(block.Path(Front(x, y, z.from), color));
}

Stage& Stage::Stand(const Svg& drawing, Vec3 at, float metres) {
    // Props are about 100 units in size, hence the division. Two metres at a distance of 8 give a
    // scale of 1.4, or 140 pixels.
    return Add(Svg().Add(drawing, At(at.x, at.y, at.z), metres / 100 * FocalLength / at.z));
}

Stage& Stage::Shine(const Svg& drawing) {
    _picture.Add(drawing);
    return *this;
}

Stage& Stage::Glow(Vec2 center, float radius, Rgb color) {
    return IsNight()
               ? Shine(
                     Svg().Disc(center, radius, Paint::Glow(color, 0.7f)).Disc(center, radius / 4, Paint::Glow(White)))
               : *this;
}

Stage& Stage::Pane(std::string_view data) {
    // Takes its number in every light, not just at night, so that later users of _random get the
    // same numbers whatever the hour.
    const bool isLit = _random.Value() < 0.4f;
    return isLit && IsNight() ? Shine(Svg().Path(data, 0xffe29a)) : Fill(data, Paint::Vertical(0x7cb8e8, 0xc0e2f8));
}

// Paints over the whole picture, so it must come before everything else. Its colours already
// belong to the hour and go straight into _picture, since Add would tint them a second time.
void Stage::Sky(float coveredTop) {
    const Hour& hour = HourOf(_light);
    const float half = std::round(_horizon * 0.55f);
    _picture.Box(0, 0, PlaceSize.x, PlaceSize.y, hour.horizon)
        .Box(0, 0, PlaceSize.x, half + 1, Paint::Vertical(hour.zenith, hour.middle));
    _picture.Box(0, half, PlaceSize.x, _horizon - half, Paint::Vertical(hour.middle, hour.horizon));
    if (IsNight()) {
        // A source of its own keeps the stars the same and leaves _random untouched.
        RandomSource random(3);
        for (int star = 0; star < 90; ++star) {
            const Vec2 at = Vec2{random.Value(), random.Value()} * Vec2(PlaceSize.x, _horizon * 0.85f);
            _picture.Disc(at, star % 6 ? 0.9f : 1.7f, {White, random.Range(0.4f, 1.0f)});
        }
        const Vec2 moon(730, _horizon * 0.25f);
        _picture.Disc(moon, 90, Paint::Glow(0xc8d4ff, 0.4f)).Disc(moon, 22, 0xfff6d0);
    } else if (_light == Light::Evening) {
        const Vec2 sun(730, _horizon - 44);
        _picture.Disc(sun, 260, Paint::Glow(0xfff0b0, 0.9f)).Disc(sun, 30, 0xfffae0);
    }
    const Svg cloud = Cloud(hour);
    // The height of the shape in Cloud, whose highest disc reaches 46 + 44 above the base.
    constexpr float CloudHeight = 90;
    for (const Vec3 at : {Vec3(130, 0.42f, 1), Vec3(470, 0.27f, 0.6f), Vec3(900, 0.52f, 0.85f), Vec3(330, 0.72f, 0.4f),
                          Vec3(640, 0.62f, 0.34f)}) {
        const float scale = at.z * std::min(1.0f, _horizon / 300), bottom = at.y * _horizon;
        // Skips a cloud that the covered edge would cut through. With the horizon at 300 the first
        // cloud spans 36 to 126: an edge at 100 drops it, one at 130 or 20 keeps it.
        if (bottom > coveredTop && bottom - CloudHeight * scale < coveredTop) continue;
        _picture.Add(cloud, {at.x, bottom}, scale);
    }
}

Svg Stage::Finish() const {
    // Works on a copy, so the stage itself stays without these final layers.
    Svg picture = _picture;
    // Slanting light from the upper left ties the parts together.
    if (!IsNight()) picture.Oval({120, -40}, {760, 460}, Paint::Glow(0xfff6dc, 0.2f));
    return picture.Box(0, 400, PlaceSize.x, PlaceSize.y - 400, Paint::Vertical(Palette::Navy, Palette::Navy, 0, 0.16f));
}

void Repeat(float from, float to, float step, const std::function<void(float)>& visit) {
    // Counts both ends; the extra 0.001 makes up for rounding in the division. From 0 to 1 by 0.3
    // visits 0, 0.3, 0.6 and 0.9, and equal ends give one visit.
    const int count = static_cast<int>((to - from) / step + 1.001f);
    for (int i = 0; i < count; ++i) visit(from + i * step);
}

Rgb AnyBright(RandomSource& random) {
    constexpr std::array Brights{Palette::Coral, Palette::Sun, Palette::Sky,   Palette::Grass,
                                 0xf590b8u,      0xff9640u,    Palette::Paper, 0x9a78e0u};
    return Brights.at(random.Next() % Brights.size());
}

std::vector<Place> AllPlaces() {
    std::vector<Place> places;
    for (const auto painters : {OutdoorPlaces(), IndoorPlaces()})
        for (const auto& [place, paint] : painters) places.push_back(place);
    // Puts the places in order of their numbers, whichever list they came from.
    std::ranges::sort(places);
    return places;
}

Svg DrawPlace(Place place, Light light) {
    for (const auto painters : {OutdoorPlaces(), IndoorPlaces()}) {
        // Outdoor painters are searched first, so they win if a place is in both lists. Throw is
        // reached only when neither list has it.
        const auto found = std::ranges::find(painters, place, &PlacePainter::first);
        if (found == painters.end()) continue;
        Stage stage(light);
        found->second(stage);
        return stage.Finish();
    }
    Throw("there is no place {}", static_cast<int>(place));
}

}  // namespace Orvane::Content
