/*
 * Computes distances on a globe taken as a perfect sphere, by the haversine formula.
 */
#include "foundation/helpers/geometry/world_coordinates.h"

#include <numbers>

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(WorldCoordinates, _latitude, _longitude);

double WorldCoordinatesExtensions::ToRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

double WorldCoordinatesExtensions::DistanceTo(WorldCoordinates from, WorldCoordinates to) {
    constexpr double kEarthRadius = 6371;
    // The squared sine repeats every 360 degrees, so longitudes 179 and -179 count as 2 degrees
    // apart without any wrapping.
    const auto haversine = [](double degrees) { return std::pow(std::sin(ToRadians(degrees) / 2), 2); };
    const double narrowing = std::cos(ToRadians(from.Latitude())) * std::cos(ToRadians(to.Latitude()));
    const double arc =
        haversine(to.Latitude() - from.Latitude()) + narrowing * haversine(to.Longitude() - from.Longitude());
    // Rounding can take opposite points just past 1.
    return 2 * std::asin(std::sqrt(std::min(arc, 1.0))) * kEarthRadius;
}

}  // namespace paxhaven
