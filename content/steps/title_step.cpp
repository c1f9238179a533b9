// The title's pictures, which are built in since the title is shown before any download.
#include "content/art/logo.h"
#include "content/art/member.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Vec2 RunnersSize(640, 220);

// The outfit hangs on the id alone: member 4 wears the keeper's, and the others wear the uniform.
Svg DrawPlayer(int charaId, Expression expression, bool isMouthOpen, const Pose& pose) {
    constexpr int KeeperId = 4;
    return DrawMember(LookOf(charaId), {charaId == KeeperId ? Wear::Keeper : Wear::Uniform},
                      Face{expression, isMouthOpen}, pose);
}

Svg DrawTeam() {
    using enum Expression;
    // `head` is where the origin of the member's drawing lands in the team picture, and `scale`
    // applies around that point.
    struct Stand {
        int charaId;
        Vec2 head;
        float scale;
        Expression expression;
        bool isMouthOpen;
        Pose pose;
    };
    // From back to front.
    constexpr Stand Team[]{
        {13, {84, 236}, 0.40f, Determined, false, Poses::ArmsFolded},
        {7, {940, 240}, 0.40f, Smug, true, Poses::Akimbo},
        {5, {218, 312}, 0.40f, Happy, true, Poses::Waving},
        {4, {806, 306}, 0.41f, Normal, false, Poses::Standing},
        {2, {354, 324}, 0.44f, Normal, false, Poses::HandOnChest},
        {3, {670, 326}, 0.44f, Smug, false, Poses::ArmsFolded},
        {1, {512, 338}, 0.52f, Normal, true, Poses::FistPump},
    };
    Svg team;
    // Added first, so that the sparkles stay behind the members.
    team.Add(DrawSparkles({1024, 320}, 14, White, 3));
    // Later members cover earlier ones, so the order of the table matters.
    for (const Stand& stand : Team)
        team.Add(DrawPlayer(stand.charaId, stand.expression, stand.isMouthOpen, stand.pose), stand.head, stand.scale);
    return team;
}

Svg DrawRunners() {
    // A copy, so that the enlarged head stays out of the shared pose. At a scale of 0.11 the faces
    // would otherwise be tiny.
    Pose pose = Poses::Running;
    pose.headScale = 2;
    Svg runners;
    // The five runners stand at 170, 270, 370, 470 and 570 in a picture 640 wide, which leaves the
    // left end for the ball at 70.
    float x = 170;
    for (const int charaId : {1, 2, 3, 5, 4}) {
        runners.Add(DrawPlayer(charaId, Expression::Happy, true, pose), {x, 76}, 0.11f);
        x += 100;
    }
    return runners.Add(DrawBall(), {70, 186}, 0.44f);
}

}  // namespace

// The ground and the members have the same size, so a position in one is the same position in the
// other.
void TitleStep(const Sources&, Plan& plan) {
    plan.AddBuiltInPicture("title/ground", DrawPlace(Place::Ground, Light::Noon).Document(PlaceSize), true);
    plan.AddBuiltInPicture("title/members", DrawTeam().Document(PlaceSize));
    plan.AddBuiltInPicture("title/logo", DrawLogo().Document(LogoSize, {0, 0}, 1));
    plan.AddBuiltInPicture("title/runners", DrawRunners().Document(RunnersSize));
}

}  // namespace Orvane::Content
