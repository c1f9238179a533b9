// A Game for a test: it fails the test when the client has logged an exception, or a screen looks wrong.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/harness/game/game.h"

namespace Orvane::Testing {

class Journey : public Game {
public:
    using Game::Game;
    ~Journey() override;

    // Lets the pictures come, as a look in passing, and expects no blemish on the screen. With ORVANE_SHOTS set to a
    // folder, it also saves NAME.png there.
    void Look(const std::string& name);

    // A check that must see every frame, run at the end of each, one for each owner; an empty one stops the owner's.
    void EachFrame(const void* owner, std::function<void()> check);
    void Step() override;

private:
    std::vector<std::pair<const void*, std::function<void()>>> _eachFrame;
};

// What is drawn in front of this node where it shows: the paths of the graphics outside it that cover some of it and
// are not wholly clear. Empty when it can be seen whole.
std::vector<std::string> DrawnOver(const Node& node);

// For GameOptions::prepare: the tutorial and today's login bonus are behind the coach.
void PastTheTutorial(Server::Context& context);

// Where the way to the club room has led to the day's login bonuses, taps through them until the club room is there.
// Gives the titles of the bonuses shown.
std::vector<std::string> TakeLoginBonuses(Game& game);

}  // namespace Orvane::Testing
