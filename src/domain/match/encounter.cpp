/*
 * Keeps practice matches in order of encounter time and tells which can still be played. The
 * constructor sorts the list once; later insertions rely on that order instead of sorting again,
 * and the queries leave the choice to IsSoccerGame.
 */
#include "domain/match/encounter.h"

#include "foundation/time_util.h"
#include "util/array_extensions.h"

namespace Orvane::Domain {

bool Encounter::IsSoccerGame(bool isReject) const {
    if (isReject && EncounterEnemyId() == NoEnemy) return false;
    // The limit itself still counts: with a limit of 1000, a time of 1000 passes and 1001 does
    // not.
    return GetLimitTime() == NoLimit || Halvery::TimeUtil::GetNowUnixTime() <= GetLimitTime();
}

EncounterList::EncounterList(const std::vector<Record>& responses) : ModelList(responses) {
    Halvery::ArrayExtensions::Sort(_models, &Encounter::EncounterTime);
}

SharedList<Encounter> EncounterList::GetEncounters(bool isTimeLimit) const {
    return Where([=](const Encounter& encounter) { return !isTimeLimit || encounter.IsSoccerGame(true); });
}

bool EncounterList::IsEncounter(bool isReject) const {
    return std::ranges::any_of(_models, [=](const auto& encounter) { return encounter->IsSoccerGame(isReject); });
}

void EncounterList::UpdateEncounter(const Record& response) {
    if (Refresh(response)) return;
    // Stops at the first strictly later encounter, so a new 20 among 10, 20, 30 lands just before
    // 30; with none later, it goes last.
    const auto later = std::ranges::find_if(
        _models, [&](const auto& known) { return known->EncounterTime() > response.encounterTime; });
    _models.insert(later, MakeShared<Encounter>(response));
}

void EncounterList::UpdateEncounters(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateEncounter(response);
}

void EncounterList::Reject(int rejectManId) { Remove(rejectManId); }

}  // namespace Orvane::Domain
