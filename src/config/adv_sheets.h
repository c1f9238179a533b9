// The emotion marks and screen effects of stories, and where each lies on the picture that its kind shares.
#pragma once

#include <array>
#include <string_view>

#include "base/geometry.h"

namespace Orvane {

// Scripts count both from 1, in the order of the names.
enum class AdvEmotion { Exclaim = 1, Question, Note, Anger, Sweat, Heart, Shine, Silence, Idea, Muddle, Sleep, Shock };
inline constexpr std::array<std::string_view, 12> AdvEmotionNames{
    "exclaim", "question", "note", "anger", "sweat", "heart", "shine", "silence", "idea", "muddle", "sleep", "shock"};

enum class AdvEffect { Petals = 1, Glitter, Rain, Impact, Confetti, Glow };
inline constexpr std::array<std::string_view, 6> AdvEffectNames{"petals", "glitter",  "rain",
                                                                "impact", "confetti", "glow"};

// Square cells, filled row by row from the upper left.
struct AdvSheet {
    int columns, rows;

    // From 0, and from the upper left.
    Vec2 CellOf(int type) const { return Vec2((type - 1) % columns, (type - 1) / columns); }
    // In shares of the picture, from its lower left.
    Rect UvOf(int type) const {
        const Vec2 size(columns, rows), corner(CellOf(type).x, size.y - 1 - CellOf(type).y);
        return {corner / size, (corner + 1.0f) / size};
    }
};
inline constexpr AdvSheet AdvEmotionSheet{4, 3}, AdvEffectSheet{3, 2};

}  // namespace Orvane
