/*
 * Turns a test's wishes into pointer and key input, one engine frame at a time. A gesture first
 * waits for its target through WaitFor, which looks at the screen afresh each frame, then presses,
 * moves and releases at plain points with steps between. Queries such as Texts, Locate and Buttons
 * look at the present moment and run no frame. Monkey builds on the same gestures, choosing them
 * from a seeded random source and from a memory of the controls it has already aimed at.
 */
#include "tools/harness/player/player.h"

#include "base/errors.h"
#include "base/strings.h"
#include "engine/core/scenes.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tools/harness/player/sight.h"

namespace Orvane::Testing {
namespace {

// Counted in frames of game time, so a slow machine does not shorten a wait.
constexpr int Patience = 60 * Time::FramesPerSecond;
// The share of a monkey's aimed gestures that go to a control it has not pressed yet, where there is one.
constexpr float Curiosity = 0.85f;
// Long enough for a press to pick up what it is on.
constexpr int PickUpFrames = 30;
// How often a long monkey run reports its progress, in gestures.
constexpr int LongRun = 10'000;

// The space in front lets Buttons append the result straight to a name: "@Play Start", or just
// "@Play" when there is no label. CanPress relies on both forms.
std::string FirstLabel(Node& control) {
    for (const Ref<Text>& text : control.FindAllInChildren<Text>())
        if (text->IsActiveAndEnabled() && !text->Style().icon && !text->GetText().empty())
            return " " + text->PlainText();
    return {};
}

}  // namespace

void Player::RunFrames(int frames) {
    while (frames-- > 0) Step();
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    // The condition is tested before the first step, so one already met costs no frame, and a last
    // time after Patience steps.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == Patience) {
            Throw("gave up waiting for {} in the scene \"{}\"\n  texts: {}\n  buttons: {}", what, Scenes::ActiveName(),
                  fmt::join(Texts(), " | "), fmt::join(Buttons(), " | "));
        }
        Step();
    }
}

void Player::WaitForScene(const std::string& name) {
    WaitUntil("the scene " + name, [&] { return Scenes::ActiveName() == name; });
}

void Player::WaitForText(const std::string& text) {
    WaitUntil("the text " + text, [&] { return Shows(text); });
}

Vec2 Player::WaitFor(const Target& target) {
    // A bare position is taken as it is, with no frame run and no look at what lies there.
    if (target.position) return *target.position;
    // Something that never stands still, such as a bobbing prompt, is taken where it is after a second.
    std::optional<Vec2> last;
    int framesSeen = 0;
    WaitUntil((target.node ? target.node->Path() : target.label) + " to be within reach", [&] {
        // Two sightings in successive frames are needed, less than half a unit apart. A target at
        // rest that is seen at the first check is thus taken at the second, one frame later.
        // Losing sight of it starts the count again.
        const auto before = std::exchange(last, Sight().Locate(target));
        framesSeen = last ? framesSeen + 1 : 0;
        return last && before && (glm::distance(*last, *before) < 0.5f || framesSeen > Time::FramesPerSecond);
    });
    return *last;
}

void Player::Tap(const Target& target) { Hold(target, 1); }

void Player::Hold(const Target& target, int frames) {
    const Vec2 point = WaitFor(target);
    Input::Press(point);
    RunFrames(frames);
    Input::Release(point);
    // One frame more, so that the caller sees what the release led to.
    Step();
}

void Player::Drag(const Target& from, const Target& to, int frames) {
    // Both ends are fixed before the press, so a target that moves during the drag is not
    // followed, unlike in DragAlong. With 4 frames the finger passes 0.25, 0.5 and 0.75 of the way
    // and arrives on the last.
    const Vec2 start = WaitFor(from), end = WaitFor(to);
    Input::Press(start);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(Lerp(start, end, static_cast<float>(frame) / frames));
        Step();
    }
    Input::Release(end);
    Step();
}

void Player::DragAlong(const Target& from, const std::vector<Leg>& legs) {
    Vec2 at = WaitFor(from);
    Input::Press(at);
    Step();
    for (const Leg& leg : legs) {
        // Looked up without a wait, since waiting would run frames while the finger is down.
        const std::optional<Vec2> found = leg.to.position ? leg.to.position : Locate(leg.to);
        if (!found) Throw("a drag's path leads to {}, which is out of reach", leg.to.label);
        const Vec2 start = at, end = *found;
        // A leg of 0 frames still needs one pass to move the finger to its end, but runs no step;
        // the next step, in a later leg or after the release, is the first to follow it.
        for (int frame = 1; frame <= std::max(leg.frames, 1); ++frame) {
            Input::Move(leg.frames > 0 ? Lerp(start, end, static_cast<float>(frame) / leg.frames) : end);
            if (leg.frames > 0) Step();
        }
        at = end;
    }
    Input::Release(at);
    Step();
}

void Player::Flick(const Target& from, Vec2 movement, int frames) {
    const Vec2 start = WaitFor(from);
    // Passes the place already found as a position, so that DragAlong does not wait a second time.
    DragAlong({start.x, start.y}, {{{start.x + movement.x, start.y + movement.y}, frames}});
}

void Player::Wheel(float notches, const Target& over) {
    // The pointer goes there first, so that the wheel turns over the target.
    Input::Move(WaitFor(over));
    Input::TurnWheel(notches);
    Step();
}

void Player::Pick(const std::string& dropDownName, const std::string& option) {
    DropDown* dropDown = nullptr;
    Scenes::FindNode([&](Node& node) {
        // A node of the right name without a drop-down gives null, and the search goes on past it.
        dropDown = node.Name() == dropDownName && node.IsActiveInHierarchy() ? node.Find<DropDown>() : nullptr;
        return dropDown != nullptr;
    });
    if (!dropDown) Throw("no drop-down {} is shown", dropDownName);
    if (!dropDown->IsExpanded()) Tap("@" + dropDownName);
    const DropDown::Parts& parts = dropDown->GetParts();
    if (!dropDown->IsExpanded() || !parts.view) Throw("the drop-down {} did not open", dropDownName);

    const Node* row = nullptr;
    // All rows are tried for an equal text before any is tried for a part of it: "10" picks the
    // row "10" even when "100" stands above it. Once a row is found, later ones do not replace it.
    for (const bool isExact : {true, false}) {
        for (const Node& candidate : parts.view->Content().Children()) {
            const Text* text = candidate.FindInChildren<Text>();
            if (!row && candidate.IsActiveSelf() && text &&
                (isExact ? text->PlainText() == option : text->PlainText().find(option) != std::string::npos))
                row = &candidate;
        }
    }
    if (!row) Throw("the drop-down {} has no option {}", dropDownName, option);
    const Node& view = parts.view->GetNode();
    // Turns towards the row from whichever side of the list's middle it lies on. The limit ends
    // the loop for a row that never comes within reach; Tap then waits for it and throws when
    // patience runs out.
    for (int turn = 0; turn < 200 && !CanTap(*row); ++turn)
        Wheel(row->WorldBounds().Center().y < view.WorldBounds().Center().y ? -1 : 1, view);
    Tap(*row);
}

void Player::Type(const std::string& text) {
    InputField* field = InputField::Focused();
    if (!field) Throw("no input field has the keyboard");
    // Decoded first, so that a character of several bytes arrives as one event. The whole text
    // goes in within a single frame, as the only step comes after the loop.
    for (const char32_t character : Utf8::Decode(text)) {
        if (character == U'\b' || character == U'\n') {
            field->Receive(Platform::KeyEvent{character == U'\b' ? Platform::Key::Backspace : Platform::Key::Enter});
        } else {
            field->Receive(Platform::TextEvent{Utf8::Encode({&character, 1})});
        }
    }
    Step();
}

std::vector<std::string> Player::Texts() { return Sight().Texts(); }

bool Player::Shows(const std::string& text) {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool Player::CanTap(const Target& target) { return Locate(target).has_value(); }

std::optional<Vec2> Player::Locate(const Target& target) { return Sight().Locate(target); }

bool Player::CanPress(const Target& target) {
    // A target without a label that passes this has a node or a position, which the branch below
    // relies on.
    if (!CanTap(target)) return false;
    if (target.label.empty()) {
        // A node or a place: the control that a tap on it works, if a tap would work that control now.
        const Sight sight;
        const Node* control = target.node ? PointerRouter::PressTarget(const_cast<Node*>(target.node.Get()))
                                          : sight.PressTargetAt(*target.position);
        return control && std::ranges::any_of(sight.Pressables(),
                                              [&](const Sight::Pressable& each) { return each.node == control; });
    }
    if (!target.label.starts_with('@')) {
        // The space ties the match to the start of a word after the name: "Play" finds "@Start
        // Play" but neither "@Play" nor "@Start Replay".
        const std::string label = " " + target.label;
        return std::ranges::any_of(Buttons(),
                                   [&](const std::string& each) { return each.find(label) != std::string::npos; });
    }
    // A control without a label is listed by its name alone.
    const std::string name = "@" + target.label.substr(target.label.find_last_of("@/") + 1);
    return std::ranges::any_of(Buttons(),
                               [&](const std::string& each) { return each == name || each.starts_with(name + " "); });
}

std::vector<std::string> Player::Buttons() {
    std::vector<std::string> buttons;
    for (const auto& [node, position] : Sight().Pressables()) buttons.push_back("@" + node->Name() + FirstLabel(*node));
    return buttons;
}

std::vector<std::string> Player::Blemishes() { return Sight().Blemishes(); }

std::vector<std::string> Player::Clashes() { return Sight().Clashes(); }

void Player::Screenshot(const std::filesystem::path& file, int width, int height) {
    SaveScreenshot(file, width, height, [&](DrawList& list) { GetEngine().Draw(list); });
}

// Only declared in the header: a shared_ptr can be destroyed there without this definition, which
// a unique_ptr would need.
struct Player::MonkeyMemory {
    // The paths of the controls pressed so far.
    std::set<std::string> pressed;
};

std::set<std::string> Player::Monkey(int gestures, uint64_t seed) {
    // Kept between runs and consulted by Gesture, so the same seed may choose differently on a
    // second run of the same player.
    if (!_monkeyMemory) _monkeyMemory = std::make_shared<MonkeyMemory>();
    RandomSource random(seed);
    std::vector<std::string> seen;
    std::set<std::string> scenes{Scenes::ActiveName()};
    int64_t lastChange = Time::Frame();
    const int length = gestures;
    while (gestures-- > 0) {
        // A long run says how far it has come, since it can take hours under the sanitizers.
        if (const int done = length - gestures - 1; length >= LongRun && done % LongRun == 0 && done > 0)
            fmt::print(stderr, "{} of {} gestures, {} scenes so far, now in {}\n", done, length, scenes.size(),
                       Scenes::ActiveName());
        Gesture(random);
        RunFrames(random.Range(0, 8));
        TrimRecords();
        scenes.insert(Scenes::ActiveName());
        const Sight sight;
        // The exchange yields the old texts while the right side refers to the new ones. It stands
        // first so that it runs every time and keeps the texts up to date for the message below.
        if (std::exchange(seen, sight.Texts()) != seen || !sight.Pressables().empty() || !sight.Draggables().empty())
            lastChange = Time::Frame();
        if (Time::Frame() - lastChange > Patience)
            Throw("dead end in the scene \"{}\": {}", Scenes::ActiveName(), fmt::join(seen, " | "));
    }
    return scenes;
}

// Chooses from one look at the screen and hands over bare positions, so the gestures start at once
// instead of waiting for a target.
void Player::Gesture(RandomSource& random) {
    // Braces fix the order of the two draws, so a seed gives the same point everywhere.
    const auto anywhere = [&] { return CanvasRect.At({random.Value(), random.Value()}); };
    const Sight sight;
    const auto pressables = sight.Pressables();
    const bool aims = !pressables.empty() && random.Value() < 0.7f;
    Vec2 from;
    if (aims) {
        // Most aimed gestures go to a control never pressed before, while the screen has one, so that a run goes on
        // through screens that want several presses in turn instead of circling round the first controls it meets.
        std::vector<const Sight::Pressable*> chosen;
        if (random.Value() < Curiosity)
            for (const Sight::Pressable& each : pressables)
                if (!_monkeyMemory->pressed.contains(each.node->Path())) chosen.push_back(&each);
        // Taken when curiosity did not strike and when nothing new is left. As there is at least
        // one pressable here, the list is never empty when it is indexed.
        if (chosen.empty())
            for (const Sight::Pressable& each : pressables) chosen.push_back(&each);
        const Sight::Pressable& pressed = *chosen.at(random.Range(0, static_cast<int>(chosen.size())));
        // Noted when aimed at, whichever gesture follows. Going by path, a control that is rebuilt
        // in the same place still counts as known.
        _monkeyMemory->pressed.insert(pressed.node->Path());
        from = pressed.position;
    } else {
        from = anywhere();
    }
    const Vec2 to = anywhere();
    // Most drags take hold of something that can be dragged, where there is something.
    const auto dragFrom = [&] {
        const auto draggables = sight.Draggables();
        if (draggables.empty() || random.Value() >= 0.7f) return from;
        return draggables.at(random.Range(0, static_cast<int>(draggables.size()))).position;
    };

    const float kind = random.Value();
    // One draw decides: 80% taps, 7% drags, 6% long presses that move, 4% wheel turns and 3%
    // holds. A draw of 0.9 fails the first two tests and gives a long press that moves.
    if (kind < 0.8f) return Tap({from.x, from.y});
    if (kind < 0.87f) {
        const Vec2 start = dragFrom();
        return Drag({start.x, start.y}, {to.x, to.y}, random.Range(1, 8));
    }
    // A long press that then moves, as a finger picks something up and carries it.
    if (kind < 0.93f) {
        const Vec2 start = dragFrom();
        // The first leg ends where it starts, which keeps the finger still for its frames before
        // the second carries it off.
        return DragAlong({start.x, start.y}, {{{start.x, start.y}, PickUpFrames}, {{to.x, to.y}, 10}});
    }
    if (kind < 0.97f) return Wheel(static_cast<float>(random.Range(-3, 4)), {from.x, from.y});
    Hold({from.x, from.y});
}

Node& Sandbox::Screen() {
    // Made at the first call, in the scene active then; later calls give the same canvas while the
    // reference still holds it.
    if (!_screen) _screen = Canvas::Create(Scenes::ActiveRoot());
    return *_screen;
}

}  // namespace Orvane::Testing
