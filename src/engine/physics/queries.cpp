// A scene has a few dozen colliders and its code moves them freely, so queries go through all of them as they stand.
#include <box2d/b2_distance.h>

#include "engine/physics/shared.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/visual.h"

namespace Orvane {
namespace {

// World units; far below a pixel, and above the rounding of a transform.
constexpr float Tolerance = 1e-5f;

// Held as runtime state, so each client in a process has its own list.
struct EnabledColliders {
    std::vector<Ref<Collider2D>> all;
};

using PhysicsShared::Enabled;

// A round shape is its points grown by a radius, and a negative inset grows the box: the point (3,
// 4) with radius 2 gives (1, 2) to (5, 6). A shape needs at least one point.
Rect Bounds(const ConvexShape& shape) {
    Rect bounds{shape.points.front(), shape.points.front()};
    for (const Vec2 point : shape.points) bounds = bounds.Union({point, point});
    return bounds.Inset(-shape.radius);
}

std::vector<b2Vec2> Vertices(const ConvexShape& shape) {
    std::vector<b2Vec2> vertices;
    for (const Vec2 point : shape.points) vertices.emplace_back(point.x, point.y);
    return vertices;
}

bool TouchPiece(const ConvexShape& a, const ConvexShape& b) {
    // A cheap test on boxes first. Growing both gives points and flat shapes an area, and lets
    // through the pairs that the exact test below accepts with a gap of one tolerance.
    if (Bounds(a).Inset(-2 * Tolerance).Intersection(Bounds(b).Inset(-2 * Tolerance)).IsEmpty()) return false;

    // Unlike Box2D's polygons, its distance proxies take any number of points and add no skin.
    const std::vector<b2Vec2> verticesA = Vertices(a), verticesB = Vertices(b);
    b2DistanceInput input;
    // A proxy keeps the pointer and not the points, so both vectors must live until b2Distance
    // returns. With useRadii the distance runs between the rounded rims and is 0 once they
    // overlap.
    input.proxyA.Set(verticesA.data(), static_cast<int>(verticesA.size()), a.radius);
    input.proxyB.Set(verticesB.data(), static_cast<int>(verticesB.size()), b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= Tolerance;
}

using PhysicsShared::Touch;

// The clips above a collider, in world units; none when nothing clips it.
std::optional<Rect> ClipOf(const Collider2D& collider) {
    std::optional<Rect> clip;
    // Starts at the parent, so a Clip on the collider's own node does not cut it. Clips from 0 to
    // 10 and from 20 to 30 leave an empty Rect, which hides the collider everywhere, while no
    // value means that nothing clips it.
    for (const Node* node = collider.GetNode().Parent(); node; node = node->Parent()) {
        if (!node->Find<Clip>()) continue;
        const Rect bounds = node->WorldBounds();
        clip = clip ? clip->Intersection(bounds) : bounds;
    }
    return clip;
}

bool Touch(const std::vector<ConvexShape>& probe, const Rect& clip) {
    if (clip.IsEmpty()) return false;
    const ConvexShape box{.points = {clip.min, {clip.max.x, clip.min.y}, clip.max, {clip.min.x, clip.max.y}}};
    return std::ranges::any_of(probe, [&](const ConvexShape& shape) { return TouchPiece(shape, box); });
}

std::vector<Ref<Collider2D>> Query(const std::vector<ConvexShape>& probe, uint32_t layerMask,
                                   const Collider2D* except) {
    std::vector<Ref<Collider2D>> found;
    for (const Ref<Collider2D>& collider : Enabled()) {
        // The shift comes before the &: layer 3 with mask 8 gives 8 >> 3 & 1 = 1. A layer must lie
        // within 0 to 31.
        if (!collider || collider.Get() == except || !(layerMask >> collider->GetNode().Layer() & 1)) continue;
        if (!Touch(probe, collider->WorldShapes())) continue;
        if (const std::optional<Rect> clip = ClipOf(*collider); clip && !Touch(probe, *clip)) continue;
        found.push_back(collider);
    }
    // Lowest z first; being stable, the sort leaves equal z in the order of enabling. OverlapPoint
    // takes the front one.
    std::ranges::stable_sort(found, {}, [](const auto& collider) { return collider->GetNode().WorldPosition().z; });
    return found;
}

// How far a circle must move to clear one convex shape, if it overlaps it.
std::optional<Vec2> Separation(Vec2 center, float radius, const ConvexShape& shape) {
    const std::vector<b2Vec2> vertices = Vertices(shape);
    const b2Vec2 point(center.x, center.y);
    b2DistanceInput input;
    input.proxyA.Set(vertices.data(), static_cast<int>(vertices.size()), shape.radius);
    input.proxyB.Set(&point, 1, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (output.distance >= radius) return std::nullopt;
    // pointA lies on the rim of the shape, so the push runs straight away from it. A circle of
    // radius 1 at (3, 0) against one of radius 2.5 at the origin has distance 0.5 and moves by
    // (0.5, 0).
    if (output.distance > Tolerance) {
        const Vec2 normal = glm::normalize(center - Vec2(output.pointA.x, output.pointA.y));
        return normal * (radius - output.distance);
    }
    // The centre lies inside: leave by the nearest side.
    if (shape.points.size() < 3) {
        const Vec2 away = center - shape.points.front();
        // With the centre on the point itself there is no direction to normalize, so +y is taken.
        const Vec2 normal = glm::length(away) > Tolerance ? glm::normalize(away) : Vec2(0, 1);
        return normal * (radius + shape.radius + 2 * Tolerance);
    }
    // Only the sign counts: it tells which side of an edge is outside. A mirrored node turns an
    // anticlockwise outline clockwise.
    float area = 0;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Vec2 a = shape.points[i], b = shape.points[(i + 1) % shape.points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    std::optional<Vec2> best;
    float bestDepth = 0;
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Vec2 a = shape.points[i], b = shape.points[(i + 1) % shape.points.size()];
        const Vec2 edge = b - a;
        if (glm::length(edge) <= Tolerance) continue;
        Vec2 normal = glm::normalize(Vec2(edge.y, -edge.x));
        if (area < 0) normal = -normal;
        // How far the centre lies behind this edge; the smallest depth wins. In a square from (0,
        // 0) to (2, 2), the centre (0.5, 1) has depths 1, 1.5, 1 and 0.5, so a circle of radius 1
        // leaves to the left by 1.5 and the margin.
        const float depth = glm::dot(a - center, normal);
        if (!best || depth < bestDepth) {
            best = normal;
            bestDepth = depth;
        }
    }
    if (!best) return std::nullopt;
    return *best * (bestDepth + shape.radius + radius + 2 * Tolerance);
}

}  // namespace

// This is the live list, so a loop over it must not switch colliders on or off.
std::vector<Ref<Collider2D>>& PhysicsShared::Enabled() { return Runtime::State<EnabledColliders>().all; }

bool PhysicsShared::Touch(const std::vector<ConvexShape>& these, const std::vector<ConvexShape>& those) {
    for (const ConvexShape& a : these)
        for (const ConvexShape& b : those)
            if (TouchPiece(a, b)) return true;
    return false;
}

void Collider2D::OnEnable() {
    Enabled().emplace_back(this);
    PhysicsShared::StartContacts();
}

void Collider2D::OnDisable() {
    // Off the list before listeners are told, so a query made from OnContactEnd no longer finds
    // this collider.
    std::erase(Enabled(), Ref(this));
    PhysicsShared::EndContactsOf(*this);
}

Rect Collider2D::WorldBounds() const {
    const std::vector<ConvexShape> shapes = WorldShapes();
    Rect bounds = Bounds(shapes.front());
    for (const ConvexShape& shape : shapes) bounds = bounds.Union(Bounds(shape));
    return bounds;
}

// A shape of one point hits within the tolerance, border included. Layers, clips and the enabled
// state play no part here, unlike in the Physics2D queries.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return Touch(WorldShapes(), {{.points = {worldPoint}}}); }
bool Collider2D::Overlaps(const Collider2D& other) const { return Touch(WorldShapes(), other.WorldShapes()); }

namespace Physics2D {

Ref<Collider2D> OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
    const auto found = OverlapPointAll(worldPoint, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask) {
    return Query({{.points = {worldPoint}}}, layerMask, nullptr);
}

std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, uint32_t layerMask) {
    // A collider that is off overlaps nothing. Clips count for the colliders found, not for this
    // one.
    if (!collider.IsActiveAndEnabled()) return {};
    return Query(collider.WorldShapes(), layerMask, &collider);
}

bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask) {
    return !OverlapCollider(collider, layerMask).empty();
}

Vec2 PushOut(Vec2 center, float radius, uint32_t layerMask, const Collider2D* except) {
    constexpr int Rounds = 4;
    // Leaving one shape can lead into another, so each push moves the centre at once and all
    // shapes are tried again until a round moves nothing. After the last round the centre is
    // returned as it stands and may still overlap, as in a gap narrower than the circle.
    for (int round = 0; round < Rounds; ++round) {
        bool hasMoved = false;
        for (const Ref<Collider2D>& collider : Enabled()) {
            if (!collider || collider.Get() == except || !(layerMask >> collider->GetNode().Layer() & 1)) continue;
            for (const ConvexShape& shape : collider->WorldShapes()) {
                if (const std::optional<Vec2> push = Separation(center, radius, shape)) {
                    center += *push;
                    hasMoved = true;
                }
            }
        }
        if (!hasMoved) break;
    }
    return center;
}

}  // namespace Physics2D
}  // namespace Orvane
