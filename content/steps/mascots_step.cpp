// The small jointed figure: one rig with all its animations, and a sheet of pieces for each member.
#include "base/json.h"
#include "config/sd_chara_animation_info.h"
#include "content/builder/plan.h"
#include "content/steps/mascot_motions.h"

namespace Orvane::Content {
namespace {

using namespace Mascot;
using Array = Json::Array;
using Object = Json::Object;

// The figure's touch search takes the first of "WholeBody", "UpperBody" and "Head" that it finds; the hips and the
// chest are named otherwise, so that it finds the head and a finger takes hold of the figure where it points.
const std::string Body = "Body", UpperBody = Body + "/Chest", Head = UpperBody + "/Head";
// Used both for the joint's name and in the paths of the face tracks, which must agree.
const std::string Eyes = "EyeBack(-4)";
const std::string Gift = "Gift";
constexpr float GiftSize = 64;
// Measured from the figure's origin, because the gift hangs beside the body in the tree and not
// beneath it.
constexpr Vec2 GiftPlace{0, 2 * HipHeight + 2 * NeckHeight + 40};

Json Pair(Vec2 pair) { return Array{pair.x, pair.y}; }

Json Joint(std::string name, Vec2 position, Array children) {
    return Object{{"name", std::move(name)}, {"position", Pair(position)}, {"children", std::move(children)}};
}

// A joint that shows a piece of the sheet. The joints beneath it are anchored where it turns.
Json Part(std::string name, Piece piece, Vec2 position = {}, Array children = {}) {
    const auto [extent, place] = CellOf(piece);
    // A piece is drawn around the point where it turns, with y downwards, while the pivot is a
    // fraction from the lower left. An extent from -10 to 30 across and -20 to 60 down gives 10 /
    // 40 and 60 / 80, so (0.25, 0.75).
    const Json pivot = Pair(Vec2(-extent.min.x, extent.max.y) / extent.Size());
    // Both corners of the anchor are the pivot, so a child's position counts from where this piece
    // turns and not from a corner or the middle of its picture.
    for (Json& child : children)
        child.Set("anchors", Array{pivot.AsArray()[0], pivot.AsArray()[1], pivot.AsArray()[0], pivot.AsArray()[1]});
    const Vec2 low = place.min / SheetSize, high = place.max / SheetSize;
    // The sheet counts y downwards and the cut upwards, so top and bottom change places: a piece
    // in the top quarter is cut from 0.75 to 1.
    const Object image{{"type", "Image"}, {"slot", 0}, {"cut", Array{low.x, 1 - high.y, high.x, 1 - low.y}}};

    Json part = Joint(std::move(name), position, std::move(children));
    part.Set("size", Pair(extent.Size()));
    part.Set("pivot", pivot);
    part.Set("components", Array{Json(image)});
    return part;
}

// What is hidden here stays so until a clip's track makes it active.
Json Hidden(Json node) {
    node.Set("active", false);
    return node;
}

// ClipWriter addresses these joints by their paths, so a joint renamed or moved here needs the
// same change there.
Array Skeleton() {
    // Both sides show the same pieces of the sheet; side only decides where they are attached.
    const auto leg = [](const char* name, float side) {
        return Part(name, Piece::Thigh, {side * HipSpread, 0}, {Part("Lower", Piece::Shin, {0, -ThighLength})});
    };
    const auto arm = [](const char* name, float side) {
        return Part(name, Piece::UpperArm, {side * ShoulderSpread, ShoulderHeight},
                    {Part("Lower", Piece::Forearm, {0, -UpperArmLength})});
    };
    Array faces;
    // All faces lie in the same place, and just the first is visible at the start.
    for (int mood = 0; mood < MoodCount; ++mood) {
        const Json face = Part(fmt::format("Face{}", mood), FaceOf(mood));
        faces.push_back(mood == 0 ? face : Hidden(face));
    }
    const Json upperBody = Joint("Chest", {},
                                 {Part("Nape", Piece::Nape, {0, NeckHeight}),
                                  Part("Torso", Piece::Torso, {}, {Part("Number", Piece::Number, NumberPlace)}),
                                  Part("Head", Piece::Head, {0, NeckHeight}, {Joint(Eyes, {0, EyeHeight}, faces)}),
                                  arm("LeftArm", -1), arm("RightArm", 1)});
    // What a member is given shows in his raised hands, from the player's texture slot 3.
    Json gift = Joint(Gift, GiftPlace, {});
    gift.Set("size", Array{GiftSize, GiftSize});
    gift.Set("components", Array{Json(Object{{"type", "Image"}, {"slot", 3}})});
    // The shadow, the ball and the gift are beside the body, so they don't lean, stretch or rise
    // with it.
    return {Part("Shadow", Piece::Shadow),
            Joint(Body, {0, HipHeight}, {leg("LeftLeg", -1), leg("RightLeg", 1), upperBody}),
            Hidden(Part("Ball", Piece::Ball)), Hidden(gift)};
}

// Turns a motion into the tracks of a clip.
class ClipWriter {
public:
    // The motion needs at least two stances, since their number less one divides its length.
    explicit ClipWriter(Motion motion, bool showsGift = false) : _motion(std::move(motion)), _showsGift(showsGift) {}

    // Call it once for each writer: the tracks gather in a member that isn't emptied, so a second
    // call would list them twice.
    Json Write() {
        // Stretching leaves the feet on the ground.
        Add(Body, "y", [](const Stance& s) { return HipHeight * s.stretch + s.lift; });
        // The width loses what the height gains: a stretch of 1.05 makes him 0.95 wide.
        Add(Body, "scale", [](const Stance& s) { return Pair({2 - s.stretch, s.stretch}); });
        // Stances count turns clockwise and tracks count them anticlockwise, hence the minus here
        // and for the bend and the tilt.
        Add(Body, "rotation", [](const Stance& s) { return -s.lean; });
        Add(UpperBody, "rotation", [](const Stance& s) { return -s.bend; });
        // The nape is a joint of its own beside the head, not beneath it, so it needs the same
        // turn and sinking to stay with it.
        for (const std::string& path : {Head, UpperBody + "/Nape"}) {
            Add(path, "rotation", [](const Stance& s) { return -s.tilt; });
            Add(path, "y", [](const Stance& s) { return NeckHeight - s.nod; });
        }
        AddLimb(UpperBody + "/LeftArm", &Stance::leftArm, -1);
        AddLimb(UpperBody + "/RightArm", &Stance::rightArm, 1);
        AddLimb(Body + "/LeftLeg", &Stance::leftLeg, -1);
        AddLimb(Body + "/RightLeg", &Stance::rightLeg, 1);
        AddFaces();
        if (_motion.stances.front().ball) AddBall();
        // The skeleton hides the gift, so clips without this track don't show it.
        if (_showsGift) Add(Gift, "active", [](const Stance&) { return true; }, "step");
        return Object{{"length", _motion.seconds}, {"tracks", _tracks}};
    }

private:
    // Asks valueOf for each stance and writes the answers as keys, the first at 0 and the last at
    // the motion's full length. Five stances in 1.2 seconds are 0.3 apart.
    void Add(const std::string& path, const char* property, const std::function<Json(const Stance&)>& valueOf,
             const char* ease = "inOut") {
        const auto& stances = _motion.stances;
        const bool isConstant =
            std::ranges::all_of(stances, [&](const Stance& stance) { return valueOf(stance) == valueOf(stances[0]); });
        const float interval = _motion.seconds / static_cast<float>(stances.size() - 1);
        Array keys;
        // A value that doesn't change still gets one key at 0, so the clip sets it and doesn't
        // leave it out.
        for (size_t i = 0; i < (isConstant ? 1 : stances.size()); ++i)
            keys.emplace_back(Array{interval * static_cast<float>(i), valueOf(stances[i]), ease});
        _tracks.emplace_back(Object{{"path", path}, {"property", property}, {"keys", keys}});
    }

    void AddLimb(const std::string& path, Limb Stance::* limb, float side) {
        Add(path, "rotation", [=](const Stance& s) { return side * (s.*limb).upper; });
        // The lower piece turns along with the upper one, so only the difference is written. A
        // left arm at {112, 134} gives -112 and then -22.
        Add(path + "/Lower", "rotation", [=](const Stance& s) { return side * ((s.*limb).lower - (s.*limb).upper); });
    }

    // The first face shows unless a track hides it.
    void AddFaces() {
        // Calm is included even if no stance has it, because its face would otherwise stay visible
        // under the others. Moods that don't occur need no track: the skeleton hides them. The
        // tracks step, as a face is either shown or not.
        std::set<Mood> moods{Mood::Calm};
        for (const Stance& stance : _motion.stances) moods.insert(stance.mood);
        for (const Mood mood : moods)
            Add(
                fmt::format("{}/{}/Face{}", Head, Eyes, static_cast<int>(mood)), "active",
                [=](const Stance& s) { return s.mood == mood; }, "step");
    }

    void AddBall() {
        Add("Ball", "active", [](const Stance&) { return true; });
        // Linear, so that the ball doesn't slow down at every stance as the limbs do.
        Add("Ball", "position", [](const Stance& s) { return Pair(s.ball.value()); }, "linear");
        // Rolling without slipping: a way of one radius turns the ball by one radian, about 57.3
        // degrees, and anticlockwise when it goes left.
        Add("Ball", "rotation", [](const Stance& s) { return -glm::degrees(s.ball.value().x / BallRadius); }, "linear");
    }

    Motion _motion;
    bool _showsGift;
    Array _tracks;
};

// A member's own motion has a lead-in: once it has run, the rest repeats from its second stance.
void AddLoopStart(Json& clip, float length, int stances) {
    // The time of the second stance, by the same division as in ClipWriter::Add, so the count must
    // include the closing stance. For Cheering it is 0.9 / 4 = 0.225.
    const float loopStart = length / static_cast<float>(stances - 1);
    clip.Set("labels", Object{{"label_loop_start", loopStart}, {"_end", length}});
    clip.Set("events", Array{Json(Object{{"time", length}, {"name", "script-loop-start"}})});
}

Json Rig() {
    namespace No = SdCharaAnimationInfo::No;
    Array animations;
    // An animation's place in the list is its number, so none may be skipped.
    for (int number = 0; number < SdCharaAnimationInfo::AnimationCount; ++number) {
        const Motion motion = MotionOf(number);
        // The receiving clip holds the gift up throughout.
        Json clip = ClipWriter(motion, number == No::UketoriYatta).Write();
        // The even numbers below Cushion are the habits. With only two stances the second would be
        // the end itself, leaving nothing to repeat.
        if (number < No::Cushion && number % 2 == 0 && motion.stances.size() > 2)
            AddLoopStart(clip, motion.seconds, static_cast<int>(motion.stances.size()));
        animations.push_back(std::move(clip));
    }
    const Object player{{"type", "SpritePlayer"}, {"animations", animations}};
    return Object{{"children", Skeleton()}, {"components", Array{Json(player)}}};
}

}  // namespace

void MascotsStep(const Sources& sources, Plan& plan) {
    constexpr size_t PositionColumn = 4;
    constexpr int Keeper = 1, FirstMobId = 10000;
    // One rig serves all members. Its cuts come from CellOf and not from a member, so every sheet
    // has to keep the same layout.
    plan.AddAsset(Category::Sd, "sd-animation-00001", JsonAsset("00001.json", AssetKind::SpriteAnimation, Rig()));
    for (const SourceRow& row : sources.Rows("tables/m_chara.tsv")) {
        const int charaId = row.Int(0), position = row.Int(PositionColumn);
        // Rows without a position and ids from 10000 up get no sheet.
        if (position == 0 || charaId >= FirstMobId) continue;
        const Svg sheet = DrawSheet(LookOf(charaId), {position == Keeper ? Wear::Keeper : Wear::Uniform});
        plan.AddAsset(Category::Sd, fmt::format("sd-{:05}", charaId),
                      PictureAsset(fmt::format("{:05}.png", charaId), sheet.Document(SheetSize), {.density = 1}));
    }
}

}  // namespace Orvane::Content
