// One gacha as the screens see it: its definition, the coach's state in it and the paid-only counter of its pay
// group, with what a draw costs, what the limits still allow, what a box still holds and the local draw of a retry
// gacha. The server decides every draw; between replies these only mirror its state.
#pragma once

#include <optional>

#include "api/records/gacha.h"
#include "base/shared.h"

namespace Orvane::Domain {

class Gacha {
public:
    enum class GachaType { Box = 1, Rate = 2, Select = 3, Retry = 4 };
    enum class ConsumeType { SStar = 1, Free = 2 };

    explicit Gacha(WebAPI::MasterGachaResponse masterGacha);

    // An absent user record starts the coach at nothing drawn; an absent counter at no paid-only draws.
    void Constracter(WebAPI::MasterGachaResponse masterGacha, std::optional<WebAPI::GachaResponse> gacha,
                     Shared<WebAPI::GachaPayDailyResponse> gacahPayDaily);
    void Constracter(std::optional<WebAPI::GachaResponse> gacha);
    void Constracter(Shared<WebAPI::GachaPayDailyResponse> response);
    void UpdateGachaPayDaily(Shared<WebAPI::GachaPayDailyResponse> response) { Constracter(std::move(response)); }
    void UpdateGacha(const WebAPI::GachaResponse& gacha);
    void UpdateBoxGacha(const WebAPI::BoxGachaContentResponse& response);
    void ResetBox();

    int GachaId() const { return _masterGacha.gachaId; }
    int gachaTypeId() const { return _masterGacha.gachaTypeId; }
    const std::string& Name() const { return _masterGacha.name; }
    const std::string& Description() const { return _masterGacha.description; }
    int ConsumeNum() const { return _masterGacha.consumeNum; }
    int MultiRollCount() const { return _masterGacha.multiRollCount; }
    int DailyLimitCount() const { return _masterGacha.dailyLimitCount; }
    int TotalLimitCount() const { return _masterGacha.totalLimitCount; }
    int PayGroupId() const { return _masterGacha.payGroupId; }
    int PayDailySingleConsumeNum() const { return _masterGacha.paySingleConsumeNum; }
    int PayDailySingleLimit() const { return _masterGacha.paySingleDailyLimit; }
    int PayDailyMultiConsumeNum() const { return _masterGacha.payMultiConsumeNum; }
    int PayDailyMultiLimit() const { return _masterGacha.payMultiDailyLimit; }
    const std::string& BannerPath() const { return _masterGacha.bannerPath; }
    int64_t StartTime() const { return _masterGacha.startTime; }
    const std::string& Omake() const { return _masterGacha.omake; }
    int ExtraMultiConfrim() const { return _masterGacha.extraMultiConfirm; }
    const std::string& ExtraGachaAddText() const { return _masterGacha.extraGachaAddText; }
    const std::string& ExtraAddButtonText() const { return _masterGacha.extraAddButtonText; }
    const std::string& ExtraAddButtonPath() const { return _masterGacha.extraAddButtonPath; }
    const std::vector<WebAPI::MasterGachaContentResponse>& MasterGachaRetryGachaContentResponses() const {
        return _masterGacha.masterRetryGachaContentResponses;
    }

    int64_t EndTime() const { return _gacha.endTime; }
    int RollCount() const { return _gacha.rollCount; }
    int ResetCount() const { return _gacha.resetCount; }
    int DailyRollCount() const { return _gacha.dailyRollCount; }
    int64_t DailyUpdatedAt() const { return _gacha.dailyUpdatedAt; }
    const WebAPI::GachaPayDailyResponse& GachaPayDaily() const { return *_gachaPayDaily; }

    const std::vector<WebAPI::MasterBoxGachaContentResponse>& MasterBoxGachaContentResponses() const {
        return _masterBoxGachaContentResponses;
    }
    const std::vector<WebAPI::BoxGachaContentResponse>& BoxGachaContentResponses() const {
        return _boxGachaContentResponses;
    }
    const std::vector<WebAPI::MasterSelectGachaContentResponse>& MasterSelectGachaContentResponse() const {
        return _masterSelectGachaContentResponse;
    }

    // Backslash-n stands for a line break.
    const std::string& TabName();
    std::string HelpPath() const;

    bool IsBoxGacha() const { return _masterGacha.gachaType == static_cast<int>(GachaType::Box); }
    bool IsRateGacha() const { return _masterGacha.gachaType == static_cast<int>(GachaType::Rate); }
    bool IsSelectGacha() const { return _masterGacha.gachaType == static_cast<int>(GachaType::Select); }
    bool IsRetryGacha() const { return _masterGacha.gachaType == static_cast<int>(GachaType::Retry); }
    bool IsConsumeTypeSStar() const { return _masterGacha.consumeType == static_cast<int>(ConsumeType::SStar); }
    bool IsConsumeTypeFree() const { return _masterGacha.consumeType == static_cast<int>(ConsumeType::Free); }
    // Both ends count.
    bool IsOpen() const;

    // The stock of one slot and of the whole box, and what is left of them.
    int GetMaxNum(int contentIndex) const;
    int GetTotalMaxNum() const;
    int GetNum(int contentIndex) const;
    int GetTotalNum() const;

    // A negative limit is none; it then leaves 0 and is never over. The roll counts are not used.
    int GetDailyLimitLeft() const;
    bool IsDailyLimitOver(int rollCount) const;
    int GetTotalLimitLeft() const;
    bool IsTotalLimitOver(int rollCount) const;
    // `daily` is the game day as "yyyy-MM-dd"; a counter of another day counts nothing. A roll count of 1 asks for the
    // single draws, any other for the multi draws.
    int GetGachaDailyRollCount(const std::string& daily, int rollCount) const;
    int GetPayDailyLimitLeft(const std::string& daily, int rollCount) const;
    bool IsPayDailyLimitOver(const std::string& daily, int rollCount) const;

    // Whether an emptied slot allows the box to be reset.
    bool isReset() const;
    // Whether the panel must be redrawn for a new day; it clears a count of an earlier day.
    bool IsUpdateDaily();

    // A candidate's index drawn by weight from those not excluded, or -1 when none can be drawn.
    int lotRetryGacha(const std::vector<int>& exclusionIndices) const;
    std::optional<WebAPI::GachaContentResponse> getRetryGacha(int contentIndex) const;

private:
    const WebAPI::BoxGachaContentResponse* FindSlot(int contentIndex) const;

    WebAPI::MasterGachaResponse _masterGacha;
    WebAPI::GachaResponse _gacha;
    Shared<WebAPI::GachaPayDailyResponse> _gachaPayDaily;
    std::vector<WebAPI::MasterBoxGachaContentResponse> _masterBoxGachaContentResponses;
    std::vector<WebAPI::BoxGachaContentResponse> _boxGachaContentResponses;
    std::vector<WebAPI::MasterSelectGachaContentResponse> _masterSelectGachaContentResponse;
    std::optional<std::string> _tabName;
};

// The gachas of one load, in display order: by sort, then by id.
class GachaList {
public:
    explicit GachaList(std::vector<WebAPI::MasterGachaResponse> gachas);

    int GetGachaNum() const { return static_cast<int>(_gachas.size()); }
    const std::vector<Shared<Gacha>>& GetGachas() const { return _gachas; }
    Shared<Gacha> GetGachaByIndex(int index) const;
    Shared<Gacha> GetGachaByGachaId(int gachaId) const;

    void UpdateGachas(const std::vector<WebAPI::GachaResponse>& gachas);
    void UpdateGacha(const WebAPI::GachaResponse& gacha);
    void UpdateGachaPayDailies(const std::vector<WebAPI::GachaPayDailyResponse>& responses);
    // Every gacha of the group shares the counter: a paid-only draw of one uses up the day's draws of all.
    void UpdateGachaPayDaily(const WebAPI::Nullable<WebAPI::GachaPayDailyResponse>& response);
    void UpdateGacha(const WebAPI::MasterGachaResponse& masterGacha);
    void ResetBoxGacha(int gachaId);

private:
    std::vector<Shared<Gacha>> _gachas;
};

}  // namespace Orvane::Domain
