// Shapes that give a node a place in the world for touches and overlap tests. A shape is given in the node's own
// space, follows its transform, and lies on its layer. Queries find a collider while it is active and enabled.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace Orvane {

// A convex outline in the world, widened all round by the radius: one point makes a circle, two a capsule.
struct ConvexShape {
    std::vector<Vec2> points;
    float radius = 0;
};

class Collider2D : public Component {
public:
    // Queries treat triggers like any other collider.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    // The convex pieces that together make the shape, where it is now.
    virtual std::vector<ConvexShape> WorldShapes() const = 0;
    Rect WorldBounds() const;

    // These two only compare shapes, enabled or not. The outline counts as inside.
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;

protected:
    Vec2 ToWorld(Vec2 point) const { return GetNode().ToWorld() * (point + _offset); }

private:
    void OnEnable() final;
    void OnDisable() final;

    Vec2 _offset{0};
    bool _isTrigger = false;
};

class BoxCollider2D : public Collider2D {
public:
    // Covers the node's rectangle, whatever that becomes.
    BoxCollider2D() = default;
    // Around the node's pivot.
    explicit BoxCollider2D(Vec2 size) : _size(size) {}

    void SetSize(Vec2 size) { _size = size; }
    std::vector<ConvexShape> WorldShapes() const override;

private:
    std::optional<Vec2> _size;
};

// Stays round under an uneven scale, and takes the larger one.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    std::vector<ConvexShape> WorldShapes() const override;

private:
    float _radius;
};

// Fills a box of this size, with its two shorter sides rounded off.
class CapsuleCollider2D : public Collider2D {
public:
    explicit CapsuleCollider2D(Vec2 size) : _size(size) {}

    void SetSize(Vec2 size) { _size = size; }
    std::vector<ConvexShape> WorldShapes() const override;

private:
    Vec2 _size;
};

// Any outline that does not cross itself, concave or not, in either direction.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> path) { SetPath(std::move(path)); }

    const std::vector<Vec2>& Path() const { return _path; }
    // Throws when the points enclose no area that can be cut into convex pieces.
    void SetPath(std::vector<Vec2> path);
    std::vector<ConvexShape> WorldShapes() const override;

private:
    std::vector<Vec2> _path;
    std::vector<std::vector<Vec2>> _pieces;
};

// A component on a collider's node, told when that collider starts touching another, goes on touching it, and stops.
// Contacts are found once a step, after the physics hooks, by comparing what touches now with what touched the step
// before, so a shape that moves far in one step must be large enough not to pass through what it should meet. Every
// active and enabled collider takes part, triggers too, in pairs where either node has an enabled listener. A contact
// ends when the two part or when either is switched off or destroyed; the side still there hears of it.
class ContactListener {
public:
    virtual void OnContactBegin(Collider2D& /*own*/, Collider2D& /*other*/) {}
    virtual void OnContactStay(Collider2D& /*own*/, Collider2D& /*other*/) {}
    virtual void OnContactEnd(Collider2D& /*own*/, Collider2D& /*other*/) {}

protected:
    ~ContactListener() = default;
};

// Turns its node by an angular velocity, in degrees a second, anticlockwise; one step of the frame clock each step.
class Rigidbody2D : public Component {
public:
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

private:
    void OnPhysics() override;

    float _angularVelocity = 0;
};

// A mask has the bit `1 << layer` for each node layer to look at. Results come front to back (smallest z first), and
// at equal depth in the order in which they were enabled. A collider beneath a Clip answers only within the clip's
// bounds, so the cells that a list has scrolled out of sight cannot be hit.
namespace Physics2D {

inline constexpr uint32_t AllLayers = ~uint32_t{0};

// The frontmost collider at the point, if any.
Ref<Collider2D> OverlapPoint(Vec2 worldPoint, uint32_t layerMask = AllLayers);
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask = AllLayers);
// The others that this collider touches; none while it is itself switched off.
std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, uint32_t layerMask = AllLayers);
bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask);

// Where a circle must go to lie clear of the colliders on these layers: it leaves each one along the contact normal,
// by the depth, so that only the part of a move that runs into a wall is undone and the rest slides along it. The
// colliders themselves never move. A few rounds settle a corner; `except` is the circle's own collider, if it has one.
Vec2 PushOut(Vec2 center, float radius, uint32_t layerMask, const Collider2D* except = nullptr);

}  // namespace Physics2D
}  // namespace Orvane
