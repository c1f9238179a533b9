// The two alerts of the transport. Each has one button and no other way out. The routines end when the alert has gone,
// by that button or with its scene; either way the caller tries again.
#pragma once

#include "engine/core/routine.h"

namespace Orvane::Halvery {

Routine ShowOfflineAlert();
Routine ShowDownloadRetryAlert();

}  // namespace Orvane::Halvery
