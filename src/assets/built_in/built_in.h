// The pictures that come with the program, for what is shown before anything has been downloaded. The content builder
// packs them into content/built_in, beside the program's own folder. Small drawings of plain shapes need no packing:
// see kit/pictures/built_in.h.
#pragma once

#include <string>

#include "base/shared.h"

namespace Orvane {
struct Sprite;
}

namespace Orvane::BuiltIn {

// By its path without the extension: "title/logo". A missing picture is logged, and gives none.
Shared<Sprite> Picture(const std::string& path);

}  // namespace Orvane::BuiltIn
