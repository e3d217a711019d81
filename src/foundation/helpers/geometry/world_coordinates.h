#pragma once

#include "engine/reflect/reflected.h"

namespace paxhaven {

/// A place on the globe, in degrees.
class WorldCoordinates {
    REFLECTED(WorldCoordinates);

public:
    static const WorldCoordinates Default;

    constexpr WorldCoordinates() = default;
    constexpr WorldCoordinates(double latitude, double longitude) : _latitude(latitude), _longitude(longitude) {}

    double Latitude() const { return _latitude; }
    double Longitude() const { return _longitude; }
    bool operator==(const WorldCoordinates&) const = default;

private:
    double _latitude = 0, _longitude = 0;
};

inline constexpr WorldCoordinates WorldCoordinates::Default;

namespace WorldCoordinatesExtensions {

double ToRadians(double degrees);
/// Along the great circle, in kilometres.
double DistanceTo(WorldCoordinates from, WorldCoordinates to);

}  // namespace WorldCoordinatesExtensions

}  // namespace paxhaven
