/*
 * Turns rows of corners into the layers of a head of hair: nape, crown and fringe. DrawHair picks
 * the rows for the look's style, Trace bends each row into an SVG path and keeps its corners, and
 * those corners then decide where strands are drawn. The colours all derive from the look's one
 * hair colour. FringeShape gives the fringe's outline alone, for cutting another picture to it; it
 * goes through the same helpers as DrawHair, so the outline and the drawn fringe coincide.
 */
#include "base/strings.h"
#include "content/art/member_parts.h"

namespace Orvane::Content {
namespace {

// Each edge is a row of "x,y" corners from left to right. The stretch that leads to a corner bows as hair falls, away
// from the parting; "x,y,bow" sets that instead, in percent of its length and towards the left of its course.
struct Cut {
    // The x at which hair divides, compared with the middle of each stretch that has no bow of its
    // own. The row with -200 puts it beyond the head, so none of its stretches counts as left of
    // it and they all bow the same way. The nape ignores it and divides at 0.
    float parting;
    // Each row is an open edge; the code that uses it adds the closing part. An empty nape leaves
    // that layer out, while crown and fringe are traced unconditionally and so need corners.
    std::string_view crown, fringe, nape;
    // Whether lines part the locks of the fringe.
    bool hasStrands = true;
};

// In the order of HairStyle.
constexpr Cut Cuts[]{
    {10,
     "-90,76 -120,62 -112,36 -146,16 -124,-10 -162,-48 -126,-64 -150,-118 -102,-114 -100,-174 -54,-148 -18,-204 8,-156 "
     "62,-190 64,-144 124,-154 110,-106 160,-88 126,-54 156,-8 122,-4 138,40 112,34 116,68 90,76",
     "-106,-25 -96,52 -84,-30 -72,2 -52,-62 -34,-6 -20,-54 2,16,-12 24,-66,-6 48,-8 58,-56 76,0 85,-32 96,52 106,-25"},
    {-34, "-88,96 -114,102,0 -126,-30,10 -34,-158,29 -26,-154,0 126,-30,36 114,102,10 88,96,0",
     "-112,-25 -92,92,-10 -82,-16,6 -70,-2 -40,-76 -24,-12,-12 -16,-40,0 16,8,-14 14,-40,0 52,-2,-6 50,-38,0 76,4 "
     "82,-16 92,92,6 112,-25,-10",
     "-112,20 -100,116 -70,104 -56,124 0,110 56,124 70,104 100,116 112,20"},
    {-40,
     "-98,30 -122,0 -114,-20 -138,-54 -116,-70 -130,-116 -94,-116 -92,-160 -58,-142 -36,-182 -10,-152 26,-186 38,-148 "
     "84,-170 82,-128 128,-128 112,-88 140,-62 116,-42 128,-6 98,30",
     "-104,-25 -95,34 -84,-40 -72,-26 -58,-78 -44,-52 -32,-84 2,-14 6,-66 40,-26 42,-70 74,-22 82,-46 95,34 104,-25"},
    {0, "-90,100 -122,118,0 -128,-30,6 0,-160,30 128,-30,30 122,118,6 90,100,0",
     "-114,-25 -106,124,-4 -98,106,0 -84,128,0 -82,-14,2 -62,-2,0 -52,-40,3 -42,-2,-3 -20,0,0 -10,-46,3 0,14,-4 16,0,0 "
     "24,-40,0 "
     "36,-2,3 58,-2,0 62,-30,0 81,0,3 84,128,2 98,106,0 106,124,0 114,-25,-4",
     "-116,20 -110,142 -86,132 -68,152 0,140 68,152 86,132 110,142 116,20"},
    {0,
     "-88,84 -126,46,42 -136,-14,44 -128,-78,44 -86,-132,44 -24,-158,40 42,-154,40 98,-124,42 132,-68,44 136,-8,44 "
     "124,48,44 88,84,42",
     "-110,-25 -88,56,-30 -82,-26,16 -52,-8,-40 -50,-50,20 -8,-2,-42 -6,-56,24 14,-54,10 30,-4,30 54,-46,-36 66,-6,22 "
     "84,-30,-34 88,56,14 110,-25,-30"},
    {0,
     "-100,24 -114,-50,6 -118,-78 -104,-92 -100,-122 -78,-126 -64,-152 -40,-146 -18,-164 2,-152 26,-164 44,-146 "
     "70,-150 80,-126 "
     "104,-118 104,-92 118,-74 114,-50 100,24,6",
     "-104,-25 -95,30 -84,-44 -76,-64 -62,-52 -52,-72 -36,-52 -24,-74 -6,-52 8,-74 24,-52 36,-72 54,-52 62,-70 78,-52 "
     "85,-44 95,30 104,-25",
     "", false},
    {-200,
     "-92,72 -128,70 -112,36 -148,14 -118,-10 -152,-62,10 -118,-62,0 -128,-136,14 -94,-116,0 -66,-192,16 -46,-152,0 "
     "8,-214,18 "
     "14,-162,0 84,-200,16 74,-146,0 144,-152,14 114,-100,0 162,-70,12 120,-44,0 152,4,10 114,10,0 130,62,10 92,72,0",
     "-104,-25 -95,40 -84,-46,4 -44,-84,14 -36,-84,0 -34,-8,-26 -18,-80,16 44,-84,10 84,-46,14 95,40,4 104,-25", "",
     false},
    {30,
     "-88,92 -136,84,22 -118,56,-16 -148,14,22 -126,-8,-16 -146,-54,20 -122,-72,-14 -66,-146,24 22,-158,18 34,-152,0 "
     "120,-84,32 146,-58,-18 126,-30,16 150,14,-24 122,36,18 136,80,-22 88,92,22",
     "-110,-25 -102,66,18 -80,-18,-14 -78,6,10 -44,-50,-22 -44,-4,8 -6,-48,-22 -8,8,6 32,-80,-24 62,-8,-16 62,-44,0 "
     "84,-6,-14 100,66,-16 110,-25,10",
     "-110,20 -112,116,20 -74,100 -66,128 0,110 66,128 74,100 112,116 110,20,20"},
    {48, "-94,62 -120,-30,12 42,-154,38 50,-148,0 118,-40,28 94,62,12",
     "-108,-25 -97,44 -86,-10,0 -58,-28,-6 -66,-8,0 -14,-44,-10 -24,-20,0 46,-90,-16 84,-30,-10 96,42,4 108,-25"},
    {0,
     "-98,26 -112,-46,6 -126,-112,4 -102,-100,0 -108,-168,8 -76,-140,0 -62,-206,12 -36,-164,0 -4,-222,14 10,-168,0 "
     "52,-212,12 "
     "54,-156,0 104,-186,10 90,-126,0 130,-134,6 112,-46,-6 98,26,6",
     "-104,-25 -94,48 -84,-46,0 -62,-80,10 -48,-62,0 -34,-84,0 -14,-62,0 0,-40,0 14,-62,0 34,-84,0 48,-62,0 62,-80,0 "
     "84,-46,10 94,48,0 104,-25",
     "", false},
    {-30,
     "-90,100 -148,86,22 -126,50,-16 -146,20,10 -128,-46,-10 -32,-158,28 -22,-152,0 128,-46,36 146,22,-10 126,52,10 "
     "148,88,-16 90,100,22",
     "-114,-25 -104,50,12 -108,122,-22 -86,56,-22 -82,-10,8 -32,-88,-12 -4,4,-18 2,-38,0 48,-4,-14 46,-34,0 80,10,-10 "
     "88,56,10 108,122,-22 104,50,-22 114,-25,12",
     "-116,20 -136,150,-20 -98,144,-14 -96,186,-20 0,160 96,186 98,144,-20 136,150,-14 116,20,-20"},
    {-52,
     "-88,90 -116,92 -112,56 -132,44 -124,-36,4 -50,-152,26 -40,-166 -30,-154 124,-40,34 134,48,2 114,52 118,96 88,90",
     "-110,-25 -94,76 -82,-22 -74,0 -52,-72 -32,-6,-8 -26,-34,0 6,52,-10 8,18,0 42,78,-8 46,44,0 74,86,-4 80,52,0 "
     "96,84,0 112,-25,-8",
     "-104,20 -94,122 -66,104 -52,132 0,110 52,132 66,104 94,122 104,20"},
    {0, "-98,40 -114,-44,8 0,-150,30 114,-44,30 98,40,8",
     "-106,-25 -94,92,-5 -84,-34,3 -36,-84,14 -40,-18,-14 -18,-84,12 0,-76,0 22,-86,0 84,-34,18 94,92,3 106,-25,-5",
     "30,-130 50,-180,14 140,-176,30 122,-166,0 168,-112,20 144,-122,0 154,-50,14 126,-98,0 84,-124,-20"},
    {0, "-88,84 -122,84,14 -116,58,0 -128,-34,10 -4,-156,32 0,-150,0 4,-156,0 128,-34,32 116,58,10 122,84,0 88,84,14",
     "-112,-25 -94,70,-10 -84,-4,4 -66,8,0 -60,-26,0 -42,-6,0 -4,-86,22 0,-80,0 4,-86,0 42,-6,22 60,-26,0 66,8,0 "
     "84,-4,0 94,70,4 112,-25,-10"},
    {-14,
     "-90,92 -140,96 -118,58 -164,44 -128,12 -176,-26 -130,-46 -168,-108 -112,-104 -126,-170 -68,-142 -52,-206 "
     "-16,-158 34,-208 "
     "42,-154 108,-184 96,-126 166,-122 128,-72 176,-34 130,-14 162,38 120,44 142,94 90,92",
     "-108,-25 -100,70 -84,-24 -80,10 -58,-58 -46,-14 -26,-72 -4,34,-12 12,-52,0 30,0 38,-64 66,-6 68,-44 82,14 86,-20 "
     "100,70 108,-25",
     "-110,20 -126,150 -84,122 -76,168 0,130 76,168 84,122 126,150 110,20"},
    {0, "-99,16 -106,-46,4 0,-138,30 106,-46,30 99,16,4",
     "-102,-25 -95,22,0 -86,-34,0 -72,-54,0 -68,-74,0 0,-76,6 68,-74,6 72,-54,0 86,-34,0 95,22,0 102,-25,0", "", false},
    {6,
     "-88,82 -126,80 -114,50 -144,34 -124,6 -144,-24,-12 -122,-50,-10 -108,-112,16 -128,-128,10 -84,-134,-10 "
     "-4,-156,16 -12,-200,20 "
     "52,-214,34 6,-192,-24 14,-154,-14 90,-130,14 126,-132,-14 112,-102,8 124,-44,10 148,-18,-12 124,0 140,44 114,46 "
     "122,84 88,82",
     "-110,-25 -98,66 -84,-20 -66,6,-18 -56,-50 -30,2,-20 -20,-56,8 -6,18,14 22,-60,-14 36,-2,16 56,-50,-12 78,4 "
     "84,-22 98,66 110,-25"},
    {-44,
     "-96,52 -118,-36,10 -126,-58 -112,-78 -44,-152,22 -36,-148,0 20,-168,14 16,-154,0 116,-70,26 130,-46 118,-36 "
     "96,52,10",
     "-106,-25 -96,40 -84,-32 -74,-18 -44,-82 -20,-28,-12 -16,-54,0 22,-20,-12 18,-52,0 60,-18,-6 58,-46,0 82,-14 "
     "86,-28 96,40 106,-25"},
};

// The share of a stretch's length by which its control point is moved aside. A quadratic curve
// goes half as far as its control point, so a stretch of 100 bulges by 5.5.
constexpr float NaturalBow = 0.11f;

// The two results of one trace: the corners serve the search for notches, the path data serves the
// drawing. The data stays open, so that it can be stroked as a line or closed in different ways.
struct Edge {
    std::vector<Vec2> corners;
    std::string data;
};

// `fall` is the way that hair right of the parting bows.
Edge Trace(std::string_view row, float parting, Vec2 fall) {
    Edge edge;
    for (const std::string& word : Split(row, ' ')) {
        const auto numbers = Split(word, ',');
        const Vec2 to(ParseFloat(numbers.at(0)), ParseFloat(numbers.at(1)));
        // The first corner only starts the path; a bow given there would have no stretch to act
        // on.
        if (edge.corners.empty()) {
            edge.data = fmt::format("M{} {}", to.x, to.y);
        } else {
            // `left` is the stretch turned a quarter and as long as the stretch itself, so
            // multiplying it by a share gives an offset in proportion. With y pointing down, a
            // stretch to the right has its left side upwards.
            const Vec2 from = edge.corners.back(), middle = (from + to) / 2.0f, left(to.y - from.y, from.x - to.x);
            const Vec2 away(middle.x < parting ? -fall.x : fall.x, fall.y);
            // Without a bow of its own, a stretch bulges to whichever side agrees with `away`;
            // only the sign of the dot product counts. From -106,-25 to -96,52 with the parting at
            // 10, `left` is (77, -10) and `away` is (-1, -0.3), so the product is -74 and the bow
            // -0.11, outwards from the head.
            const float bow = numbers.size() > 2 ? ParseFloat(numbers[2]) / 100 * 1.25f
                                                 : std::copysign(NaturalBow, glm::dot(left, away));
            // For "2,16,-12" after "-20,-54" the middle is (-9, -19), `left` is (70, -22) and the
            // bow is -0.15, which puts the control point at (-19.5, -15.7).
            const Vec2 control = middle + left * bow;
            edge.data += fmt::format("Q{:.1f} {:.1f} {} {}", control.x, control.y, to.x, to.y);
        }
        edge.corners.push_back(to);
    }
    return edge;
}

// The enumerator is the index, without a check of the range, so a new style needs its row at the
// same place in the table.
const Cut& CutOf(HairStyle style) { return std::span(Cuts)[static_cast<size_t>(style)]; }

// Fringe hair bows mostly sideways and a little upwards. Both users of the fringe come through
// here, which keeps their outlines equal.
Edge FringeEdge(const Cut& cut) { return Trace(cut.fringe, cut.parting, {1, -0.3f}); }

// Continues from the right end of the edge, over the forehead and back to the left end. This
// relies on the row running from left to right; the other way round, the outline would cross
// itself. The added arc rises to about y -111 in the middle.
std::string ClosedOverTheBrow(const Edge& fringe) { return fringe.data + "L100-60C92-128-92-128-100-60z"; }

// A thin wedge from a notch of the hair towards where it grows from.
std::string Strand(Vec2 notch, Vec2 root, float share, float width) {
    // The tip lies `share` of the way to the root. From a notch at (-84, -30) with the root at
    // (10, -150) and a share of 0.42, it comes to about (-44.5, -80.4). Both sides of the wedge
    // bend through the same shifted middle, so it curves without growing wide.
    const Vec2 tip = Lerp(notch, root, share), middle = (notch + tip) / 2.0f + Vec2((notch.x - root.x) * 0.07f, -3);
    return fmt::format("M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}z", notch.x - width,
                       notch.y, middle.x - width, middle.y, tip.x, tip.y, middle.x + width, middle.y, notch.x + width,
                       notch.y + 2);
}

// Calls `visit` with each corner that lies nearer to `root` than both its neighbours.
void ForEachNotch(const Edge& edge, Vec2 root, const std::function<void(Vec2)>& visit) {
    const auto reach = [&](size_t i) { return glm::distance(edge.corners[i], root); };
    // The ends are skipped because they lack a neighbour, and a row of fewer than three corners
    // has no notches. The margin of 4 keeps shallow dents from getting a strand.
    for (size_t i = 1; i + 1 < edge.corners.size(); ++i)
        if (reach(i) + 4 < reach(i - 1) && reach(i) + 4 < reach(i + 1)) visit(edge.corners[i]);
}

// The band of light across the top of the head.
Svg Sheen(Rgb color) {
    constexpr float Lengths[]{7, 13, 9, 17, 11, 15, 8, 14, 10, 6};
    Svg sheen;
    // The ten glints stand at -52, -43, -34, -25, -16, -7, 15, 24, 33 and 42 degrees. The single
    // step of 22 leaves a gap that splits the band in two.
    float degrees = -52;
    for (const float length : Lengths) {
        const Vec2 at = Vec2(0, -40) + Polar(degrees, 1) * Vec2(108, 76);
        // Each glint is a lens twice `length` tall and 9 wide, since its curves go half as far as
        // their control points at 9 and -9.
        sheen.Add(Svg().Path(fmt::format("M0 -{0}Q9 0 0 {0}Q-9 0 0 -{0}z", length), color), at, 1, -degrees * 0.5f);
        degrees += degrees > -12 && degrees < 0 ? 22 : 9;
    }
    return sheen;
}

}  // namespace

std::string FringeShape(HairStyle style) { return ClosedOverTheBrow(FringeEdge(CutOf(style))); }

HairLayers DrawHair(const Look& look) {
    const Cut& cut = CutOf(look.hair);
    const Rgb color = look.hairColor, shade = Darker(color, 0.24f), line = Darker(color, 0.42f);
    // Crown hair bows mainly upwards, the fringe mainly sideways. The corners of both are needed
    // again below for the strands.
    const Edge crown = Trace(cut.crown, cut.parting, {0.35f, -1}), fringe = FringeEdge(cut);
    HairLayers hair{.fringeShape = ClosedOverTheBrow(fringe)};

    if (!cut.nape.empty()) hair.nape = Inked().Shaded(Trace(cut.nape, 0, {1, 0}).data + "z", shade, 10);

    Svg locks;
    locks.Box(-200, -30, 400, 200, Paint::Vertical(shade, shade, 0, 1)).Oval({0, 70}, {116, 96}, shade);
    ForEachNotch(crown, {0, -40}, [&](Vec2 notch) { locks.Path(Strand(notch, {0, -70}, 0.2f, 2), line); });
    // The crown closes through a point at (0, 20), which the face later covers, so this lower edge
    // is not seen on a finished head.
    hair.crown = Inked().Shaded(crown.data + "L0 20z", color, 11, locks, shade);

    // Strands lean towards a root above the head. The limit of -60 keeps it over the head for the
    // style whose parting is -200; there every strand would otherwise lean far to the left.
    const Vec2 root(std::max(cut.parting, -60.0f), -150);
    hair.fringe.Path(hair.fringeShape, color);
    hair.fringe.AddInside(hair.fringeShape, Svg().Box(-130, -56, 260, 170, Paint::Vertical(shade, shade, 0, 0.9f)));
    if (cut.hasStrands)
        ForEachNotch(fringe, root, [&](Vec2 notch) { hair.fringe.Path(Strand(notch, root, 0.42f, 1.8f), line); });
    // Inks the open edge, not the closed shape, or a line would run across the hair where fringe
    // and crown meet. It comes after the shading and the strands so that they don't cover it.
    hair.fringe.Stroke(fringe.data, Palette::Ink, LineWidth);
    hair.fringe.AddFaded(Sheen(Lighter(color, 0.5f)), look.hair == HairStyle::Buzz ? 0.25f : 0.8f);
    return hair;
}

}  // namespace Orvane::Content
