// Marks a graphic that a screen lays behind a pop-up or a menu to dim or hide the rest of it: what lies beneath, where
// it lies beneath, is not meant to be read.
#pragma once

#include "engine/core/component.h"

namespace Orvane {

class Shade : public Component {};

}  // namespace Orvane
