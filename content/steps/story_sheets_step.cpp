// The two pictures that all stories share: the emotion marks, and the particles of the effects.
#include "config/adv_sheets.h"
#include "content/art/svg.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

// Everything is drawn around the origin, a little inside a cell of this size.
constexpr float Cell = 128;
constexpr Rgb Pink = 0xf06ba8, Violet = 0x8f6be0, Slate = 0x5c6f90;

// Ends with the outline switched off, so that the marks DrawMark puts on the balloon have none
// unless they set their own.
Svg Balloon() {
    Svg balloon;
    // The long arc leaves a gap at the lower left, and the two lines through the tip at (-50, 54)
    // close it as the balloon's tail.
    balloon.Outline(Navy, 4).Path("M-38 32A50 47 0 1 1 -20 42L-50 54Z", White);
    return balloon.Outline(0, 0);
}

Svg Exclamation(Rgb color) {
    return Svg().Path(Shape::Capsule({0, -26}, {0, 6}, 9, 4.5f), color).Disc({0, 25}, 7, color);
}

Svg QuestionMark(Rgb color) {
    return Svg().Stroke("M-16 -15C-16 -36 18 -36 17 -14C16 -3 0 -3 0 9", color, 10).Disc({0, 26}, 6.5f, color);
}

// The four points lie 56 from the middle, inside the half cell of 64, and the curves between them
// are pulled in to 7. A scale of 0.9 brings the points to about 50.
Svg Spark(const Paint& paint) { return Svg().Path("M0 -56Q7 -7 56 0Q7 7 0 56Q-7 7 -56 0Q-7 -7 0 -56Z", paint); }

// Anger, Sweat and Shine return a picture of their own without the balloon; the other cases draw
// on top of it.
Svg DrawMark(AdvEmotion emotion) {
    Svg mark = Balloon();
    switch (emotion) {
        case AdvEmotion::Exclaim: return mark.Add(Exclamation(Coral), {}, 1, 8);
        case AdvEmotion::Question: return mark.Add(QuestionMark(Sky));
        case AdvEmotion::Shock:
            return mark.Add(Exclamation(Coral), {-17, 0}, 0.85f, -10).Add(QuestionMark(Coral), {14, 0}, 0.85f, 10);
        case AdvEmotion::Note:
            return mark.Stroke("M-9 18V-22L23 -29V11M-9 -14L23 -21", Grass, 6)
                .Oval({-17, 19}, {11, 9}, Grass)
                .Oval({15, 12}, {11, 9}, Grass);
        case AdvEmotion::Heart:
            return mark.Path("M0 30C-52 -4 -22 -42 0 -14C22 -42 52 -4 0 30Z", Pink).Oval({-15, -12}, {5, 4}, White);
        case AdvEmotion::Silence: return mark.Disc({-24, 0}, 7, Slate).Disc({0, 0}, 7, Slate).Disc({24, 0}, 7, Slate);
        case AdvEmotion::Idea:
            // The rays are drawn before the outline is set, so only the socket and the bulb get
            // one.
            mark.Stroke("M-33 -12H-27M33 -12H27M-25 -33L-20 -28M25 -33L20 -28", Sun, 5).Outline(Navy, 3);
            // The socket begins at 14 and the bulb ends at 16, so the bulb, drawn last, covers the
            // seam.
            return mark.Box(-8, 14, 16, 15, 0xd3deee, 4)
                .Path("M-10 16C-10 6 -20 2 -20 -10A20 20 0 0 1 20 -10C20 2 10 6 10 16Z", Sun);
        case AdvEmotion::Muddle:
            return mark.Stroke(
                "M-30 10C-36 -34 30 -32 24 0C20 28 -26 22 -18 -6C-10 -30 38 -20 30 12C22 36 -14 18 -4 -4C4 -18 18 0 6 "
                "8",
                Violet, 4.5f);
        case AdvEmotion::Sleep: return mark.Stroke("M-28 2H-8L-28 24H-8M0 -26H28L0 4H28", Sky, 6.5f);
        case AdvEmotion::Anger: {
            Svg vein;
            // All four white strokes go down before the first coral one, so that no white edge
            // covers a neighbour's colour. The widths 20 and 11 leave a white rim of 4.5 on either
            // side.
            for (const auto& [color, width] : {std::pair(White, 20.0f), {Coral, 11.0f}})
                for (const float degrees : {10, 100, 190, 280})
                    vein.Add(Svg().Stroke("M13 -40Q13 -13 40 -13", color, width), {}, 1, degrees);
            return vein;
        }
        case AdvEmotion::Sweat:
            return Svg()
                .Outline(Sky, 4)
                .Path("M-14 -44C-6 -20 14 -4 14 16A28 28 0 0 1 -42 16C-42 -4 -22 -20 -14 -44Z", 0xbfe4ff)
                .Outline(0, 0)
                .Oval({-25, 16}, {5, 9}, White);
        case AdvEmotion::Shine:
            // The white spark and the smaller yellow one share a middle, which gives the yellow
            // one a white rim.
            return Svg()
                .Add(Spark(White), {-10, 4}, 0.9f)
                .Add(Spark(Sun), {-10, 4}, 0.72f)
                .Add(Spark(Sun), {34, -32}, 0.4f)
                .Add(Spark(White), {36, 34}, 0.3f);
    }
    // Reached by a value that has no case, which then shows the bare balloon.
    return mark;
}

// Those that the game tints are white.
Svg DrawParticle(AdvEffect effect) {
    switch (effect) {
        case AdvEffect::Petals:
            return Svg().Path("M0 56C-48 20 -40 -36 -14 -54L0 -36L14 -54C40 -36 48 20 0 56Z",
                              Paint::Vertical(0xffe6ef, 0xffa6c6));
        case AdvEffect::Glitter: return Svg().Disc({}, 44, Paint::Glow(White, 0.6f)).Add(Spark(White));
        case AdvEffect::Rain: return Svg().Box(-1.5f, -58, 3, 116, Paint::Vertical(White, White, 0, 0.9f), 1.5f);
        case AdvEffect::Impact: return Svg().Path(Shape::Star({}, 56), White);
        case AdvEffect::Confetti: return Svg().Box(-50, -28, 100, 56, White, 6);
        case AdvEffect::Glow: return Svg().Disc({}, 58, Paint::Glow(White, 0.55f));
    }
    // A value without a case leaves its cell empty.
    return {};
}

// The enum is deduced from the parameter of `draw`, so the calls need not name it.
template <class Type>
void AddSheet(Plan& plan, const std::string& name, AdvSheet sheet, size_t count, Svg (*draw)(Type)) {
    Svg picture;
    // Values count from 1, so 0 gets no picture, and the enum must run to `count` without gaps.
    // Half a cell is added to reach the cell's middle: column 2, row 1 gives (320, 192).
    for (int type = 1; type <= static_cast<int>(count); ++type)
        picture.Add(draw(Type{type}), (sheet.CellOf(type) + 0.5f) * Cell);
    plan.AddAsset(Category::Adv, name + "/" + name,
                  PictureAsset(name + ".png", picture.Document(Vec2(sheet.columns, sheet.rows) * Cell)));
}

}  // namespace

// The number of names decides how many pictures are drawn, so a new value needs a name, a case in
// its draw function and room in its sheet.
void StorySheetsStep(const Sources&, Plan& plan) {
    AddSheet(plan, "emotion", AdvEmotionSheet, AdvEmotionNames.size(), DrawMark);
    AddSheet(plan, "effect", AdvEffectSheet, AdvEffectNames.size(), DrawParticle);
}

}  // namespace Orvane::Content
