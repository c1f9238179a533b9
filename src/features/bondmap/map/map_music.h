// The music of the map screens, loaded while a screen sets itself up.
#pragma once

#include "engine/core/routine.h"

namespace Orvane::View::BondMap {

// Both do nothing while the music is playing already. Start the first as a routine of its own, and await the second
// before the screen shows.
Routine LoadMapMusic();
Routine PlayMapMusic();

}  // namespace Orvane::View::BondMap
