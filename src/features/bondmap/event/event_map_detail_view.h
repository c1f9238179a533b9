// The panel of an event map's square: what it gives, its cost in EMP and its one condition, a story. The screen opens
// the square, replays its scenario, or says that EMP is short.
#pragma once

#include "features/bondmap/map/orvane_map_detail_base_view.h"

namespace Orvane::Scene {
class EventMapScene;
}

namespace Orvane::View::BondMap {

class EventMapDetailView : public OrvaneMapDetailBaseView {
public:
    void Build(Node& root);
    void UpdateInfo(Ref<Scene::EventMapScene> eventMapScene, Shared<const Master::MasterEventMapRecord> record);
    void ShowUnlockConditionStory();

private:
    void RequestOpen() override;
    void PlayScenario(int scenarioId) override;

    Ref<OrvaneMapUnlockCondition> _unlockConditionStory;
    Ref<Scene::EventMapScene> _eventMapScene;
    Shared<const Master::MasterEventMapRecord> _record;
    bool _isUnlockStory = false;
};

}  // namespace Orvane::View::BondMap
