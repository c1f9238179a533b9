/*
 * Gives box, circle, capsule and polygon colliders their world-space form: convex shapes made of
 * points, with a radius where the rim is round. The first three are worked out from their fields
 * at each call. A polygon is cut into convex pieces once, when its path is set, and each call only
 * moves those pieces into the world. Drawing fills the same pieces.
 */
#include "base/errors.h"
#include "engine/physics/colliders.h"

namespace Orvane {
namespace {

using Outline = std::vector<Vec2>;

// Positive when the way from a over b to c bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Positive for an anticlockwise outline.
float DoubledArea(const Outline& outline) {
    // A fan of triangles from the first point; those that bend right count negative and cancel. A
    // square of side 2 gives 4 + 4 = 8, and fewer than three points give 0.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
    return area;
}

// The corner at this index, between its neighbours.
Outline Corner(const Outline& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool IsConvex(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i)
        if (DoubledArea(Corner(outline, i)) < 0) return false;
    return true;
}

// An outward corner with no other point of the outline in it.
bool IsEar(const Outline& corner, const Outline& outline) {
    // Points equal to a corner are skipped by value; another one on the triangle's border counts
    // as inside and blocks the ear.
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    return Bend(a, b, c) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
           });
}

// Clips ears until what is left is convex.
std::vector<Outline> ConvexPieces(Outline outline) {
    // A repeated point would hide the bend of its corner.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (DoubledArea(outline) == 0) Throw("a collider's outline encloses nothing");
    // The tests below take a left bend as an outward corner, which holds only for an anticlockwise
    // outline.
    if (DoubledArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<Outline> pieces;
    // Each round cuts off one corner. The L (0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2) loses
    // (2, 0), then (2, 1), and the four points left are convex.
    while (!IsConvex(outline)) {
        size_t ear = 0;
        while (ear < outline.size() && !IsEar(Corner(outline, ear), outline)) ++ear;
        if (ear == outline.size()) Throw("a collider's outline crosses itself");
        pieces.push_back(Corner(outline, ear));
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
    pieces.push_back(std::move(outline));
    return pieces;
}

Vec2 WorldScale(const Node& node) { return {glm::length(node.ToWorld().x), glm::length(node.ToWorld().y)}; }

}  // namespace

std::vector<ConvexShape> BoxCollider2D::WorldShapes() const {
    const Rect box = _size ? Rect::Around({0, 0}, *_size) : GetNode().LocalRect();
    return {{.points = {ToWorld(box.min), ToWorld(box.At({1, 0})), ToWorld(box.max), ToWorld(box.At({0, 1}))}}};
}

std::vector<ConvexShape> CircleCollider2D::WorldShapes() const {
    // A circle stays a circle under uneven scale, and the larger side wins: radius 2 at scale (1,
    // 3) gives 6.
    const Vec2 scale = WorldScale(GetNode());
    return {{.points = {ToWorld({0, 0})}, .radius = _radius * std::max(scale.x, scale.y)}};
}

std::vector<ConvexShape> CapsuleCollider2D::WorldShapes() const {
    const Vec2 half = _size / 2.0f * WorldScale(GetNode());
    const float radius = std::min(half.x, half.y), reach = std::max(half.x, half.y);
    // The focus is the tip drawn back by the radius, taken as a share of the half length because
    // the tip is in local units. Size (4, 2) at scale 1 gives radius 1 and foci at (-1, 0) and (1,
    // 0).
    const Vec2 tip = half.x > half.y ? Vec2(_size.x / 2, 0) : Vec2(0, _size.y / 2);
    const Vec2 focus = reach > 0 ? tip * (1 - radius / reach) : Vec2(0);
    return {{.points = {ToWorld(-focus), ToWorld(focus)}, .radius = radius}};
}

void PolygonCollider2D::SetPath(std::vector<Vec2> path) {
    // ConvexPieces throws before anything is assigned, so a bad path leaves the old one in place.
    _pieces = ConvexPieces(path);
    _path = std::move(path);
}

std::vector<ConvexShape> PolygonCollider2D::WorldShapes() const {
    std::vector<ConvexShape> shapes;
    for (Outline piece : _pieces) {
        for (Vec2& point : piece) point = ToWorld(point);
        shapes.push_back({.points = std::move(piece)});
    }
    return shapes;
}

void ColliderMesh::Draw(DrawList& list, const Affine& toScreen, Color tint) {
    const auto* polygon = GetNode().Find<PolygonCollider2D>();
    if (!polygon || !_sharedColor || _sharedColor->color.a <= 0) return;
    if (_mesh.IsStale() || _builtFrom != polygon->Pieces()) {
        _builtFrom = polygon->Pieces();
        _mesh.Clear();
        for (std::vector<Vec2> piece : _builtFrom) {
            // The mesh stays in the node's space and toScreen places it, so moving the node needs
            // no rebuild.
            for (Vec2& point : piece) point += polygon->Offset();
            _mesh.AddPolygon(piece);
        }
    }
    list.Add(_mesh, toScreen, tint * GetColor() * _sharedColor->color);
}

}  // namespace Orvane
