// The moves of a player in the practice match's four games and through the tutorial's later lessons, shared by the
// journeys that play them and the trips.
#pragma once

#include "base/errors.h"
#include "engine/core/scenes.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {

template <class View>
View& Find() {
    View* view = Scenes::ActiveRoot().FindInChildren<View>();
    if (!view) Throw("no such game on the field");
    return *view;
}

template <class View>
bool IsOnShow() {
    const View* view = Scenes::ActiveRoot().FindInChildren<View>();
    return view && view->GetNode().IsActiveInHierarchy();
}

// The touch that starts the game now on show, and the wait until its technique and count-up have let it go.
template <class View>
View& TouchToStart(Player& game) {
    game.WaitForText("タップでスタート");
    game.Tap("タップでスタート");
    View& view = Find<View>();
    game.WaitUntil("play to begin", [&] { return !view.IsEndGame(); });
    return view;
}

// Draws a path from the dribbler to the goal's edge, round below what stands in the way, until the stretch ends.
void DribbleStretch(Player& game, View::SoccerGame::DribbleGameView& view);
// Waits until neither defender stands near the ball's way to the first receiver, and flicks along it.
void Pass(Player& game, View::SoccerGame::PassGameView& view);
// Flicks the ball towards the hint once the shot is free.
void Shoot(Player& game, View::SoccerGame::ShootGameView& view);
// Waits until the ball has come near enough to be blocked.
void WaitForTheBall(Player& game, View::SoccerGame::DefenseGameView& view);
// Flicks across the ball's way.
void Block(Player& game, View::SoccerGame::DefenseGameView& view);
// Waits for the ball to come near, and blocks it or lets it by.
void Defend(Player& game, View::SoccerGame::DefenseGameView& view, bool isBlocked);
// Plays the game whose start is on show, to its end: blocks, dribbles to the goal, passes and shoots.
void PlayTheGameOnShow(Player& game);

// Does the next thing that a screen of the tutorial from the practice match on asks for: a game of the match, or a
// tap on the first button within reach of the lessons' way to the end; gives whether it did anything.
bool MovesOnInTheChain(Player& game);

}  // namespace Orvane::Testing
