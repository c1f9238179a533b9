// The words for what a map's square gives. An unknown kind has none.
#pragma once

#include "master/tables/map_tables.h"

namespace Orvane::View::BondMap::OrvaneMapDetail {

using Master::OrvaneMapSpaceKind;

std::string GetSpaceKindTitle(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect);
std::string GetSpaceKindDetailChara(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, int charaId,
                                    int targetCharaId);
// For the event maps too.
std::string GetSpaceKindDetailCostume(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, int charaId);

}  // namespace Orvane::View::BondMap::OrvaneMapDetail
