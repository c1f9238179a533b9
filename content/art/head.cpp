/*
 * Draws a member's head from a look and a face: skin, ears, eyes, brows, mouth and accessories,
 * stacked with the hair layers from DrawHair. The expression selects a row of Moods, whose numbers
 * bend the eyes and brows and choose the mouth, while the look supplies colours and the cut of the
 * eye. DrawHead puts the nape at the back and DrawHeadFront stacks the rest. DrawFace lies over
 * the hair and therefore cuts itself to the fringe's outline. Paired parts are drawn for the
 * viewer's right and mirrored about x 0.
 */
#include "content/art/member_parts.h"

namespace Orvane::Content {
namespace {

using Palette::Ink;
using Palette::White;

// The eye is placed for the right side; DrawFace negates x for the other one.
constexpr Vec2 EyeCenter(47, 27), MouthCenter(0, 88);
constexpr Rgb Blush = 0xff6f7d, Lips = 0x6e2f38, Throat = 0x9c2f42, Tongue = 0xf58a8c, Water = 0x9fdcff;

// `height` is how far the upper lid arches; `slant` lifts its outer end.
struct EyeCut {
    // `iris` is the half width; the iris is 1.3 times as tall as it is wide. A negative slant
    // makes the outer end droop.
    float height, slant, iris;
};
// In the order of EyeShape.
constexpr EyeCut EyeCuts[]{{28, 0, 17.5f}, {22, 1, 16}, {19, 7, 14.5f}, {11, -1, 16}, {23, -5, 16.5f}, {14, 4, 13.5f}};

enum class Mouth { Smile, Grin, Frown, Gritted, Small, Flat, Wavy, Smirk };

struct Mood {
    // The inner end of the brow drops by `frown`; all of it rises by `lift`.
    float frown, lift;
    // Factors on the height of the eye and the size of the iris.
    float opening, iris;
    // Names a pair of drawings, one open and one closed; Face decides which of them is used.
    Mouth mouth;
    // The strength of the glow on the cheeks. Above 0.3 it also brings out small strokes there.
    float blush;
};
// In the order of Expression.
constexpr Mood Moods[]{
    {1, 0, 1, 1, Mouth::Smile, 0.2f},
    {-3, 5, 0.95f, 1, Mouth::Grin, 0.4f},
    {15, -3, 0.8f, 0.85f, Mouth::Gritted, 0.1f},
    {-12, -1, 0.75f, 1, Mouth::Frown, 0.15f},
    {-4, 12, 1.25f, 0.72f, Mouth::Small, 0.15f},
    {10, -3, 0.88f, 0.95f, Mouth::Flat, 0.1f},
    {-8, 2, 0.85f, 1, Mouth::Smile, 0.85f},
    {-11, 2, 0.9f, 0.88f, Mouth::Wavy, 0.2f},
    {7, 1, 0.72f, 1, Mouth::Smirk, 0.2f},
};

Svg Iris(Rgb color, float radius) {
    const Vec2 radii(radius, radius * 1.3f);
    Svg iris;
    iris.Outline(Darker(color, 0.65f), 1.5f)
        .Oval({}, radii, Paint::Vertical(Darker(color, 0.55f), Lighter(color, 0.1f)));
    // The outline set before stays in force for later shapes, so it is switched off here, or the
    // light pool and the pupil would be ringed as well.
    iris.Outline(0, 0).Oval({0, radii.y * 0.55f}, radii * Vec2(0.66f, 0.34f), {Lighter(color, 0.55f), 0.85f});
    return iris.Oval({0, -1}, radii * 0.44f, Darker(color, 0.8f));
}

// The eye on the viewer's right; `side` is -1 when it is going to be mirrored, so that both catch the same light.
Svg Eye(const Look& look, const Face& face, const Mood& mood, float side) {
    const EyeCut cut = std::span(EyeCuts)[static_cast<size_t>(look.eyes)];
    const Rgb lash = Mix(Ink, look.hairColor, 0.08f);
    Svg eye;
    // Closed eyes return early: opening, slant and gaze have no effect on them. A happy face gets
    // arcs that bulge upwards, all others get arcs that sag.
    if (face.eyelids == Eyelids::Closed) {
        const bool isBeaming = face.expression == Expression::Happy;
        return eye.Path(isBeaming ? "M-24 10Q0-22 28 8Q0-10-24 10z" : "M-24 5Q2 20 29 1Q4 28-24 5z", lash)
            .Stroke(isBeaming ? "M-24 10Q0-16 28 8" : "M-24 5Q3 23 29 1", lash, 2.5f);
    }

    const bool isHalf = face.eyelids == Eyelids::Half;
    // A half-closed lid is nearly flat whatever the mood says. A frown adds to the slant: with 15
    // and a cut of slant 0 it is 5.25, which lowers the inner corner to about y 4.2 and raises the
    // outer one to about -4.7.
    const float height = isHalf ? 1 : cut.height * mood.opening, slant = cut.slant + mood.frown * 0.35f;
    const Vec2 inner(-24, 1 + slant * 0.6f), outer(28, (isHalf ? 4 : -1) - slant * 0.7f);
    const Vec2 rise(-17, -height + slant * 0.7f), fall(16, -height - slant * 0.6f);
    // Taken from the cut alone, so the lower lid stays put when a mood widens or narrows the eye.
    const float floor = 15 + cut.height * 0.36f;
    const std::string lid = fmt::format("M{:.1f} {:.1f}C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}", inner.x, inner.y,
                                        rise.x, rise.y, fall.x, fall.y, outer.x, outer.y);
    // Runs on from the outer corner along the lower lid and back to the inner corner, where `lid`
    // began, so both lids bound one closed shape.
    const std::string white =
        lid + fmt::format("C27 {0:.1f} 16 {1:.1f} 2 {1:.1f}C-12 {1:.1f} -21 {0:.1f} {2:.1f} {3:.1f}z", floor - 9, floor,
                          inner.x, inner.y);

    const float radius = cut.iris * mood.iris;
    // Mirroring turns x round, so multiplying by `side` makes both shy eyes look the same way on
    // screen. The fixed -1 is mirrored too and turns both eyes slightly inwards.
    const Vec2 gaze(face.expression == Expression::Shy ? 5 * side : -1, 3);
    Svg ball;
    // The wide faint stroke is the lid's shadow on the eyeball; after clipping, only its lower
    // half of 7.5 remains. The highlights follow it so that they stay bright.
    ball.Add(Iris(look.eyeColor, radius), gaze).Stroke(lid, {0x40306a, 0.25f}, 15);
    // The second term pushes the highlight down under a low lid. For a radius of 16 and a
    // half-closed height of 1 it gives 2.4 in place of -8; a wide-open eye keeps -0.5 of the
    // radius.
    ball.Oval(gaze + Vec2(-0.42f * side * radius, std::max(-0.5f * radius, 3 - 0.6f * height)),
              Vec2(0.32f, 0.36f) * radius, White);
    ball.Disc(gaze + Vec2(0.48f * side, 0.55f) * radius, 0.15f * radius, White);
    eye.Path(white, White).AddInside(white, ball);

    // Follows the lid, flicks out beyond the outer corner and returns along a higher curve, so the
    // lashes are thick in the middle and thin at the inner corner.
    eye.Path(lid + fmt::format("l1 7l5 -10C{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.1f}z", fall.x + 5, fall.y - 8,
                               rise.x - 2, rise.y - 7, inner.x - 1, inner.y),
             lash);
    eye.Stroke(lid, lash, 2);
    eye.Stroke(fmt::format("M-8 {0:.1f}Q8 {1:.1f} 19 {2:.1f}", floor + 0.5f, floor + 2, floor - 4), {lash, 0.75f},
               2.2f);
    // The crease. A cubic curve whose control points are at -height rises to about three quarters
    // of that, hence 0.75: with a height of 28 the lid peaks near -21 and the crease starts at
    // -28.
    return eye.Stroke(fmt::format("M-16 {:.1f}q12 -6 26 {:.1f}", -0.75f * height - 7 + slant * 0.4f, -3 - slant * 0.4f),
                      SkinShade(SkinShade(look.skin)), 1.8f);
}

Svg Brow(const Look& look, const Mood& mood) {
    // A frown drops the inner end and raises the outer. With a frown of 15 and a lift of -3 they
    // come to 0.25 and -21.
    const float inner = -14 - mood.lift + mood.frown * 0.75f, outer = -15 - mood.lift - mood.frown * 0.6f;
    // The bend starts 9 above the middle of the ends, and a strong frown of either sign flattens
    // it; at 15 only 0.75 is left.
    const float arch = (inner + outer) / 2 - 9 + std::abs(mood.frown) * 0.55f, thickness = 5.5f * look.brows;
    const Rgb color = Darker(look.hairColor, 0.5f);
    return Svg()
        .Outline(color, 0.8f)
        .Path(fmt::format("M23 {:.1f}Q50 {:.1f} 77 {:.1f}Q52 {:.1f} 24 {:.1f}z", inner, arch, outer,
                          arch - thickness * 1.3f, inner - thickness),
              color);
}

Svg OpenMouth(std::string_view shape, float teethTo, float tongueAt) {
    // The teeth hang from y -20 down to `teethTo` and cover the tongue, whose top is at
    // `tongueAt`. A `teethTo` of -20 gives a box of no height, so no teeth.
    const Svg inside = Svg().Oval({0, tongueAt + 9}, {14, 9}, Tongue).Box(-30, -20, 60, 20 + teethTo, White);
    return Svg().Outline(Lips, 2.2f).Path(shape, Throat).AddInside(shape, inside);
}

Svg DrawMouth(Mouth mouth, bool isOpen) {
    const auto line = [](std::string_view data) { return Svg().Stroke(data, Lips, 3); };
    switch (mouth) {
        case Mouth::Smile:
            return isOpen ? OpenMouth("M-14-4Q0-1 14-4Q12 14 0 14T-14-4z", 0, 6) : line("M-15-2Q0 8 15-2");
        case Mouth::Grin:
            return isOpen ? OpenMouth("M-22-8Q0-4 22-8Q19 19 0 19T-22-8z", 0, 8) : line("M-21-6Q0 16 21-6");
        case Mouth::Frown: return isOpen ? OpenMouth("M-12 8Q-9-4 0-4T12 8Q0 6-12 8z", -9, 3) : line("M-12 5Q0-3 12 5");
        // Even the closed form is an open shape here: teeth down to 12 reach below its lowest
        // point at 8 and fill it.
        case Mouth::Gritted:
            return isOpen ? OpenMouth("M-16-7Q0-12 16-7L19 12Q0 21-19 12z", -3, 8)
                          : OpenMouth("M-17-1Q0-7 17-1L19 8Q0 4-19 8z", 12, 12);
        case Mouth::Small:
            return isOpen ? OpenMouth(Shape::Oval({0, 4}, {11, 14}), -20, 8)
                          : OpenMouth(Shape::Oval({0, 2}, {4.5f, 5}), -20, 2);
        case Mouth::Flat:
            return isOpen ? OpenMouth("M-15-5Q0-7 15-5Q16 14 0 14T-15-5z", -1, 7) : line("M-13 3Q0 0 13 3");
        case Mouth::Wavy:
            return isOpen ? OpenMouth("M-18-2Q-9-6 0-3T18-3Q17 12 6 10Q-16 14-18-2z", -9, 5)
                          : line("M-16 3q5-6 11-1t11 0t10 0");
        case Mouth::Smirk:
            return isOpen ? OpenMouth("M-15 0Q4 0 20-9Q18 13 2 13Q-10 13-15 0z", 2, 7) : line("M-13 3Q6 7 18-5");
    }
    return {};
}

Svg Cheeks(const Mood& mood) {
    Svg cheek;
    cheek.Oval({58, 64}, {30, 17}, Paint::Glow(Blush, mood.blush));
    // Of the values in Moods, 0.4 and 0.85 pass this limit.
    if (mood.blush > 0.3f) cheek.Stroke("M50 60l-4 8m14-8l-4 8m14-8l-4 8", {0xe0525e, mood.blush * 0.8f}, 1.8f);
    return Svg().AddPair(cheek);
}

Svg Drop(Vec2 at, float scale) {
    return Svg().Add(Svg()
                         .Outline(0x4a90c8, 1.6f)
                         .Path("M0-14Q10 2 8 7A8.5 8.5 0 0 1-8 7Q-10 2 0-14z", Water)
                         .Outline(0, 0)
                         .Disc({-3, 5}, 2.4f, White),
                     at, scale);
}

Svg Glasses() {
    constexpr Rgb Frame = 0x3d4668;
    const std::string lens = Shape::Box(14, 3, 68, 50, 15);
    // Half a pair: the bridge ends at x 0, where its mirror image takes over, and the arm ends at
    // 96, the edge of the face.
    return Svg().AddPair(Svg().Path(lens, {White, 0.14f}).Stroke(lens + "M82 18l14-4M14 20Q7 15 0 15", Frame, 3.6f));
}

// What is worn on the skin, under the hair.
Svg Marks(const Look& look) {
    // Shading the skin twice keeps marks visible where the fringe's single shade falls on the
    // face.
    const Rgb mark = SkinShade(SkinShade(look.skin));
    switch (look.accessory) {
        case Accessory::Plaster:
            return Svg().Outline(mark, 1.4f).Box(-22, 48, 44, 15, 0xfff6e4, 5).Box(-7, 49, 14, 13, 0xf3dcb8);
        case Accessory::Freckles:
            return Svg().AddPair(Svg().Disc({44, 64}, 2, mark).Disc({55, 69}, 2, mark).Disc({63, 61}, 2, mark));
        case Accessory::Mole: return Svg().Disc({66, 62}, 2.6f, Lips);
        case Accessory::Scar: return Svg().Stroke("M-72 58l20 22m-17-9l9-7m-2 15l9-7", mark, 2.6f);
        default: return {};
    }
}

// What is worn over the hair.
Svg Headgear(const Look& look) {
    // Accessories are divided between this switch, the one in Marks and the glasses in DrawFace;
    // one that none of them handles draws nothing.
    switch (look.accessory) {
        case Accessory::Headband:
            return Inked().Shaded("M-112-52Q0-146 112-52L106-30Q0-116-106-30z", White, 4,
                                  Svg().Stroke("M-110-41Q0-131 110-41", Palette::Sun, 6));
        case Accessory::Hairpin: return Svg().Outline(Ink, 2).Path(Shape::Star({76, -52}, 17), Palette::Sun);
        case Accessory::Headset:
            // The same path is stroked at 12 and then at 6, which leaves 3 of ink on each side.
            return Svg()
                .Stroke("M-116 10C-140-196 140-196 116 10M-112 50Q-100 104-50 102", Ink, 12)
                .Stroke("M-116 10C-140-196 140-196 116 10M-112 50Q-100 104-50 102", 0x687090, 6)
                .AddPair(Inked().Box(98, -4, 28, 66, 0x39405c, 13).Box(118, 10, 14, 38, Palette::Sun, 6))
                .Add(Inked().Oval({-46, 102}, {12, 9}, 0x39405c));
        default: return {};
    }
}

std::string FaceShape(float build) {
    // A build of 1 gives a jaw of 64 and a chin of 13; 1.2 gives 75.2 and 27. Below 1 the jaw
    // narrows but the chin stays at 13. The upper half is fixed, so hair and ears fit any build.
    const float jaw = 64 + (build - 1) * 56, chin = 13 + std::max(build - 1, 0.0f) * 70;
    return fmt::format(
        "M-96-30C-96-118 96-118 96-30V14C95 52 {0} 78 {1} 96C{2} 111 {3} 126 0 126C-{3} 126 -{2} 111 -{1} 96C-{0} "
        "78-95 52-96 14z",
        RoundToInt(jaw + 19), RoundToInt(jaw), RoundToInt(jaw - 19), RoundToInt(chin));
}

}  // namespace

Svg DrawFace(const Look& look, const Face& face) {
    const Mood& mood = std::span(Moods)[static_cast<size_t>(face.expression)];
    Svg features = Cheeks(mood);
    // The mirroring happens through the scale, so Eye must get the same `side` to undo it for
    // light and gaze.
    for (const float side : {-1.0f, 1.0f})
        features.Add(Eye(look, face, mood, side), EyeCenter * Vec2(side, 1), Vec2(side, 1));
    features.Add(DrawMouth(mood.mouth, face.isMouthOpen), MouthCenter);
    if (face.expression == Expression::Sad) features.Add(Drop({-68, 56}, 0.6f));
    if (look.accessory == Accessory::Glasses) features.Add(Glasses());

    // Brows show faintly through hair, or a fringe would hide every mood.
    const Svg brows = Svg().AddPair(Brow(look, mood));
    Svg drawing;
    // The faint brows go down everywhere, then all features at full strength outside the fringe,
    // covering the faint brows there. Under the hair only the faint ones remain.
    drawing.AddFaded(brows, 0.5f).AddOutside(FringeShape(look.hair), features.Add(brows));
    // Added after the cut, so this drop lies over the hair, unlike the sad one, which the fringe
    // can hide.
    if (face.expression == Expression::Troubled) drawing.Add(Drop({86, -22}, 1.3f));
    return drawing;
}

Svg DrawHeadFront(const Look& look, const HairLayers& hair, const std::optional<Face>& face) {
    const Rgb shade = SkinShade(look.skin);
    const Svg ear = Inked()
                        .Path("M92 14C112-2 120 22 112 42Q104 62 88 64z", look.skin)
                        .Stroke("M99 24q10-6 7 10q-2 8-8 12", SkinShade(shade), 2.6f);
    // The fringe's shadow is its own outline, moved by (3, 11) and drawn as part of the skin, so
    // it lies under the fringe itself.
    Svg skin = Svg().Add(Svg().Path(hair.fringeShape, shade), {3, 11});
    skin.Stroke("M3 56l-5 9l4 2", SkinShade(shade), 2.6f).Add(Marks(look));

    // The order matters: the face covers the crown's lower edge and the roots of the ears, the
    // fringe covers the forehead, and headgear sits on the hair. The nape isn't included; the
    // caller has to put it behind.
    Svg head = hair.crown;
    head.AddPair(ear)
        .Add(Inked().Shaded(FaceShape(look.build), look.skin, 4, skin, shade))
        .Add(hair.fringe)
        .Add(Headgear(look));
    return face ? head.Add(DrawFace(look, *face)) : head;
}

Svg DrawHead(const Look& look, const Face& face) {
    const HairLayers hair = DrawHair(look);
    return Svg().Add(hair.nape).Add(DrawHeadFront(look, hair, face));
}

}  // namespace Orvane::Content
