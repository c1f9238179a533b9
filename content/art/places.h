// The drawn places, each in three lights.
#pragma once

#include "config/places.h"
#include "content/art/svg.h"

namespace Orvane::Content {

inline constexpr Vec2 PlaceSize(1024, 576);

using Place = BgBaseId;
using Light = BgTimeZoneId;

std::vector<Place> AllPlaces();
// Covers PlaceSize from the origin on. Throws for a number that is no place.
Svg DrawPlace(Place place, Light light);

}  // namespace Orvane::Content
