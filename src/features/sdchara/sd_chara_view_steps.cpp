/*
 * Two stateless lookups over a figure's nodes; neither moves anything, so a caller has to apply
 * the returned position itself.
 */
#include "features/sdchara/sd_chara_view_steps.h"

namespace Orvane::View::SdChara {

Node* FindSearchHead(const SpritePlayer& root) {
    for (const char* part : {"WholeBody", "UpperBody", "Head", "EyeBack(-4)"})
        if (Node* found = root.FindPart(part)) return found;
    return nullptr;
}

std::optional<Vec3> PushedOutPosition(const Node& figure, const CircleCollider2D& circle, uint32_t layerMask) {
    const ConvexShape shape = circle.WorldShapes().front();
    const Vec2 from = shape.points.front();
    const Vec2 to = Physics2D::PushOut(from, shape.radius, layerMask, &circle);
    if (to == from) return std::nullopt;
    const Node& parent = *figure.Parent();
    // Only the difference of the two converted points is added, so the circle's offset from the
    // figure's origin cancels out and z stays unchanged.
    return figure.LocalPosition() + Vec3(parent.WorldToLocal(to) - parent.WorldToLocal(from), 0);
}

}  // namespace Orvane::View::SdChara
