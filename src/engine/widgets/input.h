// The player's finger, which on a desktop is the mouse. Positions are screen units: 1024 by 576, the origin in the
// middle, y up. Widgets do not consume what is polled here.
#pragma once

#include "engine/graphics/canvas_space.h"

namespace Orvane {

namespace Input {

// What the current frame sees.
bool WentDown();
bool IsDown();
bool WentUp();
Vec2 Position();
// Since the previous frame.
Vec2 Movement();
// Notches turned away from the player.
float Wheel();

// While it is on, the screen takes two fingers: the wheel then stands for a pinch, and scrolls only lists.
void SetMultiTouchEnabled(bool isEnabled);
bool IsMultiTouchEnabled();

// For the window and the driver. Each press and each release gets a frame of its own, however quick the tap.
void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void TurnWheel(float notches);

void BeginFrame();

}  // namespace Input
}  // namespace Orvane
