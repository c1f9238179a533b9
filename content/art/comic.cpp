/*
 * Draws what a comic page needs besides its players: backgrounds of rays, streaks and dots,
 * emblems for techniques, balloons and sound words. Most drawings are a function without arguments
 * behind an Effect, which records the size they fill around the origin. MotifOf picks an emblem by
 * the words in a technique's name, while balloons and sound words are drawn on call. The random
 * shapes use fixed seeds, so the order of the draws is part of each picture.
 */
#include "content/art/comic.h"

#include "base/random.h"
#include "base/strings.h"
#include "content/art/props.h"
#include "content/art/words.h"

namespace Orvane::Content {
namespace {

using Palette::Ink;
using Palette::White;

constexpr Vec2 SheetSize(1024, 576);
constexpr float LetterSize = 110, LetterStep = 94;

Svg Plain(std::string_view shape) { return Svg().Path(shape, White); }

// Turns copies of the part about the origin in equal steps, 30 degrees for a count of 12, so the
// part has to be drawn off centre.
Svg Around(int count, const Svg& part) {
    Svg ring;
    for (int i = 0; i < count; ++i) ring.Add(part, {}, 1, 360.0f * i / count);
    return ring;
}

// Points that go in and out around an oval.
std::vector<Vec2> Jagged(Vec2 radii, int spikes, float waist, float spread) {
    // Seeded with the number of spikes, so the same arguments give the same outline each time.
    RandomSource random(spikes);
    std::vector<Vec2> corners;
    // Even corners are tips, shortened by up to `spread`, and odd ones are the notches at `waist`.
    // For 15 spikes that makes 30 corners, 12 degrees apart. The radii come in last and turn the
    // circle into an oval.
    for (int i = 0; i < 2 * spikes; ++i)
        corners.push_back(Polar(180.0f * i / spikes, i % 2 ? waist : 1 - random.Range(0.0f, spread)) * radii);
    return corners;
}

Svg DrawFocus() {
    RandomSource random(1);
    std::string rays;
    for (float angle = 0; angle < 360; angle += random.Range(1.2f, 5.0f)) {
        // Each ray is a thin wedge with its point inwards, which leaves at least 150 units free
        // around the middle. The outer end at 600 lies beyond the corners of the 840 square, which
        // are about 594 away.
        const float half = random.Range(0.15f, 0.9f);
        rays += Shape::Polygon(
            {Polar(angle, random.Range(150.0f, 290.0f)), Polar(angle - half, 600), Polar(angle + half, 600)});
    }
    return Plain(rays);
}

Svg DrawSpeed() {
    RandomSource random(2);
    std::string streaks;
    for (float y = -284; y < 284; y += random.Range(3.0f, 11.0f)) {
        // The middle is drawn after the half length and limited by it, so that a streak stays
        // within the sheet's 1024: one with a half length of 380 has its middle between -132 and
        // 132.
        const float half = random.Range(120.0f, 380.0f), x = random.Range(half - 512, 512 - half);
        const float width = random.Range(0.7f, 3.4f);
        streaks += Shape::Polygon({{x - half, y}, {x, y - width}, {x + half, y}, {x, y + width}});
    }
    return Plain(streaks);
}

Svg DrawGloom() {
    RandomSource random(3);
    std::string lines;
    // Each line hangs from the top edge at -200, 4 units wide, and narrows to a point at a random
    // depth.
    for (float x = -316; x < 320; x += random.Range(6.0f, 13.0f))
        lines += Shape::Polygon({{x - 2, -200}, {x + 2, -200}, {x, random.Range(-20.0f, 200.0f)}});
    return Plain(lines);
}

Svg DrawTone() {
    constexpr float Pitch = 10;
    std::string dots;
    // Rows lie 5 apart, and every second one is shifted by 5, so the dots sit diagonally. The
    // radius shrinks from 3.3 in the bottom row to almost nothing in the 72nd.
    for (int row = 0; row * Pitch / 2 < 360; ++row)
        for (float x = -512 + row % 2 * Pitch / 2; x < 516; x += Pitch)
            dots += Shape::Disc({x, 180 - row * Pitch / 2}, 3.3f * (1 - row * Pitch / 2 / 360));
    return Plain(dots);
}

Svg DrawBurst() { return Svg().Polygon(Jagged(Vec2(158), 15, 0.46f, 0.34f), White); }

Svg DrawTrail() {
    Svg trail = Svg().Path("M-250-62Q-100-70 300 0Q-100 70-250 62A62 62 0 0 1-250-62z", {White, 0.55f});
    // Streaks further from the middle end sooner and draw in towards it: the one at 4 reaches x =
    // 290, the one at -46 only 80.
    for (const float y : {-46.0f, -22.0f, 4.0f, 28.0f, 48.0f})
        trail.Polygon({{-250, y - 7}, {310 - std::abs(y) * 5, y * 0.7f}, {-250, y + 7}}, White);
    return trail;
}

Svg DrawGlint() { return Plain(Shape::Star({}, 48, 4, 0.24f)); }

Svg DrawDust() {
    std::string cloud;
    // Each puff is a centre and a radius. The outline is stroked first and the filling covers its
    // inner half, so no lines show where puffs overlap.
    for (const Vec3 puff :
         {Vec3(-120, 46, 20), Vec3(-76, 32, 34), Vec3(-20, 14, 50), Vec3(46, -4, 60), Vec3(104, 24, 40)})
        cloud += Shape::Disc(Vec2(puff), puff.z);
    return Svg()
        .Stroke(cloud, Ink, 6)
        .Shaded(cloud, White, 10, {}, 0xdcd6e4)
        .Outline(Ink, 2.5f)
        .Disc({130, -44}, 9, White);
}

// Stretched around the spot where the ball has struck, which is the origin.
Svg DrawNet() {
    constexpr float Mesh = 44;
    // Turns the grid by 45 degrees and draws the knots towards the origin, less so with distance:
    // one at 44 moves in to about 21, while one at 880 moves only to about 862.
    const auto pulled = [](Vec2 knot) {
        const Vec2 turned = Vec2(knot.x - knot.y, knot.x + knot.y) * 0.707f;
        return turned * (1 - 0.62f * std::exp(-glm::length(turned) / 260));
    };
    std::string cords;
    // Each pass strings one cord through 41 knots, once in each direction of the grid. The
    // unpulled edge lies 880 from the middle, far enough for the turned grid to fill the corners
    // of 1200 by 720.
    for (int line = -20; line <= 20; ++line) {
        for (const bool isAcross : {true, false}) {
            for (int knot = -20; knot <= 20; ++knot) {
                const Vec2 at = pulled((isAcross ? Vec2(line, knot) : Vec2(knot, line)) * Mesh);
                cords += fmt::format("{}{:.0f} {:.0f}", knot == -20 ? 'M' : 'L', at.x, at.y);
            }
        }
    }
    return Svg().Stroke(cords, {Ink, 0.7f}, 5).Stroke(cords, White, 2.6f);
}

// Emblems share a square of 100 around the origin, so that they can stand in for one another.
constexpr Effect Motif(std::string_view name, Svg (*draw)()) { return {name, Vec2(100), draw, 2}; }

constexpr Effect Sun = Motif("sun", [] { return Around(12, Plain("M-7-30L0-49L7-30z")).Disc({}, 25, White); });
constexpr Effect Firework = Motif("firework", [] {
    return Around(12, Plain(Shape::Capsule({0, -12}, {0, -35}, 0.6f, 3.6f) + Shape::Disc({0, -45}, 3)));
});
constexpr Effect Blossom =
    Motif("blossom", [] { return Around(5, Plain("M0-4C-26-20-16-42-7-48L0-40L7-48C16-42 26-20 0-4z")); });
constexpr Effect Wave = Motif(
    "wave", [] { return Plain("M-48 34C-30 20-30-36 14-36C36-36 46-20 42-6C30-22 6-16 8 6C10 24 30 30 48 34z"); });
constexpr Effect Bolt = Motif("bolt", [] { return Plain("M16-49L-30 8H-4L-16 49L32-12H4z"); });
constexpr Effect Star = Motif("star", [] { return Plain(Shape::Star({}, 48)); });
constexpr Effect Crystal =
    Motif("crystal", [] { return Around(6, Svg().Stroke("M0 0V-45M-11-36L0-25L11-36", White, 5)); });
constexpr Effect Moon = Motif("moon", [] { return Plain("M10-45A46 46 0 1 0 42 20A38 38 0 0 1 10-45z"); });
constexpr Effect Slash = Motif("slash", [] {
    return Plain("M14-46Q-12-4-46 24Q-22-18 14-46zM36-42Q6 8-36 44Q-6-6 36-42zM46-18Q22 20-10 46Q12 8 46-18z");
});
constexpr Effect Leaf =
    Motif("leaf", [] { return Plain("M42-44C-10-40-40-10-30 26L-44 42L-40 45L-25 31C14 38 42 4 42-44z"); });
constexpr Effect Ring =
    Motif("ring", [] { return Svg().Stroke(Shape::Disc({}, 44) + Shape::Disc({}, 28), White, 7).Disc({}, 13, White); });
constexpr Effect Flame = Motif(
    "flame", [] { return Plain("M4-49C8-22 36-12 34 16C32 56-34 56-34 16Q-34-2-22-16Q-20-4-12 0Q-16-28 4-49z"); });

std::string BalloonShape(Balloon balloon) {
    switch (balloon) {
        case Balloon::Speech:
            return "M0-126C62-126 84-70 84 0S62 126 0 126Q-26 126-44 114L-90 132L-68 86Q-84 50-84 "
                   "0C-84-70-62-126 0-126z";
        case Balloon::Shout: {
            // Tips may reach the full radii of 108 and 138, which stay within the half size of a
            // balloon, 110 by 140. The change below keeps the ends of the axes inside at 0.98 and
            // widens the diagonals to about 1.18.
            std::vector<Vec2> corners = Jagged({108, 138}, 19, 0.79f, 0.08f);
            // Squared a little, to leave room for the outer columns.
            for (Vec2& corner : corners) corner *= 1 + 0.2f * std::abs(corner.x * corner.y) / (108 * 138) * 2 - 0.02f;
            return Shape::Polygon(corners);
        }
        // Leaves the switch for the cloud below, which has two small discs at the lower left as
        // its tail.
        case Balloon::Murmur: break;
    }
    std::string cloud = Shape::Oval({}, {70, 110}) + Shape::Disc({-76, 116}, 8) + Shape::Disc({-88, 132}, 4);
    // Twelve discs, 30 degrees apart, make the scalloped edge. With their radius of 32 they reach
    // 90 across and 130 down.
    for (float angle = 0; angle < 360; angle += 30) cloud += Shape::Disc(Polar(angle, 1) * Vec2(58, 98), 32);
    return cloud;
}

}  // namespace

namespace Effects {
const Effect Focus{"focus", Vec2(840), DrawFocus}, Speed{"speed", SheetSize, DrawSpeed, 1};
const Effect Gloom{"gloom", {640, 400}, DrawGloom}, Tone{"tone", {1024, 360}, DrawTone, 1.5f};
const Effect Burst{"burst", Vec2(320), DrawBurst}, Trail{"trail", {624, 140}, DrawTrail};
const Effect Glint{"glint", Vec2(100), DrawGlint}, Dust{"dust", {300, 140}, DrawDust, 1.5f};
const Effect Ball{"ball", Vec2(108), [] { return DrawBall(); }, 3}, Net{"net", {1200, 720}, DrawNet, 1};
}  // namespace Effects

const Effect& MotifOf(std::string_view techniqueName) {
    // The emblems are constants of this file, so the returned reference stays valid. A name with
    // 花火 also contains 花, so the longer word should stay ahead of the shorter. Flame belongs to no
    // word and is handed over as the fallback.
    static constexpr std::pair<std::string_view, const Effect*> Words[]{
        {"サンライズ", &Sun}, {"花火", &Firework},  {"フィナーレ", &Firework},
        {"さくら", &Blossom}, {"花", &Blossom},     {"ウェーブ", &Wave},
        {"水", &Wave},        {"ブルー", &Wave},    {"雷", &Bolt},
        {"ゴールド", &Bolt},  {"特急", &Bolt},      {"星", &Star},
        {"天の川", &Star},    {"氷", &Crystal},     {"ゼロ", &Crystal},
        {"影", &Moon},        {"闇", &Moon},        {"まどろみ", &Moon},
        {"夢", &Moon},        {"タイガー", &Slash}, {"虎", &Slash},
        {"刀", &Slash},       {"白鳥", &Leaf},      {"こもれび", &Leaf},
        {"豊作", &Leaf},      {"レシピ", &Blossom}, {"ビート", &Ring},
        {"太鼓", &Ring},
    };
    return *FirstNamedIn(techniqueName, Words, &Flame);
}

Svg DrawBalloon(Balloon balloon) {
    const std::string shape = BalloonShape(balloon);
    // The white filling covers the inner half of the stroke, so 3 units of outline remain, or 2
    // for Murmur. It also hides the lines where the discs of a cloud cross.
    return Svg().Stroke(shape, Ink, balloon == Balloon::Murmur ? 4 : 6).Path(shape, White);
}

// Counts characters and not bytes: three letters give 3 * 94 + 80 = 362.
Vec2 SoundWordSize(std::string_view word) { return {Utf8::Length(word) * LetterStep + 80, 180}; }

Svg DrawSoundWord(std::string_view word, Rgb color) {
    const int count = Utf8::Length(word);
    // Lays out the whole word once for each layer. If each letter carried all its rims, the rim of
    // one would cover the letter before it.
    const auto letters = [&](Rgb rim, float rimWidth, const Paint& fill) {
        Svg row;
        for (int i = 0; i < count; ++i) {
            const Svg letter = Svg().Outline(rim, rimWidth).Text(Utf8::Substring(word, i, 1), {}, LetterSize, fill);
            const float sway = i % 2 ? 1 : -1;
            // Centres the row: three letters stand at -94, 0 and 94, with scales of 1.16, 1.06 and
            // 0.96. An empty word never gets here, so the count is not zero in the division.
            row.Add(letter, {(i - (count - 1) / 2.0f) * LetterStep, sway * 7}, 1.16f - 0.3f * i / count, sway * 5);
        }
        return row;
    };
    // From the widest rim to the narrowest, so that each layer leaves an edge of the one beneath.
    // The raw tags must stay a pair.
    return Svg()
        .Raw("<g transform=\"skewX(-10)\">")
        .Add(letters(White, 14, White))
        .Add(letters(Ink, 9.5f, Ink))
        .Add(letters(color, 3, Paint::Vertical(Lighter(color, 0.7f), color)))
        .Raw("</g>");
}

}  // namespace Orvane::Content
