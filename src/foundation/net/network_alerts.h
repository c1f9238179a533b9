// The two alerts of the transport. Each has one button and no other way out. While another failure's retry dialog
// waits, they share that one instead. The routines end when the alert has gone, by a button or with its scene; either
// way the caller tries again.
#pragma once

#include "engine/core/routine.h"

namespace Orvane::Halvery {

Routine ShowOfflineAlert();
Routine ShowDownloadRetryAlert();

}  // namespace Orvane::Halvery
