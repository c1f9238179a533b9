// The views of the match scenes, fed with replies and tables that the local server never sends.
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "features/match/legacy/soccer_load_fkds_controller.h"
#include "features/match/show/soccer_load2_view.h"
#include "foundation/files/local_file_manager.h"
#include "kit/kit.h"
#include "tests/support/journey/journey.h"
#include "ui/match/leader_cut_in_view.h"

namespace Orvane::Testing {
namespace {

using namespace View::Match;
using Domain::Store;
using Domain::Tables;
using testing::Contains;
using testing::ElementsAre;
using Effect = SoccerLoad2GameDataManager::Effect;

// Gives a test a running game with an empty canvas, in which it builds one view and feeds it by
// hand. Play covers the match show; the tests for the leader, the tables and the balloons create
// what they need themselves.
class MatchViews : public testing::Test {
protected:
    MatchViews() : screen(Canvas::Create(Scenes::ActiveRoot())) { kit::Wallpaper(*screen); }

    // Init only starts the loading, so the battle must wait until the pictures are there. The end
    // is reported through hasEnded, which a test can wait for.
    void Play(WebAPI::SoccerEndGameDataResponse data) {
        show = screen->Create<SoccerLoad2View>("Show");
        show->Init(std::move(data));
        game.WaitUntil("the pictures", [&] { return show->IsLoadEndAll(); });
        game.RunFrames(60);
        show->BattleStart({show, [this] { hasEnded = true; }});
    }
    // Paths start at the show's node and must exist, so Play has to come first.
    Node& At(std::string_view path) const { return *show->GetNode().FindChild(path); }
    int Shown(std::string_view display) const {
        return At(display).Get<SoccerLoad2ParamGroupController>().ShownParam();
    }
    // Panels and effects are found while still hidden, so their activity is awaited and not their
    // existence.
    void WaitForNode(const std::string& path) {
        game.WaitUntil(path, [&] { return At(path).IsActiveInHierarchy(); });
    }

    // Declared first because members are built in this order and the canvas needs the running
    // game's scene. It is also destroyed last, after the references into it.
    Journey game{{.scene = ""}};
    Ref<Node> screen;
    Ref<SoccerLoad2View> show;
    bool hasEnded = false;
};

// One effect on the shoot turn. The player's shoot goes from 100 to 145 and the opponent's defense
// from 100 to 90, whoever the listed members are.
Effect ShootEffect(const std::vector<std::pair<int, int>>& membersAndSkills) {
    std::vector<WebAPI::SoccerEndSkillCharaDataResponse> members;
    for (const auto& [charaId, skillId] : membersAndSkills) members.push_back({.charaId = charaId, .skillId = skillId});
    return {.charaDataList = std::move(members),
            .paramType = 1,
            .userParamValue = 45,
            .targetParamValue = -10,
            .beforeUserParam = 100,
            .beforeTargetParam = 100,
            .afterUserParam = 145,
            .afterTargetParam = 90};
}

TEST_F(MatchViews, TiesGoToTheOpponentAndLeaveOutTheTotalTurn) {
    // Pass stands at 1 to 0 and goes to the player. The other three turns are level and go to the
    // opponent, which makes 1 - 3. The total turn would favour the player, so playing it would
    // show up in the score.
    Play({.beforeUserTotalPass = 1, .afterUserTotalStatus = 1});
    game.WaitUntil("the end", [&] { return hasEnded; });
    EXPECT_TRUE(game.Shows("1 - 3"));
}

TEST_F(MatchViews, AnOpponentsSkillGoesByTheTablesAndCountsBothSides) {
    constexpr int Rival = 10401, UnknownId = 9876;
    // The first entry has an unknown skill, the second an unknown member. Only the third is found
    // in both tables, so a single panel is expected.
    Play({.targetSkillDataList = {ShootEffect({{Rival, UnknownId}, {UnknownId, 101}, {Rival, 101}})}});
    WaitForNode("TargetSide/CutIns/SkillCutIn0");
    game.Look("show-opponent-skill");
    // The player must own duplicates of this skill for the next check to mean anything: the
    // opponent's panel has to show the plain name from the table, untouched by the player's own
    // copies.
    ASSERT_GT(Store().SkillList()->GetSkill(101)->DuplicateCount(), 0);
    EXPECT_THAT(game.Texts(), Contains(Tables().MasterSkill()->Find(101)->Name));
    EXPECT_FALSE(At("TargetSide/CutIns/SkillCutIn1").IsActiveSelf());

    WaitForNode("TargetSide/Defense/SkillEffect/DownEffect");
    std::vector<int> values;
    game.WaitUntil("the result", [&] {
        // Stores a value only when it differs from the last one, which leaves the start value and
        // one entry per step.
        if (values.empty() || values.back() != Shown("UserSide/Shoot")) values.push_back(Shown("UserSide/Shoot"));
        return game.Shows("1 - 0");
    });
    // The count goes up by 2: 100, 102 and so on to 144 are 23 values, and the remainder of 1
    // gives 145 as the 24th.
    EXPECT_EQ(values.size(), 24u);
    EXPECT_THAT(std::vector(values.end() - 3, values.end()), ElementsAre(142, 144, 145));
    EXPECT_EQ(Shown("TargetSide/Defense"), 90);
    // On every other one of the 23 and the 10 steps.
    EXPECT_EQ(std::ranges::count(game.Sounds(), "SE 4"), 12 + 5);
}

TEST_F(MatchViews, AStrategyShowsInItsOwnTurnAndASkillCountsOnFromIt) {
    const Effect strategy{.paramType = 3, .userParamValue = 20, .beforeUserParam = 100, .afterUserParam = 120};
    // Starts at 120, where the strategy's effect ends, so the two chain to 100, 120, 150.
    const Effect skill{.charaDataList = {{.charaId = 1, .skillId = 101}},
                       .paramType = 3,
                       .userParamValue = 30,
                       .beforeUserParam = 120,
                       .afterUserParam = 150};
    Play({.beforeUserTotalPass = 100, .strategyData = strategy, .skillDataList = {skill}});

    // The pass display is active during its own turn only, which makes it the mark of that turn.
    const Node& pass = At("UserSide/Pass");
    const Node& strategyPanel = At("UserSide/CutIns/StrategyCutIn0");
    std::vector<int> values{Shown("UserSide/Pass")};
    bool isStrategyShownInPassTurn = false, isStrategyShownElsewhere = false;
    game.WaitUntil("the end", [&] {
        if (values.back() != Shown("UserSide/Pass")) values.push_back(Shown("UserSide/Pass"));
        // The conditional yields the flag itself, so one assignment sets whichever of the two
        // applies.
        if (strategyPanel.IsActiveSelf())
            (pass.IsActiveSelf() ? isStrategyShownInPassTurn : isStrategyShownElsewhere) = true;
        return hasEnded;
    });
    EXPECT_TRUE(isStrategyShownInPassTurn);
    EXPECT_FALSE(isStrategyShownElsewhere);
    // If the skill counted from the turn's first value, the display would fall back from 120 to
    // 100 here.
    EXPECT_TRUE(std::ranges::is_sorted(values)) << testing::PrintToString(values);
    EXPECT_THAT(values, Contains(120));
    EXPECT_EQ(values.back(), 150);
}

TEST_F(MatchViews, SixPanelsScrollByExactlyTwo) {
    Play({.wazaDataList = {ShootEffect({{1, 101}, {1, 102}, {2, 201}, {3, 301}, {7, 701}, {11, 1101}})}});
    WaitForNode("UserSide/CutIns/WazaCutIn5");
    const Node& last = At("UserSide/CutIns/WazaCutIn5");
    // Where the sixth panel comes in, before the column has moved.
    EXPECT_EQ(last.AnchoredPosition().y, -451.5f);
    game.RunFrames(12);
    game.Look("show-waza");
    // A hidden panel keeps its position, so the end of the scroll can still be read after its
    // exit.
    game.WaitUntil("its exit", [&] { return !last.IsActiveSelf(); });
    // Two panels' worth of scrolling is 264, or 132 each, which leaves the last one at -187.5. The
    // small tolerance leaves room for rounding.
    EXPECT_NEAR(last.AnchoredPosition().y, -451.5f + 264, 0.01f);
}

TEST_F(MatchViews, ATapCancelsPanelsAndShowsACountsEndAtOnce) {
    Play({.skillDataList = {ShootEffect({{1, 101}, {2, 201}, {3, 301}})}});
    WaitForNode("UserSide/CutIns/SkillCutIn0");
    // Tapped while the first of three panels is up. The tap has to clear all of them, not just
    // move on to the next.
    show->OnBattleSkip();
    game.RunFrames(10);
    for (const Node& panel : At("UserSide/CutIns").Children()) EXPECT_FALSE(panel.IsActiveSelf()) << panel.Name();

    // Still in the second before the count.
    EXPECT_EQ(Shown("UserSide/Shoot"), 100);
    // The second tap lands in the pause before the count, and both sides must jump to their end
    // values without counting.
    show->OnBattleSkip();
    game.RunFrames(2);
    EXPECT_EQ(Shown("UserSide/Shoot"), 145);
    EXPECT_EQ(Shown("TargetSide/Defense"), 90);
}

TEST_F(MatchViews, ATapTakesOffTheOpponentsSpecialMoveInItsPhase) {
    constexpr int Rival = 10401;
    // The same tap on the other side, and with a special move instead of a skill, since these run
    // in a phase of their own.
    Play({.targetWazaDataList = {ShootEffect({{Rival, 101}})}});
    WaitForNode("TargetSide/CutIns/WazaCutIn0");
    show->OnBattleSkip();
    game.RunFrames(10);
    EXPECT_FALSE(At("TargetSide/CutIns/WazaCutIn0").IsActiveSelf());
}

TEST_F(MatchViews, TheLeaderCallsBackWhetherOrNotHisVoicePlays) {
    const auto leader = screen->Create<View::LeaderCutInView>("Leader");
    int calls = 0;
    const Callback<> count(*leader, [&] { ++calls; });

    // The order matters: the member is set first, then his picture and voice are loaded, and only
    // then is the cut-in played.
    leader->SetStartCutIn(1);
    game.Complete(leader->SetCutInCharaView());
    game.Complete(leader->LoadVoice());
    game.Complete(leader->UpdateCutIn(count));
    // The cut-in itself is over, but its voice is still playing, and the callback belongs to the
    // voice's end.
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(game.Sounds(), Contains(testing::StartsWith("VOICE 107000")));
    game.WaitUntil("the voice's end", [&] { return calls == 1; });
    game.Look("leader-band");

    // The first voice was never loaded, and a mob has no lines.
    for (const int charaId : {2, 10000}) {
        // Without a voice there is nothing to wait for, so the callback has come by the time the
        // cut-in completes.
        leader->SetWinCutIn(charaId);
        game.Complete(leader->UpdateCutIn(count));
    }
    // One call from the start and one from each of the two wins, so none is doubled or lost.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(leader.GetNode().FindDescendant("FkdsText")->Get<Text>().GetText(), "");
}

TEST_F(MatchViews, AnswersAreTheLastUnlockedOnes) {
    // The first two columns form a row's key. Column five marks the rows that can be drawn, column
    // six lists the keys of possible answers, and the last two hold the unlock condition, which
    // 99999 keeps unmet. The blank line ends the table.
    Master::MasterSoccerLoadText table(
        "header\n"
        "1\t1\t1\tcall\\nout\t1\t2,2||3,5|4,1|9,9\t0\t0\n"
        "1\t1\t1\ttwice\t1\t\t0\t0\n"
        "1\t2\t1\tlocked\t1\t\t2\t99999\n"
        "2\t2\t1\tfirst\t0\t\t0\t0\n"
        "3\t5\t2\tsecond\t0\t\t0\t0\n"
        "4\t1\t1\tlocked\t0\t\t2\t99999\n"
        "\n"
        "1\t3\t1\tpast the end\t1\t\t0\t0\n");
    const auto drawn = table.ChoiceRandom(1, 5);
    // Of the rows that start with 1, the second repeats a key, the third is locked and the last
    // lies beyond the blank line, so one is left to draw.
    ASSERT_EQ(drawn.size(), 1u);
    // The table holds a backslash and an n, which reading turns into a real line break.
    EXPECT_EQ(drawn.front()->Message, "call\nout");
    EXPECT_EQ(table.FindConection(3), table.Find(3, 5));
    // The list asks for 2,2 but the table has only 2,1, so there is no answer under 2.
    EXPECT_FALSE(table.FindConection(2));
    // Row 2,1 exists and is unlocked, but its fifth column is 0: it can answer and not open a
    // conversation.
    EXPECT_TRUE(table.ChoiceRandom(2, 1).empty());
    // Going through 2,2, the empty entry, 3,5, 4,1 and 9,9, only 3,5 is both present and unlocked.
    EXPECT_EQ(table.ConectionRecord()->Message, "second");
}

TEST_F(MatchViews, BalloonsKeepApartAndComeBackForTheirSpeaker) {
    const auto balloons = screen->Create<SoccerLoadFkdsController>("Balloons");
    // Near both of the two that it starts with in x, and near neither in y.
    Vec2 offset{-2, 50};
    // The offset is changed in place. Only x moves, by 20, and y stays as it was.
    balloons->SetNoOverlapPos(offset.x, offset.y);
    EXPECT_EQ(offset, Vec2(-22, 50));

    int index = 0;
    balloons->Init({});
    balloons->SetupFkdsViewList({.CharaId = 1, .MessageType = 1, .Message = "いくぞ"}, index, true);
    game.RunFrames(45);
    EXPECT_FALSE(game.Shows("いくぞ"));
    // Member 2 has no balloon yet, so there is none to bring back and the call reports false.
    EXPECT_FALSE(balloons->ChangeFkdsViewList({.CharaId = 2, .MessageType = 1}));
    // Member 1's balloon has already faded, yet it is used again with the new message.
    EXPECT_TRUE(balloons->ChangeFkdsViewList({.CharaId = 1, .MessageType = 2, .Message = "おう"}));
    EXPECT_TRUE(game.Shows("おう"));
    // Once disabled, even a speaker who has a balloon is turned down.
    balloons->SetDisabled();
    EXPECT_FALSE(balloons->ChangeFkdsViewList({.CharaId = 1, .MessageType = 1}));
}

TEST_F(MatchViews, WorldBalloonsStandInTwoRowsAndFade) {
    // These balloons stand in the scene and not on the canvas, whose wallpaper would otherwise be
    // in the picture.
    screen->SetActive(false);
    const auto picture =
        Halvery::LocalFileManager::Instance()->readFileSprite("LocalData/Download/image/soccer_load/fkds01.png");
    std::vector<Ref<Node>> nodes;
    // Slot 0 belongs to the lower row, at its left end, and slot 8 to the upper one.
    for (const int slot : {0, 8}) {
        const auto balloon = Scenes::ActiveRoot().Create<SoccerFkdsView>("Fkds");
        balloon->setup(1, "今日もおれが\n決めるぞ", picture, slot, true);
        nodes.push_back(balloon);
    }
    EXPECT_LT(nodes.at(0)->WorldPosition().x, -5);
    EXPECT_LT(nodes.at(0)->WorldPosition().y, 0);
    EXPECT_GT(nodes.at(1)->WorldPosition().y, 0);
    game.Look("world-balloons");
    game.RunFrames(45);
    EXPECT_FALSE(nodes.at(0)->IsActiveSelf());
}

}  // namespace
}  // namespace Orvane::Testing
