/*
 * Exercises practice from the request to the stored account: what it costs and raises, which
 * stories and rivals it brings, and how the tutorial's lessons differ. The fixture starts as a
 * veteran with his CP filled and his chara ids in members, and the tests compare replies with the
 * account read before and after. Tests of the lessons replace me with a new account; members still
 * lists the veteran's ids then, so they use ids read afresh or the fixed members 1 and 4. Outcomes
 * that need not come with a given practice are looked for over many repeats.
 */
#include <filesystem>

#include "api/records/practice.h"
#include "config/define.h"
#include "config/practice_kinds.h"
#include "config/tutorial_progress.h"
#include "master/tables/all_tables.h"
#include "server/match/event_bonus.h"
#include "server/shared/catalogue.h"
#include "server/shared/encounters.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::ElementsAre;

class PracticeTest : public ServerTest {
protected:
    // The base class has built the server by now, and members and tables below are initialised
    // before this body runs, so the account can be replaced and its charas listed here.
    PracticeTest() {
        BecomeVeteran();
        // Ranging over a data member of the returned Account keeps that temporary alive for the
        // whole loop.
        for (const auto& [charaId, chara] : Stored().charas) members.push_back(charaId);
        FillCp();
    }
    // Writes the stored balance directly and leaves cpRecoveryTime as it was. Loops call it before
    // a practice so that a refusal for lack of CP cannot end them early.
    void FillCp(int cp = 99) {
        Edit([=](Account& account) { account.user.cp = cp; });
    }
    // A place holds a chara id, with 0 for an empty one. A refused request throws Refusal out of
    // Call, so a returned reply means that the practice took place.
    PracticeExecuteResponse Practise(int a, int b, int c, int status) {
        return Call(PracticeExecute2APIRequest{.charaId0 = a, .charaId1 = b, .charaId2 = c, .status = status});
    }

    std::vector<int> members;
    // The test's own copy of the master tables, read from under the content folder that the server
    // is given. Expected caps and rates come from here and not from the replies being checked.
    Master::MasterTables tables{ORVANE_CONTENT_DIR "/resources/master"};
};

TEST_F(PracticeTest, TwoMembersTrainTheChosenSkillAndDrawCloser) {
    const int first = members.at(0), second = members.at(1);
    const Account before = Stored();
    const GameDefineResponse define = GameDefine();
    // Both members gain this same amount, made of the base for a practice of two and the user
    // rank's bonus.
    const int gain = define.practiceCharaStatusTwo + define.practiceCharaStatusUserRankBonus;

    // An empty place may come first.
    const PracticeExecuteResponse reply = Practise(0, first, second, PracticeKinds::Pass);
    const Account after = Stored();

    // The price is one CP for each member taking part, and the empty first place costs nothing.
    EXPECT_EQ(after.user.cp, before.user.cp - 2);
    EXPECT_EQ(reply.cp, after.user.cp);
    EXPECT_EQ(reply.cpRecoveryTime, after.user.cpRecoveryTime);
    ASSERT_TRUE(reply.updateUser);
    EXPECT_EQ(reply.updateUser->exp, before.user.exp + reply.addExp);
    ASSERT_EQ(reply.updateCharas.size(), 2u);
    for (const CharaResponse& chara : reply.updateCharas) {
        const CharaResponse& old = before.charas.at(chara.charaId);
        const int cap = tables.MasterCharaParameter()->Find(chara.charaId)->PassMax;
        // The cap limits growth but never lowers a status. With a gain of 10 and a cap of 100, 95
        // becomes 100, while a status already at 120 stays there, as max(100, 120) is then the
        // ceiling.
        EXPECT_EQ(chara.pass, std::min(old.pass + gain, std::max(cap, old.pass)));
        EXPECT_EQ(std::tuple(chara.shoot, chara.dribble, chara.defense),
                  std::tuple(old.shoot, old.dribble, old.defense));
        EXPECT_EQ(after.charas.at(chara.charaId).pass, chara.pass);
    }
    // Members come back in the order of the request, with the empty place left out.
    EXPECT_THAT((std::vector{reply.updateCharas[0].charaId, reply.updateCharas[1].charaId}),
                ElementsAre(first, second));
    // The reply names a practice type, which must map back to the status that was asked for.
    EXPECT_EQ(PracticeKinds::StatusOfType(reply.practiceType), PracticeKinds::Pass);
    EXPECT_GE(reply.variation, 1);
    EXPECT_LE(reply.variation, PracticeKinds::VariationCount);

    // The pair's bond, not the coach's.
    ASSERT_EQ(reply.updateCharaOrvanes.size(), 1u);
    // The new bond less the gain must give the old bond. The lambda looks the pair up with the
    // smaller id first, as bonds are stored, and takes 0 for a pair that has no record yet.
    EXPECT_EQ(reply.updateCharaOrvanes[0].orvane - reply.addOrvane, [&] {
        for (const auto& bond : before.bonds)
            if (bond.charaId == std::min(first, second) && bond.targetCharaId == std::max(first, second))
                return bond.orvane;
        return 0;
    }());
    // The same figures as in AddCostumeExp's test: level 2 is reached at 90 experience and is the
    // last.
    EXPECT_EQ(reply.costumeLvUpArrival, 90);
    EXPECT_EQ(reply.costumeLvMax, 2);
}

// Without a partner there is no pair to raise. The gain goes to the costume the member wears, up
// to PARAM_CAP_ORVANE, and the list of pair bonds in the reply stays empty.
TEST_F(PracticeTest, OneMemberDrawsCloserToTheCoachInHisCostume) {
    const int member = members.at(0);
    const Account before = Stored();
    const PracticeExecuteResponse reply = Practise(member, 0, 0, PracticeKinds::Shoot);
    const int costumeId = before.charas.at(member).costumeId;
    EXPECT_EQ(Stored().costumes.at(costumeId).orvane,
              std::min(before.costumes.at(costumeId).orvane + reply.addOrvane, Define::PARAM_CAP_ORVANE));
    EXPECT_TRUE(reply.updateCharaOrvanes.empty());
    EXPECT_EQ(Stored().user.cp, before.user.cp - 1);
}

TEST_F(PracticeTest, AStatusStopsAtTheMembersCap) {
    const int member = members.at(0);
    const int cap = tables.MasterCharaParameter()->Find(member)->ShootMax;
    // One point below the cap, the first practice can add no more than that point. The second adds
    // nothing, yet it is still accepted and still reports the member.
    Edit([&](Account& account) { account.charas.at(member).shoot = cap - 1; });
    EXPECT_EQ(Practise(member, 0, 0, PracticeKinds::Shoot).updateCharas.at(0).shoot, cap);
    EXPECT_EQ(Practise(member, 0, 0, PracticeKinds::Shoot).updateCharas.at(0).shoot, cap);
}

TEST_F(PracticeTest, AWrongRequestIsRefusedAndCostsNothing) {
    const int a = members.at(0), b = members.at(1);
    constexpr int NotOwned = 9999;
    // In turn: nobody at all, a member who is not owned, the same member in two places, and a
    // status just below and just above the range 1 to 4.
    const struct {
        int a, b, c, status;
    } wrong[] = {{0, 0, 0, 1}, {a, NotOwned, 0, 1}, {a, b, a, 1}, {a, 0, 0, 0}, {a, 0, 0, 5}};
    const Account before = Stored();
    for (const auto& request : wrong)
        EXPECT_THROW(Practise(request.a, request.b, request.c, request.status), Refusal) << request.b;
    // A practice of two costs 2 CP, so 1 is not enough. The refusal must come before anything is
    // written: the status keeps its old value and the single CP is still there.
    FillCp(1);
    EXPECT_THROW(Practise(a, b, 0, PracticeKinds::Dribble), Refusal);
    EXPECT_EQ(Stored().charas.at(a).dribble, before.charas.at(a).dribble);
    EXPECT_EQ(Stored().user.cp, 1);
    EXPECT_THROW(Call(PracticeExecuteAPIRequest{.charaId0 = a, .charaId1 = b}), Refusal);
}

// Over many practices, a success brings a story that can be played, an encounter a rival that exists.
TEST_F(PracticeTest, ASuccessUnlocksAStoryAndAnEncounterNamesARival) {
    const int a = members.at(0), b = members.at(1), c = members.at(2);
    int successes = 0, encounters = 0;
    // Stops at the first failed check, so that one fault is not reported again by the practices
    // that follow.
    for (int practice = 0; practice < 120 && !HasFailure(); ++practice) {
        FillCp();
        // Rivals are played or turned down now and then, so that the stock is not always full.
        if (practice % 10 == 0) Edit([](Account& account) { account.encounters.clear(); });
        // The status goes round 1, 2, 3, 4, so all four kinds of practice are tried.
        const PracticeExecuteResponse reply = Practise(a, b, c, 1 + practice % 4);
        // A practice may bring a success or an encounter or neither, but not both at once.
        EXPECT_FALSE(reply.isSuccess && !reply.encounters.empty());
        if (reply.isSuccess) {
            ++successes;
            // An ASSERT, because front() on an empty list in the next line would be undefined
            // behaviour.
            ASSERT_FALSE(reply.scenarios.empty());
            const int scenarioId = std::stoi(reply.scenarios.front());
            EXPECT_TRUE(Stored().scenarios.contains(scenarioId));
            // A script of its own, which the story player can play.
            EXPECT_TRUE(std::filesystem::exists(fmt::format(
                "{}/resources/assetbundles/550/adv/AdvAndroid/adv-script/{}.bundle", ORVANE_CONTENT_DIR, scenarioId)))
                << scenarioId;
        }
        for (const auto& rival : reply.encounters) {
            ++encounters;
            EXPECT_TRUE(tables.MasterSoccerGameEnemyTeam()->Contains(rival.encounterEnemyId));
            EXPECT_EQ(rival.encounterTime, now);
            EXPECT_EQ(rival.soccerGameLimitTime, now + EncounterLimitSeconds);
            // New encounters are stored at the end, so the one just offered must be the last.
            EXPECT_EQ(Stored().encounters.back().manId, rival.manId);
        }
        // Ten minutes pass between practices, 20 hours over the whole loop, so the encounter's
        // times are checked against a moving clock.
        now += 600;
    }
    // Loose lower bounds which show that both outcomes were met. Without them the checks inside
    // the loop could pass by never having run.
    EXPECT_GT(successes, 0);
    EXPECT_GT(encounters, 3);
}

TEST_F(PracticeTest, AFullStockIsToldAndKeepsWhatItHolds) {
    Edit([&](Account& account) {
        account.encounters.clear();
        // Fills the stock to its limit with encounters that end 100 seconds from now. The clock
        // stands still in this test, so none of them runs out and frees a place.
        for (int i = 1; i <= EncounterStock; ++i)
            account.encounters.push_back(
                {.manId = i,
                 .encounterEnemyId = tables.MasterSoccerGameEnemyTeam()->FindAll()[0]->EnemyTeamId,
                 .encounterTime = static_cast<int>(now),
                 .soccerGameLimitTime = static_cast<int>(now + 100)});
    });
    bool told = false;
    for (int practice = 0; practice < 40; ++practice) {
        FillCp();
        const PracticeExecuteResponse reply = Practise(members.at(0), 0, 0, PracticeKinds::Defense);
        EXPECT_TRUE(reply.encounters.empty());
        // The notice need not come with every practice, so seeing it once in 40 is enough, while
        // the list of encounters must stay empty each time.
        told = told || reply.isEncountMax == 1;
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(Stored().encounters.size(), size_t{EncounterStock});
}

// The running cup's opponents come more often by what the club's skills add to the cup's rate, as the practice's
// choice tells; other opponents as their own rates say.
TEST_F(PracticeTest, TheClubsSkillsDrawTheRunningEventsOpponentsMoreOften) {
    const auto& teams = tables.MasterSoccerGameEnemyTeam()->FindAll();
    // A ConditionEventId above 0 ties a team to an event, and 0 marks one that appears without
    // any. The iterators found here point into teams.
    const auto cupTeam = std::ranges::find_if(teams, [](const auto& team) { return team->ConditionEventId > 0; });
    const auto plainTeam = std::ranges::find_if(teams, [](const auto& team) { return team->ConditionEventId == 0; });
    ASSERT_NE(cupTeam, teams.end());
    ASSERT_NE(plainTeam, teams.end());
    RunAsMe([&](Context& context) {
        EXPECT_EQ(EventEncounterWeight(context, **plainTeam), (*plainTeam)->EncounterRate);
        // With the cup's rate of 10 raised to 14 by the veteran's skills.
        EXPECT_EQ(EventEncounterWeight(context, **cupTeam), (*cupTeam)->EncounterRate * 14 / 10);
        // Without their duplicates the skills add 3 to the cup's rate of 10 where they added 4
        // before, so the factor falls from 14/10 to 13/10. The product is taken before the
        // division, as 13 / 10 alone would be 1 in integers.
        for (auto& [skillId, skill] : context.account.skills) skill.duplicateCount = 0;
        // 2 added by the one skill, and a tenth of 10 by the other.
        EXPECT_EQ(EventEncounterWeight(context, **cupTeam), (*cupTeam)->EncounterRate * 13 / 10);
    });
}

TEST_F(PracticeTest, TheLessonNeverUnlocksAStory) {
    // From here on me is a new account, so the ids gathered by the fixture no longer apply and the
    // owned ones are read again.
    me = server.CreateAccount(AccountKind::New);
    std::vector<int> owned;
    for (const auto& [charaId, chara] : Stored().charas) owned.push_back(charaId);
    ASSERT_GE(owned.size(), 2u);
    for (int practice = 0; practice < 60; ++practice) {
        FillCp();
        EXPECT_EQ(Practise(owned[0], owned[1], 0, PracticeKinds::Shoot).isSuccess, 0);
    }
}

// A new account has what the gift and practice lessons use: a gift for member 1 and one for him and member 4 that
// raise their bonds, from items that are not for one member only, and the CP of a practice of one and one of two.
TEST_F(PracticeTest, ANewAccountHoldsWhatTheLessonsGiveAndSpend) {
    me = server.CreateAccount(AccountKind::New);
    int gift = 0;
    for (const auto& [itemId, count] : Stored().items) {
        const auto item = tables.MasterItem()->TryFind(itemId);
        // Two pieces are needed because the same gift is given in both requests below. If several
        // items fit, the last one found is used; 0 means that none did.
        if (item && item->one_only == 0 && item->orvane > 0 && count >= 2) gift = itemId;
    }
    ASSERT_NE(gift, 0);
    EXPECT_GT(Call(PracticeLittlePresentAPIRequest{.charaId = 1, .itemId = gift, .itemUseNum = 1}).addOrvane, 0);
    const auto shared = Call(PracticeLittlePresent2APIRequest{.charaId0 = 1, .charaId1 = 4, .itemId = gift});
    ASSERT_TRUE(shared.updateCharaOrvane);
    EXPECT_GT(shared.updateCharaOrvane->orvane, 0);

    // CP is not refilled in this test: both practices have to be paid from what the new account
    // starts with.
    Edit([](Account& account) { account.tutorialProgress = TutorialProgress::Practice; });
    EXPECT_EQ(Practise(1, 0, 0, PracticeKinds::Shoot).updateCharas.size(), 1u);
    Edit([](Account& account) { account.tutorialProgress = TutorialProgress::PracticeTwoMembers; });
    EXPECT_EQ(Practise(1, 4, 0, PracticeKinds::Defense).updateCharas.size(), 2u);
}

// A client killed between a lesson's gift or practice and the step's report sends it again: the same reply comes, and
// nothing is taken or granted twice. Once the step is reported, its request is an ordinary one again.
TEST_F(PracticeTest, ALessonsGiftOrPracticeSentAgainAtItsStepGrantsOnce) {
    me = server.CreateAccount(AccountKind::New);
    const int gift = Stored().items.begin()->first;
    // Ten pieces let the gift be sent in all the cases below without running out.
    Edit([&](Account& account) { account.items[gift] = 10; });
    // The senders return the whole reply as JSON, so that comparing two strings covers all the
    // fields written there.
    const auto give = [&] { return ToJson(Call(PracticeLittlePresentAPIRequest{.charaId = 1, .itemId = gift})); };
    const auto giveTwo = [&](int first, int second) {
        // The ids are captured by value, since this lambda is called after giveTwo has returned
        // and its parameters are gone.
        return [=, this] {
            return ToJson(
                Call(PracticeLittlePresent2APIRequest{.charaId0 = first, .charaId1 = second, .itemId = gift}));
        };
    };
    const auto practise = [&] { return ToJson(Practise(1, 0, 0, PracticeKinds::Shoot)); };
    const auto practiseTwo = [&](int first, int second) {
        return [=, this] { return ToJson(Practise(first, second, 0, PracticeKinds::Defense)); };
    };
    // Sent again after a kill, the two members may come the other way round.
    const struct {
        int step;
        std::function<std::string()> send, sendAgain;
    } cases[] = {{TutorialProgress::Present, give, give},
                 {TutorialProgress::PresentSecond, giveTwo(4, 1), giveTwo(1, 4)},
                 {TutorialProgress::Practice, practise, practise},
                 {TutorialProgress::PracticeTwoMembers, practiseTwo(4, 1), practiseTwo(1, 4)}};
    for (const auto& lesson : cases) {
        SCOPED_TRACE(lesson.step);
        // Puts the account at the step itself, as if the client had not yet reported it. That is
        // the state in which a repeated request is answered with the first reply.
        Edit([&](Account& account) { account.tutorialProgress = lesson.step; });
        const std::string first = lesson.send();
        const Account after = Stored();
        EXPECT_EQ(lesson.sendAgain(), first);
        const Account again = Stored();
        // Items, CP, experience, charas, costumes and bonds are all compared with the state after
        // the first sending, so a second charge or a second grant would show in one of them.
        EXPECT_EQ(again.items, after.items);
        EXPECT_EQ(again.user.cp, after.user.cp);
        EXPECT_EQ(again.user.exp, after.user.exp);
        EXPECT_EQ(ToJson(again.charas), ToJson(after.charas));
        EXPECT_EQ(ToJson(again.costumes), ToJson(after.costumes));
        EXPECT_EQ(ToJson(again.bonds), ToJson(after.bonds));

        // Reporting the step ends the replay. The same request is then carried out anew and its
        // reply has to differ from the first.
        Call(TutorialUpdateAPIRequest{.progress = lesson.step});
        EXPECT_NE(lesson.send(), first);
    }
}

// The first practice of the lesson meets nobody; the second meets the lesson's rival, and a practice repeated after an
// interruption offers that same encounter rather than a second one.
TEST_F(PracticeTest, TheLessonsPracticesMeetNobodyAndThenTheLessonsRivalOnce) {
    me = server.CreateAccount(AccountKind::New);
    Edit([](Account& account) { account.tutorialProgress = TutorialProgress::Practice; });
    // Twenty repeats, so that an encounter which came just now and then would be likely to show.
    for (int practice = 0; practice < 20; ++practice) {
        FillCp();
        const PracticeExecuteResponse reply = Practise(1, 0, 0, PracticeKinds::Shoot);
        EXPECT_EQ(reply.isSuccess, 0);
        EXPECT_TRUE(reply.encounters.empty());
    }
    EXPECT_TRUE(Stored().encounters.empty());

    Edit([](Account& account) { account.tutorialProgress = TutorialProgress::PracticeTwoMembers; });
    std::vector<int> offered;
    for (int practice = 0; practice < 3; ++practice) {
        const PracticeExecuteResponse reply = Practise(1, 4, 0, PracticeKinds::Defense);
        EXPECT_EQ(reply.isSuccess, 0);
        // An ASSERT, because encounters[0] is read next. It also ensures that offered holds three
        // entries when it is indexed after the loop.
        ASSERT_EQ(reply.encounters.size(), 1u);
        EXPECT_EQ(reply.encounters[0].encounterEnemyId, 1);
        offered.push_back(reply.encounters[0].manId);
    }
    EXPECT_THAT(offered, ElementsAre(offered[0], offered[0], offered[0]));
    // The three offers left a single stored encounter, the one whose manId was offered each time.
    ASSERT_EQ(Stored().encounters.size(), 1u);
    EXPECT_EQ(Stored().encounters[0].manId, offered[0]);
}

}  // namespace
}  // namespace Orvane::Server
