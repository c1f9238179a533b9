// The practice match's confirm screen, reached by taps from the global menu's list of rivals.
#include "config/define.h"
#include "config/scene_arg.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/team/team.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/lesson_sight.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::IsEmpty;
// Without this id in saveIds the confirm screen opens its tips; the first test erases it for that.
constexpr int TipsSeen = 2;

// From the club room: the menu, its list of rivals, and the first row's match.
void OpenFromTheMenu(Game& game) {
    // Callers read nodes as soon as this returns, so it ends on a text of the screen and not on
    // the change of scene alone.
    game.WaitForScene(SceneName::Clubroom);
    game.Tap("@ButtonMenu");
    game.Tap("@MenuSoccerGame");
    game.Tap("@ButtonGame");
    game.WaitForScene(SceneName::SoccerGameConfirm);
    game.WaitForText("消費CP 1～5");
}

// The first text of the node, or of the child at `path` below it.
std::string TextOf(const std::string& nodeName, std::string_view path = "") {
    // The name is sought at any depth of the active scene, the path from that node down. Both must
    // exist, and a text must lie at or below the result.
    Node* node = Scenes::ActiveRoot().FindDescendant(nodeName);
    if (!path.empty()) node = node->FindChild(path);
    return node->FindInChildren<Text>()->GetText();
}

// Reads the account inside the server's own context, so a test sees what was really charged,
// whatever the client shows.
int CpOnServer(Game& game) {
    int cp = 0;
    game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) { cp = context.account.user.cp; });
    return cp;
}

TEST(PracticeConfirm, TheRoadFromTheMenuToKickOff) {
    Journey game({.prepare = [](Server::Context& context) { context.account.saveIds.erase(TipsSeen); },
                  .isMiniGameSkipped = true});
    // A bare scene takes the place of the result screen, so the road can end there without the
    // real one. It has to be registered before the match leads to it.
    Scenes::Register<BareScene>(SceneName::SoccerGameResult);
    OpenFromTheMenu(game);
    game.WaitForText("練習試合のヒント");
    // Counted while the tips are still open: showing them sends the request, closing them is not
    // needed for it.
    EXPECT_EQ(game.Http().CountOf("user/save"), 1) << "the tips are marked as seen";
    game.Look("practice-confirm-tips");
    game.Tap("@Tips/ButtonClose");

    // Compared with the other tab's value below, which works as long as the two teams' totals
    // differ.
    const std::string total = TextOf("Total", "Value");
    game.Tap("@TabTeam2");
    EXPECT_NE(TextOf("Total", "Value"), total) << "the tab shows the other team's totals";
    game.Tap("@TabTeam1");
    for (const char* info : {"@ButtonTeamInfo", "@ButtonSkillInfo", "@ButtonEnemyInfo", "@ButtonReward"}) {
        game.Tap(info);
        game.WaitFor("@InfoPopUp/ButtonClose");
        // Dropping the leading @ gives picture names such as practice-confirm-ButtonReward.
        game.Look(fmt::format("practice-confirm-{}", std::string_view(info).substr(1)));
        game.Tap("@InfoPopUp/ButtonClose");
        game.RunFrames(10);
    }

    // The base for both checks below: unchanged after the cost pop-up is closed, and three lower
    // after the match.
    const int cp = CpOnServer(game);
    game.Tap("@ButtonStart");
    game.WaitFor("@ButtonCost3");
    game.Look("practice-confirm-cost");
    game.Tap("@CostPopUp/ButtonClose");
    game.RunFrames(10);
    EXPECT_EQ(CpOnServer(game), cp) << "the screen takes no CP";
    game.Tap("@ButtonStart");
    game.Tap("@ButtonCost3");
    game.WaitForScene(SceneName::SoccerGame);
    game.WaitForScene(SceneName::SoccerGameResult);
    // The cancelled pop-up charged nothing, so the whole difference belongs to the one start: 10
    // CP before would have to be 7 now.
    EXPECT_EQ(cp - CpOnServer(game), 3);
}

TEST(PracticeConfirm, EachRivalsNameIsSeenWholeBesideItsPlayType) {
    Journey game({.scene = ""});
    int rivals = 0;
    for (const auto& encounter : Store().EncounterList()->GetEncounters(true)) {
        // Encounters that offer no match are passed over and do not count towards the three
        // expected.
        if (!encounter->IsSoccerGame(true)) continue;
        ++rivals;
        // The confirm screen takes its rival from this argument, so it must be set before the
        // scene is opened.
        Core::OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId,
                                                          encounter->ManId());
        game.Goto(SceneName::SoccerGameConfirm);
        game.WaitForText("消費CP 1～5");
        game.Look(fmt::format("practice-confirm-rival-{}", rivals));
        const Node& banner = *Scenes::ActiveRoot().FindDescendant("Enemy");
        const Node& name = *banner.FindChild("Name");
        EXPECT_THAT(DrawnOver(name), testing::IsEmpty()) << TextOf("Enemy", "Name");
        // Both rectangles are brought to screen space, since each node's own rectangle is in its
        // own coordinates.
        const Rect outer = LocalToScreen(banner).Bounds(banner.LocalRect());
        const Rect inner = LocalToScreen(name).Bounds(name.LocalRect());
        // The union equals the banner only if the name adds nothing to it. A banner from 0 to 100
        // and a name from 90 to 110 would give 0 to 110 and fail.
        EXPECT_EQ(outer.Union(inner), outer) << TextOf("Enemy", "Name") << " lies within its banner";
    }
    // Also keeps the test from passing with an empty loop.
    EXPECT_EQ(rivals, 3) << "the veteran's three";
}

// The figures of a field of the time left that take the most room in this style, from `low` to `high`.
int WidestFigures(const TextStyle& style, int low, int high) {
    // Only a strictly wider value replaces the best so far, so among equals the lowest wins: if
    // all figures were equally wide, 10 to 59 would give 10.
    int widest = low;
    float most = 0;
    for (int value = low; value <= high; ++value)
        if (const float width = TextLayout(std::to_string(value), style).Size().x; width > most) {
            most = width;
            widest = value;
        }
    return widest;
}

// A rival met in practice waits a day: the time left reads at its longest with two figures in each field, and then at
// their widest it still lies within its pill.
TEST(PracticeConfirm, TheTimeLeftAtItsLongestStaysInItsPill) {
    Journey game({.scene = ""});
    // Becomes the last rival with a time limit, as one without a limit has no time left to
    // measure.
    int manId = 0;
    for (const auto& encounter : Store().EncounterList()->GetEncounters(true))
        if (encounter->GetLimitTime() != Domain::Encounter::NoLimit) manId = encounter->ManId();
    Core::OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, manId);
    game.Goto(SceneName::SoccerGameConfirm);
    game.WaitFor("@ButtonStart");
    const Text& label = Scenes::ActiveRoot().FindDescendant("TimeLimit")->FindDescendant("Text")->Get<Text>();
    TextStyle style = label.Style();
    // The figures are measured on a single line, so wrapping cannot make a wide value look narrow.
    style.wrap = false;
    // Starting at 10 keeps two figures in each field, and the hours stop at 23 because the wait is
    // a day.
    const int hours = WidestFigures(style, 10, 23), minutes = WidestFigures(style, 10, 59),
              seconds = WidestFigures(style, 10, 59);
    const std::string longest = fmt::format("あと{}時間{}分{}秒", hours, minutes, seconds);
    // The clock runs on while frames are drawn, so each try sets the limit afresh from the present
    // moment until the label shows exactly this text. For 20 hours, 40 minutes and 40 seconds the
    // limit lies 72000 + 2400 + 40 = 74440 seconds ahead.
    game.WaitUntil(longest, [&] {
        auto left = Store().EncounterList()->GetEncounter(manId)->Response();
        left.soccerGameLimitTime =
            static_cast<int>(Domain::TimeUtil::GetNowUnixTime()) + hours * 3600 + minutes * 60 + seconds;
        Store().EncounterList()->UpdateEncounter(left);
        game.RunFrames(2);
        return label.GetText() == longest;
    });
    game.Look("practice-confirm-time-left-" + longest);
    EXPECT_THAT(Faults(game), IsEmpty());
    EXPECT_THAT(TextsOffTheirPlates(), IsEmpty());
}

TEST(PracticeConfirm, TooLittleCpOffersTheRecovery) {
    // One short of the cost of 3 tapped below. That button can still be tapped; the shortage shows
    // only afterwards.
    Journey game({.prepare = [](Server::Context& context) { context.account.user.cp = 2; }});
    OpenFromTheMenu(game);
    game.Tap("@ButtonStart");
    game.Tap("@ButtonCost3");
    game.WaitForText("CPが足りません");
    game.Look("practice-confirm-short-of-cp");
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SoccerGameConfirm);
}

TEST(PracticeConfirm, AMobInTheElevenHidesTheStart) {
    Journey game({.prepare = [](Server::Context& context) {
        // Just the second team gets a mob, so the first team's tab can prove that the start button
        // comes back.
        context.account.teams.at(2).memberCharaId5 = Define::MOB_CHARACTER_START_ID + 1;
    }});
    OpenFromTheMenu(game);
    game.Tap("@TabTeam2");
    EXPECT_FALSE(game.CanTap("@ButtonStart"));
    EXPECT_TRUE(game.Shows("助っ人のいるチームは\n練習試合に出られません"));
    game.Tap("@TabTeam1");
    EXPECT_TRUE(game.CanTap("@ButtonStart"));
}

TEST(PracticeConfirm, ARivalWhoLeftOrRanOutOfTimeSendsTheCoachBack) {
    // What takes the rival away while the confirm screen is open, and the alert that must follow.
    struct Case {
        const char* name;
        std::function<void(Game&, int manId)> leave;
        const char* alert;
    };
    const std::vector<Case> cases{
        {"rejected", [](Game&, int manId) { Store().EncounterList()->Reject(manId); },
         "対戦を拒否しました。\nトップページに戻ります"},
        {"expired",
         [](Game&, int manId) {
             auto passed = Store().EncounterList()->GetEncounter(manId)->Response();
             // One second in the past is enough for the time to have run out.
             passed.soccerGameLimitTime = static_cast<int>(Domain::TimeUtil::GetNowUnixTime()) - 1;
             Store().EncounterList()->UpdateEncounter(passed);
         },
         "対戦可能時間が過ぎました。\nトップページに戻ります"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A new journey for each case, so that the rival rejected in the first is there again for
        // the second.
        Journey game({.scene = ""});
        int manId = 0;
        for (const auto& encounter : Store().EncounterList()->GetEncounters(true))
            if (encounter->GetLimitTime() != Domain::Encounter::NoLimit) manId = encounter->ManId();
        Core::OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, manId);
        game.Goto(SceneName::SoccerGameConfirm);
        game.WaitFor("@ButtonStart");
        // Runs only once the start button is there: the screen has accepted the rival and must
        // notice the loss while it is open.
        each.leave(game, manId);
        game.WaitForText(each.alert);
        game.Tap("トップページに戻る");
        game.WaitForScene(SceneName::Clubroom);
    }
}

TEST(PracticeConfirm, AnUnknownOrVanishedRivalIsNoRival) {
    Journey game({.scene = "", .prepare = [](Server::Context& context) {
                      // Rival 90 is in the account, but with the enemy id 999, for which the
                      // screen is expected to find no opponent.
                      context.account.encounters.push_back(
                          {.manId = 90, .encounterEnemyId = 999, .soccerGameLimitTime = -1});
                  }});
    // 91 is not added to the account at all. Both ids must end in the same alert, and the second
    // pass sets out from the club room to which the first one led.
    for (const int manId : {90, 91}) {
        Core::OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, manId);
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerGameConfirm);
        game.WaitForText("対戦できる相手がいませんでした。\nトップページに戻ります");
        game.Tap("トップページに戻る");
        game.WaitForScene(SceneName::Clubroom);
    }
}

TEST(PracticeConfirm, TeamEditReturnsToTheSameRival) {
    Journey game;
    OpenFromTheMenu(game);
    // The test sets no scene argument itself, so the way back from the team editor has to bring
    // the rival along.
    const std::string rival = TextOf("Enemy");
    game.Tap("@ButtonEdit");
    game.WaitForScene(SceneName::TeamEdit);
    game.Tap("@ButtonBack");
    game.WaitForScene(SceneName::SoccerGameConfirm);
    // The scene's name may change before its content is there, so the button is awaited before the
    // rival is read again.
    game.WaitFor("@ButtonStart");
    EXPECT_EQ(TextOf("Enemy"), rival);
}

}  // namespace
}  // namespace Orvane::Testing
