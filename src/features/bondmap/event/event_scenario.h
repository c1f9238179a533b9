// The story player on the way out of an event screen: it plays a scenario and then comes back to the screen with the
// event, which the screen reads from its scene argument.
#pragma once

namespace Orvane::View::BondMap {

// Call it last: it begins the switch.
void PlayEventScenario(int scenarioId, const char* sceneName, const char* eventIdArg, int eventId);
// Plays the event's opening scenario until it has been read, and then says so.
bool PlayUnreadOpening(int eventId, const char* sceneName, const char* eventIdArg);

}  // namespace Orvane::View::BondMap
