// The drawn places, each in three lights.
#pragma once

#include "content/art/svg.h"

namespace Orvane::Content {

inline constexpr Vec2 PlaceSize(1024, 576);

// The values are the place numbers in background ids.
enum class Place {
    Clubroom = 1,
    Ground,
    SchoolGate,
    Corridor,
    Classroom,
    Shop,
    Rooftop,
    GarbageDump,
    Gym,
    RiverBeach,
    Park,
    ShoppingStreet,
    SportsShop,
    FastFood,
    GameCenter,
    Karaoke,
    Sea,
    Stadium,
    RivalGround,
    LockerRoom,
    // Backdrops of single screens, which only ever ask for noon.
    SoccerLoad = 500,
    Pitch = 600,
    PracticeRoom = 997,
    PracticeGround,
    OrvaneMap,
};
enum class Light { Noon, Evening, Night };

std::vector<Place> AllPlaces();
// Covers PlaceSize from the origin on. Throws for a number that is no place.
Svg DrawPlace(Place place, Light light);

}  // namespace Orvane::Content
