/*
 * Converts between degrees and points on a sphere, builds rotations that face a place, and works
 * out from the time of day where the sun stands and how dark a longitude is. The night functions
 * form a chain: seconds since midnight give the sun's longitude, its angle to the place gives a
 * dot product, and that gives the alpha.
 */
#include "liveops/hub/globe/planet_geometry.h"

#include <cmath>

namespace paxhaven {

Vector3 PlanetGeometryUtils::PolarToCartesian(float latitude, float longitude, float scale, float radius) {
    const float r = radius * scale;
    const float lat = latitude * kDegToRad, lon = longitude * kDegToRad;
    return {-r * std::cos(lat) * std::sin(lon), r * std::sin(lat), r * std::cos(lat) * std::cos(lon)};
}

Vector2 PlanetGeometryUtils::CartesianToPolar(Vector3 point) {
    const float latitude = std::atan2(point.y, std::sqrt(point.x * point.x + point.z * point.z)) * kRadToDeg;
    // The quarter turn puts longitude 0 on +z: there atan2 gives 90, less 90 is 0. At x = z = -1
    // it gives -135, so -225, which the next line brings to 135.
    float longitude = std::atan2(point.z, point.x) * kRadToDeg - 90;
    if (longitude < -180) longitude += 360;
    if (longitude > 180) longitude -= 360;
    return {latitude, longitude};
}

Quaternion PlanetGeometryUtils::GetRotationOnSphere(const GeoCoordinate& from, const GeoCoordinate& towards,
                                                    float scale, Vector3 planetPosition) {
    return GetRotationOnSphere(planetPosition + ToCartesian(from, scale, 1),
                               planetPosition + ToCartesian(towards, scale, 1), planetPosition);
}

Quaternion PlanetGeometryUtils::GetRotationOnSphere(Vector3 from, Vector3 towards, Vector3 planetPosition) {
    return LookRotation(from - planetPosition, towards - from);
}

float SingleExtensions::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

std::int64_t PlanetMaths::SecondsFromMidnight(DateTime time) {
    return time.Hour() * 3600LL + time.Minute() * 60LL + time.Second();
}

float PlanetMaths::GetSunAngleInDegreesFromTime(DateTime time) {
    return static_cast<float>(SecondsFromMidnight(time)) * 360 / SecondsInOneDay;
}

float PlanetMaths::GetSunLongitudeFromTime(DateTime time) {
    // Runs from 200 at midnight down towards -160 and is left unwrapped, as its one user here
    // takes only its sine and cosine.
    return static_cast<float>(SecondsFromMidnight(time)) * -360 / SecondsInOneDay + SunLongitudeAtMidnight;
}

float PlanetMaths::GetNightAlphaFromDotProduct(float dot) {
    if (dot <= -DotProductThreshold) return 1;
    if (dot > DotProductThreshold) return 0;
    // Joins both ends without a step: 1 at -0.1, 0.5 at 0 and 0 at 0.1. The factor 5 is 0.5 /
    // DotProductThreshold, so the two must change together.
    return 0.5F - 5 * dot;
}

float PlanetMaths::GetNightAlphaFromLongAndTime(DateTime time, const GeoCoordinate& place) {
    const double a = place.Longitude() * kDegToRad;
    const double b = GetSunLongitudeFromTime(time) * kDegToRad;
    // This sum is cos(a - b); latitude plays no part. At midnight the sun is at 200, so longitude
    // 20 gets -1 and full night.
    return GetNightAlphaFromDotProduct(static_cast<float>(std::cos(a) * std::cos(b) + std::sin(a) * std::sin(b)));
}

}  // namespace paxhaven
