/*
 * Defines the two levels by which the builder groups buildables, with functions that link a
 * category to its subcategories, place it indoors or outdoors, and translate either level.
 */
#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The builder keeps a preference under each of these names.
ENUM(BuildableCategory, None, TerminalService, DutyFree, PaxManagement, Decoration, Tarmac, Service, Security, Public,
     Worksite, WorksiteExterior, TerminalExpansion);

// Parking is 26 and Administration is set to 28, so 27 stays unused; without the explicit value,
// Administration and all that follow would move down by one. The number does not tell the
// category: Shop is 6 and Fashion 33, yet both belong to DutyFree.
ENUM(BuildableSubCategory, None, CheckIn, Boarding, Security, Baggage, Staff, Shop, Restaurant, Information, Comfort,
     Leisure, PaxService, Plant, Art, Ramp, TaxiwayAndRunway, AirTrafficControl, AirlineComfort, AirlineBuilding,
     Inspection, Fuel, Catering, WaterAndSewage, Cargo, Firefighter, Police, Parking, Administration = 28, Transport,
     Hotel, Worksite, WorksiteExterior, Fashion, Luxury, Facilities, Entertainment, ChristmasFactory, Floor, Stash,
     CabinCleaning);

namespace EnumHelper {

// Both paths keep their final slash because the enumerator's name is appended directly.
inline constexpr char BuilderCategoryLocalizationPath[] = "UI/BuilderUI/BuildableCategory/";
inline constexpr char BuilderSubCategoryLocalizationPath[] = "UI/BuilderUI/BuildableSubCategory/";

/// None is neither.
bool IsInteriorCategory(BuildableCategory category);
bool IsExteriorCategory(BuildableCategory category);
/// In the order of the enumeration.
std::vector<BuildableSubCategory> SubCategoriesOf(BuildableCategory category);

std::string ToLocalizedString(BuildableCategory category);
std::string ToLocalizedString(BuildableSubCategory subCategory);

}  // namespace EnumHelper

}  // namespace paxhaven
