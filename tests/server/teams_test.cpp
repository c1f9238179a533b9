/*
 * Sends edited teams as a JSON array and compares the reply and the stored account with what was
 * sent. The first test saves a team with unusual seats, and the second pairs a good team with a
 * bad one to show that a request is taken whole or not at all.
 */
#include "api/records/match.h"
#include "api/records/serializer.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using Teams = ServerTest;

TEST_F(Teams, MobsOnTheFieldAndEmptySeatsAreStoredAndAllTeamsReturn) {
    TeamResponse team = Stored().teams.at(2);
    team.formationId = 4;
    // One mob may fill two seats on the field, while an owned character may not appear twice.
    team.memberCharaId1 = team.memberCharaId2 = 10000;
    team.benchCharaId2 = 0;
    const auto reply = Call(TeamEditAPIRequest{.teams = ToJson(std::vector{team})});
    ASSERT_EQ(reply.teamResponses.size(), 3u);
    // Stored teams are looked up by id from 1, the reply is indexed from 0, so team 2 is at [1].
    EXPECT_EQ(ToJson(reply.teamResponses[1]), ToJson(team));
    EXPECT_EQ(ToJson(Stored().teams.at(2)), ToJson(team));
}

TEST_F(Teams, OneBadTeamRefusesThemAll) {
    const auto before = Stored().teams;
    TeamResponse good = before.at(1);
    good.formationId = 5;
    const TeamResponse& other = before.at(2);
    const std::tuple<const char*, int TeamResponse::*, int> cases[] = {
        {"no such team", &TeamResponse::teamId, 4},
        {"no such formation", &TeamResponse::formationId, 99},
        {"not owned", &TeamResponse::memberCharaId1, 17},
        {"no such mob", &TeamResponse::memberCharaId1, 19999},
        {"empty slot", &TeamResponse::memberCharaId1, 0},
        {"twice", &TeamResponse::benchCharaId1, other.memberCharaId1},
        {"mob on the bench", &TeamResponse::benchCharaId1, 10000},
        {"leader on the bench", &TeamResponse::leaderCharaId, other.benchCharaId1},
    };
    // Each case spoils a single field of a valid copy, so only that field can cause the refusal.
    for (const auto& [name, field, value] : cases) {
        TeamResponse bad = other;
        bad.*field = value;
        EXPECT_THROW(Call(TeamEditAPIRequest{.teams = ToJson(std::vector{good, bad})}), Refusal) << name;
    }
    EXPECT_ANY_THROW(Call(TeamEditAPIRequest{.teams = "[{"}));
    // The good team's new formation 5 must not have been stored either.
    EXPECT_EQ(ToJson(Stored().teams), ToJson(before));
}

}  // namespace
}  // namespace Orvane::Server
