#pragma once

#include "engine/core/math.h"

namespace paxhaven {

/// Where a place on the globe lies. Latitude 0, longitude 0 is on +z, the north pole on +y and longitude 90 on -x;
/// the globe's centre is at the world's origin.
namespace PlanetGeometryUtils {

Vector3 PolarToCartesian(float latitude, float longitude, float scale, float radius);
inline Vector3 ToCartesian(double latitude, double longitude, float scale, float radius) {
    return PolarToCartesian(static_cast<float>(latitude), static_cast<float>(longitude), scale, radius);
}
/// (latitude, longitude), the longitude from -180 to 180.
Vector2 CartesianToPolar(Vector3 point);

}  // namespace PlanetGeometryUtils

namespace SingleExtensions {

/// Brings an angle past a full turn back by one turn, then clamps it.
float ClampAngle(float angle, float min, float max);

}  // namespace SingleExtensions

/// Day and night on the globe, from the time of day in UTC.
namespace PlanetMaths {

inline constexpr float AngleEpsilon = 0.1F;
inline constexpr int SecondsInOneDay = 86400;
inline constexpr float SunLongitudeAtMidnight = 200;
inline constexpr float DotProductThreshold = 0.1F;

std::int64_t SecondsFromMidnight(int hour, int minute, int second);
float GetSunAngleInDegreesFromTime(std::int64_t secondsFromMidnight);
float GetSunLongitudeFromTime(std::int64_t secondsFromMidnight);
/// 1 is full night, 0 full day, with a soft band around the terminator.
float GetNightAlphaFromDotProduct(float dot);
float GetNightAlphaFromLongAndTime(std::int64_t secondsFromMidnight, double longitude);

}  // namespace PlanetMaths

}  // namespace paxhaven
