// Journeys that a player takes by taps, each written as a goal and the buttons that lead there, so that it finds its
// way on from wherever a fault or a kill leaves it: a dialog, the title, or a screen half way. They are played again
// and again, clean, with one request spoilt, and with kills, and must end owning the same.
//
//     const Trip& trip = FindTrip("match");
//     Game game(trip.options);
//     Pursue(game, trip);
//
// A journey joins these checks by having a line in the list in trips.cpp.
#pragma once

#include "tools/harness/game/game.h"

namespace Orvane::Testing {

struct Trip {
    std::string name;
    GameOptions options;
    // What the player taps, the first within reach first. The answers to dialogs come before every trip's own.
    std::vector<std::string> buttons;
    // What a player does that is no tap on a listed button, when none is within reach; gives whether it did anything.
    bool (*act)(Game&) = nullptr;
    bool (*isDone)(Game&) = nullptr;
    // What a run must end owning alike, where chance decides some of it; Holdings when unset.
    std::string (*holdings)(Game&) = nullptr;
};

const std::vector<Trip>& Trips();
const Trip& FindTrip(std::string_view name);

// Plays on until it is done. `eachFrame` runs before each frame that it waits, and may restart the game. Throws at a
// dead end: 60 s of game time with nothing to do.
void Pursue(Game& game, const Trip& trip, const std::function<void(Game&)>& eachFrame = {});

// What the account owns and how far it has come, as one line; times and the CP, which grows back, are left out.
std::string Holdings(Game& game);

}  // namespace Orvane::Testing
