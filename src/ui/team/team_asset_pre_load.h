// Fetches the icons of everyone in the user's teams, so that a page built afterwards shows them at once.
#pragma once

#include "engine/core/routine.h"

namespace Orvane::Domain {
class Team;
}

namespace Orvane::View::Chara {

// The loader's cache keeps the pictures.
class TeamAssetPreLoad {
public:
    static Routine PreLoadAsset();
    // Appends the members and then the bench, but for those that the list has.
    static void GetTeamInCharaId(const Domain::Team& team, std::vector<int>& charaIdList);
    // Side by side. Ids below 1 are passed over.
    static Routine LoadIcons(std::vector<int> charaIds);
};

}  // namespace Orvane::View::Chara
