// A practice by taps: members into the ground area, the checks of the practice button, the choice of kind, the
// animation and its log, the result panels, and what follows them: the rival's offer and a success's story.
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/user/user.h"
#include "engine/widgets/camera.h"
#include "features/practice/practice_scene.h"
#include "master/tables/all_tables.h"
#include "server/shared/encounters.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::Contains;
using testing::Not;
using View::SdChara::SdCharaController;
using View::SdChara::SdCharaView;

constexpr int PassStatus = 3;
// Places of the ground area, in the ground's own units.
constexpr std::array<Vec2, 4> AreaPlaces{{{330, -240}, {470, -180}, {610, -260}, {420, -320}}};

SdCharaController& Ground() { return *Scenes::Find<Scene::PracticeScene>()->SdController(); }

Target HeadOf(const SdCharaView& view) {
    const Vec2 screen = Camera::Main().WorldToScreen(Vec2(view.searchHeadTransform()->WorldPosition()));
    return {screen.x, screen.y};
}

Target HoldAbove(const SdCharaView& view, Vec2 groundFeet) {
    const Node& ground = *view.GetNode().Parent()->Parent();
    const Vec2 feet = ground.ToWorld() * groundFeet;
    const Vec2 touch =
        feet + Vec2(0, SdCharaController::CORRECTION_TO_FEET_Y + SdCharaController::CORRECTION_TO_HEAD_Y);
    const Vec2 screen = Camera::Main().WorldToScreen(touch);
    return {screen.x, screen.y};
}

// Brings that many members into the ground area, the first figures of the ground.
std::vector<int> BringIntoArea(Journey& game, int count) {
    game.WaitForScreen("Practice");
    game.WaitUntil("the figures", [] { return Scenes::Find<Scene::PracticeScene>()->IsLoadEndAllSdTexture(); });
    game.RunFrames(60);
    std::vector<int> ids;
    for (int member = 0; member < count; ++member) {
        const SdCharaView& view = *Ground().GetCharaView(member);
        game.Drag(HeadOf(view), HoldAbove(view, AreaPlaces.at(member)), 12);
        game.RunFrames(40);
        ids.push_back(view.CharaId());
    }
    return ids;
}

// No story is left to unlock, and the stock of rivals is full: the practice brings neither.
void NothingToMeet(Server::Context& context) {
    PastTheTutorial(context);
    for (const auto& row : context.tables.MasterScenario()->FindAll())
        Server::UnlockScenario(context.account, row->scenario_id);
    for (int man = 1; man <= Server::EncounterStock; ++man)
        context.account.encounters.push_back({.manId = man,
                                              .encounterEnemyId = 1,
                                              .encounterTime = static_cast<int>(context.now),
                                              .soccerGameLimitTime = static_cast<int>(context.now + 86'400 * 30)});
}

struct Statuses {
    int shoot, dribble, pass, defense;
    auto operator<=>(const Statuses&) const = default;
};

Statuses StoredStatuses(Journey& game, int charaId) {
    const auto& chara = game.Account().charas.at(charaId);
    return {chara.shoot, chara.dribble, chara.pass, chara.defense};
}

Statuses ClientStatuses(int charaId) {
    const auto chara = Store().CharaList()->GetChara(charaId);
    return {chara->BaseShoot(), chara->BaseDribble(), chara->BasePass(), chara->BaseDefense()};
}

TEST(PracticeRun, TwoMembersPractisePassAndTheResultIsShownAndAppliedOnce) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    const std::vector<int> members = BringIntoArea(game, 2);
    EXPECT_TRUE(game.Shows("消費CP 2"));
    const int cpBefore = Store().User()->GetCP();
    const Statuses before = StoredStatuses(game, members[0]);

    game.Tap("@ButtonPractice");
    game.WaitFor("@Kind3");
    EXPECT_TRUE(game.Shows("+7（+1）"));
    game.Look("practice-choice");
    game.ClearRequests();
    game.Tap("@Kind3");
    game.WaitForRequest("practice/execute2");
    EXPECT_EQ(game.LastRequest("practice/execute2").request["status"].AsInt(), PassStatus);
    game.RunFrames(12);
    game.Look("practice-ground-moves-away");

    game.WaitFor("@ButtonPracticeEnd");
    game.Look("practice-animation");
    // The log has written its comments and the results meanwhile.
    game.RunFrames(240);
    game.Look("practice-log");

    game.Tap("@ButtonPracticeEnd");
    game.WaitFor("@ButtonPracticeStatus");
    game.Look("practice-growth");
    // Nothing is applied before the first panel closes.
    EXPECT_EQ(ClientStatuses(members[0]), before);

    game.Tap("@ButtonPracticeStatus");
    game.WaitFor("@ButtonPracticeOrvane");
    game.Look("practice-bonds");
    game.Tap("@ButtonPracticeOrvane");
    game.WaitFor("@ButtonPracticeUserStatus");
    game.Look("practice-coach");
    game.Tap("@ButtonPracticeUserStatus");
    game.WaitFor("@ButtonPractice");
    game.Look("practice-back");

    EXPECT_EQ(Store().User()->GetCP(), cpBefore - 2);
    EXPECT_EQ(game.Account().user.cp, Store().User()->CP());
    for (const int charaId : members) EXPECT_EQ(ClientStatuses(charaId), StoredStatuses(game, charaId));
    EXPECT_GT(ClientStatuses(members[0]).pass, before.pass);
    EXPECT_THAT(game.Requests(), Not(Contains("soccer_game_encounter/reject")));
    EXPECT_THAT(game.Sounds(), Contains("BGM 2"));
}

}  // namespace
}  // namespace Orvane::Testing
