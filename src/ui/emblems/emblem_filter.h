// A row of the list of titles, and the choice of rows that the list shows.
#pragma once

#include <map>

#include "base/shared.h"
#include "master/tables/challenge_tables.h"

namespace Orvane::Domain {
class Emblem;
}

namespace Orvane::View {

enum class EmblemRarityType { BRONZE = 1, SILVER, GOLD, PLATINUM };

class EmblemObject {
public:
    // The groups of conditions that the filter knows.
    enum class ReleaseConditionType { None, Login, SoccerVictory, Orvane, Story, EvMap };

    // `emblem` is none for a title that the user has yet to earn.
    EmblemObject(Shared<const Master::MasterEmblemRecord> master, Shared<Domain::Emblem> emblem)
        : _master(std::move(master)), _emblem(std::move(emblem)) {}
    bool operator==(const EmblemObject&) const = default;

    Shared<Domain::Emblem> Emblem() const { return _emblem; }
    int EmblemId() const { return _master->emblem_id; }
    int Rarity() const { return _master->rarity; }
    std::string Name() const { return _master->name; }
    Master::EmblemConditionId ConditionId() const { return _master->emblem_condition_id; }
    std::string ConditionValue() const { return _master->emblem_condition_value; }
    ReleaseConditionType ReleaseCondition() const;

private:
    Shared<const Master::MasterEmblemRecord> _master;
    Shared<Domain::Emblem> _emblem;
};

// A flag that is set lets the matching titles be shown. All are set at first, also those of members who join later.
class EmblemFilter {
public:
    using ReleaseConditionType = EmblemObject::ReleaseConditionType;

    // Titles of no group are always shown.
    bool GetReleaseConditionFilterFlag(ReleaseConditionType type) const;
    void SetReleaseConditionFilterFlag(ReleaseConditionType type, bool isFilter);
    bool GetRarityFilterFlag(EmblemRarityType rarity) const { return FlagOf(_rarityFilterDictionary, rarity); }
    void SetRarityFilterFlag(EmblemRarityType rarity, bool isFilter) { _rarityFilterDictionary[rarity] = isFilter; }
    bool PossessionFilter() const { return _possessionFilter; }
    void SetPossessionFilter(bool isFilter) { _possessionFilter = isFilter; }
    bool NotPossessionFilter() const { return _notPossessionFilter; }
    void SetNotPossessionFilter(bool isFilter) { _notPossessionFilter = isFilter; }
    bool GetCharaFilterFlag(int charaId) const { return FlagOf(_charaFilterDictionary, charaId); }
    void SetCharaFilterFlag(int charaId, bool isFilter) { _charaFilterDictionary[charaId] = isFilter; }

private:
    template <class Key>
    static bool FlagOf(const std::map<Key, bool>& flags, Key key) {
        return !flags.contains(key) || flags.at(key);
    }

    std::map<ReleaseConditionType, bool> _releaseConditionFilterDictionary;
    std::map<EmblemRarityType, bool> _rarityFilterDictionary;
    std::map<int, bool> _charaFilterDictionary;
    bool _possessionFilter = true, _notPossessionFilter = true;
};

}  // namespace Orvane::View
