#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "engine/core/date_time.h"

namespace paxhaven {

/// A place on Earth in degrees, with what else a position fix may tell about it. NaN stands for "not known" in every
/// value; an accuracy of exactly 0 is kept as NaN too. Two coordinates are equal when their latitudes and longitudes
/// are, NaN equalling NaN.
class GeoCoordinate {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    static const GeoCoordinate Unknown;

    GeoCoordinate() = default;
    GeoCoordinate(double latitude, double longitude) : GeoCoordinate(latitude, longitude, NaN) {}
    GeoCoordinate(double latitude, double longitude, double altitude)
        : GeoCoordinate(latitude, longitude, altitude, NaN, NaN, NaN, NaN) {}
    /// Throws std::out_of_range for a value outside its range.
    GeoCoordinate(double latitude, double longitude, double altitude, double horizontalAccuracy,
                  double verticalAccuracy, double speed, double course);

    double Latitude() const { return _latitude; }
    double Longitude() const { return _longitude; }
    double Altitude() const { return _altitude; }
    double HorizontalAccuracy() const { return _horizontalAccuracy; }
    double VerticalAccuracy() const { return _verticalAccuracy; }
    double Speed() const { return _speed; }
    double Course() const { return _course; }

    /// -90 to 90.
    void SetLatitude(double value);
    /// -180 to 180.
    void SetLongitude(double value);
    void SetAltitude(double value) { _altitude = value; }
    void SetHorizontalAccuracy(double value);
    void SetVerticalAccuracy(double value);
    void SetSpeed(double value);
    /// 0 to 360.
    void SetCourse(double value);

    bool IsUnknown() const { return *this == Unknown; }
    /// Metres along the ground, on a sphere; throws std::invalid_argument when either place is not known.
    double GetDistanceTo(const GeoCoordinate& other) const;

    bool operator==(const GeoCoordinate& other) const;
    std::size_t Hash() const;
    /// "Unknown", or the latitude and the longitude, "38.7, -9.1".
    std::string ToText() const;

private:
    double _latitude = NaN;
    double _longitude = NaN;
    double _altitude = NaN;
    double _horizontalAccuracy = NaN;
    double _verticalAccuracy = NaN;
    double _speed = NaN;
    double _course = NaN;
};

/// A location and when it was taken.
template <class TLocation>
struct GeoPosition {
    TLocation Location{};
    DateTime Timestamp;
};

}  // namespace paxhaven

template <>
struct std::hash<paxhaven::GeoCoordinate> {
    std::size_t operator()(const paxhaven::GeoCoordinate& coordinate) const { return coordinate.Hash(); }
};
