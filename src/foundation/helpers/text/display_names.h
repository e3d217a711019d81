#pragma once

#include <string>

namespace paxhaven {

enum class Area;
enum class VehicleType;

// For a value that has no name, both log an error and give an empty text.

namespace Utils {

/// The translation key, not the translation.
std::string GetNameKey(VehicleType type);

}  // namespace Utils

namespace AreaMethods {

std::string GetLocalizedName(Area area);

}  // namespace AreaMethods

}  // namespace paxhaven
