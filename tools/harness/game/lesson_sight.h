// The look of a lesson's step while it waits for the coach: what the test of every screen counts, and what only the
// lessons have, the guide's words over a dialog, her arrow and the members she sends him to.
//
//     LessonLooks looks;
//     Pursue(game, trip, std::ref(looks));
//     EXPECT_THAT(looks.Faults(), IsEmpty());
#pragma once

#include "tools/harness/game/game.h"

namespace Orvane::Testing {

// What a player would frown at on the screen now, in a lesson or out of one:
// - what the test of every screen counts (screens.h's Faults);
// - while the guide dims the screen, what that screen would show wrong without her: a text covered or cut;
// - her words or her portrait over the words of a dialog that has opened beneath her;
// - her arrow: its tip out of the window, its picture cut by the window's edge, its tip on nothing that a tap there
//   would work (short of its control, or on one that a dialog blocks), or its picture over a text;
// - a text that runs out of its plate (TextsOffTheirPlates);
// - a member whom her words name, or at whom her arrow points, hidden behind a panel or cut by the window's edge.
std::vector<std::string> LessonFaults(Game& game);

// Texts that run out of the plate they sit on, the nearest shape beneath them that hides what it lies over: a pill
// whose label has grown past its ends.
std::vector<std::string> TextsOffTheirPlates();

// Where the lesson stands, for telling one stop from the next: the step, the screen, the guide's words, whether her
// arrow is out, and the controls that a tap would work. Empty where no lesson runs.
std::string LessonStopNow();

// Looks at each stop of the lessons once it has stood still for a few frames, as a check run at the end of each
// frame, and keeps what LessonFaults finds there with the step and screen.
class LessonLooks {
public:
    void operator()(Game& game);

    struct Fault {
        int step;
        std::string scene, text;
    };
    // Each once, in the order found.
    const std::vector<Fault>& Faults() const { return _faults; }
    // "31 SoccerGameConfirm", each stop looked at once.
    const std::vector<std::string>& Stops() const { return _looked; }

private:
    std::string _stop;
    int _still = 0;
    std::vector<std::string> _looked;
    std::vector<Fault> _faults;
};

}  // namespace Orvane::Testing
