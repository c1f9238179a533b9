/*
 * Draws a member's figure as separate pieces, each around its own joint at (0, 0), and packs them
 * into one sheet. DrawSheet makes the pieces from the look and the garments, then asks CellOf
 * where each belongs, clips it to its cell and moves its joint there. The cells come from the
 * fixed extents alone and never from a look, which keeps the layout equal for all members. Piece,
 * the extents, the moods and the list in DrawSheet must therefore keep one common order.
 */
#include "content/art/mascot.h"

#include "content/art/member_parts.h"
#include "content/art/props.h"

namespace Orvane::Content::Mascot {
namespace {

using Shape::Capsule;

// Ten pieces before the faces and ten moods: Face is 10, so FaceOf(10) gives 20.
constexpr int PieceCount = static_cast<int>(FaceOf(MoodCount));
// The usual head, made rounder, and where its middle lies from the neck.
constexpr Vec2 HeadScale{0.7f, 0.6f}, HeadCenter{0, -64};
constexpr float Line = 2.8f;

// In the order of Piece.
constexpr Rect Extents[]{
    {{-140, -214}, {140, 110}}, {{-140, -214}, {140, 30}}, {{-48, -80}, {48, 20}}, {{-30, -30}, {30, 30}},
    {{-68, -16}, {68, 16}},     {{-20, -20}, {20, 42}},    {{-22, -16}, {22, 48}}, {{-26, -22}, {26, 46}},
    {{-26, -16}, {26, 46}},     {{-24, -18}, {24, 18}},    {{-78, -68}, {78, 68}},
};

// In the order of Mood.
constexpr Face Faces[MoodCount]{
    {Expression::Normal},
    {Expression::Normal, false, Eyelids::Closed},
    {Expression::Normal, true},
    {Expression::Happy},
    {Expression::Happy, true, Eyelids::Closed},
    {Expression::Sad},
    {Expression::Surprised, true},
    {Expression::Determined},
    {Expression::Determined, true},
    {Expression::Troubled, true},
};

Svg Outlined() { return Svg().Outline(Palette::Ink, Line); }

Svg DrawTorso(const Look& look, const Outfit& outfit, const Garments& wear) {
    const Rgb trim = wear.cuffs.value_or(outfit.kit.trim);
    const Svg print = Svg().AddPair(Svg().Path("M40-44Q26-24 32 4H44z", Darker(wear.top, 0.3f)));
    return Outlined()
        .Path(Shape::Box(-33, -14, 66, 26, 8), wear.bottom)
        .Shaded("M-14-72H14Q35-68 35-50L38-4Q0 6-38-4L-35-50Q-35-68-14-72z", wear.top, 6, print)
        .Path("M-19-71Q-14-54 0-46Q14-54 19-71z", trim)
        .Path("M-11-76V-68Q-8-59 0-55Q8-59 11-68V-76z", SkinShade(look.skin));
}

// With number 0 the piece is empty, but its cell stays, so the later cells do not move.
Svg DrawNumber(const Look& look, const Outfit& outfit, const Garments& wear) {
    if (look.shirtNumber == 0) return {};
    return Svg().Text(std::to_string(look.shirtNumber), {}, 32, wear.cuffs.value_or(outfit.kit.trim));
}

// Long and wide sleeves both colour the whole arm. A short one is laid over a bare arm and ends at
// y = 18.
Svg DrawUpperArm(const Look& look, const Garments& wear) {
    const std::string arm = Capsule({}, {0, UpperArmLength}, 12, 10);
    if (wear.sleeves != Sleeves::Short) return Outlined().Shaded(arm, wear.top, 4);
    const Svg cuff = Svg().Box(-20, 13, 40, 8, wear.cuffs.value_or(wear.top));
    return Outlined()
        .Path(arm, look.skin)
        .Shaded(Shape::Disc({}, 13) + Shape::Tube({}, {0, 18}, 13, 14), wear.top, 4, cuff);
}

// Its round top has no outline, so that the joint does not show.
Svg Jointed(const Svg& piece, Rgb color, float radius) {
    // The box cuts off what lies above the joint. The disc then fills the round top, smaller by
    // half a line so that it stays within the outline's inner edge: radius 10 gives 8.6.
    return Svg().AddInside(Shape::Box(-40, 0, 80, 60), piece).Disc({}, radius - Line / 2, color);
}

Svg DrawForearm(const Look& look, const Garments& wear) {
    const Rgb arm = wear.sleeves == Sleeves::Short ? look.skin : wear.top;
    Svg piece = Outlined().Path(Capsule({}, {0, 20}, 10, 9), arm);
    const Rgb hand = wear.gloves.value_or(look.skin);
    piece.Shaded(Shape::Disc({0, 27}, wear.gloves ? 15 : 12), hand, 3, {},
                 wear.gloves ? Darker(hand) : SkinShade(hand));
    return Jointed(piece, arm, 10);
}

Svg DrawThigh(const Look& look, const Garments& wear) {
    return Outlined()
        .Path(Capsule({}, {0, ThighLength}, 13, 12), look.skin)
        .Shaded(Shape::Disc({}, 16) + Shape::Tube({}, {0, 19}, 16, 18), wear.bottom, 5);
}

// The sock and its stripe are wider than the leg, since Shaded keeps them within the leg's shape.
// Without a sock colour the shirt's colour serves.
Svg DrawShin(const Look& look, const Garments& wear) {
    const Svg sock = Svg()
                         .Box(-20, 2, 40, 40, wear.socks.value_or(wear.top))
                         .Box(-20, 6, 40, 4, wear.stripes.value_or(Palette::White));
    const Svg sole = Svg().Box(-24, 35, 48, 8, Palette::Paper).Stroke("M-5 27h10", {Palette::White, 0.8f}, 2.4f);
    const Svg piece =
        Outlined()
            .Shaded(Capsule({}, {0, 24}, 12, 11), look.skin, 3, sock)
            .Shaded("M-12 22Q0 18 12 22Q19 28 18 36Q17 40 12 40H-12Q-17 40-18 36Q-19 28-12 22z", wear.shoes, 3, sole);
    return Jointed(piece, look.skin, 12);
}

}  // namespace

// Row after row, as they fit.
Cell CellOf(Piece piece) {
    // Walks from the first piece each time, as a place depends on the sizes of those before it.
    // Changing one extent moves the cells after it.
    constexpr float Gutter = 4;
    Cell cell;
    Vec2 corner(0);
    float bottom = 0;
    for (int index = 0; index <= static_cast<int>(piece); ++index) {
        const Rect& extent = Extents[std::min(index, static_cast<int>(Piece::Face))];
        // The shadow would end at 732 + 136 = 868, past 808, so it opens a row at 324 + 4 = 328.
        // Only the width is checked; the last row of faces ends at 608 + 136 = 744, just the
        // sheet's height.
        if (corner.x + extent.Size().x > SheetSize.x) corner = {0, bottom + Gutter};
        cell = {extent, {corner, corner + extent.Size()}};
        bottom = std::max(bottom, cell.place.max.y);
        corner.x = cell.place.max.x + Gutter;
    }
    return cell;
}

Svg DrawSheet(const Look& look, const Outfit& outfit) {
    const Garments wear = GarmentsOf(look, outfit);
    const HairLayers hair = DrawHair(look);
    const Svg cheeks = Svg().AddPair(Svg().Oval({58, 66}, {28, 20}, Paint::Glow(Palette::Coral, 0.5f)));
    // In the order of Piece, as the loop below pairs them with cells by index.
    std::vector<Svg> pieces{
        Svg().Add(hair.nape, HeadCenter, HeadScale),
        Svg().Add(DrawHeadFront(look, hair, {}).AddOutside(hair.fringeShape, cheeks), HeadCenter, HeadScale),
        DrawTorso(look, outfit, wear),
        Svg().Add(DrawBall(), {}, BallRadius / 50),
        Svg().Oval({}, {60, 13}, {Palette::Navy, 0.25f}),
        DrawUpperArm(look, wear),
        DrawForearm(look, wear),
        DrawThigh(look, wear),
        DrawShin(look, wear),
        DrawNumber(look, outfit, wear)};
    // The face's joint is the eye height above the neck, so its middle goes to -64 + 52 = -12.
    // Features reach 110 units around y = 20, which scales to 77 by 66 around 0 and fits the
    // extent of 78 by 68.
    for (const Face& face : Faces)
        pieces.push_back(Svg().Add(DrawFace(look, face), HeadCenter + Vec2(0, EyeHeight), HeadScale));

    Svg sheet;
    for (int index = 0; index < PieceCount; ++index) {
        const auto [extent, place] = CellOf(Piece{index});
        // Subtracting extent.min puts the joint in its place: the ball's cell starts at (668, 0)
        // and its extent at (-30, -30), so its middle lands on (698, 30). The clip keeps a piece
        // out of its neighbours' cells.
        sheet.AddInside(Shape::Box(place.min.x, place.min.y, place.Size().x, place.Size().y),
                        Svg().Add(pieces.at(index), place.min - extent.min));
    }
    return sheet;
}

}  // namespace Orvane::Content::Mascot
