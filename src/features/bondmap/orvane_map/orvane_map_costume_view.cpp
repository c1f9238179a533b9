/*
 * Runs the map of one member's costume, from building its squares to filling the panel and asking
 * the scene to open one. Rows are found by member, costume, depth and height, so
 * CreateOrvaneMapCostumeNode sets the first two before it builds. The panel's UpdateInfo stores
 * the scene and row that a later request uses. The last functions serve a tutorial: they restrict
 * which squares can be pressed and give the positions of the root square and the unlock button.
 */
#include "features/bondmap/orvane_map/orvane_map_costume_view.h"

#include "domain/bond_map/orvane_map.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/user/user.h"
#include "features/bondmap/map/orvane_map_condition.h"
#include "features/bondmap/map/orvane_map_detail.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "master/tables/all_tables.h"

namespace Orvane::View::BondMap {

using Domain::Store;

Shared<Sprite> OrvaneMapCostumeNodeView::GetNodeSprite() const {
    const auto sprites = OrvaneMapSpriteManager::Instance();
    // An opened square looks the same as on a pair's map; the closed picture is the costume map's
    // own.
    return IsUnlockNode() ? sprites->GetMainNodeOpen() : sprites->GetMainNodeCostume();
}

bool OrvaneMapCostumeNodeView::IsUnlockNode() const { return Store().OrvaneMapCostumeList()->isUnlockNode(*_record); }

bool OrvaneMapCostumeNodeView::IsSelectableNode() const {
    return Store().OrvaneMapCostumeList()->IsSelectableNode(*_record);
}

void OrvaneMapCostumeDetailView::UpdateInfo(Ref<Scene::OrvaneMapScene> scene, Shared<const CostumeSquare> record) {
    using namespace OrvaneMapCondition;
    _orvaneMapScene = std::move(scene);
    _record = std::move(record);
    const CostumeSquare& square = *_record;
    const auto squares = Store().OrvaneMapCostumeList();

    // Show runs for each of the three conditions even if an earlier one fails, so that no line
    // keeps the text of the square shown before.
    const bool isUnlockOrvane = _orvaneMapUnlockConditionOrvane->Show(
        square.unlock_condition_orvane, CheckOrvaneCostume(square),
        [&] { return GetOrvaneCostumeDetailText2(square.target_costume_id, square.unlock_condition_orvane); });
    const bool isUnlockStory =
        _orvaneMapUnlockConditionStory->Show(square.unlock_condition_story, CheckStory(square),
                                             [&] { return GetStoryDetailText(square.unlock_condition_story); });
    // Stands where a pair's map has its scenario condition: the costume must have been
    // strengthened to a given stage.
    const bool isUnlockCostumeDuplicate =
        _orvaneMapUnlockConditionCostume->Show(square.unlock_condition_costume, CheckCostumeDuplicate(square),
                                               [&] { return GetCostumeDuplicateDetailText(square); });

    Show(square,
         {.detail = OrvaneMapDetail::GetSpaceKindDetailCostume(square.space_kind, square.space_effect, square.chara_id),
          .cost = fmt::format("消費MP {0}", square.consume_mp),
          .isOpened = squares->isUnlockNode(square),
          .isSelectable = squares->IsSelectableNode(square),
          .areConditionsMet = isUnlockOrvane && isUnlockStory && isUnlockCostumeDuplicate,
          .opensByItself = Domain::GlobalData::IsNewOrvaneMap() && square.consume_mp == 0,
          .playsVoices = true});
}

void OrvaneMapCostumeDetailView::RequestOpen() {
    // Too little MP stops here with a popup, before any request is made.
    if (!Store().User()->HasMP(_record->consume_mp)) return _orvaneMapScene->ShowNotEnoughMPPopUp();
    _orvaneMapScene->RequestOrvaneMapOpenCostumeAPI(_record->chara_id, _record->target_costume_id, _record->depth_index,
                                                    _record->height_index);
}

void OrvaneMapCostumeDetailView::PlayScenario(int scenarioId) { _orvaneMapScene->PlayScenarioCostume(scenarioId); }

void OrvaneMapCostumeView::Initialize(Ref<Scene::OrvaneMapScene> scene) {
    _orvaneMapScene = std::move(scene);
    CloseDetailView();
}

void OrvaneMapCostumeView::CreateOrvaneMapCostumeNode(int charaId, int targetCostumeId) {
    // Cleared before the rebuild and set again after CreateNodes returns, so that during a change
    // of costume the flag doesn't still speak for the old map.
    _isCreated = false;
    _charaId = charaId;
    _targetCostumeId = targetCostumeId;
    CreateNodes();
    _isCreated = true;
}

Ref<OrvaneMapNodeBaseView> OrvaneMapCostumeView::CreateNode(int depth, int height) {
    // The row brings its own depth and height, from which the square works out its position.
    return AddNode<OrvaneMapCostumeNodeView>(
        Domain::Tables().MasterOrvaneMapCostume()->Find(_charaId, _targetCostumeId, depth, height));
}

void OrvaneMapCostumeView::UpdateDetail(int depth, int height) {
    // Looked up again from the current member and costume, so a click must belong to the map built
    // last.
    _orvaneMapCostumeDetailView->UpdateInfo(
        _orvaneMapScene, Domain::Tables().MasterOrvaneMapCostume()->Find(_charaId, _targetCostumeId, depth, height));
}

void OrvaneMapCostumeView::SetDetailViewCloseButtonInteractable(bool isInteractable) {
    _orvaneMapCostumeDetailView->SetCloseButtonInteractable(isInteractable);
}

void OrvaneMapCostumeView::TutorialNodeButtonInteractableFalseAll() {
    // Without a root there is nothing to disable, and the call does nothing. With one, the walk
    // covers the trunk and its branches.
    if (const auto root = RootNode())
        root->ForEach([](OrvaneMapNodeBaseView& node) { node.SetNodeButtonInteractable(false); });
}

void OrvaneMapCostumeView::TutorialNodeButtonInteractable() {
    // The order matters: the walk includes the root, so enabling it first would be undone.
    // Afterwards the root is the one square that can be pressed.
    TutorialNodeButtonInteractableFalseAll();
    if (const auto root = RootNode()) root->SetNodeButtonInteractable(true);
}

void OrvaneMapCostumeView::TutorialNodeButtonInteractable2() {
    // Touches the root alone. Called after TutorialNodeButtonInteractable, it leaves no square
    // that can be pressed.
    if (const auto root = RootNode()) root->SetNodeButtonInteractable(false);
}

// Needs a map that has been built, as the position is read from its root square.
Vec3 OrvaneMapCostumeView::GetRootNodeButtonPosition() const { return RootNode()->GetButtonPosition(); }

const Node& OrvaneMapCostumeView::DetailViewUnlockButton() const { return _orvaneMapCostumeDetailView->UnlockButton(); }

Vec3 OrvaneMapCostumeView::GetDetailViewUnlockButtonPosition() const {
    return _orvaneMapCostumeDetailView->GetUnlockButtonPosition();
}

}  // namespace Orvane::View::BondMap
