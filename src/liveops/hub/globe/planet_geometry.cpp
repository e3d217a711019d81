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
    float longitude = std::atan2(point.z, point.x) * kRadToDeg - 90;
    if (longitude < -180) longitude += 360;
    if (longitude > 180) longitude -= 360;
    return {latitude, longitude};
}

float SingleExtensions::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

std::int64_t PlanetMaths::SecondsFromMidnight(int hour, int minute, int second) {
    return hour * 3600LL + minute * 60LL + second;
}

float PlanetMaths::GetSunAngleInDegreesFromTime(std::int64_t secondsFromMidnight) {
    return static_cast<float>(secondsFromMidnight) * 360 / SecondsInOneDay;
}

float PlanetMaths::GetSunLongitudeFromTime(std::int64_t secondsFromMidnight) {
    return static_cast<float>(secondsFromMidnight) * -360 / SecondsInOneDay + SunLongitudeAtMidnight;
}

float PlanetMaths::GetNightAlphaFromDotProduct(float dot) {
    if (dot <= -DotProductThreshold) return 1;
    if (dot > DotProductThreshold) return 0;
    return 0.5F - 5 * dot;
}

float PlanetMaths::GetNightAlphaFromLongAndTime(std::int64_t secondsFromMidnight, double longitude) {
    const double a = longitude * kDegToRad;
    const double b = GetSunLongitudeFromTime(secondsFromMidnight) * kDegToRad;
    return GetNightAlphaFromDotProduct(static_cast<float>(std::cos(a) * std::cos(b) + std::sin(a) * std::sin(b)));
}

}  // namespace paxhaven
