// What an account holds when it is made.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// Makes a new player's account, and gives the context in which that account is the sender's.
Context OpenAccount(const Context& context);
// Turns a new account into one that has finished the tutorial and owns most things, for tests and the driver.
void MakeVeteran(Context& context);
// Gives an account everything of the kinds that the veteran holds: every member with a room, every costume of them,
// every skill, item and title, and the veteran's amounts of currencies and items, each up to its cap.
void AddAllData(Context& context);

}  // namespace Orvane::Server
