/*
 * Builds small drawings by chaining calls on an Svg. The order of the calls is the order of
 * painting, so what comes later covers what came before, and an Outline holds for the shapes added
 * after it. Y grows downwards, which is why things that stand on the origin reach up into negative
 * y. DrawSparkles alone uses random numbers; the others depend on nothing but their colours.
 */
#include "content/art/props.h"

#include "base/random.h"

namespace Orvane::Content {

using namespace Palette;

Svg DrawBall(Rgb patches) {
    const auto pentagon = [](Vec2 at, float degrees) {
        std::vector<Vec2> corners;
        for (int corner = 0; corner < 5; ++corner) corners.push_back(at + Polar(degrees + 72.0f * corner, 18));
        return corners;
    };
    Svg pattern = Svg().Polygon(pentagon({}, 0), patches);
    for (int side = 0; side < 5; ++side) {
        const float degrees = 72.0f * side;
        // The half turn points one corner of the outer patch back at the middle, 50 - 18 = 32 out.
        // The spoke from 16 to 36 therefore runs into both patches and leaves no gap.
        pattern.Line(Polar(degrees, 16), Polar(degrees, 36), patches, 2.4f)
            .Polygon(pentagon(Polar(degrees, 50), degrees + 180), patches);
        // The seam between neighbouring outer patches. Their facing corners lie about 21 and 51
        // degrees round at radius 47.6, close to both ends of this line.
        pattern.Line(Polar(degrees + 20, 47), Polar(degrees + 52, 47), patches, 2);
    }
    return Svg().Outline(Ink, 2.4f).Shaded(Shape::Disc({}, 50), White, 9, Svg().Add(pattern, {}, 1, 12));
}

Svg DrawTrophy(Rgb metal) {
    Svg trophy;
    trophy.Stroke("M-26-88C-56-94-52-56-18-54M26-88C56-94 52-56 18-54", Darker(metal), 7)
        .Outline(Darker(metal, 0.6f), 2);
    trophy.Shaded("M-30-100H30Q32-52 7-42V-28L18-18H-18L-7-28V-42Q-32-52-30-100z", metal, 8)
        .Box(-26, -18, 52, 18, 0x6a4630, 3);
    // Outline(0, 0) ends the dark edge of the cup, which the star and the plate go without.
    return trophy.Outline(0, 0).Path(Shape::Star({-1, -76}, 13), Lighter(metal, 0.7f)).Box(-12, -13, 24, 8, metal, 2);
}

Svg DrawCone(Rgb color) {
    return Svg()
        .Outline(Darker(color, 0.55f), 2)
        .Box(-42, -10, 84, 10, Darker(color), 4)
        .Shaded("M-7-100H7L30-10H-30z", color, 9, Svg().Box(-30, -66, 60, 20, White));
}

Svg DrawPottedPlant() {
    Svg plant;
    // The widest leaves come first, so the nearly upright one ends on top. 62 is the largest angle
    // here, which keeps the mix of the two greens between 0 and 1.
    for (const float degrees : {-62.0f, 60.0f, -34.0f, 32.0f, -4.0f})
        plant.Add(Svg()
                      .Outline(0x23603c, 1.5f)
                      .Shaded("M0 0Q-24-44 0-68Q24-44 0 0z", Mix(0x63c874, 0x35985a, std::abs(degrees) / 62), 6),
                  {0, -32}, 1, degrees);
    // Drawn after the leaves to hide their roots: they meet at y = -32, behind the rim from -36 to
    // -27.
    return plant.Outline(0x74402c, 1.5f).Shaded("M-20-30H20L15 0H-15z", 0xd88858, 7).Box(-23, -36, 46, 9, 0xe49c6c, 3);
}

Svg DrawTree(Rgb leaves) {
    constexpr Vec3 Clumps[]{{-28, -48, 19}, {28, -47, 20}, {0, -46, 20}, {-20, -70, 21},
                            {21, -69, 20},  {-1, -82, 19}, {-4, -60, 17}};
    Svg tree = Svg().Oval({4, 0}, {34, 4}, {Navy, 0.16f}).Path("M-6 0Q-2-20-4-44H4Q2-20 7 0z", 0x86603f);
    // A clump is a centre and, in z, a radius. Each tone gets its own pass over all clumps; in a
    // single loop the dark disc of one clump would cover the light parts of its neighbours.
    for (const Vec3 clump : Clumps) tree.Disc(clump, clump.z, Darker(leaves, 0.17f));
    for (const Vec3 clump : Clumps) tree.Disc(Vec2(clump) + Vec2(-2, -3.5f), clump.z * 0.82f, leaves);
    for (const Vec3 clump : Clumps)
        tree.Oval(Vec2(clump) + Vec2(-6, -9), Vec2(0.42f, 0.3f) * clump.z, Lighter(leaves, 0.22f));
    return tree;
}

Svg DrawShirt(Rgb color, Rgb trim) {
    const Svg pattern = Svg().Stroke("M-16-42L0-22L16-42M-52-10L-34 4M52-10L34 4M-28 12H28", trim, 7);
    return Svg()
        .Outline(Darker(color, 0.6f), 2)
        .Shaded("M-16-42Q0-32 16-42L36-34L52-10L34 2L27-8V44H-27V-8L-34 2L-52-10L-36-34z", color, 6, pattern);
}

Svg DrawBoot(Rgb color) {
    const Svg pattern = Svg()
                            .Box(-60, 14, 120, 12, White)
                            .Stroke("M-2-14l-7 9M8-8l-7 9M18-3l-6 8", White, 3.5f)
                            .Path(Shape::Star({-27, 0}, 9), White);
    // The studs start at y = 20 and the boot ends at 22, so painting the boot second hides where
    // they join.
    return Svg()
        .Outline(Ink, 2)
        .Path("M-40 20h10l-2 11h-6zM-22 20h10l-2 11h-6zM12 20h10l-2 11h-6zM30 20h10l-2 11h-6z", 0x9aa4bc)
        .Shaded("M-44-28Q-26-14-12-28Q12-8 38-2Q54 4 50 22H-46Q-52 0-44-28z", color, 4, pattern);
}

Svg DrawClock() {
    Svg clock = Svg().Disc({}, 50, 0x5a6684).Disc({}, 43, White);
    for (int hour = 0; hour < 12; ++hour) clock.Line(Polar(30.0f * hour, 34), Polar(30.0f * hour, 38), 0x5a6684, 3);
    return clock.Stroke("M0-30V0L18 12", Navy, 5);
}

Svg DrawBurger() {
    return Svg()
        .Outline(0x6a3a24, 2)
        .Box(-42, 18, 84, 20, 0xe8a650, 9)
        .Box(-46, 4, 92, 16, 0x7c4428, 8)
        .Path("M-42 2H42L14 10L2 20L-14 10z", Sun)
        .Box(-47, -6, 94, 10, 0x6cc850, 5)
        .Shaded("M-44-6C-44-50 44-50 44-6z", 0xf0b058, 6, Svg().Stroke("M-22-22h4M-4-29h4M14-21h4", 0xfff4de, 3));
}

Svg DrawTacticsBoard() {
    Svg board = Svg().Box(-100, -62, 200, 124, 0x9aa8c0, 4).Box(-95, -57, 190, 114, White);
    board
        .Stroke("M0-46V46M-84-22h24v44h-24M84-22h-24v44h24" + Shape::Box(-84, -46, 168, 92) + Shape::Disc({}, 15),
                Grass, 1.6f)
        .Stroke("M-24 20Q10 36 46 8m-10 0h10l-3 10", Navy, 2);
    for (const Vec2 at : {Vec2(-50, -26), Vec2(-52, 12), Vec2(-28, 18), Vec2(-18, -18)})
        board.Disc(at, 4.6f, Sky).Disc(at * Vec2(-1.1f, -0.9f), 4.6f, Coral);
    return board;
}

Svg DrawSparkles(Vec2 area, int count, Rgb color, int seed) {
    RandomSource random(seed);
    Svg sparkles;
    for (int i = 0; i < count; ++i) {
        // Each glint takes its numbers in a fixed order: x, y, size, opacity. Changing that order
        // rearranges the picture for every seed, while a higher count only adds glints after the
        // existing ones.
        const Vec2 at = Vec2{random.Value(), random.Value()} * area;
        const float size = random.Range(3.0f, 11.0f);
        sparkles.Path(Shape::Star(at, size, 4, 0.3f), {color, random.Range(0.45f, 0.95f)});
    }
    return sparkles;
}

}  // namespace Orvane::Content
