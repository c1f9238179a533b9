// The member list, a member's own screen, and changing his skills and costume.
#include "server/shared/members.h"
#include "config/sd_chara_animation_info.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "engine/animation/sprite_player.h"
#include "engine/widgets/text.h"
#include "features/clubroom/members/member_scene_base.h"
#include "master/tables/chara_tables.h"
#include "server/shared/catalogue.h"
#include "server/shared/rewards.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Core::OrvaneSceneManager;
using Domain::Store;
using testing::ElementsAre;
using testing::IsEmpty;
namespace No = SdCharaAnimationInfo::No;

// Shared by the injected fault and the request count, so that both speak of the same call.
constexpr const char* SkillPath = "chara/change_leader_skill";

// Something to change to: skill 104 is the 太陽のエース that the tests pick, and 10401 is the costume
// that the restart test expects to find again.
void GiveSpares(Server::Context& context) {
    Server::Grant(context, {ObjectType::Skill, 104});
    for (const int id : {10401, 10601, 10801}) Server::Grant(context, {ObjectType::Costume, id});
}

// Looks the node up afresh in the current scene on each call, since a scene change replaces it. It
// needs a member scene to be open and the name to exist in it.
Node& Part(std::string_view name) { return *Scenes::Find<Scene::MemberSceneBase>()->GetNode().FindDescendant(name); }

int YearOf(int charaId) { return Domain::Tables().MasterCharaProfile()->GetCharaYear(charaId); }

void GoBackTo(Journey& game, const char* scene) {
    game.Tap("@ButtonBack");
    game.WaitForScreen(scene);
}

// The argument has to be in place before the scene opens, because it names the member to show.
// Clearing the requests last means that later checks see only what the test itself caused.
void OpenWith(Journey& game, const char* scene, const char* key, int charaId) {
    OrvaneSceneManager::Instance()->AddSceneArg(key, charaId);
    game.Goto(scene);
    game.WaitForScreen(scene);
    game.ClearRequests();
}

TEST(Members, FromTheListToAMemberHisFigureAndTheZoomAndBackToTheSameTab) {
    Journey game({.scene = SceneName::Clubroom});
    game.Tap("@ButtonClubMemberList");
    game.WaitForScreen(SceneName::ClubMemberList);
    game.Look("member-list");
    // Any third-year will do. Taking the first one from the table keeps the test free of a fixed
    // id.
    int senior = 1;
    while (YearOf(senior) != 3) ++senior;
    const std::string cell = fmt::format("@Chara_{}", senior);
    // His cell lies on another tab, so it cannot be tapped until that tab is chosen.
    EXPECT_FALSE(game.CanTap(cell));
    game.Tap("@Tab_3");
    game.Tap(cell);
    game.WaitForScreen(SceneName::Clubmember);
    // The figure appears later than the screen itself, and a tap before that would hit nothing.
    game.WaitUntil("the figure", [] { return Part("SdChara").IsActiveSelf(); });
    game.Look("member-detail");
    game.ClearRequests();

    const Ref<SpritePlayer> figure = Part("Figure").Get<SpritePlayer>();
    ASSERT_EQ(figure->AnimationCount(), SdCharaAnimationInfo::AnimationCount);
    // The position is read again for each tap, because walking and running can move the figure.
    // The point lies 100 above the feet, on the body.
    const auto tapFigure = [&] {
        const Vec3 feet = Part("SdChara").LocalPosition();
        game.Tap({feet.x, feet.y + 100});
        return figure->AnimationNumber();
    };
    // Starts with the animation that runs before the first tap, so seven taps fill the eight
    // places.
    std::vector<int> played{figure->AnimationNumber()};
    while (played.size() < 8) played.push_back(tapFigure());
    // Six animations common to all come first, then one that belongs to the member, and then the
    // round starts again. The member's own number follows from his id: 8 for member 5, for
    // example.
    EXPECT_THAT(played, ElementsAre(No::Wait, No::DeepBreath, No::Talk, No::Walk, No::Run, No::Pickup, senior * 2 - 2,
                                    No::Wait));

    game.Tap("全身");
    game.Look("member-zoom");
    // The whole body lies on its side, with its background and the way back, as a phone turned in the hand shows it.
    const Node& zoom = Part("Zoom");
    EXPECT_EQ(zoom.Rotation(), 90);
    // A standing body is taller than wide, so the comparison shows that the picture itself was
    // turned along with its frame.
    const Rect body = zoom.FindDescendant("Chara")->WorldBounds();
    EXPECT_GT(body.Width(), body.Height());
    EXPECT_FALSE(game.CanTap("@ButtonBack"));
    // The zoom must swallow the tap. Had it reached the figure, the deep breath would have
    // followed.
    EXPECT_EQ(tapFigure(), No::Wait);
    game.Tap("上半身");
    game.Tap("@ButtonStatusDetail");
    // The status window has to hold back taps in the same way.
    EXPECT_EQ(tapFigure(), No::Wait);
    game.Tap("閉じる");

    GoBackTo(game, SceneName::ClubMemberList);
    // The cell can be tapped without choosing the tab again, so the list has come back to the tab
    // it was left on.
    EXPECT_TRUE(game.CanTap(cell));
    EXPECT_TRUE(game.Shows("ゲーム内で出会った三年生部員の一覧です。"));
    // Looking around changes nothing, so leaving the member's screen has nothing to save.
    EXPECT_THAT(game.Requests(), IsEmpty());
    GoBackTo(game, SceneName::Clubroom);
    // The remembered member must be gone once the list is left for the clubroom. Otherwise the
    // next visit would open on his tab.
    EXPECT_FALSE(OrvaneSceneManager::Instance()->IsSceneArg(SceneArg::ClubMemberList_CharaId));
}

TEST(Members, WithoutFirstYearsTheListOpensOnTheLowestYear) {
    Journey game({.scene = SceneName::ClubMemberList, .prepare = [](Server::Context& context) {
                      // Takes the first-years out of the account, not out of the tables, which
                      // still know them.
                      std::erase_if(context.account.charas, [&](const auto& entry) {
                          return context.tables.MasterCharaProfile()->GetCharaYear(entry.first) == 1;
                      });
                  }});
    // The empty year gets no tab at all, so the first child is already the second year's.
    EXPECT_EQ(Part("Tabs").Child(0).Name(), "Tab_2");
    EXPECT_TRUE(Part("Page_2").IsActiveSelf());
    EXPECT_FALSE(Part("Page_3").IsActiveSelf());
}

TEST(Members, TheBreakdownAddsUpAndLockedProfileRowsStayHidden) {
    Journey game({.scene = SceneName::Clubmember, .prepare = [](Server::Context& context) {
                      // Far more than the member can hold, to show below that the base value stops
                      // at his maximum.
                      context.account.itemCharaStatuses[1] = {.charaId = 1, .shoot = 9999};
                      // The skill set in his second slot is no longer owned, so that slot has to
                      // be shown as empty.
                      context.account.skills.erase(102);
                      // With no story or scenario read, the profile rows that depend on them stay
                      // locked.
                      context.account.stories.clear();
                      context.account.scenarios.clear();
                  }});
    EXPECT_TRUE(game.Shows("スキルがセットされていません"));
    EXPECT_TRUE(Part("AreaHobby").IsActiveSelf());
    EXPECT_FALSE(Part("AreaFavoriteSpot").IsActiveSelf());

    game.Tap("@ButtonStatusDetail");
    game.Look("member-statuses");
    // Reads the number as it stands on the screen, so the sum is checked on what the player sees.
    const auto shoot = [](const char* row) {
        return std::stoi(Part("StatusWindow").FindDescendant(row)->FindChild("Cell/Value")->Get<Text>().GetText());
    };
    EXPECT_EQ(shoot("Base"), Store().CharaList()->GetChara(1)->ShootMax());
    EXPECT_EQ(shoot("Total"), shoot("Base") + shoot("Costume") + shoot("CostumeOrvane") + shoot("CharaOrvane"));
    game.Tap("閉じる");
    game.Wheel(-8, {240, 0});
    game.Look("member-profile");
}

TEST(Members, EveryMembersTextsFitHisScreen) {
    Journey game({.scene = ""});
    for (const auto& chara : Store().CharaList()->GetCharas()) {
        OpenWith(game, SceneName::Clubmember, SceneArg::ClubMember_CharaId, chara->CharaId());
        // Each part of the screen is checked before scrolling on, which covers the top and three
        // positions below it.
        for (int page = 0; page < 4; ++page) {
            EXPECT_THAT(game.Blemishes(), IsEmpty()) << chara->CharaId();
            game.Wheel(-5, {240, 0});
        }
    }
}

TEST(Members, TheClubRoomMemberAndHisPartnerSurviveARestart) {
    Journey game({.scene = "", .prepare = [](Server::Context& context) {
                      // Taken from the server's own definition, so the two bonds keep their
                      // distance from the limit if it changes.
                      const int threshold = Server::GameDefine().partnerCharaOrvane;
                      context.account.bonds.clear();
                      // Member 3 stands exactly at the limit and can be chosen. Member 4 is 40
                      // short, the very number that his message must name.
                      Server::AddPairBond(context.account, 2, 3, threshold);
                      Server::AddPairBond(context.account, 2, 4, threshold - 40);
                  }});
    OpenWith(game, SceneName::Clubmember, SceneArg::ClubMember_CharaId, 2);
    // A partner can be chosen only for the club room's member, and 2 is not yet that member.
    EXPECT_FALSE(game.CanTap("@ButtonPartner"));
    game.Tap("@ButtonBushitu");
    game.Tap("@ButtonPartner");
    game.Look("member-partners");
    // A member cannot be his own partner.
    EXPECT_FALSE(Part("Partner_2").IsActiveSelf());
    game.Tap("@Partner_4");
    EXPECT_TRUE(game.Shows("あとオルヴァネ値40で\n選択できます"));
    game.Tap("@Partner_3");
    game.Look("member-with-partner");
    // Both choices are held on the client for now. They are sent when the screen is left.
    EXPECT_THAT(game.Requests(), IsEmpty());
    GoBackTo(game, SceneName::ClubMemberList);
    EXPECT_EQ(Store().User()->PartnerCharaId(), 3);

    // The restart drops what the client had in memory, so the values below must have reached the
    // server.
    game.RestartIn(SceneName::Clubroom);
    EXPECT_EQ(Store().User()->ClubroomCharaId(), 2);
    OpenWith(game, SceneName::Clubmember, SceneArg::ClubMember_CharaId, 2);
    EXPECT_TRUE(game.Shows(Domain::Tables().MasterChara()->Find(3)->Name));
    game.Tap("@ButtonPartner");
    // Taking the partner away is a choice of its own and is saved as 0.
    game.Tap("未設定にする");
    GoBackTo(game, SceneName::ClubMemberList);
    EXPECT_EQ(game.Account().user.partnerCharaId, 0);
}

TEST(Members, ASkillAndACostumeSurviveARestart) {
    Journey game({.scene = SceneName::Clubmember, .prepare = GiveSpares});
    game.Tap("@ButtonFieldSkill2");
    game.WaitForScreen(SceneName::Skill);
    game.Look("skill");
    game.Tap("太陽のエース");
    game.Look("skill-confirm");
    game.Tap("OK");
    // What came out of the second slot goes into the first.
    game.Tap("@Slot0");
    // This skill became free when 104 took its place in the second slot. It now pushes 101 out of
    // the first.
    game.Tap("止まらない足");
    game.Tap("OK");
    GoBackTo(game, SceneName::Clubmember);
    EXPECT_TRUE(game.Shows("太陽のエース"));

    game.Tap("@ButtonCostume");
    game.WaitForScreen(SceneName::Costume);
    game.ClearRequests();
    game.Look("costume");
    // Leaving the costume screen without a choice must not send anything.
    GoBackTo(game, SceneName::Clubmember);
    EXPECT_THAT(game.Requests(), IsEmpty());
    game.Tap("@ButtonCostume");
    game.WaitForScreen(SceneName::Costume);
    game.Tap("【制服】");
    game.Look("costume-confirm");
    game.Tap("OK");
    GoBackTo(game, SceneName::Clubmember);
    EXPECT_TRUE(game.Shows("【制服】"));

    game.RestartIn(SceneName::Clubmember);
    const auto chara = Store().CharaList()->GetChara(1);
    EXPECT_EQ(chara->CostumeId(), 10401);
    // The second slot holds 104, the first holds 102, and 101 is in neither.
    EXPECT_TRUE(chara->IsEquipSkill(102) && chara->IsEquipSkill(104) && !chara->IsEquipSkill(101));
}

TEST(Members, TheSecondFieldSlotOpensOnceTheFirstIsFilled) {
    Journey game({.scene = SceneName::Skill, .prepare = [](Server::Context& context) {
                      context.account.charas.at(1).fieldSkillId1 = context.account.charas.at(1).fieldSkillId2 = 0;
                  }});
    game.Look("skill-empty");
    // With the first slot empty, a tap on the second must not select it, so the skill tapped next
    // goes into the first.
    game.Tap(Part("Slot1"));
    EXPECT_FALSE(Part("Slot1").FindChild("Selected")->IsActiveSelf());
    game.Tap("まっすぐな一撃");
    game.Look("skill-confirm-single");
    game.Tap("OK");
    game.Tap("@Slot1");
    EXPECT_TRUE(Part("Slot1").FindChild("Selected")->IsActiveSelf());
    GoBackTo(game, SceneName::Clubmember);
    EXPECT_EQ(game.Account().charas.at(1).fieldSkillId1, 101);
}

// Starts on the skill screen with a spare skill at hand. Each test leaves with an unsaved change
// and a fault waiting for the request that would save it.
class MembersSavingFails : public testing::Test {
protected:
    // The change is sent on the way back, so the fault is set just before that tap. The requests
    // are cleared first so that the count covers this save alone.
    void LeaveWithAChange(const std::string& fault) {
        game.Tap("太陽のエース");
        game.Tap("OK");
        game.ClearRequests();
        game.LocalServer().Inject(Server::Fault::Parse(SkillPath, fault));
        game.Tap("@ButtonBack");
    }
    // Asks the client's own list, which must take over the change only when the server has
    // accepted it.
    bool IsChanged() { return Store().CharaList()->GetChara(1)->IsEquipSkill(104); }

    Journey game{{.scene = SceneName::Skill, .prepare = GiveSpares}};
};

TEST_F(MembersSavingFails, TheSwitchWaitsForARetry) {
    LeaveWithAChange("http500");
    game.WaitFor("はい");
    // Time enough for a switch that did not wait for the answer to show itself.
    game.RunFrames(60);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Skill);
    // The fault strikes one request, so the second attempt gets through.
    game.Tap("はい");
    game.WaitForScreen(SceneName::Clubmember);
    EXPECT_TRUE(IsChanged());
}

TEST_F(MembersSavingFails, ThePlayerReachesTheTitleWithoutSendingAgain) {
    LeaveWithAChange("http500");
    game.Tap("タイトルへ");
    game.WaitForScreen(SceneName::Title);
    // The one failed attempt. Going to the title must not try the save again.
    EXPECT_EQ(std::ranges::count(game.Requests(), SkillPath), 1);
    EXPECT_EQ(game.Account().charas.at(1).fieldSkillId1, 101);
}

TEST_F(MembersSavingFails, AnUnknownCodeLetsTheSwitchGoOnAndAppliesNothing) {
    // The reply arrives but carries a code the client does not know. It neither holds the player
    // back nor counts as a success.
    LeaveWithAChange("code=77");
    game.WaitForScreen(SceneName::Clubmember);
    EXPECT_FALSE(IsChanged());
}

TEST(Members, WithTheServerDownThePlayerStillReachesTheTitle) {
    Journey game({.scene = ""});
    OpenWith(game, SceneName::Clubmember, SceneArg::ClubMember_CharaId, 2);
    game.WaitUntil("the figure", [] { return Part("SdChara").IsActiveSelf(); });
    // Makes a change, so that leaving the screen has something to send.
    game.Tap("@ButtonBushitu");
    // Set only after the screen and the figure have loaded, so that the save on the way back is
    // what runs into it.
    game.Http().StallNext("", 100);
    game.Tap("@ButtonBack");
    game.Tap("タイトルへ");
    game.WaitForScene(SceneName::Title);
}

TEST(Members, AScreenThatNeverOpenedSendsNothing) {
    Journey game({.scene = ""});
    game.ClearRequests();
    const auto scenes = OrvaneSceneManager::Instance();
    // No member has this id, so the screens cannot open and must hand over to the member list.
    for (const char* key : {SceneArg::ClubMember_CharaId, SceneArg::Skill_CharaId, SceneArg::Costume_CharaId})
        scenes->AddSceneArg(key, 999);
    for (const char* scene : {SceneName::Skill, SceneName::Costume}) {
        scenes->LoadScene(scene);
        game.WaitForScene(scene);
        game.WaitForScreen(SceneName::ClubMemberList);
    }

    scenes->AddSceneArg(SceneArg::Skill_CharaId, 1);
    scenes->LoadScene(SceneName::Skill);
    // Waits for the scene but not for its finished screen, so the next line leaves while the
    // member is still being loaded.
    game.WaitForScene(SceneName::Skill);
    game.Goto(SceneName::ClubMemberList);
    game.WaitForScreen(SceneName::ClubMemberList);
    // Covers both cases: a member who does not exist and a screen left too early. In neither is
    // there a choice to save.
    EXPECT_THAT(game.Requests(), IsEmpty());
}

}  // namespace
}  // namespace Orvane::Testing
