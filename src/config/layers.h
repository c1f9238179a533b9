// The game's node layers, by which cameras and collider queries choose what they look at.
#pragma once

#include <cstdint>

namespace Orvane::Layer {

enum Id : int {
    Default,
    // A collider here swallows the start of a touch.
    UI,
    // The cells of a list that can be picked up.
    Item,
    // The practice ground's area and walls, and the room's walls.
    SdCharaWall,
    AnimationWall,
    // Furniture by its kind and mode, and the areas that decide where it may stand.
    CollectionRoomObject,
    CollectionRoomObjectNoHit,
    CollectionRoomObjectWall,
    CollectionRoomSelect,
    CollectionRoomSelectWall,
    CollectionRoomFloorArea,
    CollectionRoomWallAreaRight,
    CollectionRoomWallAreaLeft,
    CollectionRoomWallAreaOver,
    CollectionRoomUpArea,
    CollectionRoomTouch,
};

constexpr uint32_t Mask(auto... layers) { return (0u | ... | (1u << layers)); }

}  // namespace Orvane::Layer
