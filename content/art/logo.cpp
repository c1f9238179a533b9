#include "content/art/logo.h"

#include "content/art/props.h"

namespace Orvane::Content {

Svg DrawLogo() {
    constexpr Vec2 Ball(-250, -18), Letters(82, -30);
    constexpr float BallRadius = 74, LetterSize = 184;

    // The ball is the O.
    Svg word;
    for (const auto& [color, width] : {std::pair(Palette::White, 20.0f), std::pair(Palette::Navy, 11.0f)}) {
        word.Outline(color, width).Disc(Ball, BallRadius, color).Text("rvane", Letters, LetterSize, color);
    }
    word.Outline(0, 0).Text("rvane", Letters, LetterSize, Paint::Vertical(Palette::White, Palette::Sun));
    word.Add(DrawBall(), Ball, BallRadius / 50, 12);

    Svg logo;
    logo.Outline(Palette::White, 6).Box(-170, 78, 340, 52, Palette::Sky, 26).Outline(0, 0);
    logo.Text("オルヴァネ", {0, 104}, 36, Palette::White);
    return logo.Add(word, {0, -6}, 1, -3);
}

}  // namespace Orvane::Content
