// The costumes that the user owns.
#pragma once

#include "api/records/compact.h"
#include "config/object_type.h"
#include "domain/chara/costume_id.h"
#include "domain/common/model.h"

namespace Orvane::Master {
struct MasterCostumeRecord;
struct MasterWazaRecord;
}  // namespace Orvane::Master

namespace Orvane::Domain {

class Costume : public Model<WebAPI::CostumeResponse> {
public:
    static constexpr int LV_MAX = Limits::CostumeLevel;
    // The experience that one level takes.
    static constexpr int EXP_MAX = Limits::CostumeExpPerLevel;
    // Where the special move becomes usable.
    static constexpr int USE_WAZA_LV = LV_MAX;
    static constexpr int USE_WAZA_EXP = EXP_MAX * (USE_WAZA_LV - 1);
    static constexpr int DUPLICATE_MAX = Limits::CostumeDuplicates;

    // Both throw for a costume that the table lacks.
    explicit Costume(const Record& response);
    void UpdateResponse(const Record& response) { *this = Costume(response); }

    int CostumeId() const { return _response.costumeId; }
    int Lv() const { return _response.lv; }
    int Exp() const { return _response.exp; }
    int Orvane() const { return _response.orvane; }
    int DuplicateCount() const { return _response.duplicateCount; }

    int ShootBase() const { return _response.shoot; }
    int DribbleBase() const { return _response.dribble; }
    int PassBase() const { return _response.pass; }
    int DefenseBase() const { return _response.defense; }
    // The share of those that the costume's bond frees for its wearer.
    int Shoot() const { return Weighted(ShootBase()); }
    int Dribble() const { return Weighted(DribbleBase()); }
    int Pass() const { return Weighted(PassBase()); }
    int Defense() const { return Weighted(DefenseBase()); }

    int CharaId() const;
    int Month() const;
    int No() const;
    // With "+3" for three duplicates.
    std::string Name() const;
    std::string BaseName() const;
    std::string Description() const;
    // 0 for none.
    int BgId() const;
    bool IsCGRarity() const;
    bool IsDuplicateRewardObject() const;

    int WazaId() const;
    std::string WazaName() const;
    int WazaPercent() const;
    bool IsWazaUse() const { return Lv() >= USE_WAZA_LV; }

    bool IsLvMax() const { return Lv() >= LV_MAX; }
    std::string GetLvText() const;
    // -1 at the top level.
    int GetNextLvExp() const;
    // "{0}" in `nextText` stands for that number.
    std::string GetNextLvExpText(std::string_view nextText, std::string_view maxText) const;
    float GetLvExpRate() const;

private:
    int Weighted(int status) const;

    Shared<const Master::MasterCostumeRecord> _masterCostume;
    Shared<const Master::MasterWazaRecord> _masterWaza;
    // 0 when the bond lies in no band of the table.
    int _orvanePercent = 0;
};

// Built and merged from compact strings. A merge keeps the object, so its wearer sees the new values at once.
class CostumeList : public SortedModelList<Costume, &Costume::Record::costumeId> {
public:
    explicit CostumeList(const std::vector<std::string>& responses);

    Shared<Costume> GetCostume(int costumeId) const { return Find(costumeId); }
    bool IsCostume(int costumeId) const { return static_cast<bool>(Find(costumeId)); }
    const SharedList<Costume>& GetCostumes() const { return _models; }
    SharedList<Costume> GetCostumeByCharaId(int charaId) const;

    void UpdateCostume(std::string_view response);
    void UpdateCostumes(const std::vector<std::string>& responses);
};

}  // namespace Orvane::Domain
