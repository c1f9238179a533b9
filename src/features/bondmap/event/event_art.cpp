/*
 * Builds the picture name for an event from its id and the kind of art, and starts the load of
 * that picture into an image.
 */
#include "features/bondmap/event/event_art.h"

#include "assets/pictures.h"

namespace Orvane::View::BondMap {
namespace {

constexpr int LastShortNamedEvent = 3;

}  // namespace

std::string EventArtName(int eventId, EventArt art) {
    const bool isShort = eventId <= LastShortNamedEvent;
    const char* name = "";
    switch (art) {
        case EventArt::Background: name = isShort ? "bg" : "event_bg_01"; break;
        case EventArt::Logo: name = isShort ? "logo" : "event_logo_01"; break;
        case EventArt::Member1: name = isShort ? "button01" : "event_button_01"; break;
        case EventArt::Member2: name = isShort ? "button02" : "event_button_02"; break;
    }
    // The id is padded to three digits: the logo of event 3 is ev003_logo, that of event 4 is
    // ev004_event_logo_01.
    return fmt::format("ev{:03}_{}", eventId, name);
}

RoutineHandle LoadEventAssetAsync(Ref<Image> image, int eventId, EventArt art, bool nativeSize) {
    return Core::Pictures::ShowBanner(std::move(image), EventArtName(eventId, art), {.nativeSize = nativeSize});
}

}  // namespace Orvane::View::BondMap
