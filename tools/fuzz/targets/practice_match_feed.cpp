// The practice match's replies: its start, read into the four games' data and checked against the master positions as
// the match screen does before it kicks off, and its end, read into the result that the result screen shows.
#include "api/soccer_game.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/match/encounter.h"
#include "domain/match/soccer_game_data.h"
#include "domain/match/soccer_game_end.h"
#include "master/tables/practice_tables.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/reply_feed.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;
using namespace Domain::SoccerGame;

// All four games' data are built before the first return, so a reply for an unknown team still has
// each of them read. After that, each step waits on the one before: positions found, positions
// set, kick-off allowed, shooter picked.
void ApplyStart(const SoccerGameStartAPIResponse& reply) {
    DribbleData dribble(reply.dribbleData.OrEmpty());
    PassData pass(reply.passData.OrEmpty());
    ShootData shoot(reply.shootData.OrEmpty());
    DefenseData defense(reply.defenseData.OrEmpty());
    Domain::GlobalData::Instance()->EncounterList()->Reject(1);
    const auto& tables = Domain::Tables();
    const auto dribblePositions = tables.MasterSoccerGameDribblePosition()->TryFind(reply.enemyTeamId);
    const auto passPositions = tables.MasterSoccerPassPosition()->TryFind(reply.enemyTeamId);
    const auto defensePositions = tables.MasterSoccerGameDefenseBallPosition()->TryFind(reply.enemyTeamId);
    // The team id is the reply's own, so a lookup may miss; all three must hit before any is
    // dereferenced.
    if (!dribblePositions || !passPositions || !defensePositions) return;
    dribble.SetMasterDribblePosition(*dribblePositions);
    pass.SetMasterPassPosition(*passPositions);
    defense.SetMasterDefense(*defensePositions);
    if (!CanKickOff(dribble, pass)) return;
    shoot.PickShooter(dribble.FirstCharaId());
    for (int phase = 0; phase < 4; ++phase) {
        dribble.GetEnemyDataList(static_cast<DribblePhaseType>(phase));
        dribble.GetItemDataList(static_cast<DribblePhaseType>(phase));
    }
}

// UpdateGlobal runs before and after the results are read, so that applying the same end twice is
// tried as well.
void ApplyEnd(const SoccerGameEndAPIResponse& reply) {
    Domain::SoccerGameEnd end(reply);
    end.UpdateGlobal();
    for (const Domain::ResultCharacter& member : end.ResultCharacters()) (void)member;
    end.SoccerPlayingTeam();
    end.UpdateGlobal();
}

// The order is part of the input format, since FeedReply picks by index: first bytes 0 and 1 give
// the start, 2 and 3 the end, 4 and 5 the save, 6 and 7 the rejection, and 8 wraps round to the
// start.
constexpr Sender Senders[] = {
    [] { return SendTo<SoccerGameStartAPI>(ApplyStart); },
    [] { return SendTo<SoccerGameEndAPI>(ApplyEnd); },
    [] { return SendTo<SoccerGameSaveAPI>(); },
    [] {
        return SendTo<SoccerGameEncounterRejectAPI>([](const SoccerGameEncounterRejectAPIResponse& reply) {
            Domain::GlobalData::Instance()->EncounterList()->Reject(reply.rejectManId);
        });
    },
};

}  // namespace

void FeedPracticeMatchReplies(std::string_view input) { FeedReply(input, Senders); }

}  // namespace Orvane::Fuzz
