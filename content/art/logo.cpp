/*
 * Draws the word from bare strokes and builds its look by stacking the same word at shrinking
 * stroke widths. The layered word, the ball's trail, a caption strip, the ball and two stars then
 * share one canvas of their own, which is centred on the origin at the end. Later shapes cover
 * earlier ones, so the order is the layering.
 */
#include "content/art/logo.h"

#include "content/art/props.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

// The strokes of "オルヴァネ", each letter 100 units high, and how far along the word it starts.
constexpr std::pair<float, const char*> Letters[]{
    {0, "M4,28 H94 M64,2 V86 Q64,98 46,98 M60,32 Q40,64 6,80"},
    {116, "M26,8 V45 Q26,80 4,96 M60,4 V95 Q84,86 96,60"},
    {232, "M46,0 V20 M8,50 V24 H82 Q82,82 30,98"},
    {334, "M8,44 H68 Q64,58 56,64 M33,66 Q33,88 14,98"},
    {420, "M50,0 V18 M14,22 H82 Q60,56 6,70 M50,56 V100 M78,62 L96,76"},
};

Svg DrawWord(const Paint& paint, float width) {
    Svg word;
    for (const auto& [left, strokes] : Letters) word.Add(Svg().Stroke(strokes, paint, width), {left, 0});
    // The two dots of "ヴ".
    return word.Stroke("M330,-8 l5,15 M350,-12 l5,15", paint, width - 9);
}

}  // namespace

Svg DrawLogo() {
    Svg word;
    // Widths 50, 38 and 22 leave a white rim of (50 - 38) / 2 = 6 units and a navy one of 8.
    word.Add(DrawWord(White, 50), {0, 3}).Add(DrawWord(Navy, 38), {0, 5}).Add(DrawWord(Navy, 38));
    word.Add(DrawWord(Paint::Vertical(0xfff3b0, 0xffa51f), 22));

    Svg logo;
    // The flight of the ball sweeps under the word.
    logo.Outline(White, 4).Path("M8,128 C120,214 430,214 556,150 L548,112 C420,172 140,186 8,128 Z",
                                Paint::Vertical(0x5db4ff, 0x1f6fd0));
    logo.Outline(0, 0).Raw(
        fmt::format(R"svg(<g transform="translate(62 42) scale(0.94) skewX(-11)">{}</g>)svg", word.Elements()));
    logo.Outline(White, 4).Path(Shape::Polygon({{150, 164}, {452, 164}, {444, 200}, {142, 200}}), Navy);
    logo.Outline(0, 0).Text("晴原高校サッカー部の青春", {297, 181}, 21, White);
    logo.Disc({556, 150}, 35, White).Add(DrawBall(), {556, 150}, 0.6f, 18);
    logo.Outline(White, 3).Path(Shape::Star({26, 30}, 16), Coral).Path(Shape::Star({572, 26}, 12), Sun);
    // The drawing is about 600 units wide; 600 * 1.25 = 750, and half of that is the shift of 375.
    return Svg().Add(logo, {-375, -131}, 1.25f);
}

}  // namespace Orvane::Content
