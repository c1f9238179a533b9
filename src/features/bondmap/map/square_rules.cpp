/*
 * Decides whether a square's conditions are met and writes the Japanese texts for its panel. The
 * checks compare the user's stored progress with the thresholds in a square's row, and text
 * functions beside them put the same thresholds into words. The second half describes what a
 * square gives, as a short title and a longer sentence, both chosen by its kind and filled from
 * its effect string. The checks read the store at the time of the call, so their answers follow
 * the user's progress.
 */
#include "base/strings.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/reward/reward_object.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "features/bondmap/map/orvane_map_condition.h"
#include "features/bondmap/map/orvane_map_detail.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/story_tables.h"
#include "ui/objects/object_marks.h"

namespace Orvane::View::BondMap {
namespace {

using Domain::Store;
using Domain::Tables;

constexpr const char* Coach = "監督";

// The id must have a row in the table, as the name is read straight from what Find returns.
std::string NameOf(int charaId) { return Tables().MasterChara()->Find(charaId)->Name; }
std::string CostumeName(int costumeId) { return Tables().MasterCostume()->Find(costumeId)->name; }

}  // namespace

namespace OrvaneMapCondition {
namespace {

// Meeting the condition exactly is enough: 5 reaches 5. CommingSoonValue is a marker rather than a
// threshold, so no amount reaches it, however large.
bool Reaches(int amount, int condition) { return condition != CommingSoonValue && amount >= condition; }

std::string BondText(const std::string& one, const std::string& other, int value) {
    return fmt::format("{0}と{1}のオルヴァネ値が{2}以上", one, other, value);
}

}  // namespace

bool CheckOrvaneChara(int charaId, int targetCharaId, int conditionOrvane) {
    return Reaches(Store().CharaOrvaneList()->GetOrvane(charaId, targetCharaId), conditionOrvane);
}

// Id 0 means that the square sets no story condition, and passes without asking the store.
bool CheckStory(int storyId) { return storyId == 0 || Store().StoryUser()->IsClearStory(storyId); }
bool CheckStory(const CostumeSquare& record) { return CheckStory(record.unlock_condition_story); }
// As with stories, 0 stands for no condition.
bool CheckScenario(int scenarioId) { return scenarioId == 0 || Store().ScenarioList()->IsUnlockScenario(scenarioId); }

bool CheckOrvaneCostume(int costumeId, int value) {
    const auto costume = Store().CostumeList()->GetCostume(costumeId);
    // A costume that isn't found counts as 0, so a threshold of 1 or more fails.
    return Reaches(costume ? costume->Orvane() : 0, value);
}

bool CheckOrvaneCostume(const CostumeSquare& record) {
    return CheckOrvaneCostume(record.target_costume_id, record.unlock_condition_orvane);
}

bool CheckCostumeDuplicate(int costumeId, int value) {
    const auto costume = Store().CostumeList()->GetCostume(costumeId);
    // The same rule as for the bond value: no costume found means a count of 0.
    return Reaches(costume ? costume->DuplicateCount() : 0, value);
}

bool CheckCostumeDuplicate(const CostumeSquare& record) {
    return CheckCostumeDuplicate(record.target_costume_id, record.unlock_condition_costume);
}

std::string GetOrvaneDetailText(int charaId, int targetCharaId, int conditionOrvane) {
    return BondText(NameOf(charaId), NameOf(targetCharaId), conditionOrvane);
}

std::string GetStoryDetailText(int storyId) {
    const std::string digits = std::to_string(storyId);
    // The first digit is the part and the next two are the chapter; later digits are ignored. Id
    // 20512 gives part 2 and, from "05", chapter 5. If those two characters give no number, the
    // chapter shows as 0.
    return fmt::format("メインストーリー第{0}部第{1}章をクリア", digits.front(),
                       TryParseInt(digits.substr(1, 2)).value_or(0));
}

std::string GetScenarioDetailText(int scenarioId) {
    // ScenarioId takes the number apart into the two members and the episode, so the text needs no
    // table row for the scenario itself.
    const Domain::ScenarioId id(scenarioId);
    return fmt::format("{0}と{1}のオルヴァネシナリオ第{2}話を開放", NameOf(id.CharaId()), NameOf(id.TargetCharaId()),
                       id.Episode());
}

// Words the condition as one between the member and the coach, with no costume named.
std::string GetOrvaneCostumeDetailText(int charaId, int value) { return BondText(NameOf(charaId), Coach, value); }

std::string GetOrvaneCostumeDetailText2(int costumeId, int value) {
    // Names the costume in brackets, because the value that CheckOrvaneCostume compares belongs to
    // one costume.
    return fmt::format("監督とのオルヴァネ値({0})が{1}以上", CostumeName(costumeId), value);
}

std::string GetCostumeDuplicateDetailText(int costumeId, int value) {
    return fmt::format("{0}を{1}段階に強化", CostumeName(costumeId), value);
}

std::string GetCostumeDuplicateDetailText(const CostumeSquare& record) {
    return GetCostumeDuplicateDetailText(record.target_costume_id, record.unlock_condition_costume);
}

}  // namespace OrvaneMapCondition

namespace OrvaneMapDetail {
namespace {

using enum OrvaneMapSpaceKind;

const char* StatusName(OrvaneMapSpaceKind kind) {
    // Status kinds are turned into an index by their distance from StatusUpShoot, which itself
    // gives 0. This needs the status kinds to be consecutive and in the same order as StatusLooks;
    // a new kind put between them would shift the names.
    return StatusLooks.at(static_cast<int>(kind) - static_cast<int>(StatusUpShoot)).name;
}

std::string ScenarioTitle(int scenarioId) {
    const auto scenario = Tables().MasterScenario()->Find(scenarioId);
    // The episode is the last digit of the id: 1203 shows as episode 3. A scenario without a row
    // keeps its number and gets an empty title.
    return fmt::format("第{0}話「{1}」", scenarioId % 10, scenario ? scenario->title : "");
}

// The lines that differ between the maps only in whom they name.
std::string CommonDetail(OrvaneMapSpaceKind kind, const std::string& effect, const std::string& who) {
    // Callers deal with Scenario and Voice before coming here, so those kinds would fall to the
    // empty default. For levels and statuses the effect is put in as it stands: "80" reads as a
    // level cap raised to 80.
    switch (kind) {
        case Item: {
            const Domain::RewardObject reward(effect);
            return fmt::format("{0}を{1}プレゼント", reward.GetObjectName(), reward.GetObjectNum());
        }
        case MaxLv: return fmt::format("{0}のレベルを{1}まで開放", who, effect);
        case StatusUpShoot:
        case StatusUpDribble:
        case StatusUpPass:
        case StatusUpDefense: return fmt::format("{0}の{1}値を+{2}アップ", who, StatusName(kind), effect);
        case KeyItem: return Tables().MasterKeyItem()->Find(ParseInt(effect))->description;
        default: return "";
    }
}

}  // namespace

std::string GetSpaceKindTitle(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect) {
    switch (spaceKind) {
        case Scenario: return ScenarioTitle(ParseInt(spaceEffect));
        case Item: return fmt::format("{0}プレゼント", Domain::RewardObject(spaceEffect).GetObjectName());
        case MaxLv: return "レベル上限開放";
        case StatusUpShoot:
        case StatusUpDribble:
        case StatusUpPass:
        case StatusUpDefense: return fmt::format("能力アップ({0})", StatusName(spaceKind));
        case Voice: return "スペシャルボイス開放";
        case KeyItem: return Tables().MasterKeyItem()->Find(ParseInt(spaceEffect))->name;
    }
    // Reached just for a value that matches none of the kinds above.
    return "";
}

std::string GetSpaceKindDetailChara(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, int charaId,
                                    int targetCharaId) {
    const std::string pair = fmt::format("{0}と{1}", NameOf(charaId), NameOf(targetCharaId));
    // Scenario and Voice are worded differently on the two maps, so they are settled before the
    // shared lines; there the pair of names stands as the one who benefits.
    if (spaceKind == Scenario) return pair + "のオルヴァネシナリオを開放";
    if (spaceKind == Voice) return pair + "の専用パス演出ボイスを開放";
    return CommonDetail(spaceKind, spaceEffect, pair);
}

std::string GetSpaceKindDetailCostume(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, int charaId) {
    const std::string name = NameOf(charaId);
    if (spaceKind == Scenario) return fmt::format("{0}と{1}とのオルヴァネシナリオを開放", name, Coach);
    if (spaceKind == Voice) return name + "のトップページ用スペシャルボイスを開放";
    // On a costume's map the shared lines name the member alone; the coach appears just in the
    // scenario line.
    return CommonDetail(spaceKind, spaceEffect, name);
}

}  // namespace OrvaneMapDetail
}  // namespace Orvane::View::BondMap
