// The map of a pair of members: its squares, its panel and its canvas.
#pragma once

#include "features/bondmap/map/orvane_map_base_view.h"

namespace Orvane::Scene {
// A declaration is enough here, as the scene is just held through Ref; the .cpp includes its
// header to call it.
class OrvaneMapScene;
}

namespace Orvane::View::BondMap {

using PairSquare = Master::MasterOrvaneMapCharaRecord;

// Adds no state of its own: the row comes from the base, and the answers below are worked out from
// it when asked.
class OrvaneMapCharaNodeView : public OrvaneMapNodeViewOf<PairSquare> {
public:
    Shared<Sprite> GetNodeSprite() const override;
    bool IsUnlockNode() const override;
    bool IsSelectableNode() const override;
};

class OrvaneMapCharaDetailView : public OrvaneMapDetailBaseView {
public:
    void Build(Node& root);
    // Call this before RequestOpen or PlayScenario can be reached, since it sets the scene and row
    // they use.
    void UpdateInfo(Ref<Scene::OrvaneMapScene> scene, Shared<const PairSquare> record);

private:
    void RequestOpen() override;
    void PlayScenario(int scenarioId) override;

    Ref<OrvaneMapUnlockCondition> _orvaneMapUnlockConditionOrvane, _orvaneMapUnlockConditionStory,
        _orvaneMapUnlockConditionScenario;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    // The row last shown, and the one that a request to open refers to.
    Shared<const PairSquare> _record;
};

class OrvaneMapCharaView : public OrvaneMapBaseView {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::OrvaneMapScene> scene);
    // The smaller id first.
    void CreateOrvaneMapCharaNode(int charaId, int targetCharaId);
    Ref<Scene::OrvaneMapScene> GetOrvaneMapScene() const { return _orvaneMapScene; }

private:
    Ref<OrvaneMapNodeBaseView> CreateNode(int depth, int height) override;
    void UpdateDetail(int depth, int height) override;

    Ref<OrvaneMapCharaDetailView> _orvaneMapCharaDetailView;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    // Both are -1 until CreateOrvaneMapCharaNode names a pair; no lookup should be made before
    // then.
    int _charaId = -1, _targetCharaId = -1;
};

}  // namespace Orvane::View::BondMap
