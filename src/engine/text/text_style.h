// How a text is set.
#pragma once

#include "base/geometry.h"

namespace Orvane {

// Start is the left or the top, whichever way the text runs.
enum class TextAlign { Start, Center, End };

struct TextStyle {
    float size = 20;
    bool bold = false;
    // Scales the distance from line to line, which is 1.45 times the size. A single line is 1.2 times the size high.
    float lineSpacing = 1;
    TextAlign alignX = TextAlign::Start, alignY = TextAlign::Start;
    bool wrap = true;
    // In columns, from right to left.
    bool vertical = false;
    bool richText = true;
    // Above 0, a text that overflows shrinks as far as this size.
    float minSize = 0;
    float outlineWidth = 0;
    Color outlineColor = Colors::Black;
    // The text is the name of a Material icon, such as "menu_book". It is as high and wide as the size.
    bool icon = false;
    // The text lies on a light ground, so tag colours that are too pale for that are deepened.
    bool onLight = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Orvane
