// What the practice ground's and the rooms' views do alike to their figures: find the part that a touch is measured
// from, hold a walking figure back from what it may not walk into, and empty a view whose member leaves.
#pragma once

#include <optional>

#include "engine/animation/sprite_player.h"
#include "engine/physics/colliders.h"

namespace Orvane::View::SdChara {

// The first part of the figure's whole body, upper body, head and the back of its eyes that it has; null for none.
Node* FindSearchHead(const SpritePlayer& root);

// Where in its parent the figure stands once the part of its move that took its circle into the colliders of
// `layerMask` is undone; nothing where the circle lies clear.
std::optional<Vec3> PushedOutPosition(const Node& figure, const CircleCollider2D& circle, uint32_t layerMask);

// A member taken off by a change of members: his view lets its brain and partner go and stays hidden until another
// member enters it.
template <class View>
void EmptyForMemberChange(View& view) {
    view.ResetData();
    view.CancelApproach();
    view.SetHideForce(true);
    view.GetNode().SetActive(false);
}

}  // namespace Orvane::View::SdChara
