// Whole practice matches through the match scene, played by taps, drags and flicks as a player would.
#include "config/scene_arg.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/match/soccer_game_end.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;

template <class View>
View& Find() {
    View* view = Scenes::ActiveRoot().FindInChildren<View>();
    if (!view) Throw("no such game on the field");
    return *view;
}

class PracticeMatchGames : public Test {
protected:
    void Start() {
        Scenes::Register<BareScene>(SceneName::SoccerGameResult);
        int manId = 0;
        for (const auto& encounter : Domain::Store().EncounterList()->GetEncounters(true)) manId = encounter->ManId();
        const auto scenes = Core::OrvaneSceneManager::Instance();
        scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
        scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, manId);
        scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 1);
        game.Goto(SceneName::SoccerGame);
    }

    // The touch that starts the game now on show, and the wait until its technique and count-up have let it go.
    template <class View>
    View& TouchToStart() {
        game.WaitForText("タップでスタート");
        game.Tap("タップでスタート");
        View& view = Find<View>();
        game.WaitUntil("play to begin", [&] { return !view.IsEndGame(); });
        return view;
    }

    // Draws a path from the dribbler to the goal's edge, round below what stands in the way, until the stretch ends.
    void DribbleStretch(DribbleGameView& view) {
        const auto phase = view.Phase();
        // The items fade in as the stretch begins.
        game.RunFrames(6);
        const Vec3 at = view.Player().GetNode().LocalPosition();
        std::vector<Player::Leg> legs{{{at.x + 20, at.y}, 2}};
        // Over the first item on the field, then on to the goal.
        for (int i = 0; i < DribbleGameView::ITEM_SLOTS; ++i) {
            const auto& item = view.Item(i);
            if (!item.GetNode().IsActiveSelf() || !item.IsShow()) continue;
            const Vec3 place = item.GetNode().LocalPosition();
            legs.push_back({{place.x, place.y}, 12});
            break;
        }
        legs.push_back({{380, -150}, 24});
        game.DragAlong({at.x, at.y}, legs);
        game.WaitUntil("the stretch to end", [&] {
            return view.Phase() != phase || !view.GetNode().IsActiveInHierarchy() || view.IsEndGame();
        });
    }

    void ShootAtTheHint() {
        ShootGameView& view = TouchToStart<ShootGameView>();
        const Vec3 ball = view.Ball().GetNode().LocalPosition(), hint = view.HintPoint();
        game.Flick({ball.x, ball.y}, glm::normalize(Vec2(hint - ball)) * 150.0f, 3);
    }

    struct Scores {
        int offense, defense;
        std::string items;
    };
    Scores SentEnd() {
        const Json request = game.LastRequest("soccer_game/end").request;
        return {request["offenseScore"].AsInt(), request["defenseScore"].AsInt(), request["itemList"].AsString()};
    }

    Journey game{{.scene = ""}};
};

TEST_F(PracticeMatchGames, ThreeStretchesOfDribbleWithAnItemThenTheGoalScoreTheOffense) {
    Start();
    DribbleGameView& dribble = TouchToStart<DribbleGameView>();
    game.Look("match-dribble");
    for (int stretch = 0; stretch < 3 && dribble.GetNode().IsActiveInHierarchy(); ++stretch) {
        game.WaitUntil("the stretch to begin",
                       [&] { return !dribble.IsEndGame() || !dribble.GetNode().IsActiveInHierarchy(); });
        DribbleStretch(dribble);
    }
    ShootAtTheHint();
    game.WaitForScene(SceneName::SoccerGameResult);
    const Scores end = SentEnd();
    EXPECT_GT(end.offense, 0);
    EXPECT_EQ(end.defense, 0);
    EXPECT_THAT(end.items, MatchesRegex(R"((\|[0-9]+,[0-9]+,[0-9]+\|){3,})"));
    EXPECT_EQ(game.Http().CountOf("soccer_game/save"), 2) << "the dribble and the shot";
}

}  // namespace
}  // namespace Orvane::Testing
