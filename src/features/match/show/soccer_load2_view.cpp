#include "features/match/show/soccer_load2_view.h"

#include "domain/match/soccer_end.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "engine/widgets/stage.h"
#include "features/match/show/broadcast_view.h"

namespace Orvane::View::Match {

Routine SoccerLoad2View::Introduce(Shared<Domain::SoccerEnd> match) {
    const Domain::TeamEnemy enemy(match->TargetTeamId());
    _broadcast->Introduce("晴原高校", enemy.TeamName());
    const RoutineHandle opponents = StartRoutine(_target->LoadLineUps(LineUpsOf(enemy)));
    co_await _user->LoadLineUps(LineUpsOf(*match->SoccerPlayingTeam()));
    co_await opponents;

    // While the screen is still covered, rather than as each of its texts first appears.
    _broadcast->ExpectLines();
    Stage::Prepare(GetNode());
    for (const auto& side : {_user, _target}) side->PrepareStamp();
}

}  // namespace Orvane::View::Match
