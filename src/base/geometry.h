// Vectors, rectangles, colours and the flat transform. Throughout, y points up and angles are degrees, anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace Orvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The rate is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float rate) {
    return from + (to - from) * Clamp01(rate);
}

// Where the value lies between the two, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Rounds halves to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// The game's vector equality, which forgives rounding.
inline bool Approximately(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }
inline bool Approximately(Vec2 a, Vec2 b) { return Approximately(Vec3(a, 0), Vec3(b, 0)); }

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    // The point at these shares of width and height, counted from `min`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    bool operator==(const Rect&) const = default;
};

// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float by) const { return {r * by, g * by, b * by, a * by}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Gray{0.5f, 0.5f, 0.5f, 1}, Clear{0, 0, 0, 0};
}

// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn =
            degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }
    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A transform that flattens the plane has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    // The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(*this * rect.Center(), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace Orvane
