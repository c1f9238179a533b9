// The driver's language: one command per line.
#pragma once

#include "tools/harness/game/game.h"

namespace Orvane::Testing {

// Throws when the command is unknown or fails. Blank lines and those that start with "#" do nothing.
void RunCommand(Game& game, std::string_view line);
// One line for each command.
std::string DescribeCommands();

}  // namespace Orvane::Testing
