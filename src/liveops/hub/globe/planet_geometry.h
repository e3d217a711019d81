#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "liveops/hub/globe/geo_coordinate.h"

namespace paxhaven {

/// Where a place on the globe lies. Latitude 0, longitude 0 is on +z, the north pole on +y and longitude 90 on -x;
/// the globe's centre is at the world's origin.
namespace PlanetGeometryUtils {

Vector3 PolarToCartesian(float latitude, float longitude, float scale, float radius);
inline Vector3 ToCartesian(double latitude, double longitude, float scale, float radius) {
    return PolarToCartesian(static_cast<float>(latitude), static_cast<float>(longitude), scale, radius);
}
inline Vector3 ToCartesian(const GeoCoordinate& place, float scale, float radius) {
    return ToCartesian(place.Latitude(), place.Longitude(), scale, radius);
}
/// (latitude, longitude), the longitude from -180 to 180.
Vector2 CartesianToPolar(Vector3 point);

/// Looks from the planet's centre out through `from`, its up towards `towards`; both lie on a sphere of radius `scale`
/// around the centre.
Quaternion GetRotationOnSphere(const GeoCoordinate& from, const GeoCoordinate& towards, float scale,
                               Vector3 planetPosition);
Quaternion GetRotationOnSphere(Vector3 from, Vector3 towards, Vector3 planetPosition);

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

std::int64_t SecondsFromMidnight(DateTime time);
/// The sun pivot's yaw: a full turn a day.
float GetSunAngleInDegreesFromTime(DateTime time);
float GetSunLongitudeFromTime(DateTime time);
/// 1 is full night, 0 full day, with a soft band around the terminator.
float GetNightAlphaFromDotProduct(float dot);
float GetNightAlphaFromLongAndTime(DateTime time, const GeoCoordinate& place);

}  // namespace PlanetMaths

}  // namespace paxhaven
