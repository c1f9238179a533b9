/*
 * Collects the character ids of the user's teams into one list without repeats, then starts an
 * icon load for each id and waits until no load is running. The ids are gathered during the call
 * to PreLoadAsset itself, and the routine it returns is the one from LoadIcons.
 */
#include "ui/team/team_asset_pre_load.h"

#include "assets/loaders/game_asset_manager.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"

namespace Orvane::View::Chara {

Routine TeamAssetPreLoad::PreLoadAsset() {
    std::vector<int> charaIds;
    // The same list goes through each team, so a character who plays in two teams is loaded once.
    for (const auto& team : Domain::Store().TeamList()->GetTeams()) GetTeamInCharaId(*team, charaIds);
    return LoadIcons(std::move(charaIds));
}

void TeamAssetPreLoad::GetTeamInCharaId(const Domain::Team& team, std::vector<int>& charaIdList) {
    for (const auto* group : {&team.MemberCharaIdList(), &team.BenchCharaIdList()})
        for (const int charaId : *group)
            if (std::ranges::count(charaIdList, charaId) == 0) charaIdList.push_back(charaId);
}

Routine TeamAssetPreLoad::LoadIcons(std::vector<int> charaIds) {
    std::vector<RoutineHandle> loads;
    for (const int charaId : charaIds)
        if (charaId > 0) loads.push_back(Core::GameAssetManager::Instance()->LoadCharaIconImage(charaId, {}));
    // With no loads the condition is false at once, so an empty list does not wait.
    co_await While([&] { return std::ranges::any_of(loads, &RoutineHandle::IsRunning); });
}

}  // namespace Orvane::View::Chara
