// What the practice ground's and the rooms' controllers do alike over their lists of figures: find the one a touch is
// on, and stop and empty them all as the controller goes.
#pragma once

#include "base/geometry.h"

namespace Orvane::View::SdChara {

inline constexpr float TouchReach = 0.95f, OriginTouchReach = 0.95f, HeadTouchReach = 0.75f;

// Which figure a touch is on: the one whose head is within reach, or with the origin check also the one whose feet
// are, and of several the one in front. The index among the first `count` views, or -1; hidden and headless views are
// passed over.
template <class Views>
int SearchTouchSdChara(const Views& views, int count, Vec2 touchPos, bool isOriginCheck) {
    int found = -1;
    float frontZ = 0;
    for (int index = 0; index < count; ++index) {
        const auto& view = views.at(static_cast<size_t>(index));
        if (!view || view->IsHide() || !view->GetNode().IsActiveInHierarchy() || !view->searchHeadTransform()) continue;
        const Vec3 head = view->searchHeadTransform()->WorldPosition();
        const float headDistance = glm::distance(Vec2(head), touchPos);
        const bool isHit = isOriginCheck
                               ? glm::distance(Vec2(view->GetNode().WorldPosition()), touchPos) < OriginTouchReach ||
                                     headDistance < HeadTouchReach
                               : headDistance < TouchReach;
        if (isHit && (found == -1 || head.z < frontZ)) {
            found = index;
            frontZ = head.z;
        }
    }
    return found;
}

// Stops the workers of the figures; without the ground's lock, which a worker may be waiting for.
template <class Views>
void StopThreads(const Views& views) {
    for (const auto& view : views)
        if (view) view->StopThread();
}

// Empties and hides the figures; under the ground's lock.
template <class Views>
void ResetViews(const Views& views) {
    for (const auto& view : views) {
        if (!view) continue;
        view->ResetData();
        view->GetNode().SetActive(false);
    }
}

}  // namespace Orvane::View::SdChara
