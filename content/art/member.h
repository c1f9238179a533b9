// The one drawing that every picture of a person comes from: a look, an outfit, a face and a pose.
//
// Its origin is the middle of the head. The head is about 200 units wide, with the chin at y = 126; hair reaches
// y = -230 at most, the waist is at y = 520 and the soles are at y = SoleY.
#pragma once

#include "content/art/svg.h"

namespace Orvane::Content {

inline constexpr float SoleY = 1240;

enum class HairStyle {
    Spiky,
    Bob,
    ShortSpiky,
    LongBob,
    Curls,
    Cropped,
    SweptBack,
    Wavy,
    SideParting,
    TallSpikes,
    LongWavy,
    OverOneEye,
    Ponytail,
    CentreParting,
    Wild,
    Buzz,
    Cowlick,
    Tidy,
};
enum class EyeShape { Round, Calm, Sharp, Sleepy, Drooping, Narrow };
enum class Accessory { None, Glasses, Headband, Plaster, Headset, Freckles, Mole, Hairpin, Scar, Necklace };

enum class Hand { Loose, Fist, Open, Peace, Point };
// Angles are degrees from hanging straight down; positive is away from the body, and 180 straight up.
struct Limb {
    float upper = 0, lower = 0;
    Hand hand = Hand::Loose;
};
enum class Toes { Outwards, Left, Right };
// Left and right are the viewer's.
struct Pose {
    Limb leftArm{9, 3}, rightArm{9, 3};
    Limb leftLeg{4, 2}, rightLeg{4, 2};
    // Of the whole figure about the hips, and of the head about the neck; clockwise.
    float lean = 0, headTilt = 0;
    // About 2 gives the proportions of a mascot.
    float headScale = 1;
    Toes toes = Toes::Outwards;
};

namespace Poses {
inline constexpr Limb OnHip{37, -33, Hand::Fist};
inline constexpr Pose Standing{};
inline constexpr Pose HandOnHip{.rightArm = OnHip, .rightLeg = {9, 5}};
inline constexpr Pose Akimbo{OnHip, OnHip, {8, 5}, {8, 5}};
inline constexpr Pose Waving{.leftArm = {26, 166, Hand::Open}};
inline constexpr Pose Peace{{20, 172, Hand::Peace}, OnHip, {8, 5}};
inline constexpr Pose FistPump{
    .leftArm = {20, 176, Hand::Fist}, .rightArm = {13, 4, Hand::Fist}, .leftLeg = {8, 5}, .rightLeg = {8, 5}};
inline constexpr Pose HandOnChest{.leftArm = {12, -128, Hand::Loose}};
inline constexpr Pose Explaining{.rightArm = {18, 170, Hand::Point}};
inline constexpr Pose ArmsFolded{{6, -98, Hand::Fist}, {6, -106, Hand::Fist}, {7, 4}, {7, 4}};
inline constexpr Pose Cheering{{140, 165, Hand::Fist}, {140, 165, Hand::Fist}, {10, 6}, {10, 6}};
inline constexpr Pose Running{{40, 140, Hand::Fist}, {58, -20, Hand::Fist}, {62, 0}, {14, 78}, -14, 6};
inline constexpr Pose Kicking{{85, 110, Hand::Open}, {38, -30, Hand::Fist}, {12, -6}, {58, 80}, -16, 10};
inline constexpr Pose Diving{{158, 176, Hand::Open}, {160, 178, Hand::Open}, {6, 0}, {20, -24}, 62};
}  // namespace Poses

struct Look {
    HairStyle hair = HairStyle::Tidy;
    Rgb hairColor = 0x4a3a34;
    EyeShape eyes = EyeShape::Calm;
    Rgb eyeColor = 0x6b4a32;
    Rgb skin = 0xffe3cd;
    // Both around 1: the thickness of the brows, and the breadth of jaw and body.
    float brows = 1, build = 1;
    Accessory accessory = Accessory::None;
    // The person's own colour, which their own clothes take up.
    Rgb color = Palette::Sky;
    // 0 for none.
    int shirtNumber = 0;
    // How they like to stand.
    Pose pose;
};

// Members 1 to 18 have looks of their own; any other id gives the same plain face every time.
Look LookOf(int charaId);

enum class Wear {
    Uniform,
    Keeper,
    Blazer,
    SummerShirt,
    TrackSuit,
    Bib,
    Casual,
    Hoodie,
    Yukata,
    Aloha,
    Happi,
    Halloween,
    Santa,
    Coat,
    Hakama,
    Apron,
    CheerSquad,
    Tuxedo,
    Pajamas,
};
// A team's colours.
struct Kit {
    Rgb shirt = Palette::Sky, trim = Palette::White, shorts = Palette::Paper;
};
struct Outfit {
    Wear wear = Wear::Uniform;
    Kit kit;
};

// The outfit that a costume's name speaks of ("浴衣", "サンタ"), or the club's uniform.
Outfit OutfitNamed(std::string_view name);
// A rival's kit; for sky blue, the club's own.
Kit KitWithShirt(Rgb shirt);

enum class Expression { Normal, Happy, Angry, Sad, Surprised, Determined, Shy, Troubled, Smug };
inline constexpr int ExpressionCount = 9;
enum class Eyelids { Open, Half, Closed };
struct Face {
    Expression expression = Expression::Normal;
    bool isMouthOpen = false;
    Eyelids eyelids = Eyelids::Open;
};

// The whole person. Without a face, the features are left for DrawFace to lay over it.
Svg DrawMember(const Look& look, const Outfit& outfit, const std::optional<Face>& face, const Pose& pose);
// Head and hair alone.
Svg DrawHead(const Look& look, const Face& face);
// Only the features, cut away where hair hides them. They lie within 110 units of (0, 20).
Svg DrawFace(const Look& look, const Face& face);

}  // namespace Orvane::Content
