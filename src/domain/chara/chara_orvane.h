// The bonds between pairs of members. A pair is stored with its smaller id first.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class CharaOrvane : public Model<WebAPI::CharaOrvaneResponse> {
public:
    using Model::Model;

    int CharaId() const { return _response.charaId; }
    int TargetCharaId() const { return _response.targetCharaId; }
    int Orvane() const { return _response.orvane; }
    bool IsMatch(int charaId, int targetCharaId) const {
        return CharaId() == charaId && TargetCharaId() == targetCharaId;
    }
};

class CharaOrvaneList
    : public ModelList<CharaOrvane, &CharaOrvane::Record::charaId, &CharaOrvane::Record::targetCharaId> {
public:
    using ModelList::ModelList;

    // In either order; 0 for a pair without a record.
    int GetOrvane(int charaId, int targetId) const;
    // The sum of the member's bonds with all playable members.
    int GetOrvaneTotal(int charaId) const;

    // Also recomputes the bond bonus of the pair's members.
    void UpdateCharaOrvane(const Record& response);
    void UpdateCharaOrvanes(const std::vector<Record>& responses);
};

}  // namespace Orvane::Domain
