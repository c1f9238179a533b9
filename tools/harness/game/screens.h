// Any registered scene, opened the way a player finds it: for the test of every screen, benchmarks and monkeys.
//
//     Game game({.scene = ""});
//     for (const std::string& scene : Scenes::RegisteredNames()) OpenScene(game, scene);
//
// A scene that needs arguments or an earlier request has a line in the table in screens.cpp; the others need nothing.
#pragma once

#include "tools/harness/game/game.h"

namespace Orvane::Testing {

// For a veteran, from any screen, and as often as wanted. Returns once the scene is uncovered, and throws when the
// switch ends in another.
void OpenScene(Game& game, const std::string& scene);

// Runs until the pictures have come, a dialog has opened and no text slides across the screen, for five seconds at
// most.
void ComeToRest(Game& game);

// The downloads that have failed so far, and the visible images that still lack their picture.
std::vector<std::string> MissingPictures(Game& game);

// What Player::Clashes finds, less what a screen's own rules lay over each other.
std::vector<std::string> UnintendedClashes(Game& game);

// What the test of every screen counts as a fault once the screen has come to rest: blemishes, missing pictures,
// unintended clashes and an error shown. Under the testers' overlay, when it is open, its own clashes count, not the
// screen's beneath its panel.
std::vector<std::string> Faults(Game& game);

// The members whom these words name while a panel drawn over the ground hides the greater part of their figure: the
// coach is told to find someone he cannot see.
std::vector<std::string> HiddenFiguresNamedIn(std::string_view words);
// The same for the guide's words while she speaks.
std::vector<std::string> HiddenFiguresTheGuideNames();

}  // namespace Orvane::Testing
