/*
 * Draws a whole member from a look, an outfit, a face and a pose, in a space where x = 0 is the
 * middle of the body and y grows downwards. DrawMember fetches the garments and the hair, stacks
 * the hair of the nape, the body and the head, and finally leans the lot. Body turns each Limb
 * into Joints, three points from which skin, cloth, piping, hands and shoes take their places.
 * Later pieces cover earlier ones, so the order of the Add calls decides what lies in front.
 */
#include "content/art/member_parts.h"

namespace Orvane::Content {
namespace {

using Shape::Capsule;
using Shape::Tube;

// Shoulder and Hip are those of the viewer's right side at a build of 1. Joints flips x for the
// other side, and Draw widens them by the build.
constexpr Vec2 Shoulder(110, 228), Hip(50, 600), Neck(0, 120);
constexpr float UpperArm = 186, Forearm = 166, Thigh = 282, Shin = 286;
constexpr float ShadowDepth = 13;

// A limb of the viewer's right or left side, in the figure's own space.
struct Joints {
    // Shoulder, elbow and wrist of an arm, or hip, knee and ankle of a leg.
    Vec2 root, middle, end;
    // The side is 1 for the viewer's right and -1 for the left. It serves as a factor on x and on
    // angles, so no other value will do.
    float side, endDegrees;

    // Both angles of a limb count from straight down, positive away from the body, and the lower
    // one does not build on the upper one. An upper angle of 90 gives a direction of 90 on the
    // right and 270 on the left, which are mirror images. The initialisers follow the order of the
    // fields, as middle needs root and end needs middle.
    Joints(Vec2 rightRoot, float side, const Limb& limb, float upperLength, float lowerLength)
        : root(rightRoot * Vec2(side, 1)),
          middle(root + Polar(180 - side * limb.upper, upperLength)),
          end(middle + Polar(180 - side * limb.lower, lowerLength)),
          side(side),
          endDegrees(-side * limb.lower) {}

    // The dot product turns negative once the directions of the two halves are more than 90
    // degrees apart: 22 and 178 count as folded, 48 and -32, with 80 between them, do not.
    bool IsFolded() const { return glm::dot(middle - root, end - middle) < 0; }
    Vec2 Upper(float share) const { return root + (middle - root) * share; }
    Vec2 Lower(float share) const { return middle + (end - middle) * share; }
};

// A line down the outer side of a limb.
std::string Piping(const Joints& joints, float offset) {
    // Turns the direction by a quarter and lets the side choose the sign: for a limb hanging
    // straight down, (0, 1) becomes (1, 0) on the right and (-1, 0) on the left.
    const auto outward = [&](Vec2 along) { return glm::normalize(Vec2(along.y, -along.x)) * joints.side * offset; };
    const Vec2 upper = outward(joints.middle - joints.root), lower = outward(joints.end - joints.middle);
    // On a limb folded double it passes out of sight at the joint.
    const Vec2 top = joints.Upper(-0.2f) + upper;
    // Where the limb is straight, both offsets are equal and the factor 0.45 leaves nine tenths of
    // one, so the line draws in a little as the limb narrows. When folded, the line stops at 0.8
    // of the upper half, and its last stretch has no length because end equals bend.
    const Vec2 bend = joints.IsFolded() ? joints.Upper(0.8f) + upper : joints.middle + (upper + lower) * 0.45f;
    const Vec2 end = joints.IsFolded() ? bend : joints.end + lower * 0.7f;
    return fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}L{:.1f} {:.1f}", top.x, top.y, bend.x, bend.y, end.x, end.y);
}

// From the wrist at the origin downwards, with the thumb on the left.
Svg DrawHand(Hand hand, Rgb color, Rgb shade) {
    const std::string palm = Capsule({0, 12}, {0, 36}, 19, 26);
    const auto finger = [](float x, Vec2 tip) { return Capsule({x, 44}, tip, 8, 6.6f); };
    const std::string fist = palm + Shape::Box(-27, 22, 55, 48, 16);
    std::string shape, creases;
    // Palm and fingers are joined into one piece of path data, so that they are coloured as a
    // single shape. The creases go on top, as lines within it. Peace and Point add straight
    // fingers to the fist.
    switch (hand) {
        case Hand::Loose:
            shape = palm + finger(-15, {-17, 86}) + finger(-4, {-6, 93}) + finger(7, {5, 90}) + finger(17, {15, 80}) +
                    Capsule({-17, 22}, {-32, 58}, 10, 7);
            creases = "M-10 62l-1 24M1 64l-1 24M12 62l-1 20";
            break;
        case Hand::Open:
            shape = palm + finger(-17, {-27, 90}) + finger(-6, {-7, 99}) + finger(6, {13, 95}) + finger(17, {32, 80}) +
                    Capsule({-16, 20}, {-48, 46}, 11, 7);
            creases = "M-12 22q10 6 10 20";
            break;
        case Hand::Fist:
            shape = fist;
            creases = "M-13 68V48M1 69V46M14 68V46M-26 40q16 6 30-2q2-10-14-14M8 44h16";
            break;
        case Hand::Peace:
            shape = fist + finger(-17, {-30, 104}) + finger(-4, {2, 110});
            creases = "M4 66V46M16 68V46M-26 38q16 8 32 2q2-10-16-16";
            break;
        case Hand::Point:
            shape = fist + finger(-18, {-20, 106});
            creases = "M-9 66V48M3 68V46M15 68V46M-26 38q16 8 32 2q2-10-16-16";
            break;
    }
    return Inked().Shaded(shape, color, 4, Svg().Stroke(creases, {Palette::Ink, 0.6f}, 2.2f), shade);
}

// With the ankle at the origin, pointing a little to the right.
Svg DrawShoe(Rgb color) {
    const Svg trim = Svg()
                         .Box(-40, 58, 120, 20, 0xf2f2f6)
                         .Stroke("M-40 58H80", Palette::Ink, 2)
                         .Stroke("M-6 14l24-4M-2 26l26-4", {Palette::White, 0.7f}, 4);
    return Inked().Shaded("M-25-6Q0 6 25-6C30 14 62 34 60 62Q58 70 40 70H-14Q-32 70-32 54z", color, 6, trim);
}

class Body {
public:
    // Keeps references to both arguments, so they must outlive the Body; DrawMember uses it up
    // within one statement. Limbs thicken by nine tenths of what the build adds: a build of 1.2
    // gives a girth of 1.18.
    Body(const Look& look, const Garments& garments)
        : _look(look), _wear(garments), _girth(Lerp(1.0f, look.build, 0.9f)) {}

    Svg Draw(const Pose& pose) const {
        const Vec2 breadth(_look.build, 1);
        // Thicker arms need lower shoulders, so these sink by 44 units for each whole unit of
        // extra girth.
        const Vec2 shoulder = Shoulder * breadth + Vec2(0, 44 * (_girth - 1));
        const std::pair<Joints, Hand> arms[]{{{shoulder, -1, pose.leftArm, UpperArm, Forearm}, pose.leftArm.hand},
                                             {{shoulder, 1, pose.rightArm, UpperArm, Forearm}, pose.rightArm.hand}};
        Svg body;
        body.Add(_wear.behind, {}, breadth);
        // The joints are already placed by the breadth, so limbs are added without the scale that
        // the torso gets. Scaling them as well would count the build twice and stretch hands and
        // shoes.
        body.Add(Legs({Hip * breadth, -1, pose.leftLeg, Thigh, Shin}, {Hip * breadth, 1, pose.rightLeg, Thigh, Shin},
                      pose.toes));
        for (const auto& [joints, hand] : arms) body.Add(Arm(joints));
        body.Add(Torso(), {}, breadth);
        for (const auto& [joints, hand] : arms) body.Add(ForearmInFront(joints, hand));
        return body;
    }

private:
    Svg Skin(const std::string& shape) const { return Inked().Shaded(shape, _look.skin, 7, {}, SkinShade(_look.skin)); }

    std::string Limbs(Vec2 from, Vec2 to, float fromRadius, float toRadius, float bulge = 0) const {
        return Capsule(from, to, fromRadius * _girth, toRadius * _girth, bulge);
    }

    // Round at the top and cut straight at the bottom.
    std::string Cloth(Vec2 from, Vec2 to, float fromRadius, float toRadius, float bulge = 1) const {
        return Shape::Disc(from, fromRadius * _girth) + Tube(from, to, fromRadius * _girth, toRadius * _girth, bulge);
    }

    // The cuff covers `cuff`, a piece of path data.
    Svg Sleeve(const std::string& shape, const Joints& arm, const std::string& cuff, bool isPiped = true) const {
        // A sleeve of its own colour goes without the shirt's fabric pattern.
        Svg pattern = _wear.sleeveColor ? Svg() : _wear.fabric;
        if (_wear.stripes && isPiped) pattern.Stroke(Piping(arm, 24 * _girth), *_wear.stripes, 10);
        if (_wear.cuffs && !cuff.empty()) pattern.Path(cuff, *_wear.cuffs);
        return Inked().Shaded(shape, _wear.sleeveColor.value_or(_wear.top), ShadowDepth, pattern);
    }

    std::string BareForearm(const Joints& arm) const { return Limbs(arm.middle, arm.end, 27, 19, 3); }

    std::string LowerSleeve(const Joints& arm) const {
        // The wide sleeve ends at 0.72 of the forearm and flares, leaving the wrist bare; the
        // other one narrows and runs almost to the hand.
        return _wear.sleeves == Sleeves::Wide ? Cloth(arm.middle, arm.Lower(0.72f), 46, 54)
                                              : Cloth(arm.middle, arm.Lower(0.97f), 34, 26, 3);
    }

    Svg CuffedLowerSleeve(const Joints& arm) const {
        // The cuff starts here and is far wider and longer than the sleeve, whose own end limits
        // it. Either way 0.12 of the forearm is left for it, about 20 of its 166 units: 0.6 to
        // 0.72 when wide, 0.85 to 0.97 otherwise. A folded arm gets no piping here, as Piping
        // would only follow the upper arm.
        const float cuff = _wear.sleeves == Sleeves::Wide ? 0.6f : 0.85f;
        return Sleeve(LowerSleeve(arm), arm, Tube(arm.Lower(cuff), arm.end, 70, 70), !arm.IsFolded());
    }

    Svg Arm(const Joints& arm) const {
        // The empty string leaves out the cuff, because ForearmInFront draws the lower sleeve
        // again with its cuff.
        if (_wear.sleeves != Sleeves::Short)
            return Sleeve(
                Limbs(arm.root, arm.middle, 40, _wear.sleeves == Sleeves::Wide ? 46 : 34, 1) + LowerSleeve(arm), arm,
                "");
        // The whole arm is drawn in skin first, then the short sleeve over it down to 0.62 of the
        // upper arm. The cuff starts at 0.54, which leaves it about 15 units.
        return Skin(Limbs(arm.root, arm.middle, 33, 27, 2) + BareForearm(arm))
            .Add(Sleeve(Cloth(arm.root, arm.Upper(0.62f), 40, 42), arm,
                        Tube(arm.Upper(0.54f), arm.Upper(0.7f), 70, 70)));
    }

    // Arms hang behind the torso, but the forearm may cross it, so it is drawn once more, from the elbow on.
    Svg ForearmInFront(const Joints& arm, Hand hand) const {
        const Rgb color = _wear.gloves.value_or(_look.skin);
        const float size = _girth * (_wear.gloves ? 1.12f : 0.98f);
        // Built up from the wrist's inner layers outwards: skin, hand, skin again, then the
        // sleeve. The cut further down starts at 0.08 of the forearm, so that its round end leaves
        // no outline across the elbow, and runs to twice its length, which makes room for the
        // fingers.
        Svg forearm;
        if (_wear.sleeves != Sleeves::Long) forearm.Add(Skin(BareForearm(arm)));
        // The hand is drawn with its thumb on the left, so the side as a factor on x turns the
        // thumb of both hands towards the body when the arms hang.
        forearm.Add(DrawHand(hand, color, _wear.gloves ? Darker(color) : SkinShade(color)), arm.Lower(0.97f),
                    Vec2(arm.side, 1) * size, arm.endDegrees);
        // Without an outline, to cover that of the hand at the wrist.
        if (_wear.sleeves != Sleeves::Long) forearm.Shaded(BareForearm(arm), _look.skin, 7, {}, SkinShade(_look.skin));
        if (_wear.sleeves != Sleeves::Short) forearm.Add(CuffedLowerSleeve(arm));
        // Flattened before it is cut, or its outline would show through along the cut.
        return Svg().AddInside(Tube(arm.Lower(0.08f), arm.Lower(2), 90, 90), Svg().AddFaded(forearm, 0.99f));
    }

    Svg BareLeg(const Joints& leg) const {
        Svg drawing = Skin(Limbs(leg.root, leg.middle, 48, 33, 3) + Limbs(leg.middle, leg.end, 33, 21, 6));
        if (!_wear.socks) return drawing;
        const Svg band =
            Svg().Path(Tube(leg.Lower(0.22f), leg.Lower(0.28f), 60, 60), _wear.stripes.value_or(Palette::White));
        // The sock runs a little past the ankle, to 1.04 of the shin, so that no skin shows above
        // the shoe.
        return drawing.Add(Inked().Shaded(Tube(leg.Lower(0.15f), leg.Lower(1.04f), 38 * _girth, 23 * _girth, 4),
                                          *_wear.socks, 10, band));
    }

    // Kit and Shorts end on the thigh, at 0.6 and 0.88 of it. Trousers and Robe pass the knee, so
    // a round-ended piece for the thigh meets the cloth of the shin there.
    std::string TrouserLeg(const Joints& leg) const {
        switch (_wear.legwear) {
            case Legwear::Kit: return Cloth(leg.root, leg.Upper(0.6f), 54, 56);
            case Legwear::Shorts: return Cloth(leg.root, leg.Upper(0.88f), 54, 50);
            case Legwear::Trousers:
                return Limbs(leg.root, leg.middle, 54, 41, 1) + Cloth(leg.middle, leg.Lower(1.03f), 41, 33);
            case Legwear::Robe:
                return Limbs(leg.root, leg.middle, 56, 62) + Cloth(leg.middle, leg.Lower(0.92f), 62, 72);
        }
        return {};
    }

    Svg Legs(const Joints& left, const Joints& right, Toes toes) const {
        Svg legs, pattern = _wear.bottom == _wear.top ? _wear.fabric : Svg();
        // The box joins both legs at the hips. Everything goes into one shape, or an outline would
        // run between the hips and the legs.
        std::string trousers = Shape::Box(-96 * _look.build, 520, 192 * _look.build, 140, 20);
        for (const Joints& leg : {left, right}) {
            if (_wear.legwear != Legwear::Trousers) legs.Add(BareLeg(leg));
            // Toes::Outwards gives each foot its own side; otherwise both feet point the same way.
            const float pointing = toes == Toes::Outwards ? leg.side : toes == Toes::Left ? -1 : 1;
            legs.Add(DrawShoe(_wear.shoes), leg.end, Vec2(pointing, 1) * _girth, leg.endDegrees * 0.8f);
            trousers += TrouserLeg(leg);
            // Piping in the colour of the legwear would vanish, so it takes the colour of the top
            // instead.
            if (_wear.stripes)
                pattern.Stroke(Piping(leg, 38 * _girth), *_wear.stripes == _wear.bottom ? _wear.top : *_wear.stripes,
                               10);
        }
        // The shadow of the shirt's hem. It reaches from 20 above the hem to 28 below, and since
        // Torso is painted later and sags about 13 below the hem in the middle, a strip stays
        // visible under it.
        pattern.Box(-200, _wear.hem - 20, 400, 48, {Palette::Navy, 0.14f});
        pattern.Stroke(_wear.legwear == Legwear::Robe ? "M20 560L34 1130" : "M0 620V690", {Palette::Ink, 0.6f}, 2.6f);
        return legs.Add(Inked().Shaded(trousers, _wear.bottom, ShadowDepth, pattern));
    }

    Svg Torso() const {
        // The hem's half width grows with its length: 106 at a hem of 590, 116 at 680. The last
        // value is the control point that makes the lower edge sag.
        const std::string shape = fmt::format(
            "M-36 150H36Q74 172 120 186Q112 250 108 304C100 380 94 430 96 480L{1} {0}Q0 {2} -{1} {0}L-96 480C-94 "
            "430-100 380-108 304Q-112 250-120 186Q-74 172-36 150z",
            _wear.hem, 106 + (_wear.hem - 590) / 9, _wear.hem + 26);
        Svg cloth = Svg().Add(_wear.fabric).Add(_wear.print);
        cloth.AddPair(Svg().Path("M108 300Q92 340 66 362Q94 352 104 334zM98 470Q76 506 44 520Q80 516 100 496z",
                                 {Palette::Navy, 0.16f}));

        const Svg underChin = Svg().Path("M-40 90H40V146Q0 176-40 134z", SkinShade(_look.skin));
        // Reaches down over the shirt to y = 208, which makes the neckline, so it must be painted
        // after the cloth.
        const std::string neck = "M-29 90H29V140Q30 152 40 158Q30 204 0 208Q-30 204-40 158Q-30 152-29 140z";
        Svg torso = Inked().Shaded(shape, _wear.top, 20, cloth);
        torso.Shaded(neck, _look.skin, 5, underChin, SkinShade(_look.skin));
        if (_look.accessory == Accessory::Necklace)
            torso.Stroke("M-30 150Q0 196 30 150", 0x7a4a2a, 3).Disc({0, 177}, 5, Palette::White);
        return torso.Add(_wear.front);
    }

    const Look& _look;
    const Garments& _wear;
    float _girth;
};

// Moves the pivot to the origin, scales and turns there, and moves it back, so the pivot itself
// stays in place at any scale.
Svg TurnedAbout(Vec2 pivot, const Svg& drawing, float degrees, float scale = 1) {
    return Svg().Add(Svg().Add(drawing, -pivot), pivot, scale, degrees);
}

}  // namespace

Svg DrawMember(const Look& look, const Outfit& outfit, const std::optional<Face>& face, const Pose& pose) {
    const Garments garments = GarmentsOf(look, outfit);
    const HairLayers hair = DrawHair(look);
    // The nape's hair and the head are separate layers with the body between them. Both must go
    // through the same turn and scale, or the hair would come apart.
    const auto onNeck = [&](const Svg& part) { return TurnedAbout(Neck, part, pose.headTilt, pose.headScale); };
    Svg figure = onNeck(hair.nape);
    figure.Add(Body(look, garments).Draw(pose)).Add(onNeck(DrawHeadFront(look, hair, face).Add(garments.hat)));
    // Leans about the point between the hips, after the head has been tilted, so the lean adds to
    // the tilt.
    return TurnedAbout({0, Hip.y}, figure, pose.lean);
}

}  // namespace Orvane::Content
