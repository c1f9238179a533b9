/*
 * Requests a practice run, holds the reply and, as a separate step, writes it into GlobalData.
 * Both request forms end in the same callback, which only stores the result. A caller can
 * therefore check the reply with IsForMembers before it calls UpdateGlobal. The coach's earlier
 * rank and experience are taken from the store during that call and are 0 until then.
 */
#include "domain/practice/practice_execute.h"

#include "api/practice.h"
#include "base/strings.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/social/emblem.h"
#include "domain/story/scenario.h"
#include "domain/user/user.h"

namespace Orvane::Domain {

// The count is read from the member, since the parameter has been moved from. This relies on
// _practiceExecuteResponse being declared before _numberPeople in the class, because members are
// initialised in order of declaration.
PracticeExecute::PracticeExecute(WebAPI::PracticeExecuteResponse response)
    : _practiceExecuteResponse(std::move(response)),
      _numberPeople(static_cast<int>(_practiceExecuteResponse.updateCharas.size())) {
    for (const auto& chara : _practiceExecuteResponse.updateCharas) _charaIdList.push_back(chara.charaId);
}

void PracticeExecute::UpdateGlobal() {
    if (_isUpdate) return;
    GlobalData& store = Store();
    const auto& reply = _practiceExecuteResponse;
    // Must be read before UpdateUser below puts the new values in the store. If a run raises the
    // rank from 9 to 10, reading later would give 10, and the panel would have nothing to count
    // up.
    _beforeUserLv = store.User()->Rank();
    _beforeUserExp = store.User()->Exp();
    if (reply.updateUser) store.UpdateUser(*reply.updateUser);
    // Written even when the reply has no user record, and after UpdateUser, so that these two
    // values are the last ones set.
    store.User()->SetCP(reply.cp, reply.cpRecoveryTime);
    store.CharaOrvaneList()->UpdateCharaOrvanes(reply.updateCharaOrvanes);
    store.CostumeList()->UpdateCostumes(reply.updateCostumes);
    for (const auto& chara : reply.updateCharas) store.CharaList()->UpdateChara(chara);
    store.ScenarioList()->UpdateScenarios(reply.scenarios);
    store.EmblemList()->UpdateEmblems(reply.emblems);
    store.EmblemList()->UpdateNoticeEmblem(reply.emblems);
    store.OrvaneMapCharaList()->UpdateOrvaneMapCharas(reply.orvaneMapCharas);
    store.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(reply.orvaneMapCostumes);
    store.VoiceList()->UpdateVoiceIds(reply.voiceIds);
    _isUpdate = true;
}

// The pointer leads into the reply held by this object, so it must not be kept longer than the
// object.
const WebAPI::CharaResponse* PracticeExecute::GetUpdateCharaResponseFromCharaId(int charaId) const {
    for (const auto& chara : _practiceExecuteResponse.updateCharas)
        if (chara.charaId == charaId) return &chara;
    return nullptr;
}

std::optional<int> PracticeExecute::GetScenarioId() const {
    const auto& scenarios = _practiceExecuteResponse.scenarios;
    if (scenarios.empty()) return std::nullopt;
    // Only the first scenario is used, and its id is the first field: "205,1" gives 205. "0,1" and
    // "x,1" give none, since an id must be a number of at least 1.
    const auto fields = Split(scenarios.front(), ',');
    if (fields.empty()) return std::nullopt;
    const auto scenarioId = TryParseInt(fields.front());
    if (!scenarioId || *scenarioId < 1) return std::nullopt;
    return scenarioId;
}

// With 3, 7 and 0 sent, a reply about 7 and 3 passes in either order. One about 7 and 7 fails at
// the second insert, and one about 5 fails because it was not sent.
bool PracticeExecute::IsForMembers(const std::vector<int>& sentCharaIds) const {
    constexpr int MaxMembers = 3;
    if (_numberPeople < 1 || _numberPeople > MaxMembers) return false;
    std::set<int> seen;
    for (const int charaId : _charaIdList) {
        // The test against 1 comes first because an empty place is sent as 0, which could
        // otherwise be found in the sent list and pass as a member.
        if (charaId < 1 || std::ranges::find(sentCharaIds, charaId) == sentCharaIds.end()) return false;
        if (!seen.insert(charaId).second) return false;
    }
    return true;
}

GlobalPracticeExecute::GlobalPracticeExecute() { Tables().LoadMasterStory(); }

void GlobalPracticeExecute::RequestPracticeExecute2API(int charaId0, int charaId1, int charaId2, int status) {
    if (_isEndAPI) return;
    WebAPI::Send<WebAPI::PracticeExecute2API>(
        {.charaId0 = charaId0, .charaId1 = charaId1, .charaId2 = charaId2, .status = status},
        std::bind_front(&GlobalPracticeExecute::CallbackPracticeExecuteAPI, shared_from_this()));
}

void GlobalPracticeExecute::RequestPracticeExecuteAPI(int charaId0, int charaId1) {
    if (_isEndAPI) return;
    WebAPI::Send<WebAPI::PracticeExecuteAPI>(
        {.charaId0 = charaId0, .charaId1 = charaId1},
        std::bind_front(&GlobalPracticeExecute::CallbackPracticeExecuteAPI, shared_from_this()));
}

void GlobalPracticeExecute::CallbackPracticeExecuteAPI(const WebAPI::PracticeExecuteResponse& response) {
    // No method of this class lowers the flag again, so another practice needs a new holder.
    _isEndAPI = true;
    _practiceResultData = MakeShared<PracticeExecute>(response);
}

}  // namespace Orvane::Domain
