// One member's event map: the canvas of the maps, with the squares of the event map table and their panel.
#pragma once

#include "features/bondmap/map/orvane_map_base_view.h"

namespace Orvane::Scene {
class EventMapScene;
}

namespace Orvane::View::BondMap {

class EventMapDetailView;

class EventMapView : public OrvaneMapBaseView {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::EventMapScene> eventMapScene);
    // The squares are those of the loaded table, whatever event the screen shows.
    void CreateOrvaneMapCharaNode(int charaId);
    // The panel's close button: the confirming sound of this map, where a bond map plays the cancelling one.
    void OnClickButtonOrvaneMapDetailClose();

private:
    Ref<OrvaneMapNodeBaseView> CreateNode(int depth, int height) override;
    void UpdateDetail(int depth, int height) override;

    Ref<EventMapDetailView> _eventMapDetailView;
    Ref<Scene::EventMapScene> _eventMapScene;
    int _charaId = -1;
};

}  // namespace Orvane::View::BondMap
