// The coach: rank, MP, the members shown in the club room, and the CP that recovers with time.
#pragma once

#include "api/records/shared.h"
#include "config/object_type.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class User : public Model<WebAPI::UserResponse> {
public:
    static constexpr int MP_MAX = Limits::MP;

    using Model::Model;

    int UserId() const { return _response.userId; }
    // The id that other players see.
    int ViewId() const { return _response.viewId; }
    std::string Name() const { return _response.name; }
    void SetUserName(std::string name) { _response.name = std::move(name); }
    int64_t CreatedAt() const { return _response.createdAt; }

    // The CP at the moment CPRecoveryTime; GetCP gives that of now.
    int CP() const { return _response.cp; }
    int MaxCP() const { return _response.maxCP; }
    int64_t CPRecoveryTime() const { return _response.cpRecoveryTime; }
    void SetCP(int cp, int64_t cpRecoveryTime);
    int GetCP() const;
    bool IsCPFull() const { return GetCP() >= MaxCP(); }
    int64_t GetOneCPRecoveryRemainingSecond() const;

    int Rank() const { return _response.rank; }
    int Exp() const { return _response.exp; }
    // -1 at the top rank.
    int GetNextRankExp() const;
    // "{0}" in `nextText` stands for that number.
    std::string GetNextRankExpText(std::string_view nextText, std::string_view maxText) const;
    float GetRankExpRate() const;

    int MP() const { return _response.mp; }
    void SetMP(int mp) { _response.mp = mp; }
    bool HasMP(int mp) const { return MP() >= mp; }

    int ClubroomCharaId() const { return _response.clubroomCharaId; }
    void SetClubroomCharaId(int charaId) { _response.clubroomCharaId = charaId; }
    // 0 for none.
    int PartnerCharaId() const { return _response.partnerCharaId; }
    void SetPartnerCharaId(int charaId) { _response.partnerCharaId = charaId; }
};

// The balance of the premium currency.
class SStar {
public:
    static constexpr int SSTAR_MAX = Limits::SStar;

    SStar(int freeSStar, int paySStar) : _freeSStar(freeSStar), _paySStar(paySStar) {}
    explicit SStar(const WebAPI::SStarResponse& response) : SStar(response.freeSStar, response.paySStar) {}

    int FreeSStar() const { return _freeSStar; }
    int PaySStar() const { return _paySStar; }
    int GetBalance() const { return _freeSStar + _paySStar; }

private:
    int _freeSStar, _paySStar;
};

// The title on the coach's profile.
class UserEmblem : public Model<WebAPI::UserEmblemResponse> {
public:
    static constexpr int NON_CONFIG_ID = 0;

    using Model::Model;
    int EmblemId() const { return _response.emblemId; }
};

}  // namespace Orvane::Domain
