// The short way for a view to play an effect. All effects are loaded at start-up; before that, this is silent.
#pragma once

#include "config/define_audio.h"

namespace Orvane {

// Takes a number of DefineSE.
void PlaySE(int number);

}  // namespace Orvane
