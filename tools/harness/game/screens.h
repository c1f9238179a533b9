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

// Whether the screen has come to rest, told frame by frame: no request has been under way for a few frames, so that
// the pictures have come and a dialog that a reply opens has opened, and for a few frames nothing drawn has moved,
// faded, changed its words or picture, come or gone. What moves for good does not hold the screen from rest: a looping
// animation, such as the guide's swaying arrow, is seen where the node that plays it stands; what swings to and fro
// in place passes once it has turned back twice; the members walk about on their own, the footer's ticker runs on,
// and sparkles pass.
class Rest {
public:
    // Takes the frame just drawn.
    void Look(Game& game);
    bool HaveThePicturesCome() const;
    bool IsAtRest() const;

    // What one drawn item shows, and where.
    struct Pose {
        Affine place;
        Rect rect;
        Color tint;
        std::string words;
        const void* picture = nullptr;
        float fill = 0;

        bool operator==(const Pose& other) const;
    };

private:
    // How an item has moved of late: the way it went last, and how often it has turned back since it began to move.
    struct Motion {
        std::array<float, 5> way{};
        int64_t lastFrame = 0;
        int turns = 0;
    };

    std::unordered_map<const Graphic*, Pose> _poses;
    std::unordered_map<const Graphic*, Motion> _motions;
    int64_t _frame = 0;
    int _quiet = 0, _still = 0;
};

// Runs until the screen has come to rest, for five seconds at most.
void ComeToRest(Game& game);
// Runs only until the pictures have come and a dialog that a reply opens has opened, for five seconds at most: for a
// look in passing at a screen that may go on moving, such as a game in play.
void LetThePicturesCome(Game& game);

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
