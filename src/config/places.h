// The places that the backgrounds show, and their lights. The content draws each place under its number and the client
// asks for a background by the same number, so both read them from here.
#pragma once

namespace Orvane {

// The values are the place numbers in background ids.
enum class BgBaseId {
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
enum class BgTimeZoneId { Noon, Evening, Night };

}  // namespace Orvane
