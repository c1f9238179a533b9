// The pictures of an event, in the banner bundles. Their names carry the event's id; later events name them the
// longer way.
#pragma once

#include <string>

#include "engine/core/routine.h"

namespace Orvane {
class Image;
}

namespace Orvane::View::BondMap {

enum class EventArt { Background, Logo, Member1, Member2 };

std::string EventArtName(int eventId, EventArt art);
// Into the image, which takes the picture's own size if asked to. A failed download offers to try again.
RoutineHandle LoadEventAssetAsync(Ref<Image> image, int eventId, EventArt art, bool nativeSize = false);

}  // namespace Orvane::View::BondMap
