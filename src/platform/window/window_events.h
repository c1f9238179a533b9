// What a window reports. Positions are in real pixels from its upper left.
#pragma once

#include <string>
#include <variant>

#include "base/geometry.h"

namespace Orvane::Platform {

// The left button only: it stands for the finger.
struct MouseEvent {
    enum class Action { Move, Down, Up };
    Action action;
    Vec2 position;
};

// In notches; y is positive away from the user.
struct WheelEvent {
    Vec2 delta;
};

// Typed, pasted or confirmed in the input method.
struct TextEvent {
    std::string text;
};

// What the input method holds unconfirmed; empty when it is done. The caret counts characters.
struct CompositionEvent {
    std::string text;
    int caret = 0;
};

// SelectAll is Ctrl+A.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll };

// Repeats while the key is held.
struct KeyEvent {
    Key key;
};

struct MinimizeEvent {
    bool isMinimized;
};

struct QuitEvent {};

using WindowEvent =
    std::variant<MouseEvent, WheelEvent, TextEvent, CompositionEvent, KeyEvent, MinimizeEvent, QuitEvent>;

}  // namespace Orvane::Platform
