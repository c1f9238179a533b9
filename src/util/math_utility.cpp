/*
 * Works out directions, distances and crossings in the plane, and draws random points around a
 * centre. The direction functions share UnwrappedAngle and differ in how they wrap its result;
 * getDirVector2 goes the opposite way, from angle to unit vector. The random functions draw
 * through RandomHundredths.
 */
#include "util/math_utility.h"

#include <random>

#include "base/errors.h"

namespace Orvane::Halvery::MathUtility {
namespace {

// Runs from -90 to 270: straight up is atan2(-1, 0), -90 + 90 = 0, and right is 180 + 90 = 270.
// One added turn is therefore enough for getFromToAngle.
float UnwrappedAngle(Vec2 from, Vec2 to) { return std::atan2(from.y - to.y, from.x - to.x) * Rad2Deg + 90; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool LineSeparates(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    // The cross products have opposite signs when a and b lie on different sides of the line. A
    // point on the line gives zero, which fails the test.
    return Cross(from - to, a - from) * Cross(from - to, b - from) < 0;
}

float RandomHundredths(int min, int max, RandomSource* random) {
    if (min > max) Throw("the range from {} to {} is reversed", min, max);
    // Draws whole hundredths, so 150 becomes 1.5. Without a source each call seeds its own and
    // shares no state with other calls.
    const int drawn =
        random ? random->Range(min * 100, max * 100) : RandomSource(std::random_device()()).Range(min * 100, max * 100);
    return static_cast<float>(drawn) / 100;
}

}  // namespace

float getFromToAngle(Vec2 from, Vec2 to) {
    const float angle = UnwrappedAngle(from, to);
    return angle < 0 ? angle + 360 : angle;
}

float getFromToAngle180(Vec2 from, Vec2 to) { return getAngle180(UnwrappedAngle(from, to)); }
float getFromToRad(Vec2 from, Vec2 to) { return UnwrappedAngle(from, to) * PI / 180; }

float getAngle180(float rotate) {
    // Floor also brings negative angles into the first turn: -190 becomes 170.
    const float angle = rotate - std::floor(rotate / 360) * 360;
    return angle > 180 ? angle - 360 : angle;
}

Vec2 getDirVector2(float dir) { return {std::cos((dir + 90) * Deg2Rad), std::sin((dir + 90) * Deg2Rad)}; }
Vec3 getDirVector3(float dir) { return {getDirVector2(dir), 0}; }

float getDistance2D(Vec2 pos) { return glm::length(pos); }
float getDistance2D(Vec2 basePos, Vec2 targetPos) { return getDistance2D(targetPos - basePos); }
bool isInDistance2D(Vec2 pos, float distance) { return glm::dot(pos, pos) < distance * distance; }
bool isInDistance2D(Vec2 basePos, Vec2 targetPos, float distance) {
    return isInDistance2D(targetPos - basePos, distance);
}
bool checkRangeDistance2D(Vec2 basePos, Vec2 targetPos, float dis) { return isInDistance2D(basePos, targetPos, dis); }

bool checkArcPoint(Vec2 basePos, Vec2 targetPos, float dir, float deg, float range) {
    if (!isInDistance2D(basePos, targetPos, range)) return false;
    // The difference is wrapped again because directions 170 and -170 are 20 degrees apart, not
    // 340.
    return std::abs(getAngle180(getAngle180(dir) - getFromToAngle180(basePos, targetPos))) <= deg * 0.5f;
}

Vec3 getRandomPosOfCircleForThread(Vec3 basePos, int disMin, int disMax, int angleMin, int angleMax,
                                   RandomSource* random) {
    // The distance is drawn before the angle; the order decides what a seeded source yields.
    return getPosOfCircleForThread(basePos, RandomHundredths(disMin, disMax, random), angleMin, angleMax, random);
}

Vec3 getPosOfCircleForThread(Vec3 basePos, float dis, int angleMin, int angleMax, RandomSource* random) {
    return basePos + getDirVector3(RandomHundredths(angleMin, angleMax, random)) * dis;
}

Vec2 nearestPointOnLine(Vec2 p1, Vec2 p2, Vec2 p, bool isSegment) {
    // Equal ends would make the division below 0 / 0.
    if (Approximately(p1, p2)) return p1;
    const Vec2 line = p2 - p1;
    // 0 at p1 and 1 at p2. From (0,0) to (4,0), the point (6,3) gives 24 / 16 = 1.5, which a
    // segment clamps to its end (4,0).
    const float along = glm::dot(line, p - p1) / glm::dot(line, line);
    const float t = isSegment ? Clamp01(along) : along;
    return p2 * t + p1 * (1 - t);
}

float lineToPointDistance(Vec2 p1, Vec2 p2, Vec2 p, bool isSegment) {
    return getDistance2D(p, nearestPointOnLine(p1, p2, p, isSegment));
}

bool crossCheck(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Both tests are needed, since one segment can straddle the other's line beyond its ends.
    return LineSeparates(p1, p2, p3, p4) && LineSeparates(p3, p4, p1, p2);
}

Vec2 intersectLines(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // Signed areas of the triangles that p1 and p3 form with p2-p4; their ratio places the meeting
    // point along p1-p3.
    const float area1 = Cross(p4 - p2, p1 - p2) / 2, area2 = Cross(p4 - p2, p2 - p3) / 2;
    return p1 + (p3 - p1) * area1 / (area1 + area2);
}

float getRate(int val, int maxVal) {
    if (val < 0) return 0;
    if (val > maxVal) return 1;
    // Keeps 0 out of 0 from dividing.
    return val > 0 ? static_cast<float>(val) / static_cast<float>(maxVal) : 0;
}

float ToRoundDown(float value, int dig) {
    const float power = std::pow(10.0f, static_cast<float>(dig));
    // Adding zero turns -0, which would be shown with its sign, into 0.
    return (std::trunc(power * value) + 0.0f) / power;
}

}  // namespace Orvane::Halvery::MathUtility
