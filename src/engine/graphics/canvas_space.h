// The canvas, and where it lies among the pixels of a window or screenshot.
#pragma once

#include "base/geometry.h"

namespace Orvane {

inline constexpr Vec2 CanvasSize{1024, 576};
inline const Rect CanvasRect{{-CanvasSize.x / 2, -CanvasSize.y / 2}, {CanvasSize.x / 2, CanvasSize.y / 2}};

// The largest canvas that fits. Pixels count from the upper left; the canvas's origin lies on a pixel corner.
struct Letterbox {
    float pixelScale;
    Vec2 center;
    // The whole window's.
    Vec2 pixels;

    explicit Letterbox(Vec2 pixels)
        : pixelScale(std::max(std::min(pixels.x / CanvasSize.x, pixels.y / CanvasSize.y), 1 / CanvasSize.y)),
          center(glm::floor(pixels / 2.0f)),
          pixels(pixels) {}

    // The height of a black band above and below the canvas, in whole pixels.
    int BandHeight() const { return static_cast<int>(pixels.y - CanvasSize.y * pixelScale) / 2; }
    int BandWidth() const { return static_cast<int>(pixels.x - CanvasSize.x * pixelScale) / 2; }

    Vec2 ToPixels(Vec2 point) const { return center + Vec2(point.x, -point.y) * pixelScale; }
    Vec2 ToCanvas(Vec2 pixel) const { return Vec2(pixel.x - center.x, center.y - pixel.y) / pixelScale; }
    // In whole pixels.
    Rect ToPixels(const Rect& rect) const {
        return {glm::round(ToPixels(Vec2(rect.min.x, rect.max.y))), glm::round(ToPixels(Vec2(rect.max.x, rect.min.y)))};
    }
};

// The window's pixels at its last frame. Without a window, as in a screenshot, they are the canvas's own.
struct ScreenPixels {
    Vec2 size = CanvasSize;
};

}  // namespace Orvane
