// Where a finger goes on the practice ground, for the journeys that carry its figures about, and the moves of a coach
// who follows the ground's lessons.
#pragma once

#include "engine/widgets/camera.h"
#include "features/sdchara/sd_chara_controller.h"
#include "features/sdchara/sd_chara_view.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {

// Where a finger must go to take hold of the figure.
inline Target HeadOf(const View::SdChara::SdCharaView& view) {
    const Vec2 screen = Camera::Main().WorldToScreen(Vec2(view.searchHeadTransform()->WorldPosition()));
    return {screen.x, screen.y};
}

// The screen point above which a figure held there would have its feet at this place of the ground.
inline Target HoldAbove(const View::SdChara::SdCharaView& view, Vec2 groundFeet) {
    using View::SdChara::SdCharaController;
    const Node& ground = *view.GetNode().Parent()->Parent();
    const Vec2 feet = ground.ToWorld() * groundFeet;
    const Vec2 touch =
        feet + Vec2(0, SdCharaController::CORRECTION_TO_FEET_Y + SdCharaController::CORRECTION_TO_HEAD_Y);
    const Vec2 screen = Camera::Main().WorldToScreen(touch);
    return {screen.x, screen.y};
}

// Places of the ground area, in the ground's own units.
inline constexpr std::array<Vec2, 4> AreaPlaces{{{330, -200}, {470, -140}, {600, -230}, {420, -300}}};

// Holds the item's cell in the open gift window until it lifts, and carries it onto the member.
void CarryOnto(Player& game, const std::string& itemName, int charaId);
// Carries the member by his head to a place of the ground area.
void CarryIntoArea(Player& game, int charaId, Vec2 place);
// On the practice ground during a lesson, does the one thing that the lesson waits for, the gift of this item among
// them, when it is within reach; gives whether it waits for such a thing. The guide's words and the result chain's
// buttons are the caller's.
bool DoesWhatTheLessonWaitsFor(Player& game, const std::string& itemName);

}  // namespace Orvane::Testing
