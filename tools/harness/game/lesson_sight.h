// The look of a lesson's step while it waits for the coach: what the test of every screen counts, and what only the
// lessons have, the guide's words over a dialog, her arrow and the members she sends him to.
//
//     LessonLooks looks;
//     Pursue(game, trip, std::ref(looks));
//     EXPECT_THAT(looks.Faults(), IsEmpty());
#pragma once

#include "tools/harness/game/screens.h"

namespace Orvane::Testing {

// Follows the bands that go by themselves, a check run at the end of each frame: how long each has stood since it
// opened. A band that stays past its while, its count held or opened again and again, has outstayed it.
class PassingBands {
public:
    void operator()();
    // Whether this band has stood no longer than its own while since it opened.
    bool IsWithinItsWhile(const Node& band) const;

private:
    struct Standing {
        Ref<const Node> band;
        int frames;
    };
    std::vector<Standing> _standing;
};

// A note that has opened over the control her arrow stands on, which the look let go because the note has a close
// button of its own that works: a press on it is to close the note and give the control back to the coach.
struct NoteOverTheArrow {
    Ref<const Node> note, close, control;
};

// What a player would frown at on the screen now, in a lesson or out of one:
// - what the test of every screen counts (screens.h's Faults);
// - while the guide dims the screen, what that screen would show wrong without her: a text covered or cut;
// - her words or her portrait over the words of a dialog that has opened beneath her;
// - her arrow: its tip out of the window, its picture cut by the window's edge, its tip on nothing that a tap there
//   would work (short of its control, or on one that a dialog or a menu blocks, unless that dialog is a note whose own
//   close button works, and beneath it the control), or its picture over a text;
// - a text that runs out of its plate (TextsOffTheirPlates);
// - a member whom her words name, or at whom her arrow points, hidden behind a panel or cut by the window's edge.
// With `bands`, what a band that goes by itself covers within its own while is let go: it passes, whatever the coach
// does. The notes let go are added to `notes`, for the look to see that their close buttons keep their word.
std::vector<std::string> LessonFaults(Game& game, const PassingBands* bands = nullptr,
                                      std::vector<NoteOverTheArrow>* notes = nullptr);
// Whether one of those faults is her arrow out of the window or cut by its edge.
bool IsTheArrowOutOfTheWindow(const std::string& fault);

// Texts that run out of the plate they sit on, the nearest shape beneath them that hides what it lies over: a pill
// whose label has grown past its ends.
std::vector<std::string> TextsOffTheirPlates();

// Whether a lesson runs: the coach has signed in, is past the title and has not finished the tutorial.
bool IsInALesson();

// Looks at the lessons where they wait for the coach, as a check run at the end of each frame: each time the screen
// has come to rest (screens.h's Rest) it keeps what LessonFaults finds there, with the step and screen, once the coach
// has pressed, dragged or scrolled while it stood so. A rest that ends by itself, such as a banner's second over a
// finished game or a rank's cut-in, was no wait, and what was found there is let go. Of what LessonFaults reports, it
// lets go what a band covers within its while, and her arrow out of the window where the coach's own drag or wheel has
// carried it there with its control; a note let go over her arrow's control is reported after all when its close
// button, pressed, leaves it open or does not give the control back under her arrow at the next rest.
class LessonLooks {
public:
    // With a folder, a picture of each look goes there: "lesson-33-2.png" for the second look at step 33.
    explicit LessonLooks(std::filesystem::path pictures = {}) : _pictures(std::move(pictures)) {}

    void operator()(Game& game);

    struct Fault {
        int step;
        // Of the looks at this step, the one that found it first, from 1.
        int look;
        std::string scene, text;
    };
    // Each once for each step, in the order found; with those of the look that waits now.
    std::vector<Fault> Faults() const;
    // "31 SoccerGameConfirm" for each wait looked at, in order.
    const std::vector<std::string>& Waits() const { return _waits; }

private:
    void Keep();
    void Add(Fault fault);

    // The control that the arrow's tip lay on in the window, at a look or when the coach took hold of the screen, and
    // the tip as seen from it; where the control stood in the frame before; and where his carrying of the view that
    // holds it, by finger or wheel, last left it.
    struct Pointing {
        int step;
        Ref<const Node> control;
        Vec2 tipFromControl, lastPlace;
        // From his taking hold of that view until, let go, it has stopped.
        bool isCarrying = false, hasMovedBefore = false;
        // The frames left of a turn of the wheel.
        int wheelFrames = 0;
        std::optional<Vec2> carriedTo;
    };
    void NoteWhereTheArrowPoints();
    void TakeHold(bool isWheel);
    void FollowTheCoachsHold();
    // An arrow that the coach's own drag or wheel of the view that holds its control has carried with the control past
    // the window's edge is where its step keeps it, at the control's place: that it leaves the window is his doing,
    // and he can bring it back.
    void LetWhatTheCoachCarriedOutBe(std::vector<std::string>& faults) const;

    // A note let go at a look, from when the coach pressed the screen it stood on; and whether he has pressed its close
    // button since. At the next rest after that press it must be closed, with its control under the arrow.
    struct NoteToClose {
        NoteOverTheArrow over;
        Fault fault;
        bool isPressed = false;
    };
    void FollowTheNotes();
    void SeeTheNotesClosed();

    std::filesystem::path _pictures;
    Rest _rest;
    PassingBands _bands;
    bool _hasLooked = false;
    std::map<int, int> _looksAtStep;
    // The look at the rest that stands now, until it proves a wait or passes.
    std::optional<std::string> _wait;
    std::vector<Fault> _found;
    std::vector<NoteToClose> _notesFound;
    std::vector<NoteToClose> _notes;
    std::vector<std::string> _waits;
    std::vector<Fault> _faults;
    std::optional<Pointing> _pointing;
};

}  // namespace Orvane::Testing
