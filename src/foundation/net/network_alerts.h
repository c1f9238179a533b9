// The two alerts of the transport. Each has one button and no other way out, and ends when that is pressed.
#pragma once

#include "engine/core/routine.h"

namespace Orvane::Halvery {

Routine ShowOfflineAlert();
Routine ShowDownloadRetryAlert();

}  // namespace Orvane::Halvery
