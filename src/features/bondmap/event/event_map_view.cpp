/*
 * Shows one member's squares, and the panel of a square, from the event map table. The chosen
 * member is the state that both lookups share: each finds its row by member, depth and height.
 */
#include "features/bondmap/event/event_map_view.h"

#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "features/bondmap/event/event_map_detail_view.h"
#include "features/bondmap/event/event_map_node_view.h"
#include "master/tables/map_tables.h"

namespace Orvane::View::BondMap {

void EventMapView::Initialize(Ref<Scene::EventMapScene> eventMapScene) {
    _eventMapScene = std::move(eventMapScene);
    CloseDetailView();
}

void EventMapView::CreateOrvaneMapCharaNode(int charaId) {
    // The member is stored before the squares are made, since CreateNode looks them up by it.
    _charaId = charaId;
    CreateNodes();
}

void EventMapView::OnClickButtonOrvaneMapDetailClose() {
    PlaySE(DefineSE::CONFIRM);
    CloseDetailView();
}

Ref<OrvaneMapNodeBaseView> EventMapView::CreateNode(int depth, int height) {
    return AddNode<EventMapNodeView>(Domain::Tables().MasterEventMap()->Find(_charaId, depth, height));
}

void EventMapView::UpdateDetail(int depth, int height) {
    _eventMapDetailView->UpdateInfo(_eventMapScene, Domain::Tables().MasterEventMap()->Find(_charaId, depth, height));
}

}  // namespace Orvane::View::BondMap
