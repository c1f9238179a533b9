// The game's logo.
#pragma once

#include "content/art/svg.h"

namespace Orvane::Content {

inline constexpr Vec2 LogoSize(760, 300);

// Within LogoSize around the origin.
Svg DrawLogo();

}  // namespace Orvane::Content
