// A scene has a few dozen colliders and its code moves them freely, so queries go through all of them as they stand.
#include <box2d/b2_distance.h>

#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

// World units; far below a pixel, and above the rounding of a transform.
constexpr float Tolerance = 1e-5f;

struct EnabledColliders {
    std::vector<Ref<Collider2D>> all;
};

std::vector<Ref<Collider2D>>& Enabled() { return Runtime::State<EnabledColliders>().all; }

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

bool Touch(const ConvexShape& a, const ConvexShape& b) {
    if (Bounds(a).Inset(-2 * Tolerance).Intersection(Bounds(b).Inset(-2 * Tolerance)).IsEmpty()) return false;

    // Unlike Box2D's polygons, its distance proxies take any number of points and add no skin.
    const std::vector<b2Vec2> verticesA = Vertices(a), verticesB = Vertices(b);
    b2DistanceInput input;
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

bool Touch(const std::vector<ConvexShape>& these, const std::vector<ConvexShape>& those) {
    for (const ConvexShape& a : these)
        for (const ConvexShape& b : those)
            if (Touch(a, b)) return true;
    return false;
}

std::vector<Ref<Collider2D>> Query(const std::vector<ConvexShape>& probe, uint32_t layerMask, const Collider2D* except,
                                   const Node* ignoreWithin) {
    std::vector<Ref<Collider2D>> found;
    for (const Ref<Collider2D>& collider : Enabled()) {
        if (!collider || collider.Get() == except || !(layerMask >> collider->GetNode().Layer() & 1)) continue;
        if (ignoreWithin && collider->GetNode().IsWithin(*ignoreWithin)) continue;
        if (Touch(probe, collider->WorldShapes())) found.push_back(collider);
    }
    std::ranges::stable_sort(found, {}, [](const auto& collider) { return collider->GetNode().WorldPosition().z; });
    return found;
}

}  // namespace

void Collider2D::OnEnable() { Enabled().emplace_back(this); }
void Collider2D::OnDisable() { std::erase(Enabled(), Ref(this)); }

Rect Collider2D::WorldBounds() const {
    const std::vector<ConvexShape> shapes = WorldShapes();
    Rect bounds = Bounds(shapes.front());
    for (const ConvexShape& shape : shapes) bounds = bounds.Union(Bounds(shape));
    return bounds;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return Touch(WorldShapes(), {{.points = {worldPoint}}}); }
bool Collider2D::Overlaps(const Collider2D& other) const { return Touch(WorldShapes(), other.WorldShapes()); }

namespace Physics2D {

Ref<Collider2D> OverlapPoint(Vec2 worldPoint, uint32_t layerMask) {
    const auto found = OverlapPointAll(worldPoint, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask) {
    return Query({{.points = {worldPoint}}}, layerMask, nullptr, nullptr);
}

std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, uint32_t layerMask, const Node* ignoreWithin) {
    if (!collider.IsActiveAndEnabled()) return {};
    return Query(collider.WorldShapes(), layerMask, &collider, ignoreWithin);
}

bool IsTouchingLayers(const Collider2D& collider, uint32_t layerMask, const Node* ignoreWithin) {
    return !OverlapCollider(collider, layerMask, ignoreWithin).empty();
}

}  // namespace Physics2D
}  // namespace Orvane
