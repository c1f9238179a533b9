// The exchange: the user's points, the offers and their tabs, and how often each offer was taken. Despite their names,
// offers and tabs come from the server. A merge here only refreshes entries that are already listed.
#pragma once

#include "api/records/shop.h"
#include "config/object_type.h"
#include "domain/common/model.h"
#include "domain/common/rules.h"

namespace Orvane::Domain {

enum class ExchangeResetType { None, Daily, Weekly, Monthly };
// The argument of CostumeDuplicateCount is the costume and the number of copies needed, joined by ",".
enum class ExchangeConditionType { None, CostumeDuplicateCount };

class ExchangePoint {
public:
    static constexpr int EXCHANGE_POINT_MIN = 0, EXCHANGE_POINT_MAX = Limits::ExchangePoint;

    explicit ExchangePoint(int point) : _point(point) {}

    int Point() const { return _point; }
    void SetPoint(int point) { _point = point; }
    bool HasPoint(int point) const { return _point >= point; }

private:
    int _point;
};

// An offer. Its queries read the balance and the counters from GlobalData each time.
class MasterExchange : public Model<WebAPI::MasterExchangeResponse> {
public:
    static constexpr const char* RESET_TIME_INTERVAL = LastSecondOfDay;
    static constexpr const char* NO_LIMIT_END_TIME = "2030-12-31 23:59:59";

    using Model::Model;

    int ExchangeId() const { return _response.exchangeId; }
    int TabId() const { return _response.tabId; }
    Orvane::ObjectType ObjectType() const { return Orvane::ObjectType{_response.objectType}; }
    int ObjectId() const { return _response.objectId; }
    int ObjectNum() const { return _response.objectNum; }
    // The cost of taking it once.
    int ExchangePoint() const { return _response.exchangePoint; }
    // Between two resets; 0 for no limit.
    int ExchangeMaxNum() const { return _response.exchangeMaxNum; }
    ExchangeResetType ResetType() const { return ExchangeResetType{_response.resetType}; }
    Domain::ExchangeConditionType ExchangeConditionType() const {
        return Domain::ExchangeConditionType{_response.exchangeConditionType};
    }
    std::string ExchangeConditionArg() const { return _response.exchangeConditionArg; }
    int64_t StartTime() const { return _response.startTime; }
    int64_t EndTime() const { return _response.endTime; }

    // Only meaningful for an offer with a limit.
    int GetRemainExchangeNum() const;
    // By count and cost; the condition is a test of its own.
    bool CanExchange() const;
    // An unreadable condition is unmet.
    bool CheckExchangeCondition() const;

    std::string GetRemainExchangeNumText() const;
    std::string GetExchangeResetTypeText() const;
    std::string GetEndTimeText() const;
    std::string GetExchangeConditionText() const;
};

class MasterExchangeList : public ModelList<MasterExchange, &MasterExchange::Record::exchangeId> {
public:
    using ModelList::ModelList;

    SharedList<MasterExchange> GetMasterExchangesByObjectType(ObjectType objectType) const;
    SharedList<MasterExchange> GetMasterExchangesByTabId(int tabId) const;
    // The tabs that have offers, ascending.
    std::vector<int> ExtractExchangeTabIdList() const;
    void UpdateMasterExchangeList(const std::vector<Record>& responses) { RefreshAll(responses); }
};

class MasterExchangeTab : public Model<WebAPI::MasterExchangeTabResponse> {
public:
    using Model::Model;

    int ExchangeTabId() const { return _response.exchangeTabId; }
    std::string TabName() const { return _response.tabName; }
};

class MasterExchangeTabList : public ModelList<MasterExchangeTab, &MasterExchangeTab::Record::exchangeTabId> {
public:
    using ModelList::ModelList;

    Shared<MasterExchangeTab> GetMasterExchangeTab(int exchangeTabId) const { return Find(exchangeTabId); }
    void UpdateMasterExchangeList(const std::vector<Record>& responses) { RefreshAll(responses); }
};

class ExchangeNum : public Model<WebAPI::ExchangeNumResponse> {
public:
    using Model::Model;

    int ExchangeId() const { return _response.exchangeId; }
    int Num() const { return _response.num; }
};

class ExchangeNumList : public ModelList<ExchangeNum, &ExchangeNum::Record::exchangeId> {
public:
    using ModelList::ModelList;

    // An offer that was never taken may have none.
    Shared<ExchangeNum> GetExchangeNum(int exchangeId) const { return Find(exchangeId); }
    void UpdateExchangeNums(const std::vector<Record>& responses) { RefreshAll(responses); }
};

}  // namespace Orvane::Domain
