/*
 * Checks, compares, hashes and prints a place in degrees, and measures the ground distance between
 * two places. The long constructor hands its values to the setters, so the range checks stand in
 * one spot, and NaN, the mark for a missing value, goes through them. Equality, the hash and the
 * test for an unknown place look at latitude and longitude only.
 */
#include "liveops/hub/globe/geo_coordinate.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/locale/format.h"

namespace paxhaven {

namespace {

constexpr double kEarthRadiusMetres = 6376500;
constexpr double kDegToRadDouble = 3.14159265358979323846 / 180;

// A comparison with NaN is false, so NaN passes.
void RefuseOutside(double value, double min, double max, const char* message) {
    if (value < min || value > max) throw std::out_of_range(message);
}

void RefuseNegative(double value) {
    if (value < 0) throw std::out_of_range("Argument must be non negative");
}

bool SameOrBothNaN(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

const GeoCoordinate GeoCoordinate::Unknown{};

GeoCoordinate::GeoCoordinate(double latitude, double longitude, double altitude, double horizontalAccuracy,
                             double verticalAccuracy, double speed, double course) {
    SetLatitude(latitude);
    SetLongitude(longitude);
    SetAltitude(altitude);
    SetHorizontalAccuracy(horizontalAccuracy);
    SetVerticalAccuracy(verticalAccuracy);
    SetSpeed(speed);
    SetCourse(course);
}

void GeoCoordinate::SetLatitude(double value) {
    RefuseOutside(value, -90, 90, "Argument must be in range of -90 to 90");
    _latitude = value;
}

void GeoCoordinate::SetLongitude(double value) {
    RefuseOutside(value, -180, 180, "Argument must be in range of -180 to 180");
    _longitude = value;
}

void GeoCoordinate::SetHorizontalAccuracy(double value) {
    RefuseNegative(value);
    _horizontalAccuracy = value == 0 ? NaN : value;
}

void GeoCoordinate::SetVerticalAccuracy(double value) {
    RefuseNegative(value);
    _verticalAccuracy = value == 0 ? NaN : value;
}

void GeoCoordinate::SetSpeed(double value) {
    RefuseNegative(value);
    _speed = value;
}

void GeoCoordinate::SetCourse(double value) {
    RefuseOutside(value, 0, 360, "Argument must be in range 0 to 360");
    _course = value;
}

double GeoCoordinate::GetDistanceTo(const GeoCoordinate& other) const {
    // NaN would run through the sines below and come out as a distance of NaN, so it is refused
    // first.
    if (std::isnan(_latitude) || std::isnan(_longitude) || std::isnan(other._latitude) ||
        std::isnan(other._longitude)) {
        throw std::invalid_argument("Argument latitude or longitude is not a number");
    }
    // Haversine formula. From (0, 0) to (0, 90) the half angle is 45 degrees, a is 0.5, the arc is
    // pi / 2 and the result about 10,016 km.
    const double phi1 = _latitude * kDegToRadDouble, phi2 = other._latitude * kDegToRadDouble;
    const double halfDeltaPhi = (phi2 - phi1) / 2;
    // No wrapping is needed at longitude 180: from 179 to -179 the half difference is -179
    // degrees, whose squared sine equals that of 1 degree.
    const double halfDeltaLambda = (other._longitude - _longitude) * kDegToRadDouble / 2;
    const double a = std::sin(halfDeltaPhi) * std::sin(halfDeltaPhi) +
                     std::cos(phi1) * std::cos(phi2) * std::sin(halfDeltaLambda) * std::sin(halfDeltaLambda);
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthRadiusMetres;
}

bool GeoCoordinate::operator==(const GeoCoordinate& other) const {
    return SameOrBothNaN(_latitude, other._latitude) && SameOrBothNaN(_longitude, other._longitude);
}

std::size_t GeoCoordinate::Hash() const {
    // Every NaN hashes alike, as every NaN compares alike; so do 0 and -0.
    const auto bits = [](double value) {
        if (std::isnan(value)) value = NaN;
        if (value == 0) value = 0;
        return std::bit_cast<std::uint64_t>(value);
    };
    const std::uint64_t latitude = bits(_latitude), longitude = bits(_longitude);
    // The latitude is also shifted into the sum, which makes the mix depend on which value is
    // which; a plain XOR would give (10, 20) and (20, 10) one hash.
    return static_cast<std::size_t>(latitude ^ (longitude + 0x9E3779B97F4A7C15ULL + (latitude << 6) + (latitude >> 2)));
}

std::string GeoCoordinate::ToText() const {
    // Both values must be NaN for this; with only one of them missing, the pair is still printed.
    if (IsUnknown()) return "Unknown";
    return ToInvariantText(_latitude) + ", " + ToInvariantText(_longitude);
}

}  // namespace paxhaven
