// Plays a client without a window, as a person would: it sees what is on screen and taps only what a finger can reach.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace Orvane::Testing {

// What to touch: a visible text (equal, or else containing this one), "@Node", "@Ancestor/Node", or a screen position.
struct Target {
    Target(const char* label) : label(label) {}
    Target(std::string label) : label(std::move(label)) {}
    Target(float x, float y) : position(Vec2(x, y)) {}
    Target(const Node& node) : node(node) {}

    std::string label;
    std::optional<Vec2> position;
    Ref<const Node> node;
};

// Every wait gives up after 60 s of game time and throws, saying what was on screen instead.
class Player {
public:
    virtual ~Player() = default;

    virtual Engine& GetEngine() = 0;
    virtual void Step() { GetEngine().Step(); }

    void RunFrames(int frames);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);
    void WaitForScene(const std::string& name);
    void WaitForText(const std::string& text);
    // Waits until the target is uncovered and at rest, and gives its position.
    Vec2 WaitFor(const Target& target);

    // These wait for their targets first.
    void Tap(const Target& target);
    void Hold(const Target& target, int frames = 45);
    void Drag(const Target& from, const Target& to, int frames = 8);
    // A finger that comes down on `from`, moves in a straight line to each point in turn, taking that leg's frames
    // (0 jumps there within the frame before), and lifts at the last one. Each later point is found where it is as its
    // leg begins, so a path can follow a figure that moves; the finger never waits.
    struct Leg {
        Target to;
        int frames = 1;
    };
    void DragAlong(const Target& from, const std::vector<Leg>& legs);
    // A quick swipe: a short drag by this much, in screen units, over a few frames.
    void Flick(const Target& from, Vec2 movement, int frames = 3);
    void Wheel(float notches, const Target& over = {0, 0});
    // Opens the drop-down of that name, scrolls its list with the wheel to the option whose text, without its tags,
    // is this one (or else contains it), and taps it.
    void Pick(const std::string& dropDownName, const std::string& option);

    // Into the field that was tapped last; throws when none has the keyboard. "\b" is Backspace and "\n" Enter.
    void Type(const std::string& text);

    // Visible texts without their tags, back to front.
    std::vector<std::string> Texts();
    // Whether a visible text contains this one.
    bool Shows(const std::string& text);
    bool CanTap(const Target& target);
    // Where it is now, if it can be tapped.
    std::optional<Vec2> Locate(const Target& target);
    // Whether it can be tapped and is a control that a tap would work now, not one greyed out.
    bool CanPress(const Target& target);
    // "@Name label" for each control that a tap would work now.
    std::vector<std::string> Buttons();
    // What a player would frown at: text that overflows its box, missing glyphs, buttons off the screen, controls too
    // small for a fingertip.
    std::vector<std::string> Blemishes();
    // A control or a text over another text, what the window's edge cuts, a price or balance that nothing holds.
    std::vector<std::string> Clashes();
    void Screenshot(const std::filesystem::path& file, int width = 1024, int height = 576);

    // Random gestures, most of them aimed at what can be pressed, and most of those at what this player has not
    // pressed yet; most drags take hold of what can be dragged. Throws when nothing can be pressed or dragged and
    // nothing changes for 60 s of game time. Gives the scenes that it found itself in between gestures.
    std::set<std::string> Monkey(int gestures, uint64_t seed);

protected:
    // Called between a monkey's gestures, so that a long run can let go of what it need not keep.
    virtual void TrimRecords() {}

private:
    struct MonkeyMemory;

    void Gesture(RandomSource& random);

    // What a monkey has learnt of the game so far, kept from one run to the next.
    std::shared_ptr<MonkeyMemory> _monkeyMemory;
};

// An engine with nothing else, for tests of widgets and views.
class Sandbox : public Player {
public:
    Engine& GetEngine() override { return _engine; }
    // A canvas in the active scene.
    Node& Screen();

private:
    Engine _engine;
    Ref<Node> _screen;
};

}  // namespace Orvane::Testing
