// The map of one costume: its squares, its panel and its canvas, with the locks that the map's lesson needs.
#pragma once

#include "features/bondmap/map/orvane_map_base_view.h"

namespace Orvane::Scene {
// Named here without its header, since this header only holds references to the scene.
class OrvaneMapScene;
}

namespace Orvane::View::BondMap {

using CostumeSquare = Master::MasterOrvaneMapCostumeRecord;

// Ties the shared square template to costume records; the three overrides supply the picture and
// the unlocked and selectable answers through virtual calls.
class OrvaneMapCostumeNodeView : public OrvaneMapNodeViewOf<CostumeSquare> {
public:
    Shared<Sprite> GetNodeSprite() const override;
    bool IsUnlockNode() const override;
    bool IsSelectableNode() const override;
};

class OrvaneMapCostumeDetailView : public OrvaneMapDetailBaseView {
public:
    void Build(Node& root);
    void UpdateInfo(Ref<Scene::OrvaneMapScene> scene, Shared<const CostumeSquare> record);

private:
    void RequestOpen() override;
    void PlayScenario(int scenarioId) override;

    Ref<OrvaneMapUnlockCondition> _orvaneMapUnlockConditionOrvane, _orvaneMapUnlockConditionStory,
        _orvaneMapUnlockConditionCostume;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    // Shared and const, so the panel keeps the record alive while it holds it and cannot change
    // the master data through it.
    Shared<const CostumeSquare> _record;
};

class OrvaneMapCostumeView : public OrvaneMapBaseView {
public:
    void Build(Node& root);
    // Takes the scene once, from the scene's Start, before a map can be created.
    void Initialize(Ref<Scene::OrvaneMapScene> scene);
    // The scene calls this on each entry to the map, after switching the view on and before
    // restoring the content position.
    void CreateOrvaneMapCostumeNode(int charaId, int targetCostumeId);

    // For the lesson.
    bool IsCreated() const { return _isCreated; }
    void SetDetailViewCloseButtonInteractable(bool isInteractable);
    void TutorialNodeButtonInteractableFalseAll();
    // Only the root can be tapped; then not even that.
    void TutorialNodeButtonInteractable();
    void TutorialNodeButtonInteractable2();
    Vec3 GetRootNodeButtonPosition() const;
    Vec3 GetDetailViewUnlockButtonPosition() const;
    const Node& DetailViewUnlockButton() const;

private:
    Ref<OrvaneMapNodeBaseView> CreateNode(int depth, int height) override;
    void UpdateDetail(int depth, int height) override;

    Ref<OrvaneMapCostumeDetailView> _orvaneMapCostumeDetailView;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    // Both start at -1, the mark the scene also uses for nothing chosen.
    int _charaId = -1, _targetCostumeId = -1;
    bool _isCreated = false;
};

}  // namespace Orvane::View::BondMap
