/*
 * Sends gift requests and writes their replies into GlobalData. Each form has its own request,
 * callback and result type, but both callbacks do the same: raise the shared flag, wrap the reply
 * and apply it. Applying updates the common lists first and then the members concerned, whose item
 * status is refreshed after the new status has been stored.
 */
#include "domain/practice/little_present.h"

#include "api/practice.h"
#include "api/records/compact.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/social/emblem.h"
#include "domain/story/scenario.h"

namespace Orvane::Domain {
namespace {

// The member now wears the costume that the reply gives with its new bond.
void WearCostume(int charaId, const std::string& compactCostume) {
    // An empty text means that the reply brings no costume, and the member keeps the one he wears.
    // Otherwise the compact text is unpacked only to learn the costume's id.
    if (compactCostume.empty()) return;
    WebAPI::CostumeResponse costume;
    costume.SetFromStrResponse(compactCostume);
    if (const auto chara = Store().CharaList()->GetChara(charaId)) chara->UpdateCostume(costume.costumeId);
}

// Both callers run this after the reply's status has gone to ItemCharaStatusList. A member who is
// not in the list is passed over.
void RefreshItemStatus(int charaId) {
    if (const auto chara = Store().CharaList()->GetChara(charaId)) chara->UpdateItemStatus();
}

}  // namespace

void PracticeLittlePresent::UpdateGlobal() {
    GlobalData& store = Store();
    store.ItemList()->UpdateItem(_response.updateItem);
    // The member's id comes from the status, so without one the update ends here: the item has
    // changed, but no costume is stored or worn.
    if (!_response.updateItemCharaStatus) return;
    const WebAPI::ItemCharaStatusResponse& status = *_response.updateItemCharaStatus;
    store.ItemCharaStatusList()->Apply(status);
    // The costume record is stored before the member is pointed at it, so that the id he receives
    // is already up to date in the list.
    if (!_response.updateCostume.empty()) store.CostumeList()->UpdateCostume(_response.updateCostume);
    WearCostume(status.charaId, _response.updateCostume);
    RefreshItemStatus(status.charaId);
}

// A gift to one member moves his costume pointer; a gift to two moves only the bond between them.
void PracticeLittlePresent2::UpdateGlobal() {
    GlobalData& store = Store();
    store.ItemList()->UpdateItem(_response.updateItem);
    if (!_response.updateCostume.empty()) store.CostumeList()->UpdateCostume(_response.updateCostume);
    store.EmblemList()->UpdateEmblems(_response.emblems);
    store.EmblemList()->UpdateNoticeEmblem(_response.emblems);
    store.OrvaneMapCharaList()->UpdateOrvaneMapCharas(_response.orvaneMapCharas);
    store.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(_response.orvaneMapCostumes);
    store.ScenarioList()->UpdateScenarios(_response.scenarios);
    store.VoiceList()->UpdateVoiceIds(_response.voiceIds);
    // Counts the entries in the reply, not the ids that were sent. One entry leads to the costume,
    // two to the bond record; with none, neither is touched.
    const int count = PersonNum();
    for (const auto& entry : _response.littlePresentAddStatuses) {
        // The status is optional for each entry, but the member's item status is refreshed either
        // way.
        if (entry.itemCharaStatus) store.ItemCharaStatusList()->Apply(*entry.itemCharaStatus);
        RefreshItemStatus(entry.charaId);
        if (count == 1) WearCostume(entry.charaId, _response.updateCostume);
    }
    if (count >= 2 && _response.updateCharaOrvane)
        store.CharaOrvaneList()->UpdateCharaOrvane(*_response.updateCharaOrvane);
}

// Clears the results of both forms, since one flag serves the two. Screens that still share a
// result keep it.
void GlobalPracticeLittlePresent::Init() {
    _isEndAPI = false;
    _practiceResultData = nullptr;
    _practiceResult2Data = nullptr;
}

void GlobalPracticeLittlePresent::RequestPracticeLittlePresentAPI(int charaId, int itemId, int itemUseNum) {
    if (_isEndAPI) return;
    // Binding shared_from_this() makes the callback own a reference, so the holder stays alive for
    // as long as the request keeps the callback.
    WebAPI::Send<WebAPI::PracticeLittlePresentAPI>(
        {.charaId = charaId, .itemId = itemId, .itemUseNum = itemUseNum},
        std::bind_front(&GlobalPracticeLittlePresent::CallbackPracticeLittlePresentAPI, shared_from_this()));
}

void GlobalPracticeLittlePresent::RequestPracticeLittlePresent2API(int charaId0, int charaId1, int itemId,
                                                                   int itemUseNum) {
    if (_isEndAPI) return;
    WebAPI::Send<WebAPI::PracticeLittlePresent2API>(
        {.charaId0 = charaId0, .charaId1 = charaId1, .itemId = itemId, .itemNum = itemUseNum},
        std::bind_front(&GlobalPracticeLittlePresent::CallbackPracticeLittlePresent2API, shared_from_this()));
}

void GlobalPracticeLittlePresent::CallbackPracticeLittlePresentAPI(
    const WebAPI::PracticeLittlePresentResponse& response) {
    // A reply to either form raises this flag, so it also blocks the other form until Init.
    _isEndAPI = true;
    _practiceResultData = MakeShared<PracticeLittlePresent>(response);
    _practiceResultData->UpdateGlobal();
}

void GlobalPracticeLittlePresent::CallbackPracticeLittlePresent2API(
    const WebAPI::PracticeLittlePresent2Response& response) {
    _isEndAPI = true;
    _practiceResult2Data = MakeShared<PracticeLittlePresent2>(response);
    _practiceResult2Data->UpdateGlobal();
}

}  // namespace Orvane::Domain
