// A square of an event map. Whether it is open comes from the squares that the user has opened in the current event.
#pragma once

#include "features/bondmap/map/orvane_map_node_base_view.h"

namespace Orvane::View::BondMap {

class EventMapNodeView : public OrvaneMapNodeViewOf<Master::MasterEventMapRecord> {
public:
    Shared<Sprite> GetNodeSprite() const override;
    bool IsUnlockNode() const override;
    bool IsSelectableNode() const override;
};

}  // namespace Orvane::View::BondMap
