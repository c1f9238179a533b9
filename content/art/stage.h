// The tools of a scene painter: one-point perspective, light and sky. Used only by the files that draw places.
#pragma once

#include "base/random.h"
#include "content/art/places.h"

namespace Orvane::Content {

// From one value to another, along one axis.
struct Span {
    float from, to;
};

// World space is in metres: x to the right of the viewer, y up from the floor, z away. Paint from back to front.
class Stage {
public:
    explicit Stage(Light light) : _light(light) {}

    // Where the horizon lies on the canvas, and how high the viewer's eyes are.
    void SetCamera(float horizon, float eyeHeight);
    // What follows is lit by lamps, and no longer by the sky.
    void GoIndoors() { _isIndoors = true; }
    bool IsNight() const { return _light == Light::Night; }
    float Horizon() const { return _horizon; }
    RandomSource& Random() { return _random; }

    Vec2 At(float x, float y, float z) const;
    // Path data of flat panels: lying, facing the viewer, and facing sideways.
    std::string Level(Span x, float y, Span z) const;
    std::string Front(Span x, Span y, float z) const;
    std::string Side(float x, Span y, Span z) const;

    // In the light of the hour.
    Stage& Add(const Svg& drawing);
    Stage& Fill(std::string_view data, const Paint& paint);
    Stage& Stroke(std::string_view data, const Paint& paint, float width);
    Stage& Line(Vec3 from, Vec3 to, const Paint& paint, float width);
    Stage& Block(Span x, Span y, Span z, Rgb color);
    // A flat drawing that faces the viewer, 100 of its units making `metres`.
    Stage& Stand(const Svg& drawing, Vec3 at, float metres);
    // Gives its own light, so the hour does not change it.
    Stage& Shine(const Svg& drawing);
    // A halo, after dark.
    Stage& Glow(Vec2 center, float radius, Rgb color = 0xffe9a8);
    // Glass seen from outside: some panes are lit after dark.
    Stage& Pane(std::string_view data);

    // The whole canvas; paint it first. A screen's header covers the band above `coveredTop`: a cloud that it would cut
    // in half is left out, rather than show as a stray white edge beneath it.
    void Sky(float coveredTop = 0);
    const Svg& Picture() const { return _picture; }
    // The picture with a last wash of light.
    Svg Finish() const;

private:
    Light _light;
    bool _isIndoors = false;
    float _horizon = 300, _eyeHeight = 1.6f;
    RandomSource _random{7};
    Svg _picture;
};

// Calls `visit` with from, from + step and so on, as far as `to`; the step may be negative.
void Repeat(float from, float to, float step, const std::function<void(float)>& visit);
// One of a few cheerful colours.
Rgb AnyBright(RandomSource& random);

using PlacePainter = std::pair<Place, void (*)(Stage&)>;
std::span<const PlacePainter> OutdoorPlaces();
std::span<const PlacePainter> IndoorPlaces();
// Trees and the town, as seen through a window.
void PaintView(Stage& stage);

}  // namespace Orvane::Content
