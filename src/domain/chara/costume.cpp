/*
 * Joins each owned costume's reply record with its rows in the master tables and derives the
 * values to show from both. The constructor does the joining, and an update of a known costume
 * runs it again, so the rows and the bond rate follow the new record. CostumeList reads compact
 * strings and passes each record to the sorted merge.
 */
#include "domain/chara/costume.h"

#include "domain/common/rules.h"
#include "domain/common/sources.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"
#include "util/math_utility.h"

namespace Orvane::Domain {

// The move's id comes from the costume's row, so _masterCostume must stay declared ahead of
// _masterWaza.
Costume::Costume(const Record& response)
    : Model(response),
      _masterCostume(Tables().MasterCostume()->Find(response.costumeId)),
      _masterWaza(Tables().MasterWaza()->Find(_masterCostume->wazaId)) {
    if (const auto band = Tables().MasterCostumeOrvaneRate()->Find(response.orvane)) _orvanePercent = band->rate;
}

int Costume::Weighted(int status) const {
    // Rounds down: 155 at a rate of 50 gives 77.
    return static_cast<int>(std::floor(static_cast<float>(status) * (static_cast<float>(_orvanePercent) / 100)));
}

int Costume::CharaId() const { return _masterCostume->charaId; }
int Costume::Month() const { return _masterCostume->month; }
int Costume::No() const { return _masterCostume->no; }
std::string Costume::Name() const { return NameWithDuplicates(BaseName(), DuplicateCount()); }
std::string Costume::BaseName() const { return _masterCostume->name; }
std::string Costume::Description() const { return _masterCostume->description; }
int Costume::BgId() const { return _masterCostume->bg; }
bool Costume::IsCGRarity() const { return _masterCostume->IsCGRarity(); }
bool Costume::IsDuplicateRewardObject() const { return _masterCostume->duplicateType != 0; }

int Costume::WazaId() const { return _masterCostume->wazaId; }
std::string Costume::WazaName() const { return _masterWaza->Name; }
int Costume::WazaPercent() const { return _masterWaza->Rate + _response.percent; }

std::string Costume::GetLvText() const { return IsLvMax() ? "Lv.MAX" : fmt::format("Lv.{0}/{1}", Lv(), LV_MAX); }
// Exp counts from level 1 rather than from the current level: if a level took 100, level 3 with
// 250 would need 3 × 100 − 250 = 50 more.
int Costume::GetNextLvExp() const { return IsLvMax() ? NoNextExp : Lv() * EXP_MAX - Exp(); }

std::string Costume::GetNextLvExpText(std::string_view nextText, std::string_view maxText) const {
    return NextExpText(GetNextLvExp(), nextText, maxText);
}

float Costume::GetLvExpRate() const {
    return IsLvMax() ? 1 : Halvery::MathUtility::getRate(Exp() - EXP_MAX * (Lv() - 1), EXP_MAX);
}

CostumeList::CostumeList(const std::vector<std::string>& responses)
    : SortedModelList(WebAPI::ReadCompactList<Record>(responses)) {}

SharedList<Costume> CostumeList::GetCostumeByCharaId(int charaId) const {
    // The member is read from the id's digits: 120305 belongs to member 12.
    return Where([=](const Costume& costume) { return CostumeId(costume.CostumeId()).CharaId() == charaId; });
}

void CostumeList::UpdateCostume(std::string_view response) {
    // When no record can be read, the list stays as it is.
    if (const auto record = WebAPI::ReadCompact<Record>(response)) Merge(*record);
}

void CostumeList::UpdateCostumes(const std::vector<std::string>& responses) {
    for (const std::string& response : responses) UpdateCostume(response);
}

}  // namespace Orvane::Domain
