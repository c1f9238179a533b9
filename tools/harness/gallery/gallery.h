// A scene that shows every widget and every part of the kit. Only the harness registers it.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::Testing {

inline constexpr const char* GallerySceneName = "Gallery";

void BuildGallery(Node& root);

}  // namespace Orvane::Testing
