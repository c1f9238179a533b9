// The built-in pictures of the battle show: its commentator, and the things that fly about.
#include "content/art/member.h"
#include "content/art/props.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

// The pose is a copy, so changing its tilt and head size here leaves the shared poses alone. The
// callers' tilt replaces whatever the pose had.
std::string DrawCommentator(Expression expression, Pose pose, float headTilt) {
    constexpr int CommentatorId = 18;
    constexpr Vec2 Size{112, 120};
    pose.headTilt = headTilt;
    pose.headScale = 1.3f;
    Svg picture;
    // The disc reaches down to 72 + 52 = 124 on a canvas 120 high, so its foot is cut off.
    picture.Outline(White, 3).Disc({56, 72}, 52, Paint::Vertical(0xfff3c4, Sun)).Outline(White, 0);
    return picture.Add(DrawMember(LookOf(CommentatorId), {Wear::Blazer}, Face{expression, true}, pose), {56, 66}, 0.25f)
        .Document(Size);
}

// White, for the show to tint.
std::string DrawArrow() {
    // Points up and is symmetrical about x = 28, the middle of the canvas.
    return Svg().Outline(Navy, 3).Path("M28,4 L52,30 H38 V52 H18 V30 H4 Z", White).Document({56, 56});
}

// Everything is drawn around the origin, which the document then takes as its centre. The glow's
// radius of 140 just reaches the edges of the 280 canvas.
std::string DrawBurst() {
    Svg burst;
    burst.Disc({}, 140, Paint::Glow(Sun));
    burst.Outline(Coral, 5).Path(Shape::Star({}, 128, 11, 0.45f), Sun).Outline(Coral, 0);
    return burst.Add(Svg().Path(Shape::Star({}, 84, 9, 0.45f), White), {}, 1, 14).Document({280, 280}, {}, 1);
}

}  // namespace

void BattleShowStep(const Sources&, Plan& plan) {
    using enum Expression;
    // The three share one canvas, disc and position, so exchanging them changes only the face, the
    // pose and the tilt.
    plan.AddBuiltInPicture("match/commentator", DrawCommentator(Determined, Poses::Standing, 0));
    plan.AddBuiltInPicture("match/commentator_excited", DrawCommentator(Happy, Poses::FistPump, -8));
    plan.AddBuiltInPicture("match/commentator_dismayed", DrawCommentator(Troubled, Poses::Standing, 8));
    plan.AddBuiltInPicture("match/arrow", DrawArrow());
    plan.AddBuiltInPicture("match/burst", DrawBurst());
    plan.AddBuiltInPicture("match/ball", DrawBall().Document({32, 32}, {}, 0.3f));
    plan.AddBuiltInPicture("match/board", DrawTacticsBoard().Document({152, 104}, {}, 0.72f));
}

}  // namespace Orvane::Content
