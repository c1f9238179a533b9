// Whether the conditions of a map's square hold for the user, and how the detail panel words them. A value of 0 is no
// condition, and CommingSoonValue is never met.
#pragma once

#include "master/tables/map_tables.h"

namespace Orvane::View::BondMap::OrvaneMapCondition {

using CostumeSquare = Master::MasterOrvaneMapCostumeRecord;

inline constexpr int CommingSoonValue = Master::ComingSoonCondition;

bool CheckOrvaneChara(int charaId, int targetCharaId, int conditionOrvane);
bool CheckStory(int storyId);
bool CheckStory(const CostumeSquare& record);
bool CheckScenario(int scenarioId);
// A costume that the user lacks meets no requirement.
bool CheckOrvaneCostume(int costumeId, int value);
bool CheckOrvaneCostume(const CostumeSquare& record);
bool CheckCostumeDuplicate(int costumeId, int value);
bool CheckCostumeDuplicate(const CostumeSquare& record);

std::string GetOrvaneDetailText(int charaId, int targetCharaId, int conditionOrvane);
std::string GetStoryDetailText(int storyId);
std::string GetScenarioDetailText(int scenarioId);
std::string GetOrvaneCostumeDetailText(int charaId, int value);
std::string GetOrvaneCostumeDetailText2(int costumeId, int value);
std::string GetCostumeDuplicateDetailText(int costumeId, int value);
std::string GetCostumeDuplicateDetailText(const CostumeSquare& record);

}  // namespace Orvane::View::BondMap::OrvaneMapCondition
