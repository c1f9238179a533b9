/*
 * Paints the outdoor places, one function for each, and lists them in a table that OutdoorPlaces
 * hands out. A painter with a view in depth first sets the camera, because the horizon and the
 * projection of later shapes depend on it, then lays sky and land and works from far to near, so
 * that nearer things cover farther ones. The helpers take either world positions (x across, y up,
 * z away from the viewer) or plain canvas coordinates. They all draw on the stage's one random
 * source, so an added or removed draw changes what is scattered after it.
 */
#include "content/art/props.h"
#include "content/art/stage.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Rgb Plaster = 0xf6efdf, Steel = 0x8b98b0, Paving = 0xdcd6cc, Lawn = 0x62bd68, Blossom = 0xffc2d6,
              Timber = 0xc08a56;
constexpr Span Everywhere{-400, 400};

// From the horizon down.
void Land(Stage& stage, Rgb far, Rgb near) {
    // The height is what remains below the horizon, so the camera must be set before this runs.
    stage.Fill(Shape::Box(0, stage.Horizon(), PlaceSize.x, PlaceSize.y - stage.Horizon()), Paint::Vertical(far, near));
}

void Hills(Stage& stage) {
    // Farther hills come first and paler. Both outlines close at y = 2, slightly under the
    // horizon, where the land painted next covers their feet and no gap can show.
    const Svg hills = Svg()
                          .Path("M0 2V-70Q90-120 190-74T400-60Q520-30 640-52T860-84Q950-96 1024-56V2z", 0xa4cde0)
                          .Path("M0 2V-34Q140-74 280-30T600-18Q780-20 880-44T1024-30V2z", 0x8ac4b4);
    stage.Add(Svg().Add(hills, {0, stage.Horizon()}));
}

// A row of houses that stand on the canvas line `base`.
void Town(Stage& stage, float base, float scale) {
    RandomSource& random = stage.Random();
    // Starts left of the canvas, so that the row does not seem to begin at its edge. The width is
    // at least 30 * scale, so a positive scale is needed for the loop to end.
    for (float x = -10; x < PlaceSize.x;) {
        const float width = random.Range(30.0f, 56.0f) * scale, height = random.Range(20.0f, 54.0f) * scale,
                    top = base - height;
        stage.Fill(Shape::Box(x, top, width, height), Mix(AnyBright(random), 0xe4ecf4, 0.86f));
        stage.Fill(Shape::Box(x + width * 0.8f, top, width * 0.2f, height), {Navy, 0.1f});
        // Only low houses get a sloping roof; taller ones stay flat like blocks. The roof also
        // takes an extra random colour.
        if (height < 38 * scale)
            stage.Fill(Shape::Polygon({{x - 3, top},
                                       {x + width * 0.2f, top - 10 * scale},
                                       {x + width * 0.8f, top - 10 * scale},
                                       {x + width + 3, top}}),
                       Mix(AnyBright(random), 0x6a7898, 0.65f));
        // Rows are 12 apart and stop 9 above the base, all times the scale. At scale 1 a house 20
        // high gets one row, and one 54 high gets four, at 5, 17, 29 and 41 below its top.
        for (float y = top + 5 * scale; y < base - 9 * scale; y += 12 * scale)
            for (const float share : {0.12f, 0.46f})
                stage.Pane(Shape::Box(x + width * share, y, width * 0.22f, 6 * scale));
        x += width + random.Range(0.0f, 8.0f);
    }
}

void Trees(Stage& stage, Span x, float z, float height, Rgb leaves = 0x4fb060) {
    // Trees stand closer together than they are tall, so the row closes up: at height 9 they are
    // 6.3 apart, and their own heights vary from 7.65 to 10.35.
    Repeat(x.from, x.to, height * 0.7f, [&](float at) {
        const Svg tree = DrawTree(Mix(leaves, 0x9cd060, stage.Random().Range(0.0f, 0.3f)));
        stage.Stand(tree, {at, 0, z}, height * stage.Random().Range(0.85f, 1.15f));
    });
}

// The front wall lies at z and is 54 wide around `middle`. The entrance tower comes one unit
// nearer, so a path to the door should end at z - 1.
void School(Stage& stage, float middle, float z, Rgb wall = Plaster, Rgb roof = 0x8fa4c4) {
    const auto span = [&](float from, float to) { return Span{middle + from, middle + to}; };
    stage.Block(span(-27, 27), {0, 12}, {z, z + 8}, wall)
        .Block(span(-27.5f, 27.5f), {12, 12.7f}, {z - 0.3f, z + 8}, roof);
    // Three storeys, with their windows starting at 1.2, 4.9 and 8.6. The top row ends at 10.6,
    // below the roof at 12.
    Repeat(1.2f, 9, 3.7f, [&](float y) {
        Repeat(-25.6f, 24, 3.25f, [&](float x) { stage.Pane(stage.Front(span(x, x + 2.5f), {y, y + 2}, z)); });
        stage.Fill(stage.Front(span(-27, 27), {y - 0.55f, y - 0.2f}, z), Darker(wall, 0.14f));
    });
    // Painted after the windows, so that the tower hides those behind it. Its clock, panes and
    // door are on its own front at z - 1, not on the wall's.
    stage.Block(span(-3.4f, 3.4f), {0, 16.5f}, {z - 1, z}, Lighter(wall, 0.5f))
        .Block(span(-4, 4), {16.5f, 17.3f}, {z - 1.3f, z}, roof);
    stage.Stand(DrawClock(), {middle, 13.8f, z - 1}, 3.2f).Pane(stage.Front(span(-1.2f, 1.2f), {4.6f, 11}, z - 1));
    stage.Pane(stage.Front(span(-2.4f, 2.4f), {0, 2.8f}, z - 1))
        .Block(span(-4, 4), {2.8f, 3.3f}, {z - 2.5f, z - 1}, roof);
}

void Mesh(Stage& stage, Span x, Span y, float z, float gap, const Paint& paint) {
    // A span from `at` to `at` makes a rectangle without breadth, which is a line. All wires go
    // into one path, so the translucent paint does not grow denser where they cross.
    std::string wires;
    Repeat(x.from, x.to, gap, [&](float at) { wires += stage.Front({at, at}, y, z); });
    Repeat(y.from, y.to, gap, [&](float at) { wires += stage.Front(x, {at, at}, z); });
    stage.Stroke(wires, paint, 0.8f);
}

void Fence(Stage& stage, Span x, float height, float z, Rgb color) {
    // The gap grows with the distance, which keeps the wires about equally dense on the canvas:
    // 0.11 at z = 8 and 0.51 at z = 36.
    Mesh(stage, x, {0, height}, z, z / 70, {color, 0.4f});
    Repeat(x.from, x.to, height * 0.9f, [&](float at) {
        // Panels are as wide as the step, so neighbours share a post. The line thins with distance
        // but not below 1.6, which it reaches beyond z = 18.75.
        stage.Stroke(stage.Front({at, at + height * 0.9f}, {0, height}, z), color, std::max(1.6f, 30 / z));
    });
}

void Goal(Stage& stage, float middle, float z) {
    // World units work as metres here: a goal is 7.32 wide and 2.44 high.
    const Span mouth{middle - 3.66f, middle + 3.66f};
    stage.Fill(stage.Level(mouth, 0, {z, z + 2}), {Navy, 0.12f})
        .Fill(stage.Front(mouth, {0, 2.3f}, z + 2), {White, 0.16f});
    // The back net is drawn before the sides, the posts and the bar, as it is the farthest part.
    Mesh(stage, mouth, {0, 2.3f}, z + 2, 0.28f, {White, 0.7f});
    for (const float x : {mouth.from, mouth.to}) {
        stage.Fill(stage.Side(x, {0, 2.4f}, {z, z + 2}), {White, 0.25f})
            .Stroke(stage.Side(x, {0, 2.4f}, {z, z + 2}), White, 1.2f);
        stage.Line({x, 0, z}, {x, 2.44f, z}, White, 80 / z);
    }
    stage.Line({mouth.from, 2.44f, z}, {mouth.to, 2.44f, z}, White, 80 / z);
}

// Mown stripes as far as `end`, with a penalty area before a goal line there.
void Turf(Stage& stage, float end, float goalX) {
    // The grass goes 3 units past the goal line, which leaves room for the net, 2 units deep.
    // Callers give Goal the same z as `end`, or the goal would stand off its line.
    stage.Fill(stage.Level(Everywhere, 0, {1, end + 3}), Paint::Vertical(0x84d078, 0x1f8a48));
    Repeat(-60, 60, 5, [&](float x) { stage.Fill(stage.Level({x, x + 2.5f}, 0, {1, end + 3}), {White, 0.08f}); });
    stage.Line({-90, 0, end}, {90, 0, end}, {White, 0.85f}, 1.8f);
    // Both areas are measured back from the goal line towards the viewer: 14 wide and 5 deep, then
    // 30 wide and 13 deep.
    stage.Stroke(stage.Level({goalX - 7, goalX + 7}, 0, {end - 5, end}), {White, 0.85f}, 1.8f);
    stage.Stroke(stage.Level({goalX - 15, goalX + 15}, 0, {end - 13, end}), {White, 0.85f}, 2.6f);
}

void Floodlight(Stage& stage, float x, float z, float height) {
    // Only the mast is placed in the world. The lamp head has a fixed size on the canvas, whatever
    // its distance.
    const Vec2 head = stage.At(x, height, z);
    stage.Line({x, 0, z}, {x, height, z}, Steel, 4).Fill(Shape::Box(head.x - 26, head.y - 20, 52, 28, 4), 0x66728c);
    std::string bulbs;
    // Two rows of four: the remainder gives x = -18, -6, 6 and 18, and the whole-number division
    // gives y = -12 and 0.
    for (int bulb = 0; bulb < 8; ++bulb)
        bulbs += Shape::Disc(head + Vec2(bulb % 4 * 12 - 18, bulb / 4 * 12 - 12), 4.6f);
    stage.Shine(Svg().Path(bulbs, 0xfffbe6)).Glow(head, 130, 0xe8f0ff);
}

void StreetLamp(Stage& stage, float x, float z) {
    stage.Stand(Svg()
                    .Box(-1.2f, -90, 2.4f, 90, 0x44506c)
                    .Box(-2.6f, -14, 5.2f, 14, 0x44506c)
                    .Disc({0, -94}, 6, 0xfff8dc)
                    .Path("M-7-97Q0-106 7-97z", 0x44506c),
                {x, 0, z}, 4);
    // Stand turns 100 units of a drawing into the height given, here 4. The lamp at -94 is
    // therefore at 0.94 * 4 = 3.76, and the glow must follow if either number changes.
    stage.Glow(stage.At(x, 3.76f, z), 800 / z);
}

void Bench(Stage& stage, float x, float z) {
    stage.Fill(stage.Level({x - 0.1f, x + 2}, 0, {z - 0.1f, z + 0.6f}), {Navy, 0.15f});
    // For each side the back leg, which also carries the backrest, is drawn before the front one.
    // The seat comes last, since it covers them.
    for (const float leg : {x + 0.15f, x + 1.6f})
        stage.Block({leg, leg + 0.07f}, {0, 0.85f}, {z + 0.4f, z + 0.45f}, 0x44506c)
            .Block({leg, leg + 0.07f}, {0, 0.4f}, {z, z + 0.05f}, 0x44506c);
    for (const float y : {0.55f, 0.75f}) stage.Block({x, x + 1.8f}, {y, y + 0.14f}, {z + 0.36f, z + 0.4f}, Timber);
    stage.Block({x, x + 1.8f}, {0.38f, 0.44f}, {z, z + 0.4f}, Timber);
}

// Tufts and flowers over a part of the canvas.
void Meadow(Stage& stage, Span y, int count) {
    Svg meadow;
    for (int i = 0; i < count; ++i) {
        // The braces fix the order of the two draws: x first, then y.
        const Vec2 at{stage.Random().Range(0.0f, PlaceSize.x), stage.Random().Range(y.from, y.to)};
        Svg tuft = Svg().Path("M-5 0L-9-11L-2-3L0-15L3-3L10-10L6 0z", 0x3f9c54);
        // Every third tuft has a flower, and among those the odd and even indices alternate
        // between white and yellow.
        if (i % 3 == 0) tuft.Disc({0, -15}, 3.4f, i % 2 ? White : Sun);
        // Size follows the distance below the horizon: with the horizon at 270, a tuft at y = 470
        // is drawn at full size. The band must lie below the horizon, or the scale would be zero
        // or negative.
        meadow.Add(tuft, at, (at.y - stage.Horizon()) / 200);
    }
    stage.Add(meadow);
}

void Water(Stage& stage, Span y) {
    Svg water = Svg().Box(0, y.from, PlaceSize.x, y.to - y.from, Paint::Vertical(0x2f8fdc, 0x74d8e4));
    for (int glint = 0; glint < 70; ++glint) {
        // Glints keep 3 units from both edges, so the band must be more than 6 high. They lengthen
        // towards the viewer, from about 9 near the top to 43 a hundred units down.
        const Vec2 at{stage.Random().Range(0.0f, PlaceSize.x), stage.Random().Range(y.from + 3, y.to - 3)};
        water.Line(at, at + Vec2(8 + (at.y - y.from) * 0.35f, 0), {White, 0.5f}, 1.5f);
    }
    stage.Add(water);
}

void Tiles(Stage& stage, Span x, Span z, float size) {
    Repeat(x.from, x.to, size, [&](float at) { stage.Line({at, 0, z.from}, {at, 0, z.to}, {Navy, 0.1f}, 1.2f); });
    Repeat(z.from, z.to, size, [&](float at) { stage.Line({x.from, 0, at}, {x.to, 0, at}, {Navy, 0.1f}, 1.2f); });
}

// The caller sets the camera first. Depths run from the school at 62 through trees at 50, fence at
// 36 and lights at 35 to the goal at 26, and the calls keep that order.
void SchoolPitch(Stage& stage, float schoolX, Rgb wall, Rgb roof, Rgb leaves, float goalX) {
    stage.Sky();
    Hills(stage);
    Land(stage, 0xd8c8a0, 0xd8c8a0);
    School(stage, schoolX, 62, wall, roof);
    // The two rows leave a gap for the school, which reaches 27 to each side: with the school at 4
    // they cover -52 to -20 and 29 to 54.
    Trees(stage, {-52, schoolX - 24}, 50, 9, leaves);
    Trees(stage, {schoolX + 25, 54}, 50, 9, leaves);
    Fence(stage, {-40, 40}, 3.4f, 36, 0x4a9478);
    for (const float x : {-27.0f, 28.0f}) Floodlight(stage, x, 35, 13);
    Turf(stage, 26, goalX);
    Goal(stage, goalX, 26);
}

void Ground(Stage& stage) {
    stage.SetCamera(290, 2.6f);
    SchoolPitch(stage, 4, Plaster, 0x8fa4c4, 0x4fb060, -11);
    // Each cone is 2.2 nearer than the one before, so the nearer is drawn over the farther.
    Repeat(0, 3, 1, [&](float i) { stage.Stand(DrawCone(), {6.6f - i * 0.2f, 0, 15 - i * 2.2f}, 0.5f); });
    // The ball is 0.42 across and its middle is 0.2 up, so it rests on the grass. Its shadow is an
    // oval on the canvas and has to go in first.
    stage.Add(Svg().Oval(stage.At(3.3f, 0, 7), {22, 5}, {Navy, 0.25f})).Stand(DrawBall(), {3.25f, 0.2f, 7}, 0.42f);
}

void RivalGround(Stage& stage) {
    stage.SetCamera(290, 2.6f);
    SchoolPitch(stage, -12, 0xc98068, 0x4c5470, 0x358860, 9);
    const Svg banner = Svg()
                           .Box(-150, -50, 300, 100, 0xb02c44)
                           .Stroke(Shape::Box(-142, -42, 284, 84), Sun, 3)
                           .Text("常勝不敗", {}, 58, White);
    // Hangs just in front of the fence at 36. It can be added after the goal because the goal
    // stands on the other side of the view and they do not overlap.
    stage.Stand(banner, {-12, 2, 35}, 2.4f);
}

void PracticeGround(Stage& stage) {
    constexpr float HeaderHeight = 56;
    // A high horizon and an eye 5 units up give most of the canvas to the pitch.
    stage.SetCamera(120, 5);
    stage.Sky(HeaderHeight);
    Land(stage, 0xd8c8a0, 0xd8c8a0);
    School(stage, 10, 96);
    Trees(stage, {-70, -14}, 66, 9);
    Trees(stage, {30, 70}, 66, 9);
    Fence(stage, {-46, 46}, 3, 44, 0x4a9478);
    Turf(stage, 30, 0);
    Goal(stage, 0, 30);
}

void SchoolGate(Stage& stage) {
    stage.SetCamera(340, 1.6f);
    stage.Sky();
    Land(stage, Lawn, Lawn);
    School(stage, 0, 42);
    // The path ends at 41, where the school's entrance tower stands for a school at 42.
    stage.Fill(stage.Level({-3.4f, 3.4f}, 0, {8, 41}), 0xeadfc8).Fill(stage.Level(Everywhere, 0, {1, 8}), Paving);
    Tiles(stage, {-9, 9}, {3, 8}, 1);
    // From far to near, so that the nearer blossoms cover the farther ones.
    for (const float z : {28.0f, 19.0f, 12.0f})
        for (const float side : {-1.0f, 1.0f}) stage.Stand(DrawTree(Blossom), {side * 8.4f, 0, z}, 7.4f);
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors a span for the left side and puts its ends back in rising order: 4 to 12 becomes
        // -12 to -4.
        const auto span = [&](float a, float b) {
            return Span{std::min(a * side, b * side), std::max(a * side, b * side)};
        };
        stage.Block(span(4, 12), {0, 1.5f}, {8, 8.3f}, 0xc98468)
            .Block(span(4, 12), {1.5f, 1.62f}, {7.95f, 8.3f}, Plaster);
        Repeat(0.25f, 1.3f, 0.25f,
               [&](float y) { stage.Line({4 * side, y, 8}, {12 * side, y, 8}, {Plaster, 0.5f}, 1.2f); });
        // The pillars reach nearer than the wall, 7.6 against 8, and are drawn after it to cover
        // its ends.
        stage.Block(span(3.2f, 4.1f), {0, 2.4f}, {7.6f, 8.4f}, Plaster)
            .Block(span(3.1f, 4.2f), {2.4f, 2.55f}, {7.5f, 8.5f}, Steel);
        stage.Stand(Svg().Disc({}, 50, 0xfff8dc), {3.65f * side, 2.74f, 7.8f}, 0.4f)
            .Glow(stage.At(3.65f * side, 2.74f, 7.8f), 90);
    }
    Svg plate = Svg().Box(-17, -70, 34, 140, 0x4a4038, 2);
    float y = -75;
    // y moves on before each letter is placed, giving -45, -15, 15 and 45, which centres the four
    // on the plate.
    for (const char* letter : {"晴", "原", "高", "校"}) plate.Text(letter, {0, y += 30}, 25, 0xf0dca0);
    // 3.65 is the middle of the right pillar, from 3.2 to 4.1, and 7.6 is its front.
    stage.Stand(plate, {3.65f, 1.35f, 7.6f}, 1.2f).Add(DrawSparkles(PlaceSize, 36, Blossom));
}

void Rooftop(Stage& stage) {
    stage.SetCamera(280, 1.6f);
    stage.Sky();
    Water(stage, {280, 420});
    stage.Fill("M0 282V226Q110 190 220 246T400 282z", 0x8ac4b4);
    // Two rows on canvas lines, the nearer one lower and larger, so that the town seems to come
    // towards the building.
    Town(stage, 366, 0.7f);
    Town(stage, 400, 1);
    // The floor ends at z = 8, where the fence and the low wall stand; move one and the others
    // must follow.
    stage.Fill(stage.Level(Everywhere, 0, {1, 8}), Paint::Vertical(0xd0d8dc, 0x98a8b4));
    Tiles(stage, {-9, 9}, {2, 8}, 1.2f);
    Fence(stage, {-9, 9}, 2.5f, 8, 0x5aa890);
    stage.Block({-9, 9}, {0, 0.35f}, {7.8f, 8}, Plaster)
        .Block({-8, -4}, {0, 3.1f}, {5.4f, 7.8f}, Plaster)
        .Block({-8, -3.85f}, {3.1f, 3.3f}, {5.25f, 7.8f}, Steel);
    // The door is on the stair house's right side, the one turned towards the middle of the view.
    stage.Fill(stage.Side(-4, {0, 2.1f}, {5.9f, 7}), 0x5c7cb0).Pane(stage.Side(-4, {1.3f, 1.9f}, {6.1f, 6.8f}));
    Bench(stage, 2.6f, 6.4f);
    stage.Stand(DrawPottedPlant(), {5, 0, 6.4f}, 0.9f);
}

void GarbageDump(Stage& stage) {
    stage.SetCamera(320, 1.6f);
    stage.Sky();
    Land(stage, 0xc8bc9c, 0xb4a484);
    Trees(stage, {-4, 18}, 17, 7.5f);
    stage.Block({-6, 12}, {0, 1.9f}, {10, 10.3f}, 0xc8ccd0).Block({-14, -4.4f}, {0, 9}, {4, 12}, Plaster);
    // Two storeys of windows on the side wall at x = -4.4, which must match the right edge of the
    // building's block.
    for (const float y : {1.2f, 4.2f})
        Repeat(4.6f, 10, 2.4f, [&](float z) { stage.Pane(stage.Side(-4.4f, {y, y + 1.5f}, {z, z + 1.7f})); });
    for (const float x : {-0.6f, 5.2f}) stage.Block({x, x + 0.12f}, {0, 2.7f}, {7.6f, 7.7f}, Steel);
    stage.Block({-1, 5.7f}, {2.7f, 2.85f}, {7, 9.6f}, 0x5a8c9c);
    const std::pair<const char*, Rgb> bins[]{{"ペット", Sun}, {"かん", Sky}, {"プラ", Grass}, {"もえる", Coral}};
    float x = 5.05f;
    for (const auto& [label, color] : bins) {
        // Moves left before drawing, so the bins run from right to left in the order of the list:
        // 3.73, 2.41, 1.09 and -0.23. All four fit between the posts at -0.6 and 5.2; a fifth
        // would not.
        x -= 1.32f;
        stage.Block({x, x + 1.15f}, {0, 1.05f}, {7.8f, 8.6f}, Mix(color, Steel, 0.25f))
            .Block({x - 0.04f, x + 1.19f}, {1.05f, 1.18f}, {7.75f, 8.6f}, Darker(color));
        // 0.58 is half a bin's width, and z = 7.8 is its front.
        stage.Stand(Svg().Box(-44, -17, 88, 34, White, 4).Text(label, {}, 24, Navy), {x + 0.58f, 0.66f, 7.8f}, 1);
    }
    stage.Block({-3.6f, -2.6f}, {0, 0.6f}, {7, 7.8f}, 0xd4a870)
        .Block({-3.45f, -2.75f}, {0.6f, 1.05f}, {7.1f, 7.7f}, 0xe0b880);
    StreetLamp(stage, -1.8f, 9);
    Meadow(stage, {450, 570}, 16);
}

void RiverBeach(Stage& stage) {
    stage.SetCamera(270, 1.6f);
    stage.Sky();
    Hills(stage);
    // The houses stand at 274, 4 units below the horizon, and the land painted next covers their
    // feet.
    Town(stage, 274, 0.8f);
    Land(stage, 0x8cd07c, Lawn);
    Water(stage, {292, 410});
    Svg bridge;
    // Each arch is as long as the step, 150, so they join into one bridge. The deck is added after
    // the loop to cover the feet of the arches.
    Repeat(600, 1000, 150, [&](float x) {
        Svg span = Svg().Box(-7, 0, 14, 66, 0xc4c8d0).Stroke("M0 0Q75-96 150 0", 0xe06454, 6);
        bridge.Add(span.Stroke("M25 0V-26M50 0V-42M75 0V-48M100 0V-42M125 0V-26", 0xe06454, 2), {x, 258});
    });
    stage.Add(bridge.Path("M520 276L590 252H1024V264H596z", 0x9aa4b8));
    stage.Fill("M0 372Q400 366 1024 410V576H0z", Paint::Vertical(0x8ed478, 0x46a85c))
        .Fill("M0 452Q500 430 1024 470V530Q460 476 0 540z", 0xe8d8b0);
    stage.Add(Svg().Add(DrawTree(), {90, 430}, 2.9f));
    // The two bands lie above and below the path across the bank, so no tuft is rooted on it.
    Meadow(stage, {412, 436}, 30);
    Meadow(stage, {544, 580}, 40);
}

void Park(Stage& stage) {
    stage.SetCamera(300, 1.6f);
    stage.Sky();
    Town(stage, 302, 1.8f);
    Land(stage, 0x9cd884, 0x4cac5c);
    Trees(stage, {-30, 30}, 30, 6);
    // Drawn straight on the canvas, so its perspective is in the numbers: 90 wide at y = 330 and
    // 720 wide at the bottom edge.
    stage.Fill("M470 330H560Q640 420 900 576H180Q470 420 470 330z", 0xecdcb4);
    const Svg swing = Svg()
                          .Stroke("M-86 0L-66-100L-46 0M46 0L66-100L86 0", Coral, 5)
                          .Stroke("M-66-100H66", Sun, 6)
                          .Stroke("M-38-98V-24M-12-98V-24M12-98V-24M38-98V-24", Steel, 1.4f)
                          .Stroke("M-40-23H-10M10-23H40", Sky, 5);
    const Svg slide = Svg()
                          .Stroke("M30 0V-92M62 0V-92M30-16H62M30-34H62M30-52H62", Sky, 4)
                          .Stroke("M62-68H28C-10-66-20-6-70-5", Sun, 10)
                          .Path("M22-92L46-116L70-92z", Coral);
    // Both drawings have their feet at y = 0, which Stand sets on the ground, and their 100 units
    // become 2.7.
    stage.Stand(swing, {-5.6f, 0, 13}, 2.7f).Stand(slide, {6.2f, 0, 14}, 2.7f);
    stage.Stand(DrawTree(), {-7.6f, 0, 8.4f}, 6).Stand(DrawTree(0x6cbc58), {8.2f, 0, 8.6f}, 5.6f);
    StreetLamp(stage, 2.6f, 9);
    Bench(stage, 3, 6);
    Meadow(stage, {345, 400}, 24);
}

void ShoppingStreet(Stage& stage) {
    stage.SetCamera(320, 1.6f);
    stage.Sky();
    Town(stage, 322, 1.2f);
    Land(stage, Paving, 0xc8b8a8);
    stage.Fill(stage.Level({-1.5f, 1.5f}, 0, {2, 90}), 0xdca890);
    Tiles(stage, {-4.5f, 4.5f}, {3, 24}, 1);
    // Two shops a row, from z = 24 down to 4, need at most these twelve. Signs.at throws beyond
    // them, so a longer street needs more signs.
    constexpr std::array Signs{"魚", "薬", "花", "本", "米", "茶", "肉", "靴", "菓", "麺", "酒", "寿"};
    size_t shop = 0;
    // Runs from far to near, so that each shop covers part of the one behind it.
    Repeat(24, 4, -4, [&](float z) {
        for (const float side : {-1.0f, 1.0f}) {
            // The u suffixes give the literals the same type as the named colours, which
            // std::array needs to deduce its element type.
            const Rgb color = std::array{Coral, Sky, 0xff9640u, Grass, 0x9a78e0u}.at(shop % 5);
            const float x = 4.6f * side, height = 5.6f + shop % 3 * 0.7f;
            // The house reaches from the street front at x out to 3 * x. On the left that is -4.6
            // to -13.8, so min and max put the ends in order.
            stage.Block({std::min(x, 3 * x), std::max(x, 3 * x)}, {0, height}, {z, z + 4}, Mix(color, Plaster, 0.84f));
            stage.Pane(stage.Side(x, {3.8f, 5}, {z + 0.5f, z + 1.7f}))
                .Pane(stage.Side(x, {3.8f, 5}, {z + 2.3f, z + 3.5f}));
            stage.Shine(
                Svg().Path(stage.Side(x, {0.1f, 2.3f}, {z + 0.4f, z + 3.6f}), Paint::Vertical(0xc89868, 0xffe8b4)));
            // Crates in front of the shop, the farthest first.
            Repeat(z + 3, z + 0.6f, -0.8f, [&](float at) {
                stage.Block({x - 0.3f, x + 0.3f}, {0, 0.7f}, {at, at + 0.6f},
                            Mix(AnyBright(stage.Random()), Timber, 0.4f));
            });
            for (int stripe = 0; stripe < 8; ++stripe) {
                // Eight stripes of 0.45 cover the front from z + 0.2 to z + 3.8. The awning slopes
                // from 3 at the wall to 2.4 at its edge, 0.9 out over the street, and a strip
                // hangs from there to 2.15.
                const float near = z + 0.2f + stripe * 0.45f, far = near + 0.45f, edge = x - side * 0.9f;
                stage.Fill(Shape::Polygon({stage.At(x, 3, near), stage.At(x, 3, far), stage.At(edge, 2.4f, far),
                                           stage.At(edge, 2.15f, far), stage.At(edge, 2.15f, near),
                                           stage.At(edge, 2.4f, near)}),
                           stripe % 2 ? White : color);
            }
            // The number moves on only here, at the end of a shop, so its colour, height and sign
            // belong to the same one.
            stage.Stand(Svg()
                            .Box(-42, -42, 84, 84, color, 14)
                            .Box(-35, -35, 70, 70, White, 9)
                            .Text(Signs.at(shop++), {}, 52, Darker(color)),
                        {x - side * 0.5f, 3.8f, z + 0.2f}, 1);
        }
    });
    // The farther string of flags goes first. Flags hang 90 units of their drawing, at 0.5 that is
    // 0.45 below the string.
    for (const float z : {13.0f, 8.0f}) {
        stage.Line({-4.6f, 5.2f, z}, {4.6f, 5.2f, z}, Navy, 1);
        Repeat(-4.2f, 4.2f, 0.6f, [&](float x) {
            stage.Stand(Svg().Path("M-40 0H40L0 90z", AnyBright(stage.Random())), {x, 5.2f, z}, 0.5f);
        });
    }
    for (const float x : {-3.2f, 3.2f}) StreetLamp(stage, x, 14);
}

void Sea(Stage& stage) {
    stage.SetCamera(270, 1.6f);
    stage.Sky();
    Water(stage, {270, 470});
    stage.Fill("M0 290V212Q70 186 150 232Q220 240 300 290z", 0x5cac7c).Fill("M0 290V272Q160 262 300 290z", 0xa09488);
    // The glow's centre, (123, 152), is the middle of the lantern box, so the two must move
    // together.
    stage
        .Add(Svg()
                 .Path("M110 218l5-60h16l5 66z", White)
                 .Box(113, 182, 20, 10, Coral)
                 .Box(115, 146, 16, 12, 0xffe9a8)
                 .Path("M111 146l12-12l12 12z", Coral))
        .Glow({123, 152}, 80);
    stage.Add(Svg().Path("M590 296h40l-7 8h-28zM608 294V258l20 36zM605 294V268l-14 26z", White));
    const std::string shore = "M0 420Q130 396 260 424T520 428T790 444T1024 430V576H0z";
    // The sand is filled last and hides the inner half of both strokes. What remains is 28 units
    // of faint wash and 10 of white foam on the water.
    stage.Stroke(shore, {White, 0.35f}, 56).Stroke(shore, White, 20).Fill(shore, Paint::Vertical(0xe4cc9c, 0xfcecc0));
    const std::string canopy = "M-110-150Q0-260 110-150Q0-170-110-150z";
    // The white wedges go in as the canopy's print, which keeps them inside its outline though
    // they are cut straight at the bottom.
    const Svg parasol = Svg()
                            .Line({}, {0, -190}, White, 5)
                            .Shaded(canopy, Coral, 0, Svg().Path("M0-206L-74-140H-30zM0-206L30-140H74z", White));
    stage.Add(Svg()
                  .Oval({880, 524}, {100, 14}, {Navy, 0.13f})
                  .Add(parasol, {890, 524}, 1, -8)
                  .Add(DrawBall(Sky), {800, 510}, 0.4f));
    stage.Add(Svg().Path(Shape::Star({170, 520}, 15), 0xff9670).Path(Shape::Star({300, 496}, 8), White));
}

void Arena(Stage& stage, float eyeHeight, float horizon) {
    stage.SetCamera(horizon, eyeHeight);
    stage.Sky();
    // The masts stand at 62, behind the stand at 50, which then covers their lower parts.
    for (const float x : {-44.0f, -16.0f, 16.0f, 44.0f}) Floodlight(stage, x, 62, 25);
    // The floodlights make it nearly day.
    stage.GoIndoors();
    stage.Fill(stage.Front(Everywhere, {0, 14}, 50), Paint::Vertical(0x283860, 0x56699a));
    // Gathers the dots by colour, so that some two thousand spectators become one path for each
    // colour instead of an element each.
    std::map<Rgb, std::string> crowd;
    Repeat(2, 12.6f, 0.8f, [&](float y) {
        Repeat(-47, 47, 0.62f, [&](float x) {
            // About four in ten wear their side's colour, sky on the left half and coral on the
            // right. The others get a random bright one.
            const Rgb color = stage.Random().Value() < 0.4f ? (x < 0 ? Sky : Coral) : AnyBright(stage.Random());
            crowd[color] += Shape::Disc(stage.At(x, y + stage.Random().Range(0.0f, 0.25f), 50), 2.7f);
        });
    });
    for (const auto& [color, dots] : crowd) stage.Fill(dots, {color, 0.8f});
    Repeat(-42, 42, 14, [&](float x) { stage.Fill(stage.Front({x - 0.5f, x + 0.5f}, {1, 13.4f}, 50), 0xb4bed4); });
    // The balcony, the roof edge and the wall at the foot are laid over the crowd, and trim its
    // rows.
    stage.Fill(stage.Front(Everywhere, {6.9f, 7.8f}, 50) + stage.Front(Everywhere, {13.4f, 15}, 50), 0xe4eaf6)
        .Fill(stage.Front(Everywhere, {0, 1.7f}, 50), Navy);
    stage.Fill(stage.Level(Everywhere, 0, {1, 50}), 0xd4785c);
    // The turf ends at 33 and the boards stand at 35, so a strip of the reddish ground shows
    // between them.
    Turf(stage, 30, 0);
    Repeat(-36, 36, 6, [&](float x) {
        // Boards are 5.8 wide at steps of 6, which leaves a narrow gap. The star sits at 2.9, the
        // middle of a board.
        stage.Block({x, x + 5.8f}, {0, 1}, {35, 35.3f}, AnyBright(stage.Random()))
            .Stand(Svg().Path(Shape::Star({}, 50), White), {x + 2.9f, 0.5f, 35}, 0.8f);
    });
    Goal(stage, 0, 30);
}

void Stadium(Stage& stage) { Arena(stage, 3, 300); }

// The same arena from a higher eye, with the horizon higher on the canvas, so that more of the
// pitch shows.
void SoccerLoad(Stage& stage) { Arena(stage, 7, 200); }

// From straight above, with only faint lines: the mini-games draw on it.
void Pitch(Stage& stage) {
    stage.Fill(Shape::Box(0, 0, PlaceSize.x, PlaceSize.y), Paint::Vertical(0x58bc68, 0x3aa85c));
    Repeat(0, PlaceSize.x, 128, [&](float x) { stage.Fill(Shape::Box(x, 0, 64, PlaceSize.y), {White, 0.07f}); });
    // Canvas coordinates, with no camera. The right half mirrors the left as 1024 - x, so 176
    // pairs with 848 and 84 with 940. The areas are left open at the goal lines, which the outer
    // box draws.
    stage.Stroke("M512 24V552M32 150H176V426H32M992 150H848V426H992M32 222H84V354H32M992 222H940V354H992" +
                     Shape::Box(32, 24, 960, 528) + Shape::Disc(PlaceSize / 2.0f, 84),
                 {White, 0.35f}, 4);
}

// No place at all: soft lights and threads.
void OrvaneMap(Stage& stage) {
    Svg glow = Svg().Box(0, 0, PlaceSize.x, PlaceSize.y, Paint::Vertical(0x8ccaf8, 0xffeef0));
    for (int light = 0; light < 34; ++light) {
        const Vec2 at = Vec2{stage.Random().Value(), stage.Random().Value()} * PlaceSize;
        // Every third light is a warm yellow, the others are white. At an opacity of 0.18 they
        // brighten where they overlap.
        glow.Disc(at, stage.Random().Range(14.0f, 70.0f), {light % 3 ? White : 0xfff0b4, 0.18f});
    }
    // Both threads begin and end outside the canvas, so their ends do not show.
    glow.Stroke("M-20 420C240 220 420 560 660 330S940 120 1050 190M-20 150C200 300 380 40 600 170S900 480 1050 400",
                {White, 0.4f}, 3);
    stage.Add(glow.Add(DrawSparkles(PlaceSize, 60, White)));
}

// A new place needs its painter here as well as the function itself, as this table is the only way
// out of the unnamed namespace for them.
constexpr PlacePainter Painters[]{
    {Place::Ground, Ground},
    {Place::SchoolGate, SchoolGate},
    {Place::Rooftop, Rooftop},
    {Place::GarbageDump, GarbageDump},
    {Place::RiverBeach, RiverBeach},
    {Place::Park, Park},
    {Place::ShoppingStreet, ShoppingStreet},
    {Place::Sea, Sea},
    {Place::Stadium, Stadium},
    {Place::RivalGround, RivalGround},
    {Place::SoccerLoad, SoccerLoad},
    {Place::Pitch, Pitch},
    {Place::PracticeGround, PracticeGround},
    {Place::OrvaneMap, OrvaneMap},
};

}  // namespace

// The span refers to the constant table above, which lives as long as the program, so callers may
// keep it.
std::span<const PlacePainter> OutdoorPlaces() { return Painters; }

// Sets no camera of its own: the hills, land and trees follow the horizon that the stage has when
// this is called.
void PaintView(Stage& stage) {
    stage.Sky();
    Hills(stage);
    Land(stage, 0x9cd884, Lawn);
    Trees(stage, {-50, 50}, 50, 5);
}

}  // namespace Orvane::Content
