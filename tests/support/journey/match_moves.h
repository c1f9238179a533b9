// Moves of a player in the practice match's games, and through its lesson's guide, for journeys that play them.
#pragma once

#include "engine/widgets/text.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "tests/support/journey/journey.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {

using namespace View::SoccerGame;

template <class View>
View& Find() {
    View* view = Scenes::ActiveRoot().FindInChildren<View>();
    if (!view) Throw("no such game on the field");
    return *view;
}

class MatchMoves {
protected:
    explicit MatchMoves(GameOptions options) : game(std::move(options)) {}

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

    void Pass(PassGameView& view) {
        const Vec2 ball(view.Ball().GetNode().LocalPosition()), to(view.Receiver(0).GetNode().LocalPosition());
        const auto isClear = [&] {
            for (const char* name : {"Enemy1", "Enemy2"}) {
                const Node* enemy = view.GetNode().FindChild(name);
                const Vec2 at(enemy->LocalPosition());
                const Vec2 along = glm::normalize(to - ball);
                const float side = std::abs(along.x * (at.y - ball.y) - along.y * (at.x - ball.x));
                if (enemy->IsActiveSelf() && side < 110) return false;
            }
            return true;
        };
        game.WaitUntil("a clear way", isClear);
        game.Flick({ball.x, ball.y}, glm::normalize(to - ball) * 150.0f, 3);
    }

    void ShootAtTheKeeper() {
        ShootGameView& view = TouchToStart<ShootGameView>();
        const Vec3 ball = view.Ball().GetNode().LocalPosition();
        game.Flick({ball.x, ball.y}, {0, 150}, 3);
    }

    void Defend(bool isBlocked) { Defend(TouchToStart<DefenseGameView>(), isBlocked); }

    void Defend(DefenseGameView& view, bool isBlocked) {
        game.WaitUntil("the ball to come near", [&] {
            return view.Ball().GetNode().LocalScale().x >= 1.4f &&
                   std::abs(view.Ball().GetNode().LocalPosition().y) < 240;
        });
        if (!isBlocked) return;
        game.Look("match-defense");
        const Vec3 at = view.Ball().GetNode().LocalPosition();
        game.Flick({at.x - 130, at.y - 20}, {260, 40}, 2);
    }

    void ShootAtTheHint() { Shoot(TouchToStart<ShootGameView>()); }

    void Shoot(ShootGameView& view) {
        game.WaitUntil("the shot to be free", [&] { return !view.IsEndGame(); });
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

    // Waits for the guide to have her say, and taps her away.
    // The guide goes with her screen, which her last word may end.
    std::string TapTheGuide() {
        Ref<View::TutorialCharaView> guide;
        const auto isShown = [&guide] { return guide && guide->IsEnable(); };
        game.WaitUntil("the guide", [&] {
            guide = Scenes::ActiveRoot().FindInChildren<View::TutorialCharaView>();
            return isShown();
        });
        game.RunFrames(10);
        const auto said = [&guide] {
            std::string words;
            if (!guide) return words;
            for (const Ref<Text>& text : guide->GetNode().FindAllInChildren<Text>()) words += text->GetText() + " ";
            return words;
        };
        const std::string texts = said();
        game.Tap({0, 0});
        game.WaitUntil("the guide to go on", [&] { return !isShown() || said() != texts; });
        // She fades out before the field takes touches again.
        if (!isShown()) game.WaitUntil("the guide to fade", [&] { return !game.Shows("マネージャー"); });
        return texts;
    }

    Journey game;
};

}  // namespace Orvane::Testing
