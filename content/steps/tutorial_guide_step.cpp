// The built-in pictures of the tutorial's guide, and of her arrow.
#include "content/art/member.h"
#include "content/art/props.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

// The manager leans out of a round frame, whose lower half cuts her off.
std::string DrawGuide(const Face& face) {
    // With its rims the frame reaches 106 from the middle: from 18 to 230 across, and down to 262
    // of 264. The room above it is for her head.
    constexpr Vec2 Size{248, 264}, Middle{124, 156};
    constexpr float Radius = 98;
    const Look look{.hair = HairStyle::LongBob,
                    .hairColor = 0xb5673c,
                    .eyes = EyeShape::Round,
                    .eyeColor = 0x2f9fb0,
                    .brows = 0.7f,
                    .build = 0.86f,
                    .accessory = Accessory::Hairpin,
                    .color = Coral};
    // A copy, since the tilt and the larger head are for this picture alone.
    Pose pose = Poses::Explaining;
    pose.headTilt = -6;
    pose.headScale = 1.25f;

    Svg guide;
    // Drawn from the largest to the smallest, so each disc leaves a ring of the one before: 2.5 of
    // navy, then 5.5 of white.
    guide.Disc(Middle, Radius + 8, Navy).Disc(Middle, Radius + 5.5f, White);
    guide.Disc(Middle, Radius, Paint::Vertical(0xfff3c4, Sun));
    guide.AddInside(Shape::Disc(Middle, Radius), DrawSparkles(Size, 14, White, 5));
    const Svg figure = Svg().Add(DrawMember(look, {Wear::TrackSuit}, face, pose), {Middle.x - 4, 116}, 0.42f);
    // The clip is the disc joined with a box from the top down to 172. Above that line she may
    // pass the frame's edge; below it the disc cuts her off.
    return guide.AddInside(Shape::Disc(Middle, Radius) + Shape::Box(0, 0, Size.x, Middle.y + 16), figure)
        .Document(Size);
}

std::string DrawArrow() {
    const std::string arrow = "M12,28 H48 V12 L86,40 L48,68 V52 H12 Z";
    Svg drawing;
    // Each narrower stroke leaves an edge of the wider one: 3.5 of white, 3 of navy and 2.5 of
    // coral. The fill comes last and covers their inner halves.
    drawing.Stroke(arrow, White, 18).Stroke(arrow, Navy, 11).Stroke(arrow, Coral, 5);
    return drawing.Path(arrow, Paint::Vertical(0xff9a7a, Coral))
        .Line({17, 33}, {44, 33}, Paint(White, 0.7f), 3.5f)
        .Document({96, 80});
}

}  // namespace

// Both guide pictures come from the same drawing and differ only in the face, so one can replace
// the other without a jump.
void TutorialGuideStep(const Sources&, Plan& plan) {
    plan.AddBuiltInPicture("tutorial/guide", DrawGuide({Expression::Normal, true}));
    plan.AddBuiltInPicture("tutorial/guide_smile", DrawGuide({Expression::Happy, true, Eyelids::Closed}));
    plan.AddBuiltInPicture("tutorial/arrow", DrawArrow());
}

}  // namespace Orvane::Content
