// The moves of a tester through the testers' overlay, for the journeys that use it.
#pragma once

#include <string>

#include "tests/support/journey/journey.h"

namespace Orvane::Testing {

inline void OpenMenu(Game& game) {
    game.Tap("@ButtonDebugMenuOpen");
    game.WaitFor("@DropdownDebugPageList");
}

inline void OpenPage(Game& game, const std::string& page) {
    OpenMenu(game);
    game.Pick("DropdownDebugPageList", page);
}

inline void CloseMenu(Game& game) { game.Tap("@ButtonDebugMenuClose"); }

// Empties the field and types the text.
inline void Fill(Game& game, const std::string& field, const std::string& text) {
    game.Tap("@" + field);
    game.Type(std::string(12, '\b') + text);
}

}  // namespace Orvane::Testing
