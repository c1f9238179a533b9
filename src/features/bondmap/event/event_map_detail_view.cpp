/*
 * Fills the panel for one event map square from its master record and the user's holdings in the
 * store. UpdateInfo keeps the scene and the record, and the panel's later actions work from these
 * two, so it has to run before them. Opening a square and replaying a story are both passed on to
 * the scene.
 */
#include "features/bondmap/event/event_map_detail_view.h"

#include "assets/pictures.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "features/bondmap/event/event_map_scene.h"
#include "features/bondmap/map/orvane_map_condition.h"
#include "features/bondmap/map/orvane_map_detail.h"

namespace Orvane::View::BondMap {

using Domain::Store;

void EventMapDetailView::UpdateInfo(Ref<Scene::EventMapScene> eventMapScene,
                                    Shared<const Master::MasterEventMapRecord> record) {
    _eventMapScene = std::move(eventMapScene);
    _record = std::move(record);
    // The mark of the event's own points.
    Core::Pictures::ShowItem(_pointImage, Core::ItemAssetManager::ItemCategory::EMP, Store().EventMapPoint()->EventId(),
                             ImageSize::Format::S, {.keepsOld = true});
    const auto squares = Store().EventMapList();
    // Checked before the two calls below: the condition row shows this result, and the panel gets
    // the same one as areConditionsMet.
    _isUnlockStory = OrvaneMapCondition::CheckStory(_record->unlock_condition_story);
    ShowUnlockConditionStory();
    Show(*_record, {.detail = OrvaneMapDetail::GetSpaceKindDetailCostume(_record->space_kind, _record->space_effect,
                                                                         _record->chara_id),
                    .cost = fmt::format("消費EMP {0}", _record->consume_emp),
                    .isOpened = squares->isUnlockNode(*_record),
                    .isSelectable = squares->IsSelectableNode(*_record),
                    .areConditionsMet = _isUnlockStory});
}

void EventMapDetailView::ShowUnlockConditionStory() {
    const int storyId = _record->unlock_condition_story;
    // The lambda holds a copy of the id, so the text can be fetched without the view or its
    // record.
    _unlockConditionStory->Show(storyId, _isUnlockStory,
                                [storyId] { return OrvaneMapCondition::GetStoryDetailText(storyId); });
}

void EventMapDetailView::RequestOpen() {
    // The balance is compared with the square's cost first, so a short balance brings up the
    // scene's pop-up and no request is sent.
    if (!Store().EventMapPoint()->HasEMP(_record->consume_emp)) return _eventMapScene->ShowNotEnoughEMPPopUp();
    _eventMapScene->RequestEventMapOpenAPI(_record->chara_id, _record->depth_index, _record->height_index);
}

void EventMapDetailView::PlayScenario(int scenarioId) { _eventMapScene->PlayScenario(scenarioId); }

}  // namespace Orvane::View::BondMap
