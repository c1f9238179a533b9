// Playing a story or event match by taps, the quickest way and whatever its outcome.
//
//     game.StartMatch(1010101);
//     PlayMatch(game);
//     game.WaitForScreen(SceneName::Clubroom);
#pragma once

#include "tools/harness/game/game.h"

namespace Orvane::Testing {

// For GameOptions::prepare: gives every member these statuses. 9999 in all wins any match, and 1 loses it.
void SetStatuses(Server::Context& context, int shoot, int dribble, int pass, int defense);

// From the confirm screen, with its tips or without, until the show has begun.
void KickOff(Game& game);
// From the show, past the manga, until the result screen is there.
void SkipMatchShow(Game& game);
// Through the result's panels and dialogs, until the screen has been left. Strategy points stay unspent.
void ReadMatchResult(Game& game);
// All three.
void PlayMatch(Game& game);

}  // namespace Orvane::Testing
