/*
 * Moves an account to just short of a title's condition and then over it, and checks which emblem
 * ids the next reply lists. Edit changes the stored account; TitlesFrom then sends a request and
 * gathers the ids from its reply. Within a test the account is kept, so a step starts from what
 * the steps before it left.
 */
#include "api/records/clubroom.h"
#include "api/records/match.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EmblemRules : public ServerTest {
protected:
    template <class Request>
    std::vector<int> TitlesFrom(const Request& request) {
        std::vector<int> ids;
        for (const auto& title : Call(request).emblems) ids.push_back(title.emblemId);
        return ids;
    }
};

TEST_F(EmblemRules, EachComesOnceWhenItsConditionIsMet) {
    using Change = std::function<void(Account&)>;
    // The title, a state just short of it, and the last step.
    const std::vector<std::tuple<int, Change, Change>> cases{
        {11, [](Account&) {}, [](Account& a) { a.winsByLeader[2] = 1; }},
        {12, [](Account& a) { a.winsByLeader[3] = 8; }, [](Account& a) { a.winsByLeader[3] = 9; }},
        {103, [](Account& a) { a.winsByLeader[2] = 9; }, [](Account& a) { a.winsByLeader[3] = 10; }},
        {31, [](Account& a) { a.costumes.at(10000).orvane = 999; }, [](Account& a) { ++a.costumes.at(10000).orvane; }},
        {41, [](Account& a) { AddPairBond(a, 2, 1, 999); }, [](Account& a) { AddPairBond(a, 1, 2, 1); }},
        {71, [](Account& a) { UnlockStory(a, 10103); }, [](Account& a) { a.stories.at(10103).clearFlag = 1; }},
        {51, [](Account&) {}, [](Account& a) { UnlockScenario(a, 101010100); }},
    };
    // The cases build on each other, so their order matters. Title 12 starts with the win left by
    // title 11: leader 3 at 8 makes 9 wins in all, at 9 makes 10. For 103 the leaders stand at 9
    // and 9, then 9 and 10. An empty reply after "nearly" also shows that earlier titles don't
    // come again.
    for (const auto& [title, nearly, fully] : cases) {
        Edit(nearly);
        EXPECT_THAT(TitlesFrom(ClubroomLoadAPIRequest{}), IsEmpty()) << title;
        Edit(fully);
        EXPECT_THAT(TitlesFrom(ClubroomLoadAPIRequest{}), ElementsAre(title));
    }
}

TEST_F(EmblemRules, OnlyAWinCountsAndItsReplayDoesNot) {
    EXPECT_THAT(TitlesFrom(SoccerEndAPIRequest{.story_id = 1010101}), ElementsAre(11));
    Call(SoccerEndAPIRequest{.soccer_result_id = Stored().lastMatchId});
    Edit([](Account& account) {
        for (auto& [id, chara] : account.charas) chara.shoot = chara.dribble = chara.pass = chara.defense = 1;
    });
    Call(SoccerEndAPIRequest{.story_id = 1010101});
    // One pair with a count of 1 covers both rules: neither the repeated end of the first match
    // nor the match played with abilities of 1 has added to it.
    EXPECT_THAT(Stored().winsByLeader, ElementsAre(testing::Pair(Stored().teams.at(1).leaderCharaId, 1)));
}

TEST_F(EmblemRules, AVeteranStartsWithThoseThatAreDue) {
    BecomeVeteran();
    EXPECT_THAT(TitlesFrom(ClubroomLoadAPIRequest{}), IsEmpty());
}

}  // namespace
}  // namespace Orvane::Server
