// What the queries and the contact pass share. Internal to the physics library.
#pragma once

#include "engine/physics/colliders.h"

namespace Orvane::PhysicsShared {

// In the order in which they were enabled.
std::vector<Ref<Collider2D>>& Enabled();
bool Touch(const std::vector<ConvexShape>& these, const std::vector<ConvexShape>& those);
// Called as a collider is switched on and off.
void StartContacts();
void EndContactsOf(Collider2D& collider);

}  // namespace Orvane::PhysicsShared
