/*
 * Draws the pieces of furniture and the floor, walls and window of a room in a slanted view, where
 * both floor directions rise by half a unit for each unit across. DrawFurniture picks a piece by
 * the words in its name. Pieces on the floor are built from boxes, painted from back to front, and
 * go through Standing, while those on the wall are drawn flat and go through Hanging; both work
 * out the bounds of the picture. The room's parts use their own coordinates, with positive x and y
 * from a corner and not from the middle.
 */
#include "content/art/furniture.h"

#include <fmt/format.h>

#include "content/art/places.h"
#include "content/art/props.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

// One share of the floor's edge towards the right wall and towards the left wall.
constexpr Vec2 TowardsRight{FloorEdge, -FloorEdge / 2}, TowardsLeft{-FloorEdge, -FloorEdge / 2};
constexpr float Margin = 6;
constexpr Rgb Wood = 0xc98a4b, LightWood = 0xe0b27a, Oak = 0xb8793f, Steel = 0x7f9cc4, Sofa = 0xe8625a;

bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// In the order of an SVG matrix: x becomes a * x + c * y + e, and y becomes b * x + d * y + f.
std::string Matrix(float a, float b, float c, float d, float e = 0, float f = 0) {
    return fmt::format("{} {} {} {} {} {}", a, b, c, d, e, f);
}

Svg Transformed(const Svg& drawing, const std::string& matrix) {
    return Svg().Raw(fmt::format(R"svg(<g transform="matrix({})">)svg", matrix)).Raw(drawing.Elements()).Raw("</g>");
}

// Flat on the floor: x runs towards the right wall and y towards the left wall, one unit for one of the drawing.
Svg OnFloor(const Svg& flat) { return Transformed(flat, Matrix(1, -0.5f, -1, -0.5f)); }
// Flat on the right wall: x runs along it and y down.
Svg OnRightWall(const Svg& flat) { return Transformed(flat, Matrix(1, 0.5f, 0, 1)); }

// An upright block. The footprint holds half lengths in shares of the floor's edge, so 0.09 means
// 0.18 from end to end, while the heights are in units of the drawing.
struct Box {
    Footprint footprint;
    float bottom = 0, top = 0;
    // Where its middle stands, from the origin, in shares of the floor's edge.
    Vec2 at{0};

    // The first two arguments run from -1 to 1 across the footprint, and values between them give
    // points on a face, which is how slats and doors are placed. (-1, -1) is the corner nearest
    // the viewer and (1, 1) the farthest.
    Vec2 Corner(float right, float left, float height) const {
        return TowardsRight * (at.x + right * footprint.alongRight) +
               TowardsLeft * (at.y + left * footprint.alongLeft) + Vec2(0, -height);
    }
};

// The faces that show: the left one in the light, the right one in shade, and the top.
void DrawBox(Svg& svg, const Box& box, Rgb color, float outline = 1.6f) {
    // The three faces are those that meet at the near corner (-1, -1). The back and the underside
    // are left out, so a farther box must be drawn before a nearer one.
    const auto c = [&](float r, float l, float h) { return box.Corner(r, l, h); };
    svg.Outline(Darker(color, 0.55f), outline);
    svg.Polygon({c(-1, 1, box.bottom), c(-1, -1, box.bottom), c(-1, -1, box.top), c(-1, 1, box.top)},
                Darker(color, 0.1f));
    svg.Polygon({c(-1, -1, box.bottom), c(1, -1, box.bottom), c(1, -1, box.top), c(-1, -1, box.top)},
                Darker(color, 0.3f));
    svg.Polygon({c(-1, 1, box.top), c(-1, -1, box.top), c(1, -1, box.top), c(1, 1, box.top)}, Lighter(color, 0.12f));
    // The outline stays in force for whatever is drawn next, so it is switched off again here.
    svg.Outline(0, 0);
}

void DrawShadow(Svg& svg, Footprint footprint, float spread = 1.25f) {
    // A box without height, so that its corners lie on the floor. It has to be drawn before the
    // piece that casts it.
    const Box box{{footprint.alongRight * spread, footprint.alongLeft * spread}};
    svg.Polygon({box.Corner(-1, 1, 0), box.Corner(-1, -1, 0), box.Corner(1, -1, 0), box.Corner(1, 1, 0)}, {Ink, 0.16f});
}

// The legs go from the floor up to `height`, and the callers draw the board on top afterwards,
// which covers their upper ends. `inset` is where a leg's middle stands between the centre, 0, and
// the edge, 1.
void DrawLegs(Svg& svg, Footprint footprint, float height, Rgb color, float inset = 0.82f, float thickness = 0.008f) {
    // From the back to the front, so that the nearer legs cover the farther.
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
        DrawBox(svg,
                {{thickness, thickness},
                 0,
                 height,
                 {corner.x * footprint.alongRight * inset, corner.y * footprint.alongLeft * inset}},
                Darker(color, 0.15f), 1.2f);
}

// What stands out beyond its footprint widens the picture to `reach` either side.
FurnitureArt Standing(Svg picture, Footprint footprint, float height, float reach = 0) {
    // The corners (1, 1) and (-1, -1) lie highest and lowest, half an edge times the sum of the
    // half lengths from the middle. The corners at the sides are twice as far out, since the view
    // is twice as wide as it is deep.
    const float halfDepth = (footprint.alongRight + footprint.alongLeft) * FloorEdge / 2,
                halfWidth = std::max(halfDepth * 2, reach);
    return {std::move(picture),
            {{-halfWidth - Margin, -height - halfDepth - Margin}, {halfWidth + Margin, halfDepth + Margin}},
            footprint,
            height};
}

FurnitureArt Hanging(const Svg& flat, Vec2 size) {
    // The slant of the wall shifts the ends up and down by half their distance from the middle, so
    // that is added to the height: a board of 90 by 56 has half sizes of 51 and 34 with the
    // margin, and reaches 59.5 up and down.
    const Vec2 half = size / 2.0f + Margin;
    return {OnRightWall(flat), {{-half.x, -half.y - half.x / 2}, {half.x, half.y + half.x / 2}}, {}, 0, size};
}

FurnitureArt Bench() {
    const Footprint foot{0.09f, 0.03f};
    Svg svg;
    DrawShadow(svg, foot);
    DrawLegs(svg, foot, 22, Wood);
    DrawBox(svg, {foot, 22, 29}, Wood);
    const Box seat{foot, 22, 29};
    // Lines from end to end on top of the seat, which part it into three planks.
    for (const float share : {-0.34f, 0.34f})
        svg.Line(seat.Corner(-1, share, 29), seat.Corner(1, share, 29), {Darker(Wood, 0.35f), 0.7f}, 1.2f);
    return Standing(std::move(svg), foot, 29);
}

FurnitureArt BallBasket() {
    const Footprint foot{0.035f, 0.035f};
    const Box cart{foot, 6, 48};
    const auto c = [&](float r, float l, float h) { return cart.Corner(r, l, h); };
    Svg svg;
    DrawShadow(svg, foot);
    // The two far walls come first, then the balls, then the near walls in see-through paint, so
    // that the balls appear to lie inside.
    svg.Polygon({c(-1, 1, 6), c(1, 1, 6), c(1, 1, 48), c(-1, 1, 48)}, Darker(Navy, 0.1f))
        .Polygon({c(1, 1, 6), c(1, -1, 6), c(1, -1, 48), c(1, 1, 48)}, Darker(Navy, 0.25f));
    for (const Vec2 at : {Vec2(-9, -47), Vec2(9, -49), Vec2(0, -42), Vec2(-12, -39), Vec2(12, -40)})
        svg.Add(DrawBall(), at, 0.12f);
    const Paint mesh{Sky, 0.45f};
    svg.Polygon({c(-1, 1, 6), c(-1, -1, 6), c(-1, -1, 48), c(-1, 1, 48)}, mesh)
        .Polygon({c(-1, -1, 6), c(1, -1, 6), c(1, -1, 48), c(-1, -1, 48)}, {Darker(Sky, 0.2f), 0.5f});
    // Five wires, at 6, 16.5, 27, 37.5 and 48. The step has an exact binary value, so the last one
    // does land on the rim.
    for (float h = 6; h <= 48; h += 10.5f) {
        svg.Line(c(-1, 1, h), c(-1, -1, h), Navy, 1.4f).Line(c(-1, -1, h), c(1, -1, h), Navy, 1.4f);
    }
    for (const float share : {-1.0f, -0.33f, 0.33f, 1.0f}) {
        svg.Line(c(-1, share, 6), c(-1, share, 48), Navy, 1.2f).Line(c(share, -1, 6), c(share, -1, 48), Navy, 1.2f);
    }
    // The fourth wheel would be hidden behind the cart.
    for (const Vec2 wheel : {c(-1, 1, 3), c(-1, -1, 3), c(1, -1, 3)}) svg.Disc(wheel, 3.4f, Ink);
    // Higher than the rim at 48, to leave room for the balls heaped above it.
    return Standing(std::move(svg), foot, 56);
}

FurnitureArt TrophyPiece() {
    const Footprint foot{0.02f, 0.02f};
    Svg svg;
    DrawShadow(svg, foot, 1);
    DrawBox(svg, {foot, 0, 7}, 0x6a4630, 1.2f);
    // Lifted by 7 to stand on the base. The trophy is wider than its small footprint, hence the
    // reach of 20 below.
    svg.Add(DrawTrophy(), {0, -7}, 0.3f);
    return Standing(std::move(svg), foot, 40, 20);
}

FurnitureArt LowTable() {
    const Footprint foot{0.07f, 0.05f};
    constexpr float top = 34;
    Svg svg;
    DrawShadow(svg, foot);
    DrawLegs(svg, foot, top - 6, LightWood);
    DrawBox(svg, {foot, top - 6, top}, LightWood);
    FurnitureArt art = Standing(std::move(svg), foot, top);
    // Set in addition to the height of the picture. Of the pieces here, only this one fills it in.
    art.upAreaHeight = top;
    return art;
}

FurnitureArt Desk(bool isMirrored) {
    // The mirror image has its drawers at the other end, lit from the same side.
    const Footprint foot = isMirrored ? Footprint{0.045f, 0.085f} : Footprint{0.085f, 0.045f};
    const Footprint drawers = isMirrored ? Footprint{0.045f, 0.03f} : Footprint{0.03f, 0.045f};
    // Puts the block at the far end: 0.052 plus its half length of 0.03 is 0.082, just within the
    // 0.085 of the top.
    const Vec2 drawersAt = isMirrored ? Vec2(0, 0.052f) : Vec2(0.052f, 0);
    constexpr float top = 58;
    Svg svg;
    DrawShadow(svg, foot);
    DrawLegs(svg, foot, top - 6, Oak);
    const Box block{drawers, 0, top - 6, drawersAt};
    DrawBox(svg, block, Oak);
    // The fronts are on the right-hand face in both versions, since `left` is -1 throughout. Each
    // drawer has its lower edge 6 below h and its knob 1 below.
    for (const float h : {14.0f, 30.0f, 46.0f}) {
        svg.Line(block.Corner(-1, -1, h - 6), block.Corner(1, -1, h - 6), Darker(Oak, 0.55f), 1.2f);
        svg.Disc((block.Corner(-1, -1, h - 1) + block.Corner(1, -1, h - 1)) / 2.0f, 1.8f, Sun);
    }
    DrawBox(svg, {foot, top - 6, top}, Oak);
    const Vec2 bookAt = isMirrored ? Vec2(0.012f, -0.03f) : Vec2(-0.03f, 0.012f);
    DrawBox(svg, {{0.022f, 0.016f}, top, top + 4, bookAt}, Sky, 1);
    const Box cup{{0.008f, 0.008f}, top, top + 12, isMirrored ? Vec2(0.02f, 0.05f) : Vec2(0.05f, 0.02f)};
    // The pens are drawn before the cup, which hides their lower ends. They reach 20 above the
    // top, and the height given to Standing allows for that.
    for (const float spread : {-3.0f, 0.0f, 3.0f})
        svg.Line(cup.Corner(0, 0, top + 10), cup.Corner(0, 0, top + 20) + Vec2(spread, 0), Coral, 1.4f);
    DrawBox(svg, cup, Coral, 1);
    return Standing(std::move(svg), foot, top + 20);
}

FurnitureArt Locker() {
    const Footprint foot{0.05f, 0.035f};
    constexpr float height = 140;
    const Box body{foot, 0, height};
    Svg svg;
    DrawShadow(svg, foot);
    DrawBox(svg, body, Steel);
    const Rgb line = Darker(Steel, 0.6f);
    svg.Line(body.Corner(0, -1, 4), body.Corner(0, -1, height - 4), line, 1.4f);
    for (const float door : {-0.5f, 0.5f}) {
        // Four slits, at 122, 117, 112 and 107, near the top of each door. The doors are centred
        // half way to either side of the line in the middle.
        for (float h = height - 18; h > height - 34; h -= 5)
            svg.Line(body.Corner(door - 0.3f, -1, h), body.Corner(door + 0.3f, -1, h), line, 1.2f);
        svg.Line(body.Corner(door + 0.35f, -1, 74), body.Corner(door + 0.35f, -1, 62), Paper, 2.4f);
    }
    // The mean of two points on the left-hand face gives its middle at a height of 90. The badge
    // is only narrowed a little, not slanted.
    svg.Add(Svg().Box(-6, -8, 12, 16, White, 2).Disc({0, -1}, 3, Sky),
            (body.Corner(-1, 0.4f, 90) + body.Corner(-1, -0.4f, 90)) / 2.0f, Vec2(0.9f, 1));
    return Standing(std::move(svg), foot, height);
}

FurnitureArt Plant() {
    const Footprint foot{0.025f, 0.025f};
    Svg svg;
    DrawShadow(svg, foot);
    // The leaves spread beyond the pot, so the bounds use a reach of 46 instead of the footprint.
    svg.Add(DrawPottedPlant(), {}, 0.8f);
    return Standing(std::move(svg), foot, 86, 46);
}

FurnitureArt SofaPiece() {
    const Footprint foot{0.1f, 0.045f};
    Svg svg;
    DrawShadow(svg, foot);
    // The order runs from back to front: backrest, seat, far arm, cushions, near arm, feet.
    // Backrest and arms end flush with the footprint: 0.033 + 0.012 is 0.045, and 0.088 + 0.012 is
    // 0.1.
    DrawBox(svg, {{0.1f, 0.012f}, 8, 64, {0, 0.033f}}, Sofa);
    DrawBox(svg, {foot, 4, 26}, Sofa);
    DrawBox(svg, {{0.012f, 0.045f}, 4, 44, {0.088f, 0}}, Darker(Sofa, 0.05f));
    for (const float along : {0.04f, -0.04f})
        DrawBox(svg, {{0.036f, 0.03f}, 26, 31, {along, -0.01f}}, Lighter(Sofa, 0.1f), 1.2f);
    DrawBox(svg, {{0.012f, 0.045f}, 4, 44, {-0.088f, 0}}, Darker(Sofa, 0.05f));
    // Only the two feet along the near edge are drawn.
    for (const float along : {-0.08f, 0.08f}) DrawBox(svg, {{0.006f, 0.006f}, 0, 4, {along, -0.035f}}, Ink, 1);
    return Standing(std::move(svg), foot, 66);
}

FurnitureArt Rug(bool isPitch) {
    const Footprint foot = isPitch ? Footprint{0.13f, 0.09f} : Footprint{0.08f, 0.08f};
    // OnFloor keeps one unit for one, so the shares are turned into units here and the rug can be
    // drawn as a plain rectangle or circle.
    const Vec2 half = Vec2(foot.alongRight, foot.alongLeft) * FloorEdge;
    Svg flat;
    if (isPitch) {
        flat.Box(-half.x, -half.y, 2 * half.x, 2 * half.y, 0x2f9e5c, 14);
        // Paints stripes 0, 2 and 4 of six, and the ground shows as the others.
        for (int stripe = 0; stripe < 6; stripe += 2)
            flat.Box(-half.x + 2 * half.x * stripe / 6.0f, -half.y, 2 * half.x / 6.0f, 2 * half.y, {0x45b870, 0.9f});
        flat.Stroke(Shape::Box(-half.x + 8, -half.y + 8, 2 * half.x - 16, 2 * half.y - 16, 6) +
                        fmt::format("M0 {}V{}", -half.y + 8, half.y - 8) + Shape::Disc({}, 14),
                    {White, 0.9f}, 2.4f);
        flat.Add(DrawBall(), {0, 0}, 0.12f);
    } else {
        // From the largest to the smallest, or the outer rings would cover the inner ones.
        for (const auto& [radius, color] : {std::pair(1.0f, 0xf2c9a0u), std::pair(0.78f, 0xf29a7au),
                                            std::pair(0.56f, 0xf7e3c6u), std::pair(0.3f, 0xf2a07au)})
            flat.Disc({}, half.x * radius, color);
        flat.Stroke(Shape::Disc({}, half.x * 0.9f), {White, 0.6f}, 1.6f);
    }
    Svg svg;
    svg.Add(OnFloor(flat));
    return Standing(std::move(svg), foot, 2);
}

FurnitureArt Board() { return Hanging(Svg().Add(DrawTacticsBoard(), {}, 0.45f), {90, 56}); }

FurnitureArt Pennant() {
    Svg flat;
    flat.Outline(Darker(Sky, 0.5f), 1.4f).Path("M-36-20L36 0L-36 20z", Sky).Outline(0, 0);
    flat.Box(-40, -22, 6, 44, 0x8a5a3a, 2).Disc({-14, 0}, 9, White).Text("晴", {-14, 0.5f}, 11, Navy);
    flat.Line({-4, -6}, {22, 0}, {White, 0.8f}, 1.6f).Line({-4, 6}, {22, 0}, {White, 0.8f}, 1.6f);
    return Hanging(flat, {80, 44});
}

FurnitureArt ClockPiece() { return Hanging(Svg().Add(DrawClock(), {}, 0.4f), {40, 40}); }

FurnitureArt PhotoBoard() {
    Svg photo = DrawPlace(Place::Sea, Light::Evening);
    Svg flat;
    flat.Outline(0x6a4630, 1.4f).Box(-44, -30, 88, 60, 0xc79a62, 4).Outline(0, 0).Box(-38, -24, 76, 48, 0xe3c08c, 2);
    // The scene is drawn from its upper left corner, so it is moved to that of the opening. The
    // scale brings a width of 1024 down to 68, and the box cuts off whatever reaches beyond.
    flat.AddInside(Shape::Box(-34, -20, 68, 40), Svg().Add(photo, {-34, -20}, 68 / 1024.0f * 1.0f));
    flat.Stroke(Shape::Box(-34, -20, 68, 40), White, 2).Disc({0, -22}, 3, Coral);
    return Hanging(flat, {88, 60});
}

}  // namespace

// Words may stand anywhere in a name. A new piece for the wall whose name has none of these needs
// its word added here as well as in DrawFurniture.
bool IsWallFurniture(std::string_view name) {
    return Has(name, "ボード") || Has(name, "ペナント") || Has(name, "時計");
}

FurnitureArt DrawFurniture(std::string_view name, bool isMirrored) {
    // The first match wins, so the order counts: a photo board whose name also contains ボード must
    // be caught before the plain board.
    if (Has(name, "写真")) return PhotoBoard();
    if (Has(name, "ボード")) return Board();
    if (Has(name, "ペナント")) return Pennant();
    if (Has(name, "時計")) return ClockPiece();
    if (Has(name, "ベンチ")) return Bench();
    if (Has(name, "かご")) return BallBasket();
    if (Has(name, "トロフィー")) return TrophyPiece();
    if (Has(name, "テーブル")) return LowTable();
    // The only piece that heeds `isMirrored`; the others look the same either way.
    if (Has(name, "机")) return Desk(isMirrored);
    if (Has(name, "ロッカー")) return Locker();
    if (Has(name, "植物")) return Plant();
    if (Has(name, "ソファ")) return SofaPiece();
    // A ball in the name turns the round rug into a pitch. That word alone selects nothing, so a
    // basket of balls is found by かご further up.
    if (Has(name, "ラグ")) return Rug(Has(name, "ボール"));
    // Also reached with an empty name. A name without any known word is an error and not an empty
    // picture.
    throw std::runtime_error(fmt::format("no drawing for the furniture {}", name));
}

Svg DrawRoomFloor(std::string_view name) {
    // The corners of the floor in a picture of 691.2 by 345.6. Each edge goes 345.6 across and
    // 172.8 up or down, the same slope as the furniture.
    const Vec2 left{0, 172.8f}, back{345.6f, 0}, right{691.2f, 172.8f}, front{345.6f, 345.6f};
    const std::vector<Vec2> rhombus{left, back, right, front};
    const std::string outline = Shape::Polygon(rhombus);
    const bool isTurf = Has(name, "芝");
    Svg inside;
    inside.Polygon(rhombus, isTurf ? 0x3aa866 : 0xd9a46a);
    constexpr int Strips = 14;
    for (int strip = 0; strip < Strips; ++strip) {
        const float from = float(strip) / Strips, to = float(strip + 1) / Strips;
        const Vec2 a = left + (front - left) * from, b = left + (front - left) * to;
        // A strip between two points of the edge from left to front, carried across to the
        // opposite edge, so it runs parallel to the left wall.
        const std::vector<Vec2> band{a, a + (back - left), b + (back - left), b};
        if (isTurf) {
            if (strip % 2 == 0) inside.Polygon(band, 0x4dbb77);
        } else {
            inside.Polygon(band, Mix(0xd9a46a, strip % 3 == 0 ? 0xc98f58 : 0xe3b27c, 0.6f));
            inside.Line(a, a + (back - left), {0x9a6a3a, 0.6f}, 1.2f);
            // Moves the joint between boards from strip to strip, through 0.2, 0.74 and 0.47 in
            // turn, so that neighbouring joints do not line up.
            const float joint = 0.2f + 0.27f * float((strip * 5) % 3);
            inside.Line(a + (back - left) * joint, b + (back - left) * joint, {0x9a6a3a, 0.5f}, 1);
        }
    }
    // Climbs 147.2 over 294.4, a slope of one half, and so runs parallel to the floor's edge under
    // the right wall.
    if (isTurf) inside.Stroke("M345.6 40L640 187.2", {White, 0.8f}, 3);
    // The outline is stroked after the clipped inside, or the outer half of it would be cut away.
    return Svg().AddInside(outline, inside).Stroke(outline, Darker(isTurf ? 0x3aa866 : 0xd9a46a, 0.4f), 3);
}

Svg DrawRoomWalls(std::string_view name) {
    // Both walls are 172.8 high and meet at x = 345.6, where the corner is deepest. Their feet
    // fall by half a unit for each unit away from it.
    const Vec2 leftFoot{0, 357.12f}, corner{345.6f, 184.32f}, top{345.6f, 0}, leftTop{0, 184.32f};
    const Vec2 rightFoot{691.2f, 357.12f}, rightTop{691.2f, 184.32f};
    const bool isSky = Has(name, "青空");
    const Rgb paper = isSky ? 0x9fd0f5 : 0xf4efe6;
    Svg left, right;
    left.Polygon({leftFoot, corner, top, leftTop}, isSky ? Paint::Vertical(0x7fbdf0, 0xc8e6fb) : Paint(paper));
    // The right wall is darker than the left, to match the light on the furniture.
    right.Polygon({corner, rightFoot, rightTop, top},
                  isSky ? Paint::Vertical(0x74b1e6, 0xbadcf5) : Paint(Darker(paper, 0.08f)));
    if (isSky) {
        // Clouds are sorted to a wall by x and slanted along with it, upwards to the right on the
        // left wall and downwards on the right.
        for (const Vec2 cloud : {Vec2(70, 60), Vec2(220, 10), Vec2(420, 120), Vec2(560, 160)}) {
            Svg puff = Svg()
                           .Oval({0, 0}, {30, 12}, {White, 0.85f})
                           .Oval({-16, 4}, {18, 9}, {White, 0.85f})
                           .Oval({18, 3}, {20, 10}, {White, 0.85f});
            (cloud.x < 345.6f ? left : right)
                .Add(Transformed(puff, Matrix(1, cloud.x < 345.6f ? -0.5f : 0.5f, 0, 1)), cloud);
        }
    } else {
        // The lines are longer than the walls are high and are cut to shape below. None falls on
        // the corner itself: the nearest are at 324 and 348.
        for (float x = 12; x < 691; x += 24)
            (x < 345.6f ? left : right).Line({x, 0}, {x, 360}, {Darker(paper, 0.1f), 0.5f}, 1);
    }
    Svg walls;
    walls.AddInside(Shape::Polygon({leftFoot, corner, top, leftTop}), left)
        .AddInside(Shape::Polygon({corner, rightFoot, rightTop, top}), right);
    // Skirting along the floor, and a rail along the top.
    walls.Polygon({leftFoot, corner, corner - Vec2(0, 16), leftFoot - Vec2(0, 16)}, 0xb07a48)
        .Polygon({corner, rightFoot, rightFoot - Vec2(0, 16), corner - Vec2(0, 16)}, 0x94643a)
        .Polygon({leftTop, top, top + Vec2(0, 8), leftTop + Vec2(0, 8)}, {White, 0.7f})
        .Polygon({top, rightTop, rightTop + Vec2(0, 8), top + Vec2(0, 8)}, {White, 0.55f})
        .Line(corner, top, {Darker(paper, 0.3f), 0.8f}, 2);
    return walls;
}

Svg DrawRoomWindow(std::string_view name) {
    const bool isMorning = Has(name, "朝日");
    constexpr float Width = 138, Height = 92;
    // Drawn upright first, with the upper left corner at the origin, and slanted as a whole at the
    // end.
    Svg flat;
    flat.Outline(0x8a9ab8, 1.6f).Box(0, 0, Width, Height, White, 5).Outline(0, 0);
    Svg view;
    if (isMorning) {
        view.Box(0, 0, Width, Height, Paint::Vertical(0xffb36b, 0xffe3b0)).Disc({92, 52}, 16, 0xfff4c8);
        view.Path("M0 62Q30 50 60 60T138 56V92H0z", 0x8cc89a).Path("M0 72Q40 64 80 72T138 70V92H0z", 0x5fae78);
    } else {
        view.Box(0, 0, Width, Height, Paint::Vertical(0x6fbaf2, 0xcfeaff))
            .Box(0, 54, Width, 38, Paint::Vertical(0x2f8fe8, 0x1f6fc0));
        view.Line({18, 58}, {52, 58}, {White, 0.7f}, 2).Line({78, 64}, {118, 64}, {White, 0.5f}, 2);
        view.Oval({40, 22}, {16, 6}, {White, 0.9f}).Oval({102, 30}, {12, 5}, {White, 0.8f});
    }
    // The view is painted for the full 138 by 92 and shrunk into the opening of 122 by 76, a
    // little more in height than in width. The bars, the gleam and the sill have to follow, as
    // they lie in front of it.
    flat.AddInside(Shape::Box(8, 8, Width - 16, Height - 16, 2),
                   Svg().Add(view, {8, 8}, Vec2((Width - 16) / Width, (Height - 16) / Height)));
    flat.Box(Width / 2 - 3, 8, 6, Height - 16, 0xe8eef8).Box(8, Height / 2 - 3, Width - 16, 6, 0xe8eef8);
    flat.Polygon({{0, 8}, {Width / 2, 8}, {Width / 2 - 30, Height - 8}, {0, Height - 8}}, {White, 0.18f});
    flat.Box(-6, Height - 4, Width + 12, 8, 0xd8dee9, 3);
    // Slants along the left wall, where 138 across means 69 up. The shift down of 65.12 makes up
    // for most of that rise.
    return Transformed(flat, Matrix(1, -0.5f, 0, 1, 0, 69.12f - 4));
}

}  // namespace Orvane::Content
