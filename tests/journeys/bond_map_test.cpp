/*
 * Plays the bond map screens as a user would, by taps, drags and the wheel, from a server account
 * prepared for each test. Results are compared in up to three places: the nodes on the screen, the
 * client's store and the account on the server. The two kinds of map, for a pair of members and
 * for a costume, are covered along with the ways into them: a match result, scene arguments and
 * the tutorial. Squares are tapped as "@Node_<depth>_<height>", where height 0 is the trunk.
 */
#include "assets/pictures.h"
#include "config/scene_arg.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/story/scenario.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/core/scenes.h"
#include "engine/widgets/image.h"
#include "features/bondmap/orvane_map/orvane_map_chara_view.h"
#include "features/bondmap/orvane_map/orvane_map_costume_view.h"
#include "features/bondmap/orvane_map/orvane_map_list_views.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "master/tables/all_tables.h"
#include "server/shared/bond_maps.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/guide_watch.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Domain::Tables;
using Scene::OrvaneMapScene;
using testing::Contains;
using testing::Not;
using View::BondMap::OrvaneMapCharaDetailView;
using View::BondMap::OrvaneMapCharaListItemView;
using View::BondMap::OrvaneMapCharaView;
using View::BondMap::OrvaneMapCostumeView;
using View::BondMap::OrvaneMapNodeBaseView;
using View::BondMap::PairSquare;

// Cells are tapped by the text they show, so these must equal the names of members 1 and 2 on the
// screen.
constexpr const char* Hiroto = "朝比奈 大翔";
constexpr const char* Sota = "水瀬 颯太";
// The request that opens a square of a pair map; the tests look for it to prove that nothing was
// sent.
constexpr const char* OpenPair = "orvane_map/open_chara";
constexpr int FirstScenario = 201000201;

// Takes for granted that the node is there. Where a missing node is a valid outcome, call
// FindDescendant and compare with null instead. This function and the ones below search anew on
// each call, because a scene change replaces the views.
Node& Find(const std::string& name) { return *Scenes::ActiveRoot().FindDescendant(name); }
OrvaneMapScene& MapScene() { return *Scenes::Find<OrvaneMapScene>(); }
OrvaneMapCharaView& PairMap() { return Find("OrvaneMapChara").Get<OrvaneMapCharaView>(); }
OrvaneMapCostumeView& CostumeMap() { return Find("OrvaneMapCostume").Get<OrvaneMapCostumeView>(); }
int Mp() { return Store().User()->MP(); }
int Shoot(int charaId) { return Store().CharaList()->GetChara(charaId)->Shoot(); }

// The pair map of members 1 and 2, chosen by taps from the top of the screen.
void ChoosePair(Game& game) {
    game.Tap("友情のオルヴァネマップ");
    game.Tap(Hiroto);
    game.Tap(Sota);
    game.WaitFor("@Node_0_0");
}

// The lines that lead to a square which can be opened now.
int LitLines() {
    int lit = 0;
    for (const Node& line : Find("LineGroup").Children())
        lit += line.Get<Line>().GetColor() == OrvaneMapNodeBaseView::SelectableLineColor ? 1 : 0;
    return lit;
}

// Statuses far from every cap, so that a bonus shows in full.
GameOptions Veteran(std::function<void(Server::Context&)> adjust = [](Server::Context&) {}) {
    // The adjustment runs after the statuses are set, so a test can change those as well.
    return {.scene = SceneName::OrvaneMap, .prepare = [=](Server::Context& c) {
                SetStatuses(c, 100, 100, 100, 100);
                adjust(c);
            }};
}

TEST(BondMap, OpeningASquareSpendsMpLightsTheWayOnAndRaisesBothMembers) {
    Journey game(Veteran());
    game.Look("bond-map-top");
    ChoosePair(game);
    game.Look("bond-map-pair");
    // Taken before the tap, so that the checks below compare differences and do not depend on the
    // account's starting values.
    const int mp = Mp(), hiroto = Shoot(1), sota = Shoot(2), lit = LitLines();

    game.Tap("@Node_1_0");
    game.Look("bond-map-panel");
    game.Tap("開放する");
    game.WaitForText("オルヴァネマップを開放しました");
    EXPECT_THAT(game.Sounds(), Contains("SE 40"));
    game.Tap("OK");

    EXPECT_EQ(Mp(), mp - 100);
    // The comma goes behind the first digit, which gives the displayed form of a four-digit number
    // only, as 4900 becomes 4,900.
    EXPECT_TRUE(game.Shows(fmt::format("{}", mp - 100).insert(1, ",")));
    // The two branches and the next trunk square, the branches by two strokes each.
    EXPECT_EQ(LitLines(), lit + 5);
    EXPECT_EQ(Shoot(1), hiroto + 20);
    EXPECT_EQ(Shoot(2), sota + 20);
    // The account keeps the map's bonus by itself, 20, while the client's value above is the
    // member's total with the bonus in it.
    EXPECT_EQ(game.Account().orvaneMapCharaStatuses.at(2).shoot, 20);
    EXPECT_FALSE(Find("OrvaneMapChara").FindDescendant("Detail")->IsActiveSelf());
}

TEST(BondMap, ABranchHangsFromItsTrunkSquareByAnElbowWithAFilledCorner) {
    Journey game(Veteran());
    ChoosePair(game);
    const Node& lines = Find("LineGroup");
    int elbows = 0;
    // A branch is drawn as two neighbouring children, the stroke down and then the stroke across.
    // Lines whose two points differ in x are passed over, and the loop stops one short of the end
    // because each stroke down looks at the line after it.
    for (int i = 0; i + 1 < lines.ChildCount(); ++i) {
        const auto& down = lines.Child(i).Get<Line>().Points();
        if (down.at(0).x != down.at(1).x) continue;
        ++elbows;
        const auto& across = lines.Child(i + 1).Get<Line>().Points();
        // The stroke across starts half a line's thickness to the left of the point where the
        // stroke down ends, which fills the outer corner of the elbow.
        EXPECT_EQ(across.at(0), down.at(1) - Vec2(OrvaneMapNodeBaseView::LineThickness / 2.0f, 0)) << i;
        EXPECT_EQ(across.at(0).y, across.at(1).y) << i;
        EXPECT_GT(across.at(1).x, across.at(0).x) << i;
    }
    // Without this the test would pass on a map where no elbow was found.
    EXPECT_GT(elbows, 0);
}

TEST(BondMap, ACostumeMapOpensItsSquaresAndBackLeadsOutStepByStep) {
    Journey game(Veteran());
    game.Tap("衣装のオルヴァネマップ");
    game.Tap(Hiroto);
    game.Tap("【ユニフォーム】ひろと");
    game.WaitFor("@Node_1_0");
    game.Look("bond-map-costume");
    const int mp = Mp(), shoot = Shoot(1);
    game.Tap("@Node_1_0");
    game.Tap("開放する");
    game.Tap("OK");
    // A costume's square costs 20 here and raises one member only. The total and the bonus kept
    // for the map must both rise by the same 10.
    EXPECT_EQ(Mp(), mp - 20);
    EXPECT_EQ(Shoot(1), shoot + 10);
    EXPECT_EQ(Store().OrvaneMapCharaStatusList()->GetOrvaneMapCharaStatus(1)->Shoot(), 10);

    // Each step back shows the prompt of the choice before it: the costume, the member, then the
    // kind of map. One more step leaves the scene.
    for (const char* footer : {"衣装を選択してください。", "部員を選択してください。",
                               "「友情のオルヴァネマップ」か「衣装のオルヴァネマップ」を選択してください。"}) {
        game.Tap("@ButtonBack");
        EXPECT_TRUE(game.Shows(footer)) << footer;
    }
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(BondMap, TooLittleMpOffersTheMatchesAndSendsNothing) {
    // One point less than the 100 that the square costs.
    Journey game(Veteran([](Server::Context& c) { c.account.user.mp = 99; }));
    ChoosePair(game);
    game.Tap("@Node_1_0");
    game.Tap("開放する");
    game.WaitForText("MPが不足しています。");
    game.Look("bond-map-mp-short");
    game.Tap("閉じる");
    EXPECT_THAT(game.Requests(), Not(Contains(OpenPair)));
    EXPECT_EQ(Mp(), 99);

    // Closing the dialog leaves the square's panel open, so the same button can be tapped again;
    // this time the offer to go to the matches is taken.
    game.Tap("開放する");
    game.Tap("移動する");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_THAT(game.Requests(), Not(Contains(OpenPair)));
}

TEST(BondMap, AScenarioSquarePlaysItsStoryAndComesBackToTheSamePlace) {
    Journey game(Veteran([](Server::Context& c) {
        // Only the trunk square at depth 1 is written by hand. The call after it opens whatever
        // follows at no cost, the scenario square among them, and the assertion below makes sure
        // that it did.
        c.account.orvaneMapCharas.push_back({.charaId = 1, .targetCharaId = 2, .depthIndex = 1});
        Server::OpenFreeSquares(c, [](const Server::Reward&) {});
    }));
    ASSERT_TRUE(Store().ScenarioList()->IsUnlockScenario(FirstScenario));
    ChoosePair(game);
    // Down, to bring the scenario square out from under the header.
    game.Drag({-100, -150}, {-80, -250});
    game.RunFrames(90);
    EXPECT_TRUE(Find("Node_1_2").FindChild("ImageNew")->IsActiveSelf());

    game.Tap("@Node_1_2");
    // Noted after the drag and before the story, as the map has to come back to this scroll
    // position and not to where it first opened.
    const Vec3 place = PairMap().GetScrollViewContentLocalPosition();
    game.Tap("シナリオ再生");
    game.WaitForScreen(SceneName::Adv);
    game.Tap("スキップ");
    game.WaitForScreen(SceneName::OrvaneMap);
    ASSERT_TRUE(MapScene().IsOrvaneMapCharaDisp());
    EXPECT_NEAR(glm::distance(PairMap().GetScrollViewContentLocalPosition(), place), 0, 1);
    // Reading the story has to reach the store and also take the mark for new from the square.
    EXPECT_TRUE(Store().ScenarioList()->IsRead(FirstScenario));
    EXPECT_FALSE(Find("Node_1_2").FindChild("ImageNew")->IsActiveSelf());
    // The arguments were taken: a later visit starts at the top.
    game.Goto(SceneName::Clubroom);
    game.Goto(SceneName::OrvaneMap);
    EXPECT_TRUE(game.Shows("友情のオルヴァネマップ"));
}

// Every map of the club's members is one point short of its first square that opens by itself with the bond.
void OnePointShort(Server::Context& c) {
    Server::Account& account = c.account;
    // Walks the squares that cost no MP, ask for a bond and need no story. For each one that the
    // bond step accepts, the way to it is opened but the square itself is left closed, so that the
    // match has something to open.
    const auto prepare = [&](const auto& squares, auto bond, auto open) {
        for (const auto& square : squares) {
            if (square->consume_mp != 0 || square->unlock_condition_orvane <= 0 || square->unlock_condition_story != 0)
                continue;
            if (!bond(*square)) continue;
            // The trunk is opened up to the square. One on the trunk at depth 3 gets 0, 1 and 2; a
            // branch at depth 3 gets trunk square 3 as well, since it hangs from it.
            for (int depth = 0; depth <= square->depth_index; ++depth)
                if (depth < square->depth_index || square->height_index > 0) open(*square, depth);
        }
    };
    // Holds the pairs already dealt with, so only the first fitting square of each counts. The
    // insertion stands last in the condition below: a square refused for another reason does not
    // use up its pair.
    std::set<std::pair<int, int>> done;
    prepare(
        c.tables.MasterOrvaneMapChara()->FindAll(),
        [&](const PairSquare& square) {
            if (!account.charas.contains(square.chara_id) || !account.charas.contains(square.target_chara_id) ||
                square.unlock_condition_scenario != 0 || !done.insert({square.chara_id, square.target_chara_id}).second)
                return false;
            // What is missing to one point below the condition: for a square that asks for 50 and
            // a pair at 30 it is 19, which leaves the pair at 49. A negative result means that the
            // bond is reached already, and the pair is passed over.
            const int shortOf =
                square.unlock_condition_orvane - 1 - Server::PairBond(account, square.chara_id, square.target_chara_id);
            if (shortOf < 0) return false;
            if (shortOf > 0) Server::AddPairBond(account, square.chara_id, square.target_chara_id, shortOf);
            return true;
        },
        [&](const PairSquare& square, int depth) {
            const WebAPI::OrvaneMapCharaResponse trunk{
                .charaId = square.chara_id, .targetCharaId = square.target_chara_id, .depthIndex = depth};
            // Adds a trunk square only if it is not open yet, so that none is listed twice.
            if (!Server::IsOpened(
                    account, *c.tables.MasterOrvaneMapChara()->Find(square.chara_id, square.target_chara_id, depth, 0)))
                account.orvaneMapCharas.push_back(trunk);
        });
}

TEST(BondMap, ARepeatWinThatCrossesABondShowsTheSquaresAndLeadsToTheirMap) {
    // The event's first match, won before.
    constexpr int Rematch = 1010101;
    Journey game({.scene = SceneName::Clubroom, .prepare = [](Server::Context& c) {
                      // Statuses this high are meant to make the win certain, since only a win
                      // leads to the results walked through below.
                      SetStatuses(c, 9999, 9999, 9999, 9999);
                      // Marks the match as won before, which makes this a repeat win. Its stories
                      // are marked as read too, and an id of 0 or less stands for no story.
                      Server::UnlockStory(c.account, Rematch).clearFlag = 1;
                      const auto story = c.tables.MasterEventStory()->Find(Rematch);
                      for (const int scenarioId : {story->StartScenarioId, story->EndScenarioId})
                          if (scenarioId > 0) Server::MarkScenarioRead(c, scenarioId);
                      OnePointShort(c);
                  }});
    game.StartMatch(Rematch);
    KickOff(game);
    SkipMatchShow(game);
    game.Tap("@Comment/ButtonNext");
    game.Tap("@User/ButtonNext");
    game.RunFrames(15);
    // This offer does not come up every time. If it does, it is declined, and the panel beneath it
    // needs its button tapped again.
    if (game.CanTap("@StrategyPoints/ButtonFalse")) {
        game.Tap("@StrategyPoints/ButtonFalse");
        game.Tap("@User/ButtonNext");
    }
    constexpr const char* End = "試合結果をおわる";
    // How many panels follow depends on the result, so whichever button can be tapped is tapped,
    // one a round, until the last button shows. The limit of 40 rounds turns a screen that is
    // stuck into a failure instead of an endless loop.
    for (int panels = 0; !game.CanTap(End); ++panels) {
        ASSERT_LT(panels, 40);
        game.RunFrames(15);
        for (const char* next : {"@Techniques/ButtonClose", "@Bond/ButtonNext", "@ButtonEnd"})
            if (game.CanTap(next)) {
                game.Tap(next);
                break;
            }
    }
    game.Tap(End);
    game.WaitFor("@OpenedSquares/ButtonClose");
    game.Look("bond-map-notice");
    const auto opened = game.Account().orvaneMapCharas;
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(game.Shows("のオルヴァネシナリオを開放") || game.Shows("の専用パス演出ボイスを開放"));

    // The row leads straight to the map of its pair, past the choice of kind and members.
    game.Tap("@Row/ButtonOrvaneMap");
    game.WaitForScreen(SceneName::OrvaneMap);
    ASSERT_TRUE(MapScene().IsOrvaneMapCharaDisp());
    EXPECT_TRUE(game.Shows("ふたりのオルヴァネ値"));
}

TEST(BondMap, LinksToACostumeThatTheUserLacksOrToAMapWithoutARootLeaveTheScreenUsable) {
    Journey game(Veteran());
    game.Goto(SceneName::Clubroom);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    // Becomes some costume of member 1 that the user does not own; the assertion stops the test if
    // there is none, as the link would then prove nothing.
    int lacking = 0;
    for (const auto& costume : Tables().MasterCostume()->FindAll())
        if (costume->charaId == 1 && !Store().CostumeList()->GetCostume(costume->costumeId))
            lacking = costume->costumeId;
    ASSERT_NE(lacking, 0);
    // The arguments wait in the scene manager until the map scene reads them on arrival, so they
    // have to be added before the change of scene.
    scenes->AddSceneArg(SceneArg::OrvaneMap_SceneState, static_cast<int>(OrvaneMapScene::OrvaneMapCostume));
    scenes->AddSceneArg(SceneArg::OrvaneMap_CostumeCharaId, 1);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CostumeCostumeId, lacking);
    game.Goto(SceneName::OrvaneMap);
    // A costume that is not owned cannot be shown, so the scene falls back to the choice of
    // member, and that must work from there on.
    EXPECT_TRUE(game.Shows("部員を選択してください。"));
    EXPECT_FALSE(MapScene().IsOrvaneMapCostumeDisp());
    game.Tap(Hiroto);
    EXPECT_TRUE(game.Shows("衣装を選択してください。"));

    // The commentator is in no pair map.
    game.Goto(SceneName::Clubroom);
    scenes->AddSceneArg(SceneArg::OrvaneMap_SceneState, static_cast<int>(OrvaneMapScene::OrvaneMapChara));
    scenes->AddSceneArg(SceneArg::OrvaneMap_CharaCharaId1, 1);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CharaCharaId2, 18);
    game.Goto(SceneName::OrvaneMap);
    EXPECT_TRUE(MapScene().IsOrvaneMapCharaDisp());
    // This pair has no root square. The map is shown empty, and the way back still leads to the
    // choice of the second member.
    EXPECT_EQ(Scenes::ActiveRoot().FindDescendant("Node_0_0"), nullptr);
    game.Tap("@ButtonBack");
    EXPECT_TRUE(game.Shows("二人目の部員を選択してください。"));
}

TEST(BondMap, ThePanelDropsTheIconAndOutlineOfTheSquareBeforeIt) {
    Journey game(Veteran());
    ChoosePair(game);
    game.Tap("@Node_1_0");
    auto& panel = Find("OrvaneMapChara").FindDescendant("Detail")->Get<OrvaneMapCharaDetailView>();
    const Image& icon = Find("Detail").FindDescendant("Base")->FindChild("Icon")->Get<Image>();
    const auto fill = [&](std::string effect) {
        // A copy of a real square in which only the effect is changed, so any difference in the
        // panel comes from the effect. The panel is filled directly, without a tap.
        PairSquare square = *Tables().MasterOrvaneMapChara()->Find(1, 2, 3, 3);
        square.space_effect = std::move(effect);
        panel.UpdateInfo(MapScene(), MakeShared<const PairSquare>(square));
        game.RunFrames(30);
    };
    // This effect has a picture and an outline. It must come first, because the second fill is to
    // show that neither is left over from it.
    fill("7,101,1");
    EXPECT_FALSE(Core::Pictures::IsMissing(icon));
    EXPECT_TRUE(icon.GetOutline());
    // A member has no icon of his own: no map gives one.
    fill("2,3,1");
    EXPECT_TRUE(!icon.GetSprite() || Core::Pictures::IsMissing(icon));
    EXPECT_FALSE(icon.GetOutline());
}

TEST(BondMap, ACellThatHasMovedOnKeepsItsNewMembersPicture) {
    Journey game(Veteran());
    game.Tap("友情のオルヴァネマップ");
    game.WaitFor(Hiroto);
    auto& cell = *Find("CharaList").FindDescendant("On")->Parent()->Find<OrvaneMapCharaListItemView>();
    const Image& picture = cell.GetNode().FindDescendant("Bustup")->Get<Image>();
    // Loads the picture of member 16 beforehand. Below, the cell asks for 15, which takes time,
    // and then for 16, which is ready at once. The picture of 15 arrives last and must not replace
    // the newer one; the 60 frames after it give it time to arrive.
    cell.SetCharaId(16, -1);
    game.RunFrames(60);
    // The first of these pictures still has to load, and the second is at hand.
    cell.SetCharaId(15, -1);
    cell.SetCharaId(16, -1);
    game.RunFrames(60);
    ASSERT_TRUE(picture.GetSprite());
    EXPECT_EQ(picture.GetSprite()->name, "chara_bustup_00016");
}

GameOptions AtTheLesson() {
    return {.scene = SceneName::OrvaneMap,
            .prepare = [](Server::Context& c) { c.account.tutorialProgress = TutorialProgress::OrvaneMap; }};
}

// The guide's words of a lesson step, each read and tapped away.
void ReadTheGuide(Game& game, int progress, int last) {
    // The messages are numbered from 1. Each text comes from the master table and must be on the
    // screen before it is tapped away, so a message that is missing or out of order stops the test
    // here.
    for (int index = 1; index <= last; ++index) {
        game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(progress, index));
        game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
        game.Tap("@TapArea");
    }
}

TEST(BondMap, TheLessonPlaysTheUniformsFirstScenarioAndLeadsToTheGacha) {
    Journey game(AtTheLesson());
    const auto read = [&](int progress, int last) { ReadTheGuide(game, progress, last); };
    read(TutorialProgress::OrvaneMap, 2);
    // The lesson itself has led to the costume map, with no choice tapped.
    ASSERT_TRUE(MapScene().IsOrvaneMapCostumeDisp());
    game.Look("bond-map-lesson-root");
    game.Tap("@Node_0_0");
    game.RunFrames(2);
    // During the lesson the panel offers no way to close it, so the scenario is the way on.
    EXPECT_THAT(game.Buttons(), Not(Contains(testing::StartsWith("@ButtonDetailClose"))));
    game.Tap("シナリオ再生");
    game.WaitForScreen(SceneName::Adv);
    game.Tap("スキップ");
    game.WaitForScreen(SceneName::OrvaneMap);
    // Coming back from the story moves the lesson on, and the guide then speaks the messages of
    // the new step.
    EXPECT_EQ(Store().UserTutorial()->Progress(), TutorialProgress::OrvaneMapAfterScenario);

    read(TutorialProgress::OrvaneMapAfterScenario, 5);
    game.Tap("@ButtonMenu");
    game.Tap("@MenuGacha");
    game.WaitForScreen(SceneName::Gacha);
    // The server must have taken the step as well, or the lesson would begin again at the old
    // place on the next start.
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::Gacha);
}

// While the arrow points at the root, one finger scrolls the map and two zoom it, as on every map shown; the arrow
// goes with the root, wherever the coach takes it, and the lesson still waits for the root.
TEST(BondMap, AtTheLessonsRootTheMapScrollsAndZoomsAndTheArrowGoesWithTheRoot) {
    Journey game(AtTheLesson());
    ReadTheGuide(game, TutorialProgress::OrvaneMap, 2);
    game.WaitUntil("the arrow on the root", [] { return ArrowTip().has_value(); });
    ComeToRest(game);
    OrvaneMapCostumeView& map = CostumeMap();
    const Node& content = *Find("OrvaneMapCostume").FindDescendant("Content");
    // The offset from the root's button to the arrow's tip, which has to stay the same however the
    // map moves. With no arrow it is NaN, and the comparisons below then fail instead of passing
    // by chance.
    const auto fromTheRoot = [&] { return ArrowTip().value_or(Vec2(NAN)) - Vec2(map.GetRootNodeButtonPosition()); };
    // Measured once everything is at rest, since a map still moving would give an offset that fits
    // no later moment.
    const Vec2 pointing = fromTheRoot();
    const Vec3 place = map.GetScrollViewContentLocalPosition();

    // Slowly, so that the map stops where the finger leaves it, the root still in sight.
    game.Drag({100, -150}, {-50, -70}, 60);
    ComeToRest(game);
    EXPECT_GT(glm::distance(map.GetScrollViewContentLocalPosition(), place), 100)
        << "the drag left the map where it was";
    EXPECT_NEAR(glm::distance(fromTheRoot(), pointing), 0, 0.01f) << "the arrow left the root";

    game.Wheel(-2);
    ComeToRest(game);
    // The map starts at its largest size, so turning the wheel towards smaller is the direction in
    // which a change can show.
    EXPECT_LT(content.LocalScale().x, OrvaneMapCostumeView::ZoomMax) << "the pinch left the map's size as it was";
    EXPECT_NEAR(glm::distance(fromTheRoot(), pointing), 0, 0.01f) << "the arrow left the root";

    game.Tap("@Node_0_0");
    // After the scroll and the zoom a tap on the root must still select it, or the lesson could
    // not go on.
    EXPECT_TRUE(map.CheckSelectNode(0, 0));
}

}  // namespace
}  // namespace Orvane::Testing
