// Choosing skills, costumes and the club-room pair.
#include "api/records/practice.h"
#include "server/shared/catalogue.h"
#include "server/shared/members.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using MemberChoices = ServerTest;

TEST_F(MemberChoices, APartnerNeedsTheBond) {
    const int threshold = GameDefine().partnerCharaOrvane;
    // One pair stands exactly at the threshold and the other a point below it, to test both sides
    // of the limit.
    Edit([&](Account& account) {
        AddPairBond(account, 2, 3, threshold);
        AddPairBond(account, 2, 4, threshold - 1);
    });
    // In turn: someone not in the squad, a partner not in it, a member paired with himself, and a
    // bond one point short.
    for (const auto& [charaId, partnerId] : {std::pair{17, 0}, {2, 17}, {2, 2}, {2, 4}})
        EXPECT_THROW(Call(UserSetClubroomCharaIdAPIRequest{.charaId = charaId, .partnerCharaId = partnerId}), Refusal);

    // The bond was added as 2 and 3 but is asked for as 3 and 2, so the order must not matter.
    Call(UserSetClubroomCharaIdAPIRequest{.charaId = 3, .partnerCharaId = 2});
    EXPECT_EQ(Stored().user.clubroomCharaId, 3);
    EXPECT_EQ(Stored().user.partnerCharaId, 2);
}

TEST_F(MemberChoices, ASlotTakesOnlyTheMembersOwnSkillsOfItsKind) {
    // Exactly three different numbers are needed, apart from zeros. Skill 103 fits only the last
    // place and 101 only the first two.
    for (const char* ids : {"", "101,102", "101,102,103,0", "x,102,103", "104,102,103", "201,102,103", "103,102,0",
                            "0,0,101", "101,101,0"})
        EXPECT_THROW(Call(CharaChangeLeaderSkillAPIRequest{.charaId = 1, .skillIds = ids}), Refusal) << ids;

    // The list alone decides, so the other two skill fields are ignored. A zero leaves its slot
    // empty and does not move the later ones up.
    const auto reply = Call(CharaChangeLeaderSkillAPIRequest{
        .charaId = 1, .fieldSkillId = 999, .fieldSkillNum = 7, .skillIds = "102,0,103"});
    EXPECT_EQ(reply.skillIds, (std::vector{102, 0, 103}));
    EXPECT_EQ(Stored().charas.at(1).fieldSkillId1, 102);
    EXPECT_EQ(Stored().charas.at(1).fieldSkillId2, 0);
}

TEST_F(MemberChoices, ACostumeMustBeOwnedAndHisOwn) {
    // The number is printed on failure, to tell which costume was let through.
    for (const int costumeId : {10401, 20000, 0})
        EXPECT_THROW(Call(CharaChangeCostumeAPIRequest{.charaId = 1, .costumeId = costumeId}), Refusal) << costumeId;
}

}  // namespace
}  // namespace Orvane::Server
