// What an account holds when it is made.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// Makes a new player's account, and gives the context in which that account is the sender's.
Context OpenAccount(const Context& context);
// Turns a new account into one that has finished the tutorial and owns most things, for tests and the driver.
void MakeVeteran(Context& context);

}  // namespace Orvane::Server
