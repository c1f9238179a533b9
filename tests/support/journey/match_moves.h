// Moves of a player in the practice match's games, and through its lesson's guide, for journeys that play them.
#pragma once

#include "engine/widgets/text.h"
#include "tests/support/journey/guide_watch.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/match_games.h"
#include "tools/harness/game/screens.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {

using namespace View::SoccerGame;

class MatchMoves {
protected:
    explicit MatchMoves(GameOptions options) : game(std::move(options)) {}

    // The touch that starts the game now on show, and the wait until its technique and count-up have let it go.
    template <class View>
    View& TouchToStart() {
        return Testing::TouchToStart<View>(game);
    }

    // Draws a path from the dribbler to the goal's edge, round below what stands in the way, until the stretch ends.
    void DribbleStretch(DribbleGameView& view) { Testing::DribbleStretch(game, view); }

    // A path that winds to and fro short of the goal until its budget of dots is spent.
    void LoseTheDribble() {
        DribbleGameView& view = TouchToStart<DribbleGameView>();
        WindTheDribbleAway(view);
        game.WaitUntil("the dribble to be lost", [&] { return !view.GetNode().IsActiveInHierarchy(); });
    }

    void WindTheDribbleAway(DribbleGameView& view) {
        const Vec3 at = view.Player().GetNode().LocalPosition();
        std::vector<Player::Leg> legs{{{at.x + 20, at.y}, 2}};
        for (int leg = 0; leg < 10; ++leg) legs.push_back({{leg % 2 == 0 ? 300.0f : -350.0f, -140.0f + 30 * leg}, 8});
        game.DragAlong({at.x, at.y}, legs);
        game.WaitUntil("the path to be spent", [&] { return view.IsEndGame(); });
    }

    // Waits until neither defender stands near the ball's way to the first receiver, and flicks along it.
    void PassToTheFirstReceiver() { Pass(TouchToStart<PassGameView>()); }

    void Pass(PassGameView& view) { Testing::Pass(game, view); }

    void ShootAtTheKeeper() {
        ShootGameView& view = TouchToStart<ShootGameView>();
        const Vec3 ball = view.Ball().GetNode().LocalPosition();
        game.Flick({ball.x, ball.y}, {0, 150}, 3);
    }

    void Defend(bool isBlocked) { Defend(TouchToStart<DefenseGameView>(), isBlocked); }

    void Defend(DefenseGameView& view, bool isBlocked) {
        WaitForTheBall(game, view);
        if (!isBlocked) return;
        game.Look("match-defense");
        Block(game, view);
    }

    void ShootAtTheHint() { Shoot(TouchToStart<ShootGameView>()); }

    void Shoot(ShootGameView& view) { Testing::Shoot(game, view); }

    struct Scores {
        int offense, defense;
        std::string items;
    };
    Scores SentEnd() {
        const Json request = game.LastRequest("soccer_game/end").request;
        return {request["offenseScore"].AsInt(), request["defenseScore"].AsInt(), request["itemList"].AsString()};
    }

    // Waits for the guide to have her say, and taps her away, or taps her twice in quick succession. The guide goes
    // with her screen, which her last word may end.
    std::string TapTheGuide(bool isTappedTwice = false) {
        Ref<View::TutorialCharaView> guide;
        const auto isShown = [&guide] { return guide && guide->IsEnable(); };
        game.WaitUntil("the guide", [&] {
            guide = Scenes::ActiveRoot().FindInChildren<View::TutorialCharaView>();
            return isShown();
        });
        // A coach reads her once she stands still, and the screen beneath her with her.
        ComeToRest(game);
        const auto said = [&guide] {
            std::string words;
            if (!guide) return words;
            for (const Ref<Text>& text : guide->GetNode().FindAllInChildren<Text>()) words += text->GetText() + " ";
            return words;
        };
        const std::string texts = said();
        if (isTappedTwice) {
            DoubleTapTheGuide(game);
        } else {
            game.Tap({0, 0});
        }
        game.WaitUntil("the guide to go on", [&] { return !isShown() || said() != texts; });
        // She fades out before the field takes touches again.
        if (!isShown()) game.WaitUntil("the guide to fade", [&] { return !game.Shows("マネージャー"); });
        return texts;
    }

    Journey game;
};

}  // namespace Orvane::Testing
