/*
 * Plays the four games by reading positions from the live view and turning them into drags and
 * flicks in the same coordinates. Each move first waits for, or is handed, a view whose play has
 * begun, then acts once. The last function chooses among these moves and a ranked list of buttons,
 * doing one thing per call, so a journey advances by calling it again. Nothing is remembered
 * between calls: each choice is made afresh from the scene.
 */
#include "tools/harness/game/match_games.h"

#include "config/scene_name.h"

namespace Orvane::Testing {

using namespace View::SoccerGame;

void DribbleStretch(Player& game, DribbleGameView& view) {
    // Taken before any frame runs, so that the wait at the end can tell this stretch from the next
    // by a changed phase.
    const auto phase = view.Phase();
    // The items fade in as the stretch begins.
    game.RunFrames(6);
    const Vec3 at = view.Player().GetNode().LocalPosition();
    std::vector<Player::Leg> legs{{{at.x + 20, at.y}, 2}};
    // Over the first item on the field, then on to the goal.
    for (int i = 0; i < DribbleGameView::ITEM_SLOTS; ++i) {
        const auto& item = view.Item(i);
        // Slots that are inactive or not shown are passed over; if none is left, the path runs
        // straight on to the goal.
        if (!item.GetNode().IsActiveSelf() || !item.IsShow()) continue;
        const Vec3 place = item.GetNode().LocalPosition();
        legs.push_back({{place.x, place.y}, 12});
        break;
    }
    legs.push_back({{380, -150}, 24});
    game.DragAlong({at.x, at.y}, legs);
    game.WaitUntil("the stretch to end",
                   [&] { return view.Phase() != phase || !view.GetNode().IsActiveInHierarchy() || view.IsEndGame(); });
}

void Pass(Player& game, PassGameView& view) {
    // Read once, before the wait: only the defenders are looked at again on each check, so the
    // line is fixed from here on.
    const Vec2 ball(view.Ball().GetNode().LocalPosition()), to(view.Receiver(0).GetNode().LocalPosition());
    const auto isClear = [&] {
        for (const char* name : {"Enemy1", "Enemy2"}) {
            const Node* enemy = view.GetNode().FindChild(name);
            const Vec2 at(enemy->LocalPosition());
            const Vec2 along = glm::normalize(to - ball);
            // The cross product with a unit vector gives the defender's distance from the line.
            // With the ball at (0, 0), the receiver at (300, 0) and a defender at (100, -80), it
            // is 80, under 110, so the way is not clear.
            const float side = std::abs(along.x * (at.y - ball.y) - along.y * (at.x - ball.x));
            if (enemy->IsActiveSelf() && side < 110) return false;
        }
        return true;
    };
    game.WaitUntil("a clear way", isClear);
    game.Flick({ball.x, ball.y}, glm::normalize(to - ball) * 150.0f, 3);
}

void Shoot(Player& game, ShootGameView& view) {
    game.WaitUntil("the shot to be free", [&] { return !view.IsEndGame(); });
    // Read only after the wait, so that the aim is that of the moment the shot comes free.
    const Vec3 ball = view.Ball().GetNode().LocalPosition(), hint = view.HintPoint();
    game.Flick({ball.x, ball.y}, glm::normalize(Vec2(hint - ball)) * 150.0f, 3);
}

void WaitForTheBall(Player& game, DefenseGameView& view) {
    game.WaitUntil("the ball to come near", [&] {
        // Nearness is judged by the ball's scale, and its height must fit too: at scale 1.5 but y
        // -250 the wait goes on.
        return view.Ball().GetNode().LocalScale().x >= 1.4f && std::abs(view.Ball().GetNode().LocalPosition().y) < 240;
    });
}

void Block(Player& game, DefenseGameView& view) {
    const Vec3 at = view.Ball().GetNode().LocalPosition();
    // The second argument is the movement, not the end point: from (-130, -20) off the ball to
    // (130, 20), so the stroke's middle crosses the ball.
    game.Flick({at.x - 130, at.y - 20}, {260, 40}, 2);
}

void Defend(Player& game, DefenseGameView& view, bool isBlocked) {
    WaitForTheBall(game, view);
    if (isBlocked) Block(game, view);
}

void PlayTheGameOnShow(Player& game) {
    // Each view is tested before it is touched, because Find throws when the scene has no such
    // view.
    if (IsOnShow<DefenseGameView>()) return Defend(game, TouchToStart<DefenseGameView>(game), true);
    if (IsOnShow<DribbleGameView>()) return DribbleStretch(game, TouchToStart<DribbleGameView>(game));
    if (IsOnShow<PassGameView>()) return Pass(game, TouchToStart<PassGameView>(game));
    if (IsOnShow<ShootGameView>()) return Shoot(game, TouchToStart<ShootGameView>(game));
    game.RunFrames(1);
}

namespace {

template <class View>
bool IsInPlay() {
    // The order matters: Find is reached only once the view is known to exist.
    return IsOnShow<View>() && !Find<View>().IsEndGame();
}

// A button without a label is listed by its name alone.
bool IsPressable(Player& game, std::string_view button) {
    if (game.CanPress(std::string(button))) return true;
    // Drops the path, so "@RankUp/ButtonClose" is looked for as "@ButtonClose". A plain label has
    // neither mark and is kept whole, but the test for a leading '@' below turns it down.
    const std::string name = "@" + std::string(button.substr(button.find_last_of("@/") + 1));
    const std::vector<std::string> buttons = game.Buttons();
    return button.starts_with('@') && std::ranges::find(buttons, name) != buttons.end();
}

}  // namespace

bool MovesOnInTheChain(Player& game) {
    if (Scenes::ActiveName() == SceneName::SoccerGame && game.CanPress("タップでスタート")) {
        PlayTheGameOnShow(game);
        return true;
    }
    // A game under way that this player did not start: begun again after a miss, or by a tap out of turn.
    if (Scenes::ActiveName() == SceneName::SoccerGame && !IsPressable(game, "@TapArea")) {
        // The comma runs the move, which returns nothing, and then gives true.
        if (IsInPlay<DefenseGameView>()) return Defend(game, Find<DefenseGameView>(), true), true;
        if (IsInPlay<DribbleGameView>()) return DribbleStretch(game, Find<DribbleGameView>()), true;
        if (IsInPlay<PassGameView>()) return Pass(game, Find<PassGameView>()), true;
        if (IsInPlay<ShootGameView>()) return Shoot(game, Find<ShootGameView>()), true;
    }
    // The order is the priority: the first button that is both found and pressable gets the tap,
    // and the rest wait for a later call.
    for (const char* button : {"@ButtonOK",
                               "タップしてスタート",
                               "@TapArea",
                               "試合開始",
                               "@ButtonCost1",
                               "@RankUp/ButtonClose",
                               "@User/Panel/ButtonNext",
                               "@Bond/ButtonNext",
                               "@ButtonEnd",
                               "@Rewards/ButtonClose",
                               "@OpenedSquares/ButtonOrvaneMap",
                               "@Node_0_0",
                               "シナリオ再生",
                               "スキップ",
                               "決定",
                               "わかった",
                               "@ButtonChallenge",
                               "@ButtonMenu",
                               "@MenuGacha",
                               "1回ガチャ！",
                               "1回ガチャ",
                               "これにする",
                               "閉じる"}) {
        const auto point = game.Locate(button);
        if (!point || !IsPressable(game, button)) continue;
        game.Tap({point->x, point->y});
        // The menu opens more slowly than a tap on its button would close it again.
        game.RunFrames(std::string_view(button) == "@ButtonMenu" ? 30 : 6);
        return true;
    }
    // A story whose window was put away shows it again at a tap.
    if (Scenes::ActiveName() == SceneName::Adv && game.Texts().empty()) {
        game.Tap({0, 0});
        game.RunFrames(6);
        return true;
    }
    // No frame has been run on this way out, so a caller that tries again must let time pass
    // itself.
    return false;
}

}  // namespace Orvane::Testing
