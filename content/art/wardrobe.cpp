/*
 * Dresses a figure: GarmentsOf uses the outfit's wear as an index into Tailors and calls that
 * tailor, which returns a fresh Garments of colours, cuts and drawn layers. The tailors share
 * small helpers for collars, neckwear, buttons and crests, drawn about the middle line x = 0, so
 * that one half can be mirrored with AddPair. Within a layer the order of calls decides what
 * covers what. OutfitNamed and KitWithShirt work at the other end, making the outfit from a name
 * and the kit from a shirt colour. Nothing is kept between calls.
 */
#include "base/random.h"
#include "content/art/member_parts.h"
#include "content/art/words.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Rgb Charcoal = 0x33344a, Denim = 0x4a6a9c, Cream = 0xfff4de, Crimson = 0xd8353f, Gold = 0xf0bc48;

// Drawn around its own origin and then moved, so the path stays the same wherever the crest goes.
Svg Crest(Vec2 at) {
    const Svg shield = Svg()
                           .Outline(Ink, 2)
                           .Path("M-16-18H16V4Q14 16 0 22Q-14 16-16 4z", Sun)
                           .Stroke("M-10-3q5-7 10 0t10 0M-9 7q4-6 9 0t9 0", Navy, 3);
    return Svg().Add(shield, at);
}

// Rivals do not wear the club's crest.
Svg CrestOn(const Kit& kit, Vec2 at) { return kit.shirt == Sky || kit.trim == Sky ? Crest(at) : Svg(); }

// A number of 0 means none and gives an empty drawing, which callers can add without a check.
Svg Number(int number, Vec2 at, float size, Rgb color) {
    return number == 0 ? Svg() : Svg().Text(std::to_string(number), at, size, color);
}

// Both ends count: from 440 to 500 in steps of 56 gives buttons at 440 and 496. Equal ends give a
// single button, as Tuxedo uses it. The step must be above 0, or the loop would not end.
Svg Buttons(float x, float from, float to, float step, Rgb color, float radius = 6) {
    Svg buttons = Svg().Outline(Ink, 1.6f);
    for (float y = from; y <= to; y += step) buttons.Disc({x, y}, radius, color);
    return buttons;
}

// A motif repeated in staggered rows over the whole figure.
Svg AllOver(const Svg& motif, float spacing) {
    Svg fabric;
    // A fixed seed of its own, so the same cloth comes out each time a figure is drawn.
    RandomSource random(1);
    // Rows begin at 170 and stop short of 1150: a spacing of 104 gives ten, the last at 1106.
    for (int row = 0; 170 + row * spacing < 1150; ++row) {
        // Rows above 600 reach further to the sides than those below.
        const float y = 170 + row * spacing, reach = y < 600 ? 280 : 160;
        // Odd rows start half a spacing further right: with 104, row 0 begins at -280 and row 1 at
        // -228.
        for (float x = -reach + row % 2 * spacing / 2; x < reach; x += spacing)
            fabric.Add(motif, {x, y}, random.Range(0.8f, 1.1f), random.Range(0.0f, 72.0f));
    }
    return fabric;
}

Svg Flower(Rgb color, float radius) {
    std::string petals;
    // The shares 0.58 and 0.42 add up to 1, so the petals reach exactly to the radius. They start
    // 0.16 of it from the middle, a gap that the yellow disc of 0.22 covers.
    for (int petal = 0; petal < 5; ++petal) petals += Shape::Disc(Polar(72.0f * petal, radius * 0.58f), radius * 0.42f);
    return Svg().Path(petals, color).Disc({}, radius * 0.22f, Sun);
}

Svg VNeck(Rgb color) {
    // A closed band: down the outer edge to its point at 238, then back along the inner edge,
    // whose point is at 204.
    return Inked().Path("M-36 146L-54 160Q-40 206 0 238Q40 206 54 160L36 146Q28 184 0 204Q-28 184-36 146z", color);
}

Svg CrewNeck(Rgb color) {
    return Inked().Path("M-35 146L-52 158Q-44 214 0 216Q44 214 52 158L35 146Q32 192 0 194Q-32 192-35 146z", color);
}

Svg HighCollar(Rgb color) {
    return Inked()
        .Shaded("M-44 122Q0 156 44 122L54 170Q34 210 0 212Q-34 210-54 170z", color, 8)
        .Stroke("M0 140V212", Ink, 2.6f);
}

// Only the right half is drawn; its inner corner lies on x = 0, so the mirrored half meets it
// there.
Svg ShirtCollar(Rgb color) { return Svg().AddPair(Inked().Path("M34 138L56 162L40 222L0 192Q26 172 34 138z", color)); }

Svg Tie(Rgb color) {
    // The bands are wider than the tie and go in as its pattern, so Shaded trims them to its
    // edges. The knot comes last and hides the top of the blade.
    const Svg bands = Svg().Stroke("M-20 260l40-22M-20 300l40-22M-20 340l40-22M-20 380l40-22", {White, 0.55f}, 5);
    return Inked().Shaded("M-7 214H7L19 370L0 394L-19 370z", color, 4, bands).Path("M-13 194H13L8 218H-8z", color);
}

Svg BowTie(Rgb color) {
    // The knot must follow the pair, as it covers the place where the two tips meet.
    return Svg().AddPair(Inked().Path("M0 204L34 186V226z", color)).Add(Inked().Box(-8, 195, 16, 20, color, 5));
}

// The open front of a jacket over a white shirt.
Svg JacketFront(Rgb lapels, const Svg& neckwear) {
    // Built from the inside out: shirt, neckwear, collar, lapels. The collar thus hides the top of
    // whatever neckwear is passed, and the lapels hide the edges of the shirt.
    Svg front = Inked().Path("M-40 158L0 194L40 158L52 220L0 410L-52 220z", White);
    front.Add(neckwear).Add(ShirtCollar(White));
    front.AddPair(Inked().Path("M46 152L82 206L64 226L82 246L0 424L0 400Q42 290 46 152z", lapels));
    // The closing edge runs down to 540 and parts there towards both sides; the short lines at 510
    // are the pockets.
    return front.Stroke("M0 420V540L-22 616M0 540L22 616M46 510h44M-46 510h-44", Ink, 2.8f);
}

// The side that starts on the right of the picture must be painted second. On a figure facing the
// viewer this puts the wearer's left over the right, as a kimono is worn; the other way round is
// for the dead. Both callers cover the lower ends at 470 with a waistband.
Svg KimonoFront(Rgb collar) {
    return Inked()
        .Path("M-36 144L-56 160L4 290L22 262z", collar)
        .Path("M36 144L56 160L-44 470L-66 470L-8 250Q22 200 36 144z", collar);
}

Svg Sash(Rgb color, float y, float height) {
    // The stripe fills the middle fifth and overshoots the sides, where Shaded trims it: a sash of
    // 62 at 468 has it from 492.8, 12.4 high. The height must be at least 12, twice the corner
    // radius.
    return Inked().Shaded(Shape::Box(-101, y, 202, height, 6), color, 8,
                          Svg().Box(-110, y + height * 0.4f, 220, height * 0.2f, {White, 0.45f}));
}

Svg Headband(Rgb color) {
    // The loose ends come first, so that the band covers where they are tied. Hats use coordinates
    // around the head, with negative y above its middle, unlike the clothes, whose necklines lie
    // near 146.
    return Inked()
        .Path("M104-62Q150-96 172-70Q146-66 110-50zM106-58Q156-44 160-8Q134-26 104-46z", color)
        .Shaded("M-116-66Q0-122 116-66L112-42Q0-96-112-42z", color, 4);
}

Garments Uniform(const Look& look, const Kit& kit) {
    Garments wear{kit.shirt, Sleeves::Short, Legwear::Kit, kit.shorts, Charcoal};
    wear.cuffs = wear.stripes = kit.trim;
    wear.socks = kit.shirt;
    // The shoulder stripe and the darker side panel are drawn for the right and mirrored.
    wear.print.AddPair(
        Svg().Stroke("M50 170L130 200", kit.trim, 11).Path("M112 310Q76 440 88 620H120z", Darker(kit.shirt, 0.3f)));
    wear.print.Path("M-120 540Q-60 500 0 536T120 520V540Q60 580 0 552T-120 560z", {kit.trim, 0.3f});
    // Crest and number follow the pale wave, so that it does not tint them.
    wear.print.Add(CrestOn(kit, {60, 272})).Add(Number(look.shirtNumber, {0, 380}, 104, kit.trim));
    wear.front = VNeck(kit.trim);
    return wear;
}

// Keeps its own colours whatever the kit, which only decides whether the crest is shown.
Garments Keeper(const Look& look, const Kit& kit) {
    Garments wear{Sun, Sleeves::Long, Legwear::Kit, Charcoal, Charcoal};
    wear.cuffs = wear.stripes = Charcoal;
    wear.gloves = Paper;
    wear.socks = Sun;
    wear.print.Path("M-120 280L0 330L120 280V306L0 356L-120 306z", Charcoal)
        .Path("M-120 316L0 366L120 316V326L0 376L-120 326z", 0xf28a2d);
    // The number sits lower and is smaller than on the uniform, to stay clear of the two bands,
    // which reach down to 376.
    wear.print.Add(CrestOn(kit, {60, 250})).Add(Number(look.shirtNumber, {0, 446}, 92, Charcoal));
    wear.front = CrewNeck(Charcoal);
    return wear;
}

// The parameters go unused here, but each tailor needs the same signature to fit into the table.
Garments Blazer(const Look&, const Kit&) {
    Garments wear{.top = 0x2c4478, .bottom = 0x7d869c, .hem = 610};
    wear.front = JacketFront(0x385492, Tie(Coral)).Add(Buttons(8, 440, 500, 56, Gold)).Add(Crest({72, 316}));
    return wear;
}

Garments SummerShirt(const Look&, const Kit&) {
    Garments wear{.top = Paper, .sleeves = Sleeves::Short, .bottom = 0x7d869c, .hem = 540};
    wear.print.Stroke("M0 200V570M40 280h44v44l-22 10l-22-10z", 0xaab4cc, 3).Stroke("M42 290h40", Sky, 5);
    // The collar is added after the tie and so folds over the sides of its knot.
    wear.front = Tie(Sky).Add(ShirtCollar(White));
    return wear;
}

Garments TrackSuit(const Look&, const Kit& kit) {
    constexpr Rgb Cloth = 0x233c70;
    Garments wear{.top = Cloth, .bottom = Cloth, .shoes = Paper, .cuffs = kit.shirt, .stripes = White};
    // The white line follows the lower edge of the chest panel, at the same slope and 4 units
    // down, and so covers the seam.
    wear.print.Path("M-130 140H130V270L0 320L-130 270z", kit.shirt).Stroke("M-130 274L0 324L130 274", White, 11);
    wear.print.Box(-120, 570, 240, 60, kit.shirt).Stroke("M0 200V620", 0xdfe6f2, 5).Add(Crest({60, 246}));
    // The collar's own zip ends at 212 and the one in the print starts at 200, so the two join
    // into one line under the small pull.
    wear.front = HighCollar(kit.shirt).Box(-5, 206, 10, 24, Paper, 4);
    return wear;
}

Garments Bib(const Look& look, const Kit& kit) {
    constexpr Rgb Lime = 0xb8e844;
    Garments wear{.top = Paper, .sleeves = Sleeves::Short, .legwear = Legwear::Kit, .cuffs = kit.shirt, .socks = Paper};
    // The number goes in as the pattern, above the shading and trimmed to the bib. Without a
    // number the pattern is empty and the bib stays plain.
    wear.front = CrewNeck(kit.shirt).Shaded(
        "M-84 172L-56 162Q-50 250 0 252Q50 250 56 162L84 172Q80 290 108 330L104 540Q0 560-104 540L-108 330Q-80 290-84 "
        "172z",
        Lime, 16, Number(look.shirtNumber, {0, 386}, 110, Navy));
    return wear;
}

Garments Casual(const Look& look, const Kit&) {
    Garments wear{.top = look.color, .bottom = Denim, .shoes = Paper, .cuffs = Lighter(look.color, 0.5f)};
    const std::string tee = "M-40 160L0 200L40 160L54 600Q0 610-54 600z";
    // The stripes are straight and too long; the outline of the shirt cuts them to its slanting
    // sides.
    wear.front = Inked().Shaded(
        tee, Paper, 10,
        Svg().Stroke("M-60 290H60M-60 340H60M-60 390H60M-60 440H60M-60 490H60M-60 540H60", 0x41578c, 15));
    wear.front.Add(CrewNeck(Paper))
        .AddPair(Inked().Path("M40 142L78 174L84 236L60 222L46 262z", Lighter(look.color, 0.2f)));
    return wear;
}

Garments Hoodie(const Look& look, const Kit&) {
    // The hood, pocket and ribbing all derive from this one colour, so they keep their contrast
    // for each wearer.
    const Rgb color = Lighter(look.color, 0.18f), rib = Darker(color, 0.14f);
    Garments wear{.top = color, .bottom = Charcoal, .shoes = Paper, .cuffs = rib, .hem = 610};
    wear.behind = Inked().Path(Shape::Oval({0, 150}, {96, 56}), Darker(color, 0.3f));
    wear.print.Box(-120, 584, 240, 60, rib)
        .Stroke("M-48 460H48L74 550H-74z", Darker(color, 0.45f), 3)
        .Path(Shape::Star({0, 372}, 42), {White, 0.9f});
    // The cords come first, so the hood hides their upper ends. Each half of the hood reaches 4
    // units past the middle, which leaves no gap between them.
    wear.front.Stroke("M-20 220l-4 86M20 220l4 78", White, 6)
        .AddPair(Inked().Path("M36 134Q92 128 92 172Q66 226-4 228V204Q30 186 36 134z", color));
    return wear;
}

Garments Yukata(const Look& look, const Kit&) {
    // At 0.62, more than half of the colour is the dark blue, so even a bright personal colour
    // gives a deep cloth that the pale stars stand out from.
    const Rgb color = Mix(look.color, 0x24356e, 0.62f);
    Garments wear{color, Sleeves::Wide, Legwear::Robe, color, 0xb98650};
    wear.fabric = AllOver(Svg().Path(Shape::Star({}, 36, 12, 0.3f), {Lighter(look.color, 0.6f), 0.8f}), 104);
    wear.front = KimonoFront(Lighter(color, 0.2f)).Add(Sash(Cream, 468, 62));
    return wear;
}

Garments Aloha(const Look& look, const Kit&) {
    const Rgb color = Mix(look.color, 0x19c2c8, 0.3f);
    Garments wear{color, Sleeves::Short, Legwear::Shorts, 0xead9b0, Coral};
    wear.fabric = AllOver(Flower(White, 24), 82);
    // The opening and its buttons go beneath the collar, which is added last.
    wear.front.Stroke("M0 208V612", Ink, 2.6f).Add(Buttons(8, 290, 560, 80, White, 5));
    wear.front.AddPair(Inked().Path("M36 142L80 178L58 192L64 218L0 246V206Q30 186 36 142z", Lighter(color, 0.5f)));
    return wear;
}

Garments Happi(const Look&, const Kit&) {
    Garments wear{.top = 0x2468cc,
                  .sleeves = Sleeves::Wide,
                  .legwear = Legwear::Shorts,
                  .bottom = Paper,
                  .cuffs = White,
                  .hem = 650};
    // Two rows of eight squares make a chequered border. Dividing by 8 gives the row, and the
    // second is moved 16 right and 16 down: square 0 lies at (-128, 610) and square 8 at (-112,
    // 626).
    for (int square = 0; square < 16; ++square)
        wear.print.Box(-128 + square % 8 * 32 + square / 8 * 16, 610 + square / 8 * 16, 16, 16, White);
    wear.front =
        Inked().Path("M-36 176Q0 220 36 176V660H-36z", Paper).AddPair(Inked().Path("M36 142L62 160L50 664H22z", Navy));
    // The outline is switched off before the lettering, because Text would otherwise draw it
    // around the thin strokes of the character, which means festival.
    wear.front.Add(Sash(Crimson, 490, 40)).Disc({82, 300}, 23, Crimson).Outline(0, 0).Text("祭", {82, 300}, 32, White);
    wear.hat = Headband(Paper);
    return wear;
}

Garments Halloween(const Look&, const Kit&) {
    constexpr Rgb Plum = 0x5a3690, Pumpkin = 0xff8c28, Night = 0x2e2546;
    Garments wear{.top = Plum, .bottom = Night, .sleeveColor = Paper, .cuffs = Pumpkin};
    wear.behind = Inked().Path(
        "M-110 180H110Q200 420 226 900Q170 860 124 920Q60 870 0 920Q-60 870-124 920Q-170 860-226 900Q-200 420-110 180z",
        0xb02a48);
    // The raised collar follows the cape in the same layer, and so stands in front of it.
    wear.behind.AddPair(Inked().Path("M30 170L128 70Q112 130 126 190z", Night));
    wear.front = Inked()
                     .Path("M-40 158L0 194L40 158L48 220L0 340L-48 220z", White)
                     .Add(ShirtCollar(White))
                     .Add(BowTie(Pumpkin))
                     .Add(Buttons(0, 380, 540, 54, Gold));
    // Built upright around the middle of its brim, then shrunk a little, tilted 16 degrees
    // clockwise and moved up to the right as one piece. The orange band is a pattern, cut to the
    // sides of the cone.
    const Svg hat = Inked()
                        .Oval({}, {104, 22}, Night)
                        .Shaded("M-56-4Q-34-90 34-112Q20-70 56-4Q0 14-56-4z", Night, 8,
                                Svg().Stroke("M-60-20Q0 0 60-20", Pumpkin, 20));
    wear.hat.Add(hat, {44, -136}, 0.92f, 16);
    return wear;
}

Garments Santa(const Look&, const Kit&) {
    Garments wear{.top = Crimson, .bottom = Crimson, .shoes = Charcoal, .cuffs = White, .hem = 620};
    std::string fur;
    // Seven tufts hang in an arc below the neck: 180 degrees is straight down, so tuft 0 lies at
    // (0, 202) and the outer ones 72 degrees to either side. They overlap and form one path, which
    // gives the collar a single edge.
    for (int tuft = -3; tuft <= 3; ++tuft)
        fur += Shape::Disc(Vec2(0, 140) + Polar(180 + tuft * 24.0f, 1) * Vec2(66, 62), 24);
    // The belt must follow the fur that it crosses, and the buckle must follow the belt.
    wear.print.Box(-16, 200, 32, 460, White)
        .Box(-130, 590, 260, 70, White)
        .Box(-120, 470, 240, 44, Charcoal)
        .Stroke(Shape::Box(-24, 470, 48, 44, 5), Gold, 8);
    wear.front = Inked().Shaded(fur, White, 6);
    wear.hat = Inked()
                   .Shaded("M-116-92C-100-200 40-244 126-176Q166-140 170-80L132-110L116-92z", Crimson, 14)
                   .Shaded(Shape::Disc({168, -68}, 25), White, 6);
    // The fur brim comes last, to cover the lower edge of the cap.
    wear.hat.Shaded("M-126-104Q0-168 126-104Q140-78 122-62Q0-116-122-62Q-140-78-126-104z", White, 6);
    return wear;
}

Garments Coat(const Look& look, const Kit&) {
    constexpr Rgb Camel = 0xcfa068;
    Garments wear{.top = Camel, .bottom = Charcoal, .cuffs = Darker(Camel), .hem = 730};
    wear.print.Stroke("M10 200V760M44 560h48v60h-48zM-44 560h-48v60h48z", Darker(Camel, 0.5f), 3);
    // Each fastening is a brown loop with a short, thick toggle painted across it.
    for (const float y : {340.0f, 420.0f, 500.0f})
        wear.print.Line({-26, y}, {44, y}, 0x6a4630, 4).Line({12, y - 11}, {8, y + 11}, Cream, 8);
    // One check serves both pieces of the scarf, as Shaded trims it to each in turn.
    const Svg check =
        Svg().Stroke("M-50 120V420M-10 120V240M34 120V240M-90 330H0M-90 370H0M-90 186Q0 226 90 180", {White, 0.45f}, 7);
    // The hanging end comes first, so the part around the neck covers its top.
    wear.front = Inked()
                     .Shaded("M-66 190H-16L-24 410H-80z", look.color, 8, check)
                     .Shaded("M-50 124Q0 156 50 124Q84 140 80 186Q0 262-80 186Q-84 140-50 124z", look.color, 10, check);
    return wear;
}

Garments Hakama(const Look& look, const Kit&) {
    const Rgb color = Darker(look.color, 0.4f);
    Garments wear{color, Sleeves::Wide, Legwear::Robe, 0x9aa0b4, Paper};
    wear.hem = 680;
    // Takes its colour from the garment's bottom, so the part seen between the edges of the coat
    // matches the rest.
    const Svg skirt = Svg().Path("M-50 470H50L58 720H-58z", wear.bottom).Add(Inked().Box(-50, 466, 100, 30, Cream));
    wear.front = Inked().Path("M-40 170L0 210L40 170L50 480H-50z", Cream).Add(KimonoFront(White)).Add(skirt);
    wear.front.AddPair(
        Inked().Path("M48 152L70 166L76 696L52 700z", Darker(color, 0.25f)).Add(Flower(White, 14), {92, 256}));
    // The cord sags only half the way to its control point at 430, so its lowest point is 410, and
    // the pompom at 416 hangs just there.
    wear.front.Stroke("M-22 500L-36 760M22 500L36 760", {Ink, 0.5f}, 2.6f)
        .Stroke("M-50 390Q0 430 50 390", White, 7)
        .Add(Inked().Disc({0, 416}, 15, White));
    return wear;
}

Garments Apron(const Look& look, const Kit&) {
    Garments wear{.top = Paper, .bottom = Charcoal, .cuffs = 0xdfe4f0};
    const Rgb color = Darker(look.color, 0.15f);
    const Svg pocket = Svg()
                           .Stroke("M-46 560h92v56q0 16-16 16h-60q-16 0-16-16zM-110 484H110", Lighter(color, 0.6f), 5)
                           .Path(Shape::Star({0, 356}, 24), Cream);
    // The straps run to 290 while the apron begins at 280, so their ends vanish beneath it, which
    // needs the apron added after them.
    wear.front =
        Svg().AddPair(Inked().Path("M48 160L64 166L62 290H46z", color)).Add(ShirtCollar(White)).Add(BowTie(Charcoal));
    wear.front.Add(
        Inked().Shaded("M-66 280H66Q70 420 100 470L116 790Q0 816-116 790L-100 470Q-70 420-66 280z", color, 16, pocket));
    return wear;
}

Garments CheerSquad(const Look&, const Kit&) {
    Garments wear{.top = Charcoal, .bottom = Charcoal, .cuffs = Gold, .gloves = White, .hem = 720};
    // The red sash is painted after the buttons, as it lies across them.
    wear.print.Stroke("M0 200V750", Ink, 3)
        .Add(Buttons(0, 250, 620, 72, Gold, 8))
        .Stroke("M112 180L-112 520", Crimson, 26);
    wear.front = HighCollar(Charcoal).Add(Buttons(26, 172, 172, 1, Gold));
    wear.hat = Headband(Crimson);
    return wear;
}

Garments Tuxedo(const Look& look, const Kit&) {
    Garments wear{.top = 0xf4f1f8, .bottom = 0xf4f1f8, .cuffs = Gold, .hem = 620};
    // Studs take the place of the tie under the collar. The bow tie is added afterwards, because
    // JacketFront would paint the collar over it.
    wear.front = JacketFront(Darker(look.color, 0.2f), Buttons(0, 260, 340, 40, Charcoal, 3)).Add(BowTie(look.color));
    wear.front.Add(Buttons(8, 446, 446, 1, Gold)).Add(Flower(Crimson, 19), {78, 280});
    return wear;
}

Garments Pajamas(const Look& look, const Kit&) {
    const Rgb color = Lighter(look.color, 0.55f);
    Garments wear{.top = color, .bottom = color, .shoes = Cream, .cuffs = White, .hem = 610};
    wear.fabric = AllOver(Svg().Path(Shape::Star({}, 14), White), 74);
    // The collar is added last and hides the top of the opening.
    wear.front.Stroke("M0 208V630", Ink, 2.6f).Add(Buttons(9, 280, 560, 80, White, 7)).Add(ShirtCollar(White));
    return wear;
}

// In the order of Wear.
constexpr Garments (*Tailors[])(const Look&, const Kit&){
    Uniform, Keeper,    Blazer, SummerShirt, TrackSuit, Bib,   Casual,     Hoodie, Yukata, Aloha,
    Happi,   Halloween, Santa,  Coat,        Hakama,    Apron, CheerSquad, Tuxedo, Pajamas};

// The first word that a name holds counts.
constexpr std::pair<std::string_view, Wear> WearWords[]{
    {"キーパー", Wear::Keeper},  {"GK", Wear::Keeper},
    {"夏服", Wear::SummerShirt}, {"制服", Wear::Blazer},
    {"ブレザー", Wear::Blazer},  {"ジャージ", Wear::TrackSuit},
    {"ビブス", Wear::Bib},       {"練習着", Wear::Bib},
    {"パーカー", Wear::Hoodie},  {"私服", Wear::Casual},
    {"浴衣", Wear::Yukata},      {"アロハ", Wear::Aloha},
    {"はっぴ", Wear::Happi},     {"ハロウィン", Wear::Halloween},
    {"サンタ", Wear::Santa},     {"コート", Wear::Coat},
    {"袴", Wear::Hakama},        {"エプロン", Wear::Apron},
    {"応援", Wear::CheerSquad},  {"タキシード", Wear::Tuxedo},
    {"パジャマ", Wear::Pajamas},
};

}  // namespace

Garments GarmentsOf(const Look& look, const Outfit& outfit) {
    // The index is not checked here, so a new Wear needs its tailor at the same position in the
    // table.
    return std::span(Tailors)[static_cast<size_t>(outfit.wear)](look, outfit.kit);
}

Outfit OutfitNamed(std::string_view name) {
    // The mark of an away match is looked for first, and so outweighs the words for clothes. The
    // trim of this kit is Sky, which lets CrestOn keep the crest on the pale shirt.
    if (name.find("アウェイ") != std::string_view::npos) return {.kit = {Paper, Sky, Sky}};
    return {FirstNamedIn(name, WearWords, Wear::Uniform)};
}

Kit KitWithShirt(Rgb shirt) {
    // The usual shirt keeps its own kit, rather than one worked out from its colour.
    if (shirt == Kit().shirt) return {};
    // Green adds most to how bright a colour looks, so that byte alone decides. 0xf7faff has 250
    // there and counts as pale, which calls for a dark second colour; 0xd8353f has 53 and gets
    // white.
    const bool isPale = (shirt >> 8 & 255) > 200;
    return {shirt, isPale ? Darker(shirt, 0.6f) : White, Darker(shirt, 0.55f)};
}

}  // namespace Orvane::Content
