// The game's colours, type sizes and drawing orders. Screens take theirs from here.
#pragma once

#include "base/geometry.h"

namespace Orvane::kit {

inline constexpr Color Navy = Color::Hex(0x16294d), Sky = Color::Hex(0x2f8fe8), Sun = Color::Hex(0xffc83d),
                       Coral = Color::Hex(0xf2564d), Grass = Color::Hex(0x35b46f), Paper = Color::Hex(0xf7faff);
inline constexpr Color White = Colors::White, Pink = Color::Hex(0xf06ba8), Violet = Color::Hex(0x8f6be0),
                       Amber = Color::Hex(0xdf9a0b);
// From dark to light: wells in navy bars, tracks on navy, quiet text, idle tabs, rules, tracks on paper, picture wells.
inline constexpr Color Night = Color::Hex(0x0b1730), Dusk = Color::Hex(0x33456b), Slate = Color::Hex(0x5c6f90),
                       Steel = Color::Hex(0x9fb4d4), Mist = Color::Hex(0xd3deee), Cloud = Color::Hex(0xe1e8f4),
                       Ice = Color::Hex(0xd8ecff);

// The colour families of buttons and gauges.
enum class Tone { Sun, Sky, Grass, Coral, Pink, Paper, Navy };

// A kind of text. Derive others as needed: `Heading.In(White)`, `Strong.Sized(18)`.
struct TextLook {
    float size = 20;
    bool isBold = false;
    Color color = Navy;
    float outlineWidth = 0;
    Color outlineColor = Navy;

    constexpr TextLook Sized(float newSize) const { return {newSize, isBold, color, outlineWidth, outlineColor}; }
    constexpr TextLook Bold() const { return {size, true, color, outlineWidth, outlineColor}; }
    constexpr TextLook In(Color newColor) const { return {size, isBold, newColor, outlineWidth, outlineColor}; }
    // For text that lies on a picture.
    constexpr TextLook Outlined(Color inside = White, Color rim = Navy) const {
        return {size, true, inside, 1 + size / 14, rim};
    }
};

inline constexpr TextLook Caption{15, false, Slate}, Small{17}, Body{20}, Strong{20, true}, Heading{24, true},
    Title{32, true}, Display{56, true};

// The room that the screen frame takes.
inline constexpr float HeaderHeight = 56, FooterHeight = 32;

// Sorting orders of canvases. A notice that comes and goes by itself stays beneath the dialogs, whose questions
// wait for an answer.
namespace Order {
inline constexpr int Background = -100, Screen = 0, Frame = 100, Menu = 150, Notice = 180, Dialog = 200, Tutorial = 300;
// On the overlay camera.
inline constexpr int Loading = 800, NetworkWait = 900, Alert = 1000;
}  // namespace Order

}  // namespace Orvane::kit
