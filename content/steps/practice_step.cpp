// The practice's animations: one for every practice type and variation that the server names, the cut-in of a
// success, and the sheet of practice things that both share. Members fill texture slots 0 to 2, the sheet slot 4.
#include "base/json.h"
#include "config/practice_kinds.h"
#include "content/art/mascot.h"
#include "content/art/props.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Mascot;
using Array = Json::Array;
using Object = Json::Object;

constexpr int SheetSlot = 4, MaxMembers = 3;
// Cut divides by this size and PracticeStep renders the sheet at it. The two must agree, or all
// cuts shift.
constexpr Vec2 PropSheetSize{512, 384};

// The cuts of the practice sheet, with y pointing down.
enum class Prop { Goal, Cone, Ball, Dummy, Spark, Board, Pitch };
// The entries stand in the order of Prop, whose value is the index. DrawSheet paints into these
// rectangles and Picture cuts them out again, so moving one here moves both.
constexpr std::array PropPlaces{Rect{{0, 0}, {240, 150}},   Rect{{250, 0}, {310, 70}},   Rect{{320, 0}, {380, 60}},
                                Rect{{390, 0}, {490, 190}}, Rect{{250, 80}, {310, 140}}, Rect{{320, 70}, {380, 190}},
                                Rect{{0, 200}, {512, 384}}};

// The practice's own sounds.
namespace Se {
constexpr int Whistle = 65, Dribble = 10, Shot = 11, Net = 23, Kick = 29, Trap = 27, Slide = 25, CutIn = 17, Ours = 18;
}
// A line of the practice shouts; the screen gives it the voice of a member who practises.
constexpr int PracticeShout = 30000;

// The times of one practice animation, in seconds.
constexpr float PracticeStart = 0.7f, PracticeEnd = 3.1f, WaitStart = 4.1f, AnimationEnd = 5.3f;

Json Pair(Vec2 pair) { return Array{pair.x, pair.y}; }

Json Cut(Rect place, Vec2 sheet) {
    // Turns pixels into shares of the sheet and flips y, since a cut counts upwards from the
    // bottom. The cone at (250, 0) to (310, 70) on 512 by 384 becomes 0.488, 0.818, 0.605, 1.
    const Vec2 low = place.min / sheet, high = place.max / sheet;
    return Array{low.x, 1 - high.y, high.x, 1 - low.y};
}

// Holds what all nodes share. Size, pivot, anchors and scale are set afterwards by those callers
// that need them.
Json Node(std::string name, Vec2 position, Array children = {}, Array components = {}) {
    return Object{{"name", std::move(name)},
                  {"position", Pair(position)},
                  {"children", std::move(children)},
                  {"components", std::move(components)}};
}

Json Picture(std::string name, Prop prop, Vec2 position, float scale = 1) {
    const Rect place = PropPlaces.at(static_cast<size_t>(prop));
    Json node = Node(std::move(name), position, {},
                     {Object{{"type", "Image"}, {"slot", SheetSlot}, {"cut", Cut(place, PropSheetSize)}}});
    // The scale goes into the size of the node and not into a scale property: the goal, 240 by 150
    // at 1.2, becomes 288 by 180.
    node.Set("size", Pair(place.Size() * scale));
    return node;
}

// A piece of a member's sheet, turning where its joint is; the joints beneath it are anchored there.
Json Piece(std::string name, Mascot::Piece piece, int slot, Vec2 position = {}, Array children = {}) {
    const auto [extent, place] = CellOf(piece);
    // The joint is the origin of `extent`, whose y points down, while a pivot counts from the
    // bottom left. An extent from (-10, -5) to (10, 35) gives the pivot (0.5, 0.875), which is 5
    // of 40 units below the top.
    const Json pivot = Pair(Vec2(-extent.min.x, extent.max.y) / extent.Size());
    // Without these anchors a child's position would not count from the joint, and a forearm would
    // come off its upper arm. The children were passed by value, so the change stays in here.
    for (Json& child : children)
        child.Set("anchors", Array{pivot.AsArray()[0], pivot.AsArray()[1], pivot.AsArray()[0], pivot.AsArray()[1]});
    Json node = Node(std::move(name), position, std::move(children),
                     {Object{{"type", "Image"}, {"slot", slot}, {"cut", Cut(place, SheetSize)}}});
    node.Set("size", Pair(extent.Size()));
    node.Set("pivot", pivot);
    return node;
}

// A member standing on the origin, drawn from texture slot `slot`.
Json Figure(int slot) {
    // The lower part is a child of the upper one and sits at its far end, `length` below the
    // joint. Turning the upper part therefore carries the lower part with it.
    const auto limb = [&](const char* name, Mascot::Piece upper, Mascot::Piece lower, Vec2 at, float length) {
        return Piece(name, upper, slot, at, {Piece("Lower", lower, slot, {0, -length})});
    };
    const Json head =
        Piece("Head", Mascot::Piece::Head, slot, {0, NeckHeight},
              {Node("Eyes", {0, EyeHeight}, {Piece("Face", FaceOf(static_cast<int>(Mood::Keen)), slot)})});
    // These names form the paths of the tracks, such as "/Body/UpperBody/LeftArm" in Run. Renaming
    // a node here means changing the paths there as well.
    const Json upperBody = Node("UpperBody", {},
                                {Piece("Nape", Mascot::Piece::Nape, slot, {0, NeckHeight}),
                                 Piece("Torso", Mascot::Piece::Torso, slot, {},
                                       {Piece("Number", Mascot::Piece::Number, slot, Mascot::NumberPlace)}),
                                 head,
                                 limb("LeftArm", Mascot::Piece::UpperArm, Mascot::Piece::Forearm,
                                      {-ShoulderSpread, ShoulderHeight}, UpperArmLength),
                                 limb("RightArm", Mascot::Piece::UpperArm, Mascot::Piece::Forearm,
                                      {ShoulderSpread, ShoulderHeight}, UpperArmLength)});
    // The shadow is a sibling of Body and not a part of it, so it stays on the ground when Body
    // moves up in a step or a jump.
    return Node(
        "Figure", {},
        {Piece("Shadow", Mascot::Piece::Shadow, slot),
         Node("Body", {0, HipHeight},
              {limb("LeftLeg", Mascot::Piece::Thigh, Mascot::Piece::Shin, {-HipSpread, 0}, ThighLength),
               limb("RightLeg", Mascot::Piece::Thigh, Mascot::Piece::Shin, {HipSpread, 0}, ThighLength), upperBody})});
}

// Where the members stand, by member count.
std::vector<Vec2> Places(int count) {
    constexpr float Feet = -70;
    if (count == 1) return {{60, Feet}};
    if (count == 2) return {{-90, Feet}, {200, Feet}};
    return {{-220, Feet}, {20, Feet + 20}, {260, Feet}};
}

class ClipWriter {
public:
    ClipWriter(float length, int count) : _length(length), _count(count) {}

    // Keys of [time, value] pairs; a number or a pair.
    ClipWriter& Track(const std::string& path, const char* property, Array keys, const char* ease = "inOut") {
        // Adds the easing to each key, so [0.25, 1] becomes [0.25, 1, "inOut"]. One call gives all
        // its keys the same easing.
        Array eased;
        for (const Json& key : keys) {
            Array parts = key.AsArray();
            parts.emplace_back(ease);
            eased.emplace_back(std::move(parts));
        }
        _tracks.push_back(Object{{"path", path}, {"property", property}, {"keys", std::move(eased)}});
        return *this;
    }
    // The number goes with sounds and voices; script events leave it at 0.
    ClipWriter& Event(float time, const char* name, int number = 0) {
        _events.push_back(Object{{"time", time}, {"name", name}, {"number", number}});
        return *this;
    }
    ClipWriter& Label(const char* name, float time) {
        _labels.emplace_back(name, time);
        return *this;
    }
    // Each member's joints, from a function of the member and of the time.
    template <class Value>
    ClipWriter& EachMember(const std::string& joint, const char* property, const std::vector<float>& times,
                           Value value) {
        // Goes as far as the clip's own member count, so members who sit out get no joint tracks.
        // `value` receives the member from 0 and the time from the start of the clip, not from the
        // start of the movement.
        for (int member = 0; member < _count; ++member) {
            Array keys;
            for (const float time : times) keys.push_back(Array{time, value(member, time)});
            // `joint` is put straight behind the path, so it must begin with a slash, or be empty
            // to mean the whole figure.
            Track(MemberPath(member) + joint, property, std::move(keys));
        }
        return *this;
    }
    // Leads to the Figure inside the member's place, so an "x" track shifts a member relative to
    // that place. Member 0 is in character1_display; the names must match the nodes of
    // PracticeAnimation.
    static std::string MemberPath(int member) { return fmt::format("Camera_1/character{}_display/Figure", member + 1); }

    Json Write() const {
        return Object{{"length", _length}, {"tracks", _tracks}, {"events", _events}, {"labels", _labels}};
    }

private:
    float _length;
    int _count;
    Array _tracks, _events;
    Object _labels;
};

std::vector<float> Steps(float from, float to, float step) {
    std::vector<float> times;
    // Stops just short of `to`, which is then added exactly. Without the tolerance, rounding could
    // leave a time a hair before `to` and so two keys almost on top of each other. Steps(4.1, 5.3,
    // 0.6) gives 4.1, 4.7 and 5.3. The step must be above zero, or the loop would not end.
    for (float time = from; time < to - 0.001f; time += step) times.push_back(time);
    times.push_back(to);
    return times;
}

// Arms and legs swing in time; `pace` is the strides per second and `reach` how far they swing.
void Run(ClipWriter& clip, float from, float to, float pace, float reach) {
    // Sets a key for every half stride, which at a pace of 3 is one each sixth of a second.
    const auto times = Steps(from, to, 0.5f / pace);
    const auto swing = [&](float phase) {
        // Copies what it uses, because `phase` is gone once `swing` has returned.
        return [=](int member, float time) {
            // Turns the time back into the number of the half stride, rounding away the errors of
            // adding floats. With a pace of 3, half a second after `from` is step 3. Whether step
            // plus member is even picks the side, so neighbours swing opposite ways.
            const int step = static_cast<int>(std::lround((time - from) * pace * 2));
            return ((step + member) % 2 == 0 ? 1.0f : -1.0f) * reach * phase;
        };
    };
    clip.EachMember("/Body/LeftLeg", "rotation", times, swing(1));
    clip.EachMember("/Body/RightLeg", "rotation", times, swing(-1));
    // The arms take the opposite sign to the leg on their own side, as in a natural run, and swing
    // 1.4 times as far.
    clip.EachMember("/Body/UpperBody/LeftArm", "rotation", times, swing(-1.4f));
    clip.EachMember("/Body/UpperBody/RightArm", "rotation", times, swing(1.4f));
    clip.EachMember("/Body", "y", times, [&](int member, float time) {
        const int step = static_cast<int>(std::lround((time - from) * pace * 2));
        // The hips rise by 6 on every second half stride, which makes the run bob.
        return HipHeight + ((step + member) % 2 == 0 ? 0.0f : 6.0f);
    });
}

// Everybody jumps for joy, arms up, and then stands and breathes while the results are read.
void CheerAndWait(ClipWriter& clip, int count) {
    const std::vector<float> jump{PracticeEnd, PracticeEnd + 0.25f, PracticeEnd + 0.5f, PracticeEnd + 0.75f, WaitStart};
    clip.EachMember("/Body", "y", jump, [](int member, float time) {
        // Half a sine wave lasts 0.5 seconds, so the keys give one hop with its top at 0.25. At
        // 0.75 the sine is negative, and max keeps the body from sinking into the ground. The
        // first member rises 30, the second 24 and the third 18.
        const float hop = std::sin((time - PracticeEnd) / 0.5f * 3.14159f);
        return HipHeight + 30 * std::max(hop, 0.0f) * (1 - 0.2f * static_cast<float>(member));
    });
    for (const char* arm : {"/Body/UpperBody/LeftArm", "/Body/UpperBody/RightArm"})
        clip.EachMember(arm, "rotation", {PracticeEnd, PracticeEnd + 0.3f, WaitStart - 0.2f, WaitStart},
                        [arm](int, float time) {
                            // The arms are up at the two middle keys, 3.4 and 3.9 seconds, and
                            // back at 12 degrees at the outer ones, 3.1 and 4.1.
                            const float up = time > PracticeEnd && time < WaitStart - 0.1f ? 150.0f : 12.0f;
                            return std::string_view(arm).ends_with("LeftArm") ? up : -up;
                        });
    // Gives keys at 4.1, 4.7 and 5.3, where the first member's height is 1, 1.03 and 1. First and
    // last key are equal, so the part can repeat without a jerk; an odd number of intervals would
    // break this.
    const auto breathing = Steps(WaitStart, AnimationEnd, 0.6f);
    clip.EachMember("/Body/UpperBody", "scale", breathing, [](int member, float time) {
        const int step = static_cast<int>(std::lround((time - WaitStart) / 0.6f));
        return Pair({1, (step + member) % 2 == 0 ? 1.0f : 1.03f});
    });
    (void)count;
}

// The kind's own business during the practice part, which repeats until the result is ready.
void Practise(ClipWriter& clip, int status, int count) {
    const auto places = Places(count);
    // 2.4 seconds, which the cases below divide into turns or steps.
    constexpr float Length = PracticeEnd - PracticeStart;
    switch (status) {
        // With three members a turn lasts 0.8 seconds, and the kicks fall at 1.06, 1.86 and 2.66.
        // A turn must last longer than 0.7 seconds: the ball's last key comes 0.5 after a kick,
        // and the next member's first one 0.2 before the next.
        case PracticeKinds::Shoot: {
            // Each in turn runs up and shoots at the goal.
            const float turn = Length / static_cast<float>(count);
            Array ball;
            for (int member = 0; member < count; ++member) {
                const float kick = PracticeStart + turn * (static_cast<float>(member) + 0.45f);
                const Vec2 feet = places.at(member) + Vec2(-30, 10);
                ball.push_back(Array{kick - 0.2f, Pair(feet)});
                ball.push_back(Array{kick, Pair(feet)});
                // The ball reaches the goal 0.35 seconds after the kick, at the same moment as the
                // sound of the net, and then drops to the ground.
                ball.push_back(Array{kick + 0.35f, Pair({-390, 40})});
                ball.push_back(Array{kick + 0.5f, Pair({-360, -50})});
                clip.Event(kick, "play-se", Se::Shot).Event(kick + 0.35f, "play-se", Se::Net);
                // The leg swings back to -60 just before the kick and is at 70 at the moment the
                // ball leaves and the shot is heard.
                clip.Track(ClipWriter::MemberPath(member) + "/Body/RightLeg", "rotation",
                           {Array{kick - 0.25f, 10}, Array{kick - 0.08f, -60}, Array{kick, 70}, Array{kick + 0.2f, 5}});
            }
            clip.Track("Camera_1/Ball", "position", std::move(ball), "linear");
            Run(clip, PracticeStart, PracticeStart + 0.3f, 3, 20);
            break;
        }
        case PracticeKinds::Dribble: {
            // Through the cones and back, ball at their feet.
            const auto times = Steps(PracticeStart, PracticeEnd, Length / 4);
            clip.EachMember("", "x", times, [&](int member, float time) {
                // The keys lie 0.6 seconds apart and number the legs 0 to 4. Odd legs are 70 to
                // the left and even ones at home, so the members go out twice and end where they
                // began, ready for the repeat.
                const int leg = static_cast<int>(std::lround((time - PracticeStart) / (Length / 4)));
                return (leg % 2 == 0 ? 0.0f : -70.0f) + 0 * static_cast<float>(member);
            });
            Array ball;
            for (const float time : times) {
                const int leg = static_cast<int>(std::lround((time - PracticeStart) / (Length / 4)));
                // Moves by the same 70 units on the same legs as the members do, so the ball keeps
                // pace with them.
                ball.push_back(Array{time, Pair(places.at(0) + Vec2(leg % 2 == 0 ? -40 : -110, 12))});
            }
            clip.Track("Camera_1/Ball", "position", std::move(ball));
            // Touches sound at 0.85, 1.45, 2.05 and 2.65 seconds, once on each leg.
            for (float time = PracticeStart + 0.15f; time < PracticeEnd; time += 0.6f)
                clip.Event(time, "play-se", Se::Dribble);
            Run(clip, PracticeStart, PracticeEnd, 3, 35);
            break;
        }
        case PracticeKinds::Pass: {
            // The ball goes round them; alone, a member plays it against the board.
            std::vector<Vec2> stops;
            for (const Vec2 place : places) stops.push_back(place + Vec2(-30, 12));
            // Gives a lone member a second stop, since with one stop the ball would never move.
            if (count == 1) stops.push_back({-330, -60});
            const float leg = Length / static_cast<float>(stops.size());
            Array ball;
            // Runs one past the last stop and wraps round, so the ball is back at the first stop
            // at PracticeEnd. Two stops give keys at 0.7, 1.9 and 3.1 seconds.
            for (size_t stop = 0; stop <= stops.size(); ++stop) {
                const float time = PracticeStart + leg * static_cast<float>(stop);
                ball.push_back(Array{time, Pair(stops.at(stop % stops.size()))});
                // The closing key has no sound, because it is the same touch as the first one of
                // the next round. Even stops sound as a kick and odd ones as a trap.
                if (stop < stops.size()) clip.Event(time + 0.02f, "play-se", stop % 2 == 0 ? Se::Kick : Se::Trap);
            }
            clip.Track("Camera_1/Ball", "position", std::move(ball), "linear");
            Run(clip, PracticeStart, PracticeEnd, 1.5f, 15);
            break;
        }
        // Takes every status that is not shoot, dribble or pass, and Props falls back to the dummy
        // in the same way.
        default: {
            // Side steps in front of the dummy, arms out, and a slide now and then.
            const auto times = Steps(PracticeStart, PracticeEnd, Length / 6);
            clip.EachMember("", "x", times, [&](int member, float time) {
                const int step = static_cast<int>(std::lround((time - PracticeStart) / (Length / 6)));
                return ((step + member) % 2 == 0 ? -25.0f : 25.0f);
            });
            for (const char* arm : {"/Body/UpperBody/LeftArm", "/Body/UpperBody/RightArm"})
                clip.EachMember(arm, "rotation", {PracticeStart, PracticeStart + 0.2f, PracticeEnd - 0.2f, PracticeEnd},
                                [arm](int, float time) {
                                    // Both comparisons are strict, so the outer keys, which lie
                                    // exactly on the two limits, keep the arms at 12 degrees, and
                                    // the inner ones hold them out.
                                    const float out = time > PracticeStart && time < PracticeEnd ? 80.0f : 12.0f;
                                    return std::string_view(arm).ends_with("LeftArm") ? out : -out;
                                });
            clip.Event(PracticeStart + Length / 2, "play-se", Se::Slide);
            Run(clip, PracticeStart, PracticeEnd, 2, 12);
            break;
        }
    }
}

// Writes one clip for a given number of members: the run in, the practice until 3.1 seconds, the
// cheering until 4.1 and the wait until 5.3. The labels mark these parts.
Json PracticeClip(int status, int count) {
    ClipWriter clip(AnimationEnd, count);
    clip.Label("_start", 0)
        .Label("label_practice_start", PracticeStart)
        .Label("label_practice_end", PracticeEnd)
        .Label("label_wait_start", WaitStart)
        .Label("_end", AnimationEnd);
    // Only as many members as practise take part; the others' places stay empty.
    for (int member = 0; member < MaxMembers; ++member)
        clip.Track(fmt::format("Camera_1/character{}_display", member + 1), "active",
                   Array{Json(Array{0, member < count})}, "step");
    // They run in from the side.
    clip.EachMember("", "x", {0, PracticeStart - 0.1f}, [](int member, float time) {
        // Comparing with 0 is exact here, because the key's time is the literal 0 itself. The
        // members start 700, 820 and 940 to the right and arrive together at 0.6 seconds, when the
        // run below ends too.
        return time == 0 ? 700.0f + 120 * static_cast<float>(member) : 0.0f;
    });
    clip.Track("Camera_1", "alpha", {Array{0, 0}, Array{0.25f, 1}});
    Run(clip, 0, PracticeStart - 0.1f, 3, 30);
    clip.Event(0.05f, "play-se", Se::Whistle).Event(0.3f, "play-voice", PracticeShout);
    // The script events for the practice's start and end and for the wait each come 0.05 seconds
    // before the label of their time: at 0.65, 3.05 and 4.05.
    clip.Event(PracticeStart - 0.05f, "script-practice-start");
    Practise(clip, status, count);
    // The middle of the practice part, at 1.9 seconds.
    clip.Event(PracticeStart + (PracticeEnd - PracticeStart) / 2, "script-cutin");
    clip.Event(PracticeEnd - 0.05f, "script-practice-end");
    CheerAndWait(clip, count);
    clip.Event(PracticeEnd + 0.1f, "play-voice", PracticeShout + 1);
    clip.Event(WaitStart - 0.05f, "script-wait-start");
    return clip.Write();
}

// The things of the kind, behind the members.
Array Props(int status, int count) {
    switch (status) {
        case PracticeKinds::Shoot: return {Picture("Goal", Prop::Goal, {-390, 20}, 1.2f)};
        case PracticeKinds::Dribble:
            return {Picture("Cone1", Prop::Cone, {-160, -70}, 0.8f), Picture("Cone2", Prop::Cone, {20, -50}, 0.8f),
                    Picture("Cone3", Prop::Cone, {200, -70}, 0.8f)};
        case PracticeKinds::Pass: return count == 1 ? Array{Picture("Board", Prop::Board, {-360, -20})} : Array{};
        default: return {Picture("Dummy", Prop::Dummy, {-330, 0}, 0.9f)};
    }
}

Json PracticeAnimation(int practiceType, int variation) {
    const int status = PracticeKinds::StatusOfType(practiceType);
    Array animations;
    // The clips stand in order of their member count, so the one for n members has index n - 1.
    // All three play on the one tree of nodes below, which therefore holds places for three.
    for (int count = 1; count <= MaxMembers; ++count) animations.push_back(PracticeClip(status, count));

    // The order of the list is the order of drawing: the things lie behind the members, and the
    // ball, added last, lies in front of them.
    Array members = Props(status, MaxMembers);
    const auto places = Places(MaxMembers);
    for (int member = 0; member < MaxMembers; ++member) {
        // The member's index is also its texture slot, so character1_display shows slot 0.
        Json place = Node(fmt::format("character{}_display", member + 1), places.at(member), {Figure(member)});
        place.Set("scale", Pair(Vec2(0.55f)));
        members.push_back(std::move(place));
    }
    members.push_back(Picture("Ball", Prop::Ball, {-60, -60}, 0.5f));
    // The OpacityGroup stands on this node because the clips fade in "Camera_1" as a whole.
    Json camera = Node("Camera_1", {}, std::move(members), {Object{{"type", "OpacityGroup"}}});
    // The second variation plays the other way round.
    if (variation % 2 == 0) camera.Set("scale", Pair({-1, 1}));
    // The pitch is outside Camera_1, so it is neither faded in nor mirrored with the members.
    Json root = Node("Practice", {}, {Picture("Pitch", Prop::Pitch, {0, -60}, 3.3f), camera},
                     {Object{{"type", "SpritePlayer"}, {"animations", animations}}});
    return root;
}

// A band sweeps across with the members' faces and the news.
Json CutIn() {
    constexpr float Length = 1.8f;
    Array animations;
    for (int count = 1; count <= MaxMembers; ++count) {
        ClipWriter clip(Length, count);
        // The band comes in within 0.25 seconds, stands until 1.5 and has left by 1.8.
        clip.Track("Band", "x", {Array{0, -1300}, Array{0.25f, 0}, Array{Length - 0.3f, 0}, Array{Length, 1300}});
        // The words shrink from double size once the band is nearly in place; "outBack" lets them
        // overshoot a little before they settle.
        clip.Track("Band/Words", "scale", {Array{0.2f, Pair({2, 2})}, Array{0.45f, Pair({1, 1})}}, "outBack");
        // Sets all three faces in every clip, so a face beyond the member count is switched off
        // and not left as another clip had it.
        for (int member = 0; member < MaxMembers; ++member)
            clip.Track(fmt::format("Band/Face{}", member + 1), "active", Array{Json(Array{0, member < count})}, "step");
        clip.Event(0.02f, "play-se", Se::CutIn).Event(0.4f, "play-se", Se::Ours);
        // Comes just before the end, so that it still lies within the clip.
        clip.Event(Length - 0.02f, "script-cutinend");
        animations.push_back(clip.Write());
    }
    Array band{
        Node("Stripe", {}, {}, {Object{{"type", "Shape"}, {"top", "#ffc83d"}, {"bottom", "#f2a93d"}, {"radius", 0}}})};
    // The stripe is the first child, so the faces and words added after it are drawn on top.
    band[0].Set("size", Pair({1400, 190}));
    for (int member = 0; member < MaxMembers; ++member) {
        // The head hangs from its joint, so it is lowered by half its height to bring it near the
        // middle of its Face node. The faces stand 150 apart, at -400, -250 and -100, and take
        // their textures from slots 0 to 2.
        const auto [extent, place] = CellOf(Mascot::Piece::Head);
        Json face = Node(
            fmt::format("Face{}", member + 1), {-400 + 150.0f * static_cast<float>(member), -20},
            {Piece("Head", Mascot::Piece::Head, member, {0, -extent.Size().y / 2},
                   {Node("Eyes", {0, EyeHeight}, {Piece("Face", FaceOf(static_cast<int>(Mood::Laugh)), member)})})});
        face.Set("scale", Pair(Vec2(0.62f)));
        band.push_back(std::move(face));
    }
    Json words = Node("Words", {170, 0}, {},
                      {Object{{"type", "Text"},
                              {"text", "ナイス練習！"},
                              {"size", 64},
                              {"bold", true},
                              {"color", "#ffffff"},
                              {"outlineWidth", 5},
                              {"outlineColor", "#16294d"}}});
    words.Set("size", Pair({480, 100}));
    band.push_back(std::move(words));
    band.push_back(Picture("Spark1", Prop::Spark, {430, 60}, 0.8f));
    band.push_back(Picture("Spark2", Prop::Spark, {-90, -60}, 0.6f));
    // The band waits at -1300, the same x as its first key. The tracks' paths, such as
    // "Band/Words", begin below the root, so the root's name is not part of them.
    Json root = Node("Cutin", {}, {Node("Band", {-1300, 40}, std::move(band))},
                     {Object{{"type", "SpritePlayer"}, {"animations", animations}}});
    return root;
}

Svg DrawGoal() {
    Svg goal;
    // The net comes first, seven upright lines and four level ones, so that the posts and the bar
    // drawn afterwards cover its ends. The whole keeps within the 240 by 150 of the goal's cut.
    for (int line = 1; line < 8; ++line) {
        const float x = 14 + 212.0f * static_cast<float>(line) / 8;
        goal.Line({x, 14}, {x, 146}, Paint(0xd9e6f5), 2);
    }
    for (int line = 1; line < 5; ++line) {
        const float y = 14 + 132.0f * static_cast<float>(line) / 5;
        goal.Line({14, y}, {226, y}, Paint(0xd9e6f5), 2);
    }
    goal.Outline(Palette::Ink, 2)
        .Box(4, 4, 232, 12, Paint(Palette::White), 5)
        .Box(4, 4, 12, 146, Paint(Palette::White), 5);
    goal.Box(224, 4, 12, 146, Paint(Palette::White), 5);
    return goal;
}

// Drawn from its top left corner to fit the cut of 100 by 190. The pole and the foot come first,
// so that the body and the head cover the top of the pole.
Svg DrawDummy() {
    Svg dummy;
    dummy.Outline(Palette::Ink, 3)
        .Box(44, 120, 12, 66, Paint(0x8a94a6), 4)
        .Box(16, 150, 68, 36, Paint(0x5b6b85), 14)
        .Path(Shape::Capsule({50, 56}, {50, 124}, 30, 34), Paint(Palette::Sky))
        .Disc({50, 30}, 24, Paint(0xf3d1b0));
    // Ends the outline first, or the number would get one as well.
    dummy.Outline(0, 0).Text("7", {50, 94}, 34, Paint(Palette::White));
    return dummy;
}

Svg DrawBoard() {
    Svg board;
    board.Outline(Palette::Ink, 3).Box(6, 4, 48, 112, Paint::Vertical(0x3f8ad6, 0x2a63a6), 8);
    board.Outline(0, 0).Box(14, 40, 32, 10, Paint(Palette::White, 0.7f), 3);
    return board;
}

Svg DrawPitch() {
    Svg pitch;
    pitch.Box(0, 0, 512, 184, Paint::Vertical(0x4cc27e, 0x2f9a5c));
    // Paints every second strip of 64, so four pale stripes alternate with four bare ones across
    // the 512 of the cut.
    for (int stripe = 0; stripe < 8; stripe += 2)
        pitch.Box(static_cast<float>(stripe) * 64, 0, 64, 184, Paint(Palette::White, 0.06f));
    pitch.Line({0, 30}, {512, 30}, Paint(Palette::White, 0.8f), 4)
        .Line({256, 30}, {256, 184}, Paint(Palette::White, 0.5f), 3);
    return pitch;
}

Svg DrawSheet() {
    Svg sheet;
    const auto place = [&](Prop prop) { return PropPlaces.at(static_cast<size_t>(prop)); };
    sheet.Add(DrawGoal(), place(Prop::Goal).min);
    // The cone and the ball are drawn around their own origin and not from a corner, so they need
    // an offset. The ball's origin goes to the middle of its cut of 60 by 60, and the cone's to 2
    // above the lower edge of its cut.
    sheet.Add(DrawCone(), place(Prop::Cone).min + Vec2(30, 68), 0.62f);
    sheet.Add(DrawBall(), place(Prop::Ball).min + Vec2(30, 30), 0.56f);
    sheet.Add(DrawDummy(), place(Prop::Dummy).min);
    // A radius of 28 around the middle of a cut of 60 leaves 2 units free, so the points do not
    // reach into a neighbour.
    sheet.Path(Shape::Star(place(Prop::Spark).min + Vec2(30, 30), 28, 4, 0.3f), Paint(Palette::Sun));
    sheet.Add(DrawBoard(), place(Prop::Board).min);
    sheet.Add(DrawPitch(), place(Prop::Pitch).min);
    return sheet;
}

}  // namespace

// Adds the shared sheet and the cut-in once, then an animation for each type and variation. The
// variations count from 1, and PracticeAnimation mirrors the even ones.
void PracticeStep(const Sources&, Plan& plan) {
    plan.AddAsset(Category::Sd, "sd-practice",
                  PictureAsset("practice.png", DrawSheet().Document(PropSheetSize), {.density = 1}));
    plan.AddAsset(Category::Sd, "sd-animation-cutin", JsonAsset("Cutin.json", AssetKind::SpriteAnimation, CutIn()));
    for (const auto& types : PracticeKinds::TypesOfStatus)
        for (const int type : types)
            for (int variation = 1; variation <= PracticeKinds::VariationCount; ++variation) {
                // Type 3 in variation 2 gives "000302". The asset and the file inside it carry the
                // same number.
                const std::string number = fmt::format("00{:02}{:02}", type, variation);
                plan.AddAsset(Category::Sd, "sd-animation-practice-" + number,
                              JsonAsset("Practice-" + number + ".json", AssetKind::SpriteAnimation,
                                        PracticeAnimation(type, variation)));
            }
}

}  // namespace Orvane::Content
