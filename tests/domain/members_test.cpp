// Members, their costumes, skills and lines, and the teams that they make up.
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_lines.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/chara_profile.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/reward/item.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "foundation/preference_store.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain {
namespace {

using testing::ElementsAre;

struct Members : SignedIn {
    // Hands out the shared object that the list holds, so a test can see later merges through it.
    Shared<Chara> Member(int charaId) const { return _store->CharaList()->GetChara(charaId); }
    static std::vector<int> Statuses(const Shared<Chara>& chara) {
        return {chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
    }
    static std::vector<int> Totals(const Team& team) {
        const TeamTotalData totals = team.GetTeamTotalStatusData();
        return {totals.TotalShoot(), totals.TotalDribble(), totals.TotalPass(), totals.TotalDefense(),
                totals.TotalStatus()};
    }
    // The lines are drawn at random, so 200 draws are collected. The set drops repeats and sorts,
    // which is why the expected lines below stand in alphabetical order.
    static std::set<std::string> Said(const std::function<std::string()>& draw) {
        std::set<std::string> lines;
        for (int i = 0; i < 200; ++i) lines.insert(draw());
        return lines;
    }
};

TEST_F(Members, CostumeAndBondsAreAddedAboveTheCap) {
    // Shoot: 900 + 50 + 80 capped at 1000, 70 % of 333, and 5 for bonds of 299; the commentator's does not count.
    EXPECT_THAT(Statuses(Member(1)), ElementsAre(1000 + 233 + 5, 107 + 7 + 5, 103 + 5, 100 + 5));
    // The maximum puts the cap of 1000 in place of the member's own 107 and adds the same 7 for
    // the costume and 5 for bonds.
    EXPECT_EQ(Member(1)->AppendDribbleMax(), 1000 + 7 + 5);
    EXPECT_EQ(Member(1)->Costume()->Name(), "制服+3");
    EXPECT_EQ(Member(1)->Costume()->WazaPercent(), 25);
    EXPECT_EQ(Member(2)->Costume()->GetLvText(), "Lv.1/2");
    EXPECT_EQ(Member(2)->Costume()->GetLvExpRate(), 0.5f);
}

TEST_F(Members, ACostumeOrSkillThatIsNotOwnedCountsForNothing) {
    // The member still names the costume it wears, but as that isn't owned, the maximum below is
    // the bare 500.
    EXPECT_EQ(Member(3)->CostumeId(), 30000);
    EXPECT_EQ(Member(3)->AppendShootMax(), 500);
    // The first slot gives no skill at all, while the second gives one with a count of 0. Callers
    // must allow for both.
    EXPECT_FALSE(Member(3)->FieldSkill_1());
    EXPECT_EQ(Member(3)->FieldSkill_2()->DuplicateCount(), 0);
    EXPECT_EQ(Member(3)->GetEquipFieldSkillNum(Chara::Any, Chara::Any), 0);
    // Chara::Any switches a filter off: the member has two skills here, of which one is for Pass.
    EXPECT_EQ(Member(1)->GetEquipFieldSkillNum(Chara::Any, 1), 2);
    EXPECT_EQ(Member(1)->GetEquipFieldSkillNum(StatusType::Pass, Chara::Any), 1);

    // Two steps are needed: the first makes the costume owned, the second brings it to the members
    // who wear it. Shoot is then 10 of its own and 10 from the costume.
    _store->CostumeList()->UpdateCostume("30000,1,0,0,20,0,0,0,0,0");
    _store->CharaList()->UpdateCostume(30000);
    EXPECT_EQ(Member(3)->Shoot(), 10 + 10);
}

TEST_F(Members, MergesReachAMemberThatIsAlreadyHeld) {
    const auto first = Member(1), second = Member(2);
    // A copy, not the shared object. It must keep the old 233 while the held costume changes under
    // the member.
    const Costume before = *first->Costume();
    EXPECT_EQ(first->FieldSkill_1()->SkillDescription(), "守備+15");

    // The empty and the broken entry are skipped without harm to the good one before them.
    _store->CostumeList()->UpdateCostumes({"10401,2,90,200,333,10,0,0,5,3", "", "10401,broken"});
    _store->SkillList()->UpdateSkill("2,9");
    _store->CharaOrvaneList()->UpdateCharaOrvane({.charaId = 1, .targetCharaId = 2, .orvane = 1});
    _store->ItemCharaStatusList()->Apply({.charaId = 2, .shoot = 5});
    _store->OrvaneMapCharaStatusList()->UpdateOrvaneMapCharaStatuses(
        {{.charaId = 2, .pass = 6}, {.charaId = 2, .pass = 8}});

    // The costume now gives its whole 333 instead of 70 %, and the new bond raises that share from
    // 5 to 10. The capped 1000 is unchanged.
    EXPECT_EQ(first->Shoot(), 1000 + 333 + 10);
    EXPECT_EQ(first->FieldSkill_1()->SkillDescription(), "守備+30");
    // Shoot is 55 + 5. Pass is 30 + 8, as the later of two entries for one member replaces the
    // earlier and is not added to it.
    EXPECT_THAT(Statuses(second), ElementsAre(60, 20, 38, 40));
    // A bond is stored once and found from either side.
    EXPECT_EQ(_store->CharaOrvaneList()->GetOrvane(2, 1), 1);
    EXPECT_EQ(before.Shoot(), 233);
    EXPECT_THAT(Each(_store->CostumeList()->GetCostumes(), &Costume::CostumeId), ElementsAre(10401, 20000));
}

TEST_F(Members, AKnownMemberIsRebuiltInPlaceAndANewOneSortsTheList) {
    const auto stored = [] { return PreferenceStore::GetString(PreferenceKey::POSSESSION_CHARA_LIST); };
    const auto old = Member(2);
    // The list puts a new object in the old one's place. Whoever still holds the old one keeps
    // seeing 55, and the order 2, 1, 3 is not touched.
    _store->CharaList()->UpdateChara({.charaId = 2, .shoot = 70});
    EXPECT_EQ(old->Shoot(), 55);
    EXPECT_EQ(_store->CharaList()->GetCharas().at(0)->Shoot(), 70);
    EXPECT_EQ(stored(), "2,1,3");

    _store->CharaList()->UpdateChara({.charaId = 4});
    // A member that the tables do not know throws and is not added, as the list below shows.
    EXPECT_ANY_THROW(_store->CharaList()->UpdateChara({.charaId = 77}));
    EXPECT_THAT(Each(_store->CharaList()->GetCharas(), &Chara::CharaId), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(stored(), "1,2,3,4");
}

TEST_F(Members, TeamTotalsAddTheFormationAndTheSkillsOfItsSkillSlots) {
    // A copy, so that moving members about below leaves the stored team as it is.
    Team team = *_store->TeamList()->GetTeamByTeamId(1);
    // Nine mobs of 10, member 2 and member 1. Shoot: 10 % rounded up for each, and 5 % of 55 rounded up.
    const int shoot = 9 * 11 + (55 + 6) + (1238 + 124) + 3, dribble = 90 + 20 + 119;
    // Pass gains 3 eleven times and Defense 15 four times; these are the 33 and 60 that the
    // correction totals show below.
    const int pass = 90 + 30 + 108 + 11 * 3, defense = 90 + 40 + 105 + 4 * 15;
    EXPECT_THAT(Totals(team), ElementsAre(shoot, dribble, pass, defense, shoot + dribble + pass + defense));
    // The formation alone gives nine times 1, then 6 and 124, together 139. The skill's 3 brings
    // Shoot to the 142 below.
    EXPECT_EQ(team.GetTeamTotalStatusData().FormationCorrect.TotalShoot, 139);
    EXPECT_EQ(team.GetTeamTotalStatusData().Correct, (TotalStatusData{142 + 33 + 60, 142, 0, 33, 60}));

    // Outside the skill slots a member's skills are idle; an empty slot and a stranger add nothing.
    team.SetMemberCharaIdList({2, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0});
    EXPECT_THAT(Totals(team), ElementsAre(61, 20, 30, 40, 151));
    // In the copy member 2 stands in the first slot, the keeper's, while the stored team still has
    // it as a forward.
    EXPECT_TRUE(team.IsGK(2));
    EXPECT_TRUE(_store->TeamList()->GetTeamByIndex(0)->IsFW(2));
}

TEST_F(Members, TeamTotalsAreCappedAndTheSumOnItsOwn) {
    // Extreme percentages push Shoot past the cap and Dribble below zero. The sum, 99,999 + 0 +
    // 261 + 295, is over the cap as well and is cut separately.
    SetTable("formation_param", {"1 10000 -10000 0 0"});
    // Sending the team its own data rebuilds it, so the changed formation table takes effect.
    _store->TeamList()->UpdateTeam(_store->TeamList()->GetTeamByTeamId(1)->Response());
    EXPECT_THAT(Totals(*_store->TeamList()->GetTeams().at(0)), ElementsAre(99'999, 0, 261, 295, 99'999));
}

TEST_F(Members, AnOpponentPlaysThePositionOfItsLastSlot) {
    SetTable("enemy_chara", {"101 1 1 1 1 1 1", "102 2 1 1 1 1 1", "103 3 1 1 1 1 1"});
    // Enemy 103 leads but fills no slot, so it has no position. Enemy 102 fills ten slots, and the
    // last of them decides that it is a forward.
    SetTable("enemy_team", {"5 朱浜 103 1 101 102 102 102 102 102 102 102 102 102 102"});
    const TeamEnemy enemy(5);
    EXPECT_TRUE(enemy.IsGK(101));
    EXPECT_TRUE(enemy.IsFW(102));
    EXPECT_EQ(enemy.GetPositionType(enemy.LeaderChara()->EnemyCharaId), NoPosition);
    EXPECT_EQ(enemy.MemberChara(1)->CharaId, 1);
    EXPECT_ANY_THROW(TeamEnemy(6));
}

TEST_F(Members, ClubroomLinesFollowClockOutfitAndVoices) {
    // The rows differ in one condition at a time. Of the birthdays, 14 days ahead is still
    // announced, while 15 days ahead and the day itself are not. A rate of 0 is never drawn, and a
    // locked voice takes its line with it.
    SetTable("clubroom_chara_serif",
             {"1 2 0 1 0 _ 1 0 0 morning", "2 2 0 2 2 _ 1 0 0 summer-noon", "3 2 0 0 1 _ 1 0 0 spring",
              "4 2 0 0 0 _ 0 0 0 no-rate", "5 2 0 0 0 6/16 1 0 0 in-14-days", "6 2 0 0 0 6/17 1 0 0 in-15-days",
              "7 2 0 0 0 6/2 1 0 0 today", "8 2 0 0 0 _ 1 20000 0 kit", "9 2 0 0 0 _ 1 20401 0 uniform",
              "1001 2 0 0 0 _ 1 0 1 released", "1002 2 0 0 0 _ 1 0 1 locked"});
    // The second argument decides between the "kit" and the "uniform" line. Member 1 has no rows
    // here and so draws an empty text.
    ClubroomChara alone(2, 0), partner(2, 1), silent(1, 0);
    EXPECT_THAT(Said([&] { return alone.GetRandomSerif(); }),
                ElementsAre("in-14-days", "kit", "released", "summer-noon"));
    EXPECT_THAT(Said([&] { return partner.GetRandomSerif(); }),
                ElementsAre("in-14-days", "released", "summer-noon", "uniform"));
    EXPECT_NE(alone.NowSerifId(), 0);
    EXPECT_EQ(silent.GetRandomSerif(), "");
}

TEST_F(Members, RoomLinesFollowTheirUnlockConditions) {
    // One line for each kind of unlock condition. A line whose condition is unmet, or whose voice
    // is missing, is left out of the draw; the row with condition 9 is let through.
    SetTable("room_chara_serif",
             {"1 1 0 0 _ 1 2 10101 cleared", "1 2 0 0 _ 1 2 10102 uncleared", "1 3 0 0 _ 1 3 100010200 unlocked",
              "1 4 0 0 _ 1 1 5 no-voice", "1 5 0 0 _ 1 9 0 any"});
    RoomChara picker(1);
    EXPECT_THAT(Said([&] { return picker.GetRandomSerif(1); }), ElementsAre("any", "cleared", "unlocked"));
    // The table has no lines for member 2, so both calls find nothing, even the one that had lines
    // before.
    picker.UpdateCharaId(2);
    EXPECT_EQ(picker.GetRandomSerif(2), "");
    EXPECT_EQ(picker.GetRandomSerif(1), "");
}

TEST(Codes, OnlyTheBasicOutfitBecomesTheKeepersAndUnknownProfileCodesAreEmpty) {
    // An id is character, month and number: 1,020,301 is 102, 3 and 1. Only 50,000, with month and
    // number 0, is changed, to number 6.
    CostumeId basic(50'000), other(1'020'301);
    basic.ChangeGK();
    other.ChangeGK();
    EXPECT_EQ(basic.Id(), 50'006);
    EXPECT_THAT(std::tuple(other.CharaId(), other.Month(), other.No()), testing::FieldsAre(102, 3, 1));
    EXPECT_EQ(CharaProfile::GetConstellationText(12), "魚座");
    // Joining the two texts checks both at once: the result is empty only if both are.
    EXPECT_EQ(CharaProfile::GetConstellationText(0) + CharaProfile::GetShoolText(3), "");
}

}  // namespace
}  // namespace Orvane::Domain
