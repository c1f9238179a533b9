/*
 * Draws the small pictures of goods, event points and skills as vector figures round the origin,
 * with y growing downward. Helpers such as Plate, Bowl, Heap, Jar and Bottle supply shared vessels
 * and arrangements, which the drawers fill with their own details. DrawGoods picks a parameterless
 * drawer from the Goods table and calls it at once, while DrawSkill builds its icon in layers:
 * frame, clipped scene, badge, arrow. Nothing here keeps state between calls, but within a figure
 * the order of calls is the stacking order: later parts cover earlier ones.
 */
#include "content/art/icons.h"

#include "content/art/props.h"
#include "content/art/words.h"

namespace Orvane::Content {
namespace {

using namespace Palette;
using Shape::Box;
using Shape::Disc;
using Shape::Oval;

constexpr Rgb Rice = 0xfffdf6, Egg = 0xffdc5c, Fried = 0xdc9040, Sauce = 0x8a4a28, Leaf = 0x62c050, Wood = 0xd8a468,
              Glass = 0xdff2fc, Lacquer = 0xc03838, Steel = 0xaab4c8;

// Solid parts start from Pen() to get the dark outline. Inner details, and wrappers that only tilt
// or move a finished figure, start from a plain Svg() instead.
Svg Pen() { return Svg().Outline(0x4a3040, 2.2f); }

// Status counts from 1, hence the subtraction: Pass is 3 and takes index 2, Grass. A value of 0
// would wrap round to a huge index, and at() throws for that as it does for anything above 4.
Rgb ColorOf(Status status) { return std::array{Coral, 0xf5a623u, Grass, Sky}.at(static_cast<size_t>(status) - 1); }

// Within 30 units of the origin.
Svg SymbolOf(Status status) {
    // Without a default case the compiler can warn when a Status is added that has no symbol yet.
    switch (status) {
        case Status::Shoot:
            return Svg().Path("M-4-22L-30 8L-16 6L-27 27L-6 16L-8 30L22 4z", Sun).Add(DrawBall(), {8, -8}, 0.38f);
        case Status::Dribble: return Svg().Stroke("M-29-12h12M-31 0h9", White, 4).Add(DrawBoot(Navy), {4, 0}, 0.5f, 14);
        case Status::Pass:
            return Svg()
                .Stroke("M-16 8Q-8-18 14-12", White, 8)
                .Path("M12-28L31-6L4 2z", White)
                .Add(DrawBall(), {-13, 14}, 0.28f);
        case Status::Defense:
            return Svg().Outline(Navy, 2).Shaded("M0-27Q12-19 23-19C25 6 16 20 0 28C-16 20-25 6-23-19Q-12-19 0-27z",
                                                 White, 6, Svg().Path(Shape::Star({0, -1}, 13), Sky));
    }
    // Reached only by a value outside the enumeration, which gets an empty figure here, whereas
    // ColorOf throws for it.
    return {};
}

// The oval spans y from -3 to 47, so food drawn round the origin seems to stand on it. Callers
// chain their food onto the returned figure, or Add to it, after the plate is down.
Svg Plate(Rgb color = Paper) {
    return Pen().Shaded(Oval({0, 22}, {55, 25}), color, 4, Svg().Stroke(Oval({0, 21}, {44, 18}), {Sky, 0.35f}, 2));
}

Svg Steam() {
    return Svg().Stroke("M-18-32q-7-7 0-12t0-11M2-34q-7-7 0-12t0-10M22-32q-7-7 0-12t0-11", {0xb8c4dc, 0.9f}, 3.4f);
}

// Filled with `soup`, on which the toppings float.
Svg Bowl(Rgb color, Rgb soup, const Svg& toppings) {
    // The foot comes first so that the body hides its top. It reaches down to 49 and the body to
    // 44, which leaves 5 units showing.
    Svg bowl = Pen().Box(-20, 38, 40, 11, Darker(color), 4);
    bowl.Shaded("M-52-4H52Q48 44 0 44T-52-4z", color, 9, Svg().Stroke("M-50 14Q0 44 50 14", {White, 0.6f}, 4));
    // The pale oval is the rim, and the smaller soup oval on top leaves a ring of it visible. The
    // outline is switched off in between, so the soup has no dark edge; toppings that need one
    // bring their own Pen().
    return bowl.Oval({0, -4}, {52, 23}, Lighter(color, 0.7f)).Outline(0, 0).Oval({0, -3}, {46, 19}, soup).Add(toppings);
}

// Piles six copies of `piece` as a pyramid of one, two and three. They run from the top down, so
// the lower, nearer ones overlap those behind. The z of each entry is no depth but a turn, of
// which a fifth is applied: 160 gives 32 degrees, enough to keep the copies from looking alike.
Svg Heap(const Svg& piece, float scale = 1) {
    Svg heap;
    for (const Vec3 at :
         {Vec3(0, -16, 20), Vec3(-18, 0, 160), Vec3(18, 0, -30), Vec3(-27, 18, 0), Vec3(27, 18, 60), Vec3(0, 21, 10)})
        heap.Add(piece, Vec2(at), scale, at.z * 0.2f);
    return heap;
}

// The base stays at y 54 and `height` moves only the cap, neck and shoulders. The straight sides
// run from 96 - height down to 46, so a height of 50 or less would turn the outline inside out.
Svg Bottle(Rgb liquid, Rgb label, float height) {
    // {0} is the top of the neck and {1} the y where the left shoulder begins. They must differ by
    // 30, the 8 and 22 by which the right side descends, or the two shoulders would not match. For
    // height 108 they are -42 and -12.
    const std::string shape = fmt::format("M-10 {0}H10v8q13 8 13 22V46q0 8-8 8H-15q-8 0-8-8V{1}q0-14 13-22z",
                                          54 - height + 12, 54 - height + 42);
    const Svg print = Svg()
                          .Box(-30, 4, 60, 34, label)
                          .Path("M4 7L-10 23H-1L-4 35L10 18H1z", White)
                          .Line({-15, 54 - height + 40}, {-15, 44}, {White, 0.55f}, 4);
    // The cap is 13 tall and the neck starts 12 below its top, so they overlap by one unit and no
    // gap shows. The tilt applies to the inner figure, so whatever a caller chains on afterwards
    // stays upright.
    return Svg().Add(Pen().Shaded(shape, liquid, 7, print).Box(-12, 54 - height, 24, 13, label, 3), {}, 1, 10);
}

// `contents` is copied so that the streak of light can be laid over it without changing the
// caller's figure. The lid goes on last and covers the upper edge of the body by one unit.
Svg Jar(Rgb lid, Rgb inside, const Svg& contents) {
    return Pen()
        .Shaded(Box(-36, -34, 72, 86, 18), inside, 7, Svg(contents).Line({-26, -14}, {-26, 34}, {White, 0.6f}, 5))
        .Shaded(Box(-31, -50, 62, 17, 5), lid, 5);
}

// The status is a template argument rather than a parameter so that each instance is a plain
// function without arguments, as the Goods table requires.
template <Status Subject>
Svg Book() {
    const Rgb color = ColorOf(Subject);
    const Svg cover = Svg()
                          .Box(-40, -50, 12, 100, Darker(color, 0.3f))
                          .Box(-18, -39, 46, 10, White, 3)
                          .Add(SymbolOf(Subject), {5, 6}, 0.85f);
    return Svg().Add(Pen().Box(-36, -42, 76, 92, Rice, 6).Shaded(Box(-39, -49, 76, 90, 6), color, 3, cover), {}, 1, -7);
}

Svg SportsDrink() { return Bottle(Glass, Sky, 108); }
// A bottle of height 86 reaches from -32 to 54. Raising it by 9 brings it to -41 to 45, close to
// centred like the taller ones.
Svg HalfDrink() { return Svg().Add(Bottle(0xa8e070, Grass, 86), {0, -9}); }
Svg FullDrink() {
    return Bottle(0xffb840, Coral, 108)
        .Path(Shape::Star({38, -30}, 15, 4, 0.3f) + Shape::Star({-38, 4}, 11, 4, 0.3f), Sun);
}

Svg Jelly() {
    return Pen()
        .Box(-7, -44, 14, 14, Paper)
        .Box(-12, -54, 24, 12, Sky, 3)
        .Shaded("M-26-32H26L34-22L30 50H-30L-34-22z", 0xdce4f0, 8,
                Svg().Box(-40, -12, 80, 48, 0x40b8e8).Path("M5-6L-12 14H-1L-5 30L12 8H1z", White));
}

Svg HoneyLemon() {
    const Svg slice = Svg()
                          .Disc({}, 18, 0xf8c820)
                          .Disc({}, 15, Rice)
                          .Disc({}, 13, 0xffe870)
                          .Stroke("M-13 0H13M-7-11L7 11M7-11L-7 11", Rice, 2);
    return Jar(Coral, 0xffc850, Svg().Add(slice, {10, -8}).Add(slice, {-12, 12}, 1, 20).Add(slice, {13, 30}));
}

// Stacks eleven stars in rows of three from the bottom up, with odd rows shifted 8 to the right.
// Star 4 is in column 1 of row 1, so it lies at x 20 - 22 + 8 = 6 and y 40 - 17 = 23. The last row
// holds just two.
Svg SugarStars() {
    Svg stars;
    for (int star = 0; star < 11; ++star)
        stars.Outline(White, 1).Path(
            Shape::Star({star % 3 * 20 - 22 + star / 3 % 2 * 8, 40 - star / 3 * 17}, 11, 8, 0.72f),
            std::array{0xff9cc0u, Egg, 0x8ce0b0u, 0x9cb4ffu}.at(star % 4));
    return Jar(Wood, Glass, stars);
}

Svg LunchBox() {
    Svg box = Pen()
                  .Box(-54, -32, 108, 76, Darker(Lacquer), 12)
                  .Box(-54, -40, 108, 74, Lacquer, 12)
                  .Box(-47, -33, 46, 60, Rice, 7)
                  .Box(3, -33, 44, 60, Leaf, 7);
    return box.Disc({-24, -3}, 7, Coral)
        .Disc({16, -19}, 11, Fried)
        .Disc({34, -14}, 11, Fried)
        .Box(7, 0, 14, 23, Egg, 4)
        .Disc({35, 13}, 8, Coral);
}

Svg GoldenBall() {
    // Recolored passes the colours of the ordinary ball through the lambda: exact White becomes
    // gold, and any other colour is mixed with the dark gold so that the pattern stays readable.
    return Svg()
        .Add(DrawBall(0xb87818).Recolored(
                 [](Rgb color) { return color == White ? 0xffdc58 : Mix(color, 0xb87818, 0.6f); }),
             {}, 0.92f)
        .Outline(Sun, 1)
        .Path(Shape::Star({36, -38}, 17, 4, 0.28f) + Shape::Star({-42, 34}, 11, 4, 0.28f), White);
}

Svg FriedChicken() {
    return Plate()
        .Oval({-8, 16}, {40, 16}, Leaf)
        .Add(Heap(Pen().Shaded(Disc({-5, 2}, 12) + Disc({6, 3}, 11) + Disc({1, -6}, 11), Fried, 5,
                               Svg().Stroke("M-7-2h2M3-8h2M2 6h2", Egg, 3))));
}

Svg OctopusBalls() {
    const Svg topping =
        Svg().Oval({0, -9}, {15, 10}, Sauce).Stroke("M-9-6l5-6l3 8l5-8l3 6", Rice, 2).Stroke("M-5-1h1M7-11h1", Leaf, 3);
    return Pen()
        .Path("M-56 8H56L42 44H-42z", 0xf0d8a0)
        .Add(Heap(Pen().Shaded(Disc({}, 16), 0xf0b460, 4, topping)), {0, -4})
        .Line({6, -28}, {24, -52}, Wood, 3);
}

Svg Omelette() {
    Svg dish = Plate(0x6c88b8);
    // From back to front: each roll lies further left and lower than the one before and covers
    // part of it.
    for (const Vec2 at : {Vec2(22, 0), Vec2(0, 6), Vec2(-22, 12)})
        dish.Add(Pen().Shaded(Box(-19, -25, 38, 46, 15), Egg, 5,
                              Svg().Stroke("M0 0q6-8-2-10q-9 2-7 14q8 14 19 0q3-20-12-21", 0xe8a830, 2.4f)),
                 at);
    return dish;
}

Svg Pudding() {
    return Plate()
        .Shaded("M-24-24Q0-34 24-24L35 22Q0 40-35 22z", Egg, 9,
                Svg().Path("M-40-40H40V-14Q22-2 14-9Q2 2-8-9Q-20-4-40-14z", Sauce))
        .Oval({0, -29}, {12, 7}, White)
        .Disc({1, -41}, 7, Coral);
}

Svg ShavedIce() {
    return Pen()
        .Shaded("M-30 2H30L20 42H-20z", Glass, 6)
        .Shaded("M-36 4Q-32-44 0-48Q32-44 36 4z", White, 8, Svg().Path("M-36 4Q-24-30 0-20Q22-32 36 4z", Coral))
        .Disc({0, -50}, 7, 0xe8463f);
}

Svg BeanSoup() {
    return Bowl(0x3c3040, 0x7c3c48, Pen().Oval({-14, -6}, {14, 9}, Rice).Oval({14, -2}, {14, 9}, Rice)).Add(Steam());
}

Svg StrawberryCake() {
    const Svg berry = Pen().Shaded("M0-46C14-46 22-22 16-10H-16C-22-22-14-46 0-46z", Coral, 5,
                                   Svg().Stroke("M-5-34v1M5-29v1M-8-22v1M3-19v1", Egg, 2.6f));
    return Plate(0x9cc888)
        .Shaded("M-40 14C-40-38 40-38 40 14Q40 36 0 36T-40 14z", 0xffeef2, 8)
        .Oval({0, -10}, {24, 8}, 0x7c3c48)
        .Add(berry, {0, 3});
}

Svg RiceBall() {
    return Pen().Shaded(
        "M-16-38Q0-56 16-38Q40-8 48 20Q52 44 26 44H-26Q-52 44-48 20Q-40-8-16-38z", Rice, 9,
        Svg().Box(-19, 6, 38, 44, 0x2c4438, 3).Stroke("M-10-20l3-2M10-12l3 2M-30 14l2 3M30 20l2-3", 0xd4d0d8, 2.4f));
}

Svg WhitebaitBowl() {
    Svg fish = Svg().Oval({0, -9}, {42, 22}, Rice);
    fish.Stroke("M-32-8l12-5M-28 3l13-3M-14-21l12-3M8-23l12 4M22-9l12 3M16 4l13-3M-8 8l12 1", 0xb0b8cc, 3)
        .Stroke("M-18-14h2M20-16h2M-16 6h2", Leaf, 5);
    // The outline is set only now, after the fish and leaves, so that it goes to the yolk and
    // leaves them without one.
    return Bowl(0x3c68b0, Rice, fish.Outline(0xd88820, 1.4f).Disc({0, -8}, 10, 0xffb028));
}

Svg Soba() {
    const Svg noodles =
        Svg()
            .Stroke("M-40 10Q-20-34 20-14M-30 18Q-6-22 32-4M-16 22Q8-8 38 8M-34-6Q-6-36 14-26M2 24Q18 6 36 16",
                    0x8c8470, 2)
            .Stroke("M-10-18l12 6M-2-22l-4 14M6-20l6 10", 0x2c4438, 3.4f);
    return Pen()
        .Box(-54, 8, 108, 34, Lacquer, 6)
        .Path("M-44-8H44L54 24H-54z", Wood)
        .Shaded("M-40 10C-40-40 40-40 40 10Q0 28-40 10z", 0xc8c0a4, 5, noodles);
}

Svg Ramen() {
    Svg toppings = Svg()
                       .Stroke("M-36 0q8-10 16 0t16 0t16 0M-24 8q8-8 16 0t16 0", Egg, 3.4f)
                       .Add(Pen()
                                .Path("M18-34l22 6l-6 24l-20-6z", 0x2c4438)
                                .Oval({-18, -11}, {15, 8}, 0xe8b090)
                                .Oval({20, 1}, {13, 9}, Rice));
    // The yolk is placed at {20, 1}, the centre of the egg white drawn above, so the two must be
    // moved together. It is added outside the Pen() figure and therefore has no dark outline.
    return Bowl(Coral, 0xd89c48, toppings.Disc({20, 1}, 5.5f, 0xffb028).Stroke("M0-10h2M5-6h2M-2-4h2", Leaf, 4))
        .Add(Steam(), {-8, 2});
}

Svg Pizza() {
    Svg pizza = Pen().Shaded(Disc({}, 50), 0xf0bc70, 5).Outline(0, 0).Disc({}, 40, 0xe4503c);
    // The cuts lie at multiples of 60 degrees and the cheese 30 degrees further on, in the middle
    // of its slice: slice 1 is cut at 60 and topped at 90. The cuts end at 49, just inside the
    // crust's radius of 50.
    for (int slice = 0; slice < 6; ++slice)
        pizza.Disc(Polar(60.0f * slice + 30, 25), 9.5f, 0xfff4d0)
            .Line({}, Polar(60.0f * slice, 49), {Sauce, 0.6f}, 1.6f);
    // Uneven angles keep the leaves from echoing the regular slices. Each is also turned by its
    // own angle plus 40, so they point in different ways.
    for (const float degrees : {10.0f, 125.0f, 250.0f})
        pizza.Add(Svg().Path("M0-9Q11 0 0 11Q-11 0 0-9z", Grass), Polar(degrees, 17), 1, degrees + 40);
    return pizza;
}

Svg GrilledFish() {
    const Svg skin = Svg()
                         .Box(-60, -30, 120, 26, 0x7c8ca8)
                         .Stroke("M-12-12l-6 18M2-12l-6 18M16-10l-5 15", Sauce, 3)
                         .Disc({-37, -3}, 4.4f, White)
                         .Disc({-37, -3}, 2, Ink);
    return Pen()
        .Box(-56, 2, 112, 38, 0x88b09c, 9)
        .Add(Pen().Shaded("M-52 2Q-14-36 34-4L52-18L48 1L53 18L34 6Q-14 32-52 2z", 0xe4dcc8, 3, skin), {0, 2}, 1, -6);
}

Svg SimmeredFish() {
    // The plate's outline is cleared before the sauce, which would otherwise get a hard dark edge.
    // The fish brings its own Pen().
    return Plate(0xe8e0d0)
        .Outline(0, 0)
        .Oval({0, 22}, {42, 17}, 0xb87838)
        .Add(Pen().Shaded(
            "M-36 14L-24-18Q4-28 32-14L38 16Q0 32-36 14z", 0xc88c50, 5,
            Svg().Path("M-40-30H40V2Q0 12-40 0z", 0x7c7c8c).Stroke("M-10-14L12 0M10-15L-8 1", 0xe8c898, 3)))
        .Stroke("M-4-26l14 8M4-30l-2 14", Egg, 3);
}

Svg ChiffonCake() {
    return Plate()
        .Shaded("M-40-20H40L36 22Q0 42-36 22z", 0xffe49c, 9, Svg().Stroke("M-16 0V32M16 0V32", 0xe8bc68, 2))
        .Oval({0, -20}, {40, 17}, 0xe0a058)
        .Oval({0, -21}, {11, 5}, Sauce)
        .Path(Disc({34, 26}, 11) + Disc({41, 18}, 8), White);
}

Svg GrilledMeat() {
    return Plate(0x4c4858)
        .Add(Heap(Pen().Shaded(Box(-19, -12, 38, 24, 9), 0xb85838, 4,
                               Svg().Stroke("M-6-9l-6 18M4-9l-6 18M14-9l-6 18", 0x5c2c20, 2.6f))),
             {0, 2}, 0.92f)
        .Add(Steam(), {0, 2});
}

Svg ChickenBreast() {
    Svg dish = Plate().Path(Disc({32, -4}, 11) + Disc({42, 5}, 9) + Disc({28, 6}, 10), Grass);
    // Slices run from right to left, 15 apart and 26 wide, so each overlaps the one before. Slice
    // 0 is at (16, 4) and slice 3 at (-29, 13).
    for (int slice = 0; slice < 4; ++slice)
        dish.Add(Pen().Shaded(Oval({}, {13, 24}), 0xfae4d0, 5, {}, 0xe0ac78), {16 - slice * 15, 4 + slice * 3}, 1, 22);
    return dish;
}

Svg Key() {
    // Ring, shaft and teeth are joined into one path so that they are filled and shaded as a
    // single piece. The hole in the ring is a darker disc painted on top, not an opening.
    const Svg key =
        Pen()
            .Shaded(Disc({0, -32}, 24) + Box(-6, -14, 12, 72, 4) + Box(0, 26, 22, 9) + Box(0, 43, 26, 10), 0xf0c050, 4)
            .Disc({0, -34}, 9, 0xa87828);
    return Svg().Add(key, {}, 1, -40);
}

// An orange training cone on its square foot, with two white bands.
Svg TrainingCone() {
    const Svg bands = Svg().Box(-40, -8, 80, 10, White).Box(-40, 18, 80, 10, White);
    return Pen().Shaded(Box(-44, 40, 88, 12, 4), 0xe8642c, 4).Shaded("M-8-48H8L30 42H-30z", 0xf47a34, 5, bands);
}

Svg Parcel() {
    const Svg ribbon = Svg().Box(-9, -30, 18, 90, Sun);
    return Pen()
        .AddPair(Pen().Path("M0-28C10-62 50-46 26-28z", Sun))
        .Shaded(Box(-38, -10, 76, 58, 5), Coral, 9, ribbon)
        .Shaded(Box(-45, -28, 90, 22, 5), Coral, 5, ribbon);
}

Svg Bench() {
    return Pen()
        .AddPair(Pen().Box(33, -30, 8, 68, 0x66728c, 2))
        .Shaded(Box(-50, -34, 100, 14, 3), Wood, 3)
        .Shaded(Box(-50, -15, 100, 14, 3), Wood, 3)
        .Shaded("M-48 5H48L55 16V23H-55V16z", Wood, 6);
}

Svg BallCart() {
    // The mesh is stroked after the heap, which makes the balls appear to lie inside the cart.
    return Heap(DrawBall(), 0.3f)
        .Stroke("M-46-4H46L42 38H-42zM-23-4V38M0-4V38M23-4V38", 0x4868b0, 4)
        .AddPair(Pen().Disc({32, 46}, 6, Navy));
}

// The trophy, like the potted plant, is drawn standing on its origin, so it is moved down by about
// half its height to centre it.
Svg Trophy() { return Svg().Add(DrawTrophy(), {0, 52}, 1.04f); }
Svg Plant() { return Svg().Add(DrawPottedPlant(), {0, 50}); }
Svg Clock() { return DrawClock(); }
Svg Board() { return Svg().Add(DrawTacticsBoard(), {}, 0.56f); }

Svg Pennant() {
    return Svg().Add(Pen().Shaded("M-46-32L56 0L-46 32z", Sky, 4,
                                  Svg().Box(-50, -40, 15, 80, White).Path(Shape::Star({-12, 0}, 16), Sun)),
                     {}, 1, -10);
}

Svg FloorSample(Rgb color, const Svg& pattern) {
    // The front edges come first, as a strip 9 deep beneath the diamond. The diamond is then laid
    // along the strip's upper border, giving the sample its thickness.
    return Pen()
        .Path("M-56 0L0 32L56 0V9L0 41L-56 9z", Darker(color, 0.3f))
        .Shaded("M0-32L56 0L0 32L-56 0z", color, 0, pattern);
}

Svg Flooring() {
    return FloorSample(
        0xe8bc80, Svg().Stroke("M14-24L-42 8M28-16L-28 16M42-8L-14 24M-20-12L-6-4M14-8L28 0M-8 4L6 12", 0xb88450, 2));
}
Svg Turf() {
    return FloorSample(0x58c068, Svg()
                                     .Stroke("M21-20L-35 12M49-4L-7 28", {White, 0.18f}, 12)
                                     .Stroke("M-28-16L28 16" + Oval({}, {17, 10}), White, 2.4f));
}

Svg WallpaperRoll(Rgb color, const Svg& pattern) {
    // The sheet ends at x 34 and the roll begins at 24, so the roll hides the sheet's right edge
    // and the paper seems to come out from behind it.
    return Pen()
        .Shaded(Box(-46, -38, 80, 84), color, 0, pattern)
        .Shaded(Box(24, -44, 24, 92, 9), color, 8)
        .Oval({36, -42}, {11, 6}, Darker(color, 0.3f));
}

Svg Wallpaper() { return WallpaperRoll(0xfaf4e6, Svg().Stroke("M-32-40V50M-14-40V50M4-40V50", 0xe8dcc4, 5)); }
Svg SkyWallpaper() {
    return WallpaperRoll(0x84ccf8, Svg().Path(Box(-38, -16, 40, 13, 6) + Disc({-20, -17}, 10) +
                                                  Box(-18, 20, 40, 12, 6) + Disc({0, 19}, 9),
                                              White));
}

Svg Window() {
    return Pen()
        .Box(-50, -42, 100, 82, Paper, 4)
        .Shaded(Box(-43, -35, 86, 68), 0xa4dcfc, 0,
                Svg().Box(-50, 6, 100, 30, Sky).Disc({22, -16}, 8, White).Stroke("M-32 16h14M12 23h16", White, 2))
        .Box(-2, -35, 4, 68, Paper)
        .Box(-55, 38, 110, 8, Wood, 3);
}

// The ball is squashed to 0.68 of its height and widened a little, which makes it look like a
// round mat lying on the floor.
Svg Rug() { return Svg().Add(DrawBall(Sky), {0, 4}, Vec2(1.1f, 0.68f)); }

Svg Sofa() {
    return Pen()
        .Shaded(Box(-44, -32, 88, 50, 12), Coral, 6)
        .Shaded(Box(-44, 6, 88, 28, 6), Lighter(Coral, 0.2f), 5)
        .AddPair(Pen().Box(36, 34, 8, 8, Sauce).Box(36, -8, 19, 44, Coral, 8));
}

Svg Desk() {
    return Pen().AddPair(Pen().Box(36, -6, 9, 48, Darker(Wood), 2)).Shaded("M-40-28H40L54-6V3H-54V-6z", Wood, 8);
}

Svg Locker() {
    return Svg().AddPair(
        Pen().Box(0, -50, 35, 100, Steel, 3).Stroke("M9-38H26M9-31H26M9-24H26M8 2V14", Darker(Steel, 0.45f), 3));
}

using Drawer = Svg (*)();
// Pairs a word that may occur in a name with the drawer for it. Order counts when a name contains
// several of the words: a name with both 青空 and 壁紙 should meet SkyWallpaper before the plain
// Wallpaper. Different words may share a drawer, as 机 and テーブル do.
constexpr std::pair<std::string_view, Drawer> Goods[]{
    {"シュート", Book<Status::Shoot>},
    {"ドリブル", Book<Status::Dribble>},
    {"パス", Book<Status::Pass>},
    {"ディフェンス", Book<Status::Defense>},
    {"ハーフ", HalfDrink},
    {"フルチャージ", FullDrink},
    {"ドリンク", SportsDrink},
    {"ゼリー", Jelly},
    {"レモン", HoneyLemon},
    {"弁当", LunchBox},
    {"金の", GoldenBall},
    {"からあげ", FriedChicken},
    {"卵", Omelette},
    {"プリン", Pudding},
    {"おしるこ", BeanSoup},
    {"大福", StrawberryCake},
    {"むすび", RiceBall},
    {"たこ焼き", OctopusBalls},
    {"丼", WhitebaitBowl},
    {"そば", Soba},
    {"ラーメン", Ramen},
    {"マルゲリータ", Pizza},
    {"焼き魚", GrilledFish},
    {"味噌煮", SimmeredFish},
    {"ケーキ", ChiffonCake},
    {"鶏", ChickenBreast},
    {"肉", GrilledMeat},
    {"こんぺいとう", SugarStars},
    {"かき氷", ShavedIce},
    {"コーン", TrainingCone},
    {"鍵", Key},
    {"ベンチ", Bench},
    {"かご", BallCart},
    {"トロフィー", Trophy},
    {"ボード", Board},
    {"ペナント", Pennant},
    {"芝", Turf},
    {"フローリング", Flooring},
    {"床", Flooring},
    {"青空", SkyWallpaper},
    {"壁紙", Wallpaper},
    {"窓", Window},
    {"ラグ", Rug},
    {"ソファ", Sofa},
    {"机", Desk},
    {"テーブル", Desk},
    {"ロッカー", Locker},
    {"植物", Plant},
    {"時計", Clock},
};

}  // namespace

// The lookup yields a function pointer, and the final pair of brackets calls it. Parcel is the
// drawer used when no word matches.
Svg DrawGoods(std::string_view name) { return FirstNamedIn(name, Goods, Parcel)(); }

Svg DrawEventPoint() {
    constexpr Rgb Rose = 0xf0609c;
    return Pen()
        .Shaded(Disc({}, 50), Rose, 7)
        .Outline(0, 0)
        .Stroke(Disc({}, 40), {White, 0.6f}, 3)
        .Stroke("M-14 28V-26", White, 6)
        .Path("M-10-28L28-13L-10 4z", Sun);
}

Svg DrawSkill(const SkillIcon& skill) {
    constexpr std::array<Rgb, 4> Metals{0xd09868, 0xc8d2e4, Sun, 0xe0a8f8};
    // Rarity is clamped, so 0 is drawn like 1 and 7 like 4. The status is not: ColorOf throws if
    // it is out of range.
    const Rgb color = ColorOf(skill.status), metal = Metals.at(std::clamp(skill.rarity, 1, 4) - 1);
    // Serves both as the background's shape and as the clipping path below. At 102 wide inside a
    // frame of 114, it leaves a metal border of 6 on each side.
    const std::string window = Box(-51, -51, 102, 102, 14);

    // The rays reach 110 from the centre, far past the window, so the scene must go in through
    // AddInside.
    Svg scene = Svg()
                    .Path(window, Paint::Vertical(Lighter(color, 0.55f), color))
                    .Path(Shape::Star({}, 110, 12, 0.3f), {White, 0.25f});
    if (skill.owner) {
        // Weakening opponents takes precedence over coming from the bench, but only for the face.
        // With both flags set the owner looks smug and still wears the track suit.
        const Expression mood = skill.weakensOpponents ? Expression::Smug
                                : skill.isFromBench    ? Expression::Happy
                                                       : Expression::Determined;
        const Outfit outfit{skill.isFromBench ? Wear::TrackSuit : Wear::Uniform};
        scene.Add(DrawMember(*skill.owner, outfit, Face{mood, skill.rarity > 1}, {}), {-10, -6}, 0.27f, -8);
    }
    Svg icon = Svg()
                   .Outline(Darker(metal, 0.5f), 1.5f)
                   .Box(-57, -57, 114, 114, Paint::Vertical(Lighter(metal), metal), 19)
                   .AddInside(window, scene);

    const Svg badge = Svg().Outline(White, 3).Disc({}, 36, color).Add(SymbolOf(skill.status));
    // With an owner the badge shrinks and moves to the lower right, clear of the face: 36 * 0.68
    // is about 24.5, so from 31 it reaches 55.5 and stays within the frame's 57. Without one it
    // fills the middle.
    icon.Add(badge, skill.owner ? Vec2(31, 31) : Vec2(0), skill.owner ? 0.68f : 1.15f);
    const Svg arrow =
        Svg().Outline(White, 2.4f).Path("M0-13L12 1H5V12H-5V1H-12z", skill.weakensOpponents ? 0x6a4cc8 : 0xff6a2c);
    // The arrow is drawn pointing up, and half a turn makes it point down for skills that weaken
    // opponents. Its colour changes by the same flag.
    return icon.Add(arrow, {38, -36}, 1, skill.weakensOpponents ? 180 : 0);
}

}  // namespace Orvane::Content
