// Gifts to members on the practice ground: the requests that hand one item to one member or share it between two,
// and their replies, which are applied to GlobalData as soon as they come.
#pragma once

#include "api/records/practice.h"
#include "foundation/singleton.h"

namespace Orvane::Domain {

// The reply to a gift for one member. The getters read the stored reply, so they give the same
// values before and after UpdateGlobal. UpdateGlobal keeps no flag: each call writes the reply
// again, and the holder calls it once for each reply.
class PracticeLittlePresent {
public:
    explicit PracticeLittlePresent(WebAPI::PracticeLittlePresentResponse response) : _response(std::move(response)) {}

    int CharaId() const { return _response.charaId; }
    // The reply gives this as a number, and only exactly 1 means yes.
    bool IsFavoriteFood() const { return _response.isFavoriteFood == 1; }
    int AddShoot() const { return _response.addShoot; }
    int AddDribble() const { return _response.addDribble; }
    int AddPass() const { return _response.addPass; }
    int AddDefese() const { return _response.addDefense; }
    int AddOrvane() const { return _response.addOrvane; }
    // May hold nothing, so test it before reading. The reference points into this object and must
    // not outlive it.
    const WebAPI::Nullable<WebAPI::ItemResponse>& Item() const { return _response.updateItem; }
    void UpdateGlobal();

private:
    WebAPI::PracticeLittlePresentResponse _response;
};

// The reply to the form that names two members, with one entry for each member affected. The
// getters that take an index need 0 to PersonNum() - 1.
class PracticeLittlePresent2 {
public:
    explicit PracticeLittlePresent2(WebAPI::PracticeLittlePresent2Response response) : _response(std::move(response)) {}

    // UpdateGlobal also uses this number to choose between changing a costume and changing a bond.
    int PersonNum() const { return static_cast<int>(_response.littlePresentAddStatuses.size()); }
    const WebAPI::Nullable<WebAPI::ItemResponse>& Item() const { return _response.updateItem; }
    const std::vector<WebAPI::OrvaneMapCharaResponse>& OrvaneMapCharas() const { return _response.orvaneMapCharas; }
    const std::vector<WebAPI::OrvaneMapCostumeResponse>& OrvaneMapCostumes() const {
        return _response.orvaneMapCostumes;
    }
    // The index is a place in the reply, not a member's id. Ask here whose figures an index holds
    // rather than assuming the order in which the ids were sent.
    int GetCharaId(int index) const { return At(index).charaId; }
    bool IsFavoriteFood(int index) const { return At(index).isFavoriteFood == 1; }
    int AddShoot(int index) const { return At(index).addShoot; }
    int AddDribble(int index) const { return At(index).addDribble; }
    int AddPass(int index) const { return At(index).addPass; }
    int AddDefese(int index) const { return At(index).addDefense; }
    int AddOrvane(int index) const { return At(index).addOrvane; }
    void UpdateGlobal();

private:
    // at() checks the range and throws std::out_of_range. A negative index is caught too: -1
    // becomes the largest size_t, which is past the end.
    const WebAPI::LittlePresentAddStatusResponse& At(int index) const {
        return _response.littlePresentAddStatuses.at(static_cast<size_t>(index));
    }

    WebAPI::PracticeLittlePresent2Response _response;
};

// Sends one gift at a time: once a reply has come, Init must re-arm it before the next.
class GlobalPracticeLittlePresent : public Halvery::Singleton<GlobalPracticeLittlePresent> {
public:
    void Init();
    void RequestPracticeLittlePresentAPI(int charaId, int itemId, int itemUseNum);
    void RequestPracticeLittlePresent2API(int charaId0, int charaId1, int itemId, int itemUseNum);
    void CallbackPracticeLittlePresentAPI(const WebAPI::PracticeLittlePresentResponse& response);
    void CallbackPracticeLittlePresent2API(const WebAPI::PracticeLittlePresent2Response& response);

    // Stays false after a failed request.
    bool IsEndAPI() const { return _isEndAPI; }
    // Filled only by the one-member form; null before its reply and after Init.
    Shared<PracticeLittlePresent> PracticeResultData() const { return _practiceResultData; }
    Shared<PracticeLittlePresent2> PracticeResult2Data() const { return _practiceResult2Data; }

private:
    // Shared by both forms, so it tells that a reply has come but not which. The result pointer
    // that is not null tells that.
    bool _isEndAPI = false;
    Shared<PracticeLittlePresent> _practiceResultData;
    Shared<PracticeLittlePresent2> _practiceResult2Data;
};

}  // namespace Orvane::Domain
