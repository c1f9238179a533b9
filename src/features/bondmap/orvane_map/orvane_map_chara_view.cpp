/*
 * Runs the map between two members: it makes squares from table rows, fills the panel for a chosen
 * square and passes requests to open it on to the scene. CreateOrvaneMapCharaNode stores the two
 * ids before building, because CreateNode and UpdateDetail both find their rows by that pair with
 * a depth and a height. UpdateInfo keeps the scene and the row that RequestOpen relies on, so it
 * has to come first. Whether a square is opened or selectable is asked of the store, not
 * remembered here.
 */
#include "features/bondmap/orvane_map/orvane_map_chara_view.h"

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

Shared<Sprite> OrvaneMapCharaNodeView::GetNodeSprite() const {
    // The sprite manager must exist by now; the scene creates it at its start.
    const auto sprites = OrvaneMapSpriteManager::Instance();
    return IsUnlockNode() ? sprites->GetMainNodeOpen() : sprites->GetMainNodeChara();
}

bool OrvaneMapCharaNodeView::IsUnlockNode() const { return Store().OrvaneMapCharaList()->isUnlockNode(*_record); }

bool OrvaneMapCharaNodeView::IsSelectableNode() const {
    return Store().OrvaneMapCharaList()->IsSelectableNode(*_record);
}

void OrvaneMapCharaDetailView::UpdateInfo(Ref<Scene::OrvaneMapScene> scene, Shared<const PairSquare> record) {
    using namespace OrvaneMapCondition;
    _orvaneMapScene = std::move(scene);
    _record = std::move(record);
    const PairSquare& square = *_record;
    const auto squares = Store().OrvaneMapCharaList();

    const int charaId = square.chara_id, targetCharaId = square.target_chara_id;
    // The three Show calls are made one by one and their results joined later. Put straight into
    // one && chain, a failed condition would leave the lines after it showing the previous square.
    // The texts are passed as functions, so Show decides whether they get built.
    const bool isUnlockOrvane = _orvaneMapUnlockConditionOrvane->Show(
        square.unlock_condition_orvane, CheckOrvaneChara(charaId, targetCharaId, square.unlock_condition_orvane),
        [&] { return GetOrvaneDetailText(charaId, targetCharaId, square.unlock_condition_orvane); });
    const bool isUnlockStory =
        _orvaneMapUnlockConditionStory->Show(square.unlock_condition_story, CheckStory(square.unlock_condition_story),
                                             [&] { return GetStoryDetailText(square.unlock_condition_story); });
    const bool isUnlockScenario = _orvaneMapUnlockConditionScenario->Show(
        square.unlock_condition_scenario, CheckScenario(square.unlock_condition_scenario),
        [&] { return GetScenarioDetailText(square.unlock_condition_scenario); });

    // A square opens by itself only if IsNewOrvaneMap holds and it costs no MP; a cost of 1 is
    // enough to rule it out.
    Show(square, {.detail = OrvaneMapDetail::GetSpaceKindDetailChara(square.space_kind, square.space_effect, charaId,
                                                                     targetCharaId),
                  .cost = fmt::format("消費MP {0}", square.consume_mp),
                  .isOpened = squares->isUnlockNode(square),
                  .isSelectable = squares->IsSelectableNode(square),
                  .areConditionsMet = isUnlockOrvane && isUnlockStory && isUnlockScenario,
                  .opensByItself = Domain::GlobalData::IsNewOrvaneMap() && square.consume_mp == 0,
                  .playsVoices = true});
}

void OrvaneMapCharaDetailView::RequestOpen() {
    // MP is checked at the moment of the request, not when the panel was filled, and too little
    // ends in a popup with nothing sent.
    if (!Store().User()->HasMP(_record->consume_mp)) return _orvaneMapScene->ShowNotEnoughMPPopUp();
    _orvaneMapScene->RequestCharaOpenOrvaneMapAPI(_record->chara_id, _record->target_chara_id, _record->depth_index,
                                                  _record->height_index);
}

void OrvaneMapCharaDetailView::PlayScenario(int scenarioId) { _orvaneMapScene->PlayScenarioChara(scenarioId); }

void OrvaneMapCharaView::Initialize(Ref<Scene::OrvaneMapScene> scene) {
    _orvaneMapScene = std::move(scene);
    // Starts the map with its panel closed, until a square is chosen.
    CloseDetailView();
}

void OrvaneMapCharaView::CreateOrvaneMapCharaNode(int charaId, int targetCharaId) {
    _charaId = charaId;
    _targetCharaId = targetCharaId;
    // Must come after both ids are set, or the squares would be looked up under the previous pair.
    CreateNodes();
}

Ref<OrvaneMapNodeBaseView> OrvaneMapCharaView::CreateNode(int depth, int height) {
    return AddNode<OrvaneMapCharaNodeView>(
        Domain::Tables().MasterOrvaneMapChara()->Find(_charaId, _targetCharaId, depth, height));
}

void OrvaneMapCharaView::UpdateDetail(int depth, int height) {
    // Uses the same key as CreateNode, so the panel describes the row that the clicked square was
    // made from.
    _orvaneMapCharaDetailView->UpdateInfo(
        _orvaneMapScene, Domain::Tables().MasterOrvaneMapChara()->Find(_charaId, _targetCharaId, depth, height));
}

}  // namespace Orvane::View::BondMap
