/*
 * Reads a square's state from the store on every call and keeps no copy, so a newly opened square
 * shows as open when next asked.
 */
#include "features/bondmap/event/event_map_node_view.h"

#include "domain/common/sources.h"
#include "domain/event/event_map.h"

namespace Orvane::View::BondMap {

Shared<Sprite> EventMapNodeView::GetNodeSprite() const {
    const auto sprites = OrvaneMapSpriteManager::Instance();
    // A closed square gets the chara picture whether or not it can be selected.
    return IsUnlockNode() ? sprites->GetMainNodeOpen() : sprites->GetMainNodeChara();
}

bool EventMapNodeView::IsUnlockNode() const { return Domain::Store().EventMapList()->isUnlockNode(*_record); }

bool EventMapNodeView::IsSelectableNode() const { return Domain::Store().EventMapList()->IsSelectableNode(*_record); }

}  // namespace Orvane::View::BondMap
