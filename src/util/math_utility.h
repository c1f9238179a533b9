// Flat geometry for the touch games, the small characters and the room editor. A direction is in degrees: 0 points up,
// 90 to the left. A Vec3 passes for a Vec2; its z is ignored.
#pragma once

#include "base/geometry.h"
#include "base/random.h"

namespace Orvane::Halvery::MathUtility {

inline constexpr float Deg2Rad = 0.017453292f, Rad2Deg = 57.29578f, PI = 3.1415927f;

// The direction from one point to the other: in [0, 360), in (-180, 180], and in radians, not wrapped.
float getFromToAngle(Vec2 from, Vec2 to);
float getFromToAngle180(Vec2 from, Vec2 to);
float getFromToRad(Vec2 from, Vec2 to);
// Wrapped to (-180, 180].
float getAngle180(float rotate);
Vec2 getDirVector2(float dir);
Vec3 getDirVector3(float dir);

float getDistance2D(Vec2 pos);
float getDistance2D(Vec2 basePos, Vec2 targetPos);
// Strictly nearer than the distance.
bool isInDistance2D(Vec2 pos, float distance);
bool isInDistance2D(Vec2 basePos, Vec2 targetPos, float distance);
bool checkRangeDistance2D(Vec2 basePos, Vec2 targetPos, float dis);
// Whether the target lies in the sector of radius `range` that opens `deg` degrees around `dir`.
bool checkArcPoint(Vec2 basePos, Vec2 targetPos, float dir, float deg, float range);

// These draw hundredths from the given source, or from a fresh one, and throw on a reversed range. The main thread's
// form is in util/random/random_position.h.
Vec3 getRandomPosOfCircleForThread(Vec3 basePos, int disMin, int disMax, int angleMin, int angleMax,
                                   RandomSource* random = nullptr);
Vec3 getPosOfCircleForThread(Vec3 basePos, float dis, int angleMin, int angleMax, RandomSource* random = nullptr);

Vec2 nearestPointOnLine(Vec2 p1, Vec2 p2, Vec2 p, bool isSegment);
float lineToPointDistance(Vec2 p1, Vec2 p2, Vec2 p, bool isSegment);
// Whether the segments p1-p2 and p3-p4 cross; touching is not crossing.
bool crossCheck(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
// Where the lines p1-p3 and p2-p4 meet (mind the order); not a number when they are parallel.
Vec2 intersectLines(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

// The share, from 0 to 1.
float getRate(int val, int maxVal);
// Cut toward zero to `dig` decimals.
float ToRoundDown(float value, int dig);

}  // namespace Orvane::Halvery::MathUtility
