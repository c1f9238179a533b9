/*
 * Checks what the server replies with, and what it stores, as accounts are made, signed in,
 * changed and taken over by another device. Ids gathers one field of a list of records into a set.
 * ExpectConsistent holds a whole account reply against the master tables and passes its teams on
 * to ExpectSoundTeam. The tests share the fixture's clock, now, and its account, me, so a test
 * that moves the clock or edits the account changes what its later calls see.
 */
#include "config/define.h"
#include "master/tables/all_tables.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

// The field is a pointer to member, so one helper serves every record type. The set sorts the ids
// and drops duplicates: a size taken from it counts distinct ids, and ElementsAre can list them in
// ascending order whatever order the reply had.
template <class Record, class Field>
std::set<int> Ids(const std::vector<Record>& records, Field field) {
    std::set<int> ids;
    for (const Record& record : records) ids.insert(record.*field);
    return ids;
}

// Walks the team as JSON, so that a place is found by the start of its key and the member and
// bench fields need no listing here.
void ExpectSoundTeam(const TeamResponse& team, const std::set<int>& members, const Master::MasterTables& tables) {
    std::set<int> placed;
    const Json json = ToJsonValue(team);
    for (const auto& [key, id] : json.AsObject()) {
        if (!key.starts_with("member") && !key.starts_with("bench")) continue;
        EXPECT_TRUE(members.contains(id.AsInt())) << key;
        // The second of insert's result is false when the id was there before, so one member in
        // two places fails, be it twice on the field or on field and bench.
        EXPECT_TRUE(placed.insert(id.AsInt()).second) << key;
    }
    const auto positions = tables.MasterFormation()->Find(team.formationId)->PositionTypes;
    // The position's index counts from 0 but the field names count from 1: a keeper at index 0 is
    // looked up as memberCharaId1, one at index 10 as memberCharaId11. Member 4 must stand there.
    const auto keeperSlot = std::ranges::find(positions, Master::PositionType::GK) - positions.begin() + 1;
    EXPECT_EQ(json[fmt::format("memberCharaId{}", keeperSlot)].AsInt(), 4);
    EXPECT_TRUE(placed.contains(team.leaderCharaId));
    for (const int benched : {team.benchCharaId1, team.benchCharaId2, team.benchCharaId3})
        EXPECT_NE(benched, team.leaderCharaId);
}

// All that the client leans on without checking.
void ExpectConsistent(const AccountResponse& account, int64_t now) {
    // The tables are loaded from the content folder for this check, so the reply is measured
    // against the master data itself.
    const Master::MasterTables tables(ORVANE_CONTENT_DIR "/resources/master");
    const auto members = Ids(account.charas, &CharaResponse::charaId);
    // Costumes and skills travel as compact lists and must be unpacked before their ids can be
    // gathered, unlike the members, which come as plain records.
    const auto costumes = Ids(ReadCompactList<CostumeResponse>(account.costumes), &CostumeResponse::costumeId);
    auto skills = Ids(ReadCompactList<SkillResponse>(account.skills), &SkillResponse::skillId);

    EXPECT_GE(members.size(), 14);
    for (const int id : {1, 4, account.user->clubroomCharaId}) EXPECT_TRUE(members.contains(id));
    for (const int id : costumes) EXPECT_TRUE(members.contains(tables.MasterCostume()->Find(id)->charaId));
    for (const int id : skills) EXPECT_TRUE(tables.MasterSkill()->Contains(id));
    // Zero is let in only now. A member's skill slot may hold 0, but the loop above would have
    // looked for it in the master table.
    skills.insert(0);
    for (const CharaResponse& chara : account.charas) {
        EXPECT_LE(chara.shoot, tables.MasterCharaParameter()->Find(chara.charaId)->ShootMax);
        EXPECT_TRUE(costumes.contains(chara.costumeId));
        for (const int id : {chara.fieldSkillId1, chara.fieldSkillId2, chara.benchSkillId})
            EXPECT_TRUE(skills.contains(id));
    }
    // A pair is stored once, with the lower id first: members 1 and 2 appear as (1, 2). The strict
    // comparison also rules out a bond of a member with himself.
    for (const auto& bond : account.charaOrvanes) EXPECT_LT(bond.charaId, bond.targetCharaId);
    EXPECT_THAT(Ids(account.teams, &TeamResponse::teamId), testing::ElementsAre(1, 2, 3));
    for (const TeamResponse& team : account.teams) ExpectSoundTeam(team, members, tables);

    const StrategyResponse& strategy = *account.strategy;
    // Taking the least of the four puts a floor of 1 under each of them with one check.
    EXPECT_GE(
        std::min({strategy.strategyShoot, strategy.strategyDribble, strategy.strategyPass, strategy.strategyDefense}),
        1);
    EXPECT_GT(strategy.strategyPassRate, 0);
    EXPECT_TRUE(Ids(account.emblems, &EmblemResponse::emblemId).contains(account.userEmblem->emblemId));
    EXPECT_EQ(account.user->maxCP, tables.MasterUserRank()->Find(account.user->rank)->max_cp);
    EXPECT_EQ(account.storys.at(0).storyId, Define::OPENING_STORY_ID);
    EXPECT_GE(account.storys.size(), 2);
    EXPECT_FALSE(account.masterBanners.empty());
    EXPECT_TRUE(account.gameDefine && account.userConfig && account.sstar && account.recoveryCPDailyResponse);
    // Holds only while the clock still reads the moment the account was made, so call this helper
    // before a test moves now.
    EXPECT_EQ(account.user->createdAt, now);
}

TEST_F(ServerTest, RegistrationMakesAWholeNewAccountWithItsOwnKeys) {
    const auto reply = server.Call(0, UserRegisterAPIRequest{});
    ExpectConsistent(reply, now);
    EXPECT_EQ(reply.tutorial->progress, 1);
    EXPECT_EQ(Split(reply.clubroomFooterBarText.at(0), ',').size(), 6);
    EXPECT_NE(reply.user->viewId, me.viewId);
    EXPECT_EQ(reply.userAuth->key.size(), 32);

    // The seed that makes the game repeatable does not make the keys so.
    GameServer twin({.contentFolder = ORVANE_CONTENT_DIR});
    // The second server gives its first account the same viewId as me, which shows that the
    // numbering repeats from run to run. Key and iv must differ all the same.
    const Credentials other = twin.CreateAccount(AccountKind::New);
    EXPECT_EQ(other.viewId, me.viewId);
    EXPECT_NE(other.key, me.key);
    EXPECT_NE(other.iv, me.iv);
}

// A device that lost the reply to its sign-up can send the same key again and get the same user
// and the same credentials, not a second account.
TEST_F(ServerTest, ASignUpSentAgainWithItsKeyGetsTheAccountThatItMadeUntilThatSignsIn) {
    const auto signUp = [&](std::string key) {
        return server.Call(0, UserRegisterAPIRequest{.signupKey = std::move(key)});
    };
    const auto first = signUp("first device");
    const auto again = signUp("first device");
    ExpectConsistent(again, now);
    EXPECT_EQ(again.user->userId, first.user->userId);
    EXPECT_EQ(ToJson(*again.userAuth), ToJson(*first.userAuth));
    EXPECT_EQ(server.ReadAccount(first.user->userId).signupKey, "first device");

    // Nothing was made twice: the next account has the next number.
    const auto other = signUp("second device");
    // Had the repeated sign-up made an account, this id would be two above the first instead of
    // one.
    EXPECT_EQ(other.user->userId, first.user->userId + 1);
    EXPECT_NE(signUp("").user->userId, signUp("").user->userId);

    // Signing in ends the key's use: "first device" now makes a new account, while "second
    // device", whose account has not signed in, still leads back to its own.
    server.Call(first.user->userId, UserSigninAPIRequest{});
    EXPECT_EQ(server.ReadAccount(first.user->userId).signupKey, "");
    EXPECT_NE(signUp("first device").user->userId, first.user->userId);
    EXPECT_EQ(signUp("second device").user->userId, other.user->userId);
}

TEST_F(ServerTest, TheVeteranIsWholeAndPastTheOneTimePrompts) {
    BecomeVeteran();
    const auto reply = Call(UserSigninAPIRequest{});
    ExpectConsistent(reply, now);
    EXPECT_EQ(reply.tutorial->progress, 99);
    EXPECT_EQ(reply.userSaveResponses.size(), 6);
    EXPECT_GT(reply.loginBonusNextTime, now);
    // The negated "or" demands that none of the three lists is empty.
    EXPECT_FALSE(reply.charaOrvanes.empty() || reply.roomItems.empty() || reply.clubroomFooterBarTexts.empty());
}

TEST_F(ServerTest, SettingsNameAndFlagsComeBackAtSignIn) {
    // The sound volume of 7 comes back as 1.0, while 0.667 returns as sent. Fields left out here,
    // such as voiceVolume, come back as 0.
    Call(UserConfigAPIRequest{.bgmVolume = 0.667f, .seVolume = 7, .textSpeed = 2, .isAdvAuto = 1});
    Call(UserChangeNameAPIRequest{.name = "はると"});
    Call(UserSaveIdAPIRequest{.saveId = 6});
    // An empty name, one of 21 letters and one with a line break are refused. The sign-in below
    // still shows the earlier name, so a refusal changes nothing.
    for (const std::string& name : {std::string(), std::string(21, 'a'), std::string("a\nb")})
        EXPECT_THROW(Call(UserChangeNameAPIRequest{.name = name}), Refusal);

    // Ids 2 and 5 arrive with the sign-in itself and join the 6 saved above. The 1 in the expected
    // list comes from neither request.
    const auto reply = Call(UserSigninAPIRequest{.user_save_ids = "2,5"});
    EXPECT_EQ(ToJson(*reply.userConfig), R"({"bgmVolume":0.667,"seVolume":1.0,"voiceVolume":0.0,"isNotification":0,)"
                                         R"("textSpeed":2,"isAdvSkip":0,"isAdvAuto":1})");
    EXPECT_EQ(reply.user->name, "はると");
    EXPECT_THAT(Ids(reply.userSaveResponses, &UserSaveResponse::saveId), testing::ElementsAre(1, 2, 5, 6));
}

TEST_F(ServerTest, ATakeOverNeedsCodePasswordAndTime) {
    const auto execute = [&](std::string code, std::string pass) {
        return server.Call(0, MigrationExecuteAPIRequest{.code = std::move(code), .pass = std::move(pass)});
    };
    // Mistyped input leaves the player at the dialog, so it is not a plain server error.
    const auto expectRefusedInput = [&](std::string code, std::string pass) {
        // EXPECT_THROW would accept any Refusal. Catching it by hand lets the code be compared
        // too, and ADD_FAILURE reports the case where nothing was thrown.
        try {
            execute(std::move(code), std::move(pass));
            ADD_FAILURE() << "accepted";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.Code(), INPUT_REFUSED);
        }
    };
    expectRefusedInput("", "");
    const MigrationResponse migration = *Call(MigrationCreateAPIRequest{.pass = "secret"}).migration;
    EXPECT_EQ(Call(UserSigninAPIRequest{}).migration->code, migration.code);

    // The password must match in case, whereas the code is accepted in lower case further down.
    expectRefusedInput(migration.code, "Secret");
    expectRefusedInput("WRONG", "secret");
    // The time limit is inclusive: one past validTime is refused, validTime itself is accepted.
    // The refused tries before it do not use the code up.
    now = migration.validTime + 1;
    expectRefusedInput(migration.code, "secret");

    now = migration.validTime;
    const auto taken = execute(ToLower(migration.code), "secret");
    EXPECT_EQ(taken.userId, me.userId);
    EXPECT_EQ(taken.key.size(), 32);
    // The account keeps its userId but gets a new key and iv, and the stored key is replaced with
    // the one in the reply.
    EXPECT_NE(taken.key, me.key);
    EXPECT_NE(taken.iv, me.iv);
    EXPECT_EQ(Stored().auth.key, taken.key);
    EXPECT_EQ(Stored().migration.code, "");
    // The code serves once.
    expectRefusedInput(migration.code, "secret");
}

TEST_F(ServerTest, TheTutorialMovesOnlyFromTheStoredStep) {
    // A step counts only if it equals the stored one: 81 on 81 gives 82, but a late 81 on 82
    // leaves 82, and 99 sent at step 1 cannot skip ahead. From 82 the next step is 99, which then
    // stays.
    const struct {
        int stored, finished, expected;
    } cases[] = {{81, 81, 82}, {82, 82, 99}, {82, 81, 82}, {1, 99, 1}, {99, 99, 99}, {99, 1, 99}, {-1, -1, 99}};
    for (const auto& step : cases) {
        Edit([&](Account& account) { account.tutorialProgress = step.stored; });
        EXPECT_EQ(Call(TutorialUpdateAPIRequest{.progress = step.finished}).tutorial->progress, step.expected);
        EXPECT_EQ(Stored().tutorialProgress, step.expected);
    }
}

}  // namespace
}  // namespace Orvane::Server
