/*
 * Gives service identifiers as compile-time strings.
 */
#pragma once

namespace paxhaven {

/// The services that aircraft and passengers ask for.
struct ServiceIds {
    // These are char arrays, so == between two of them compares addresses, not letters; compare
    // through std::string_view.
    static constexpr char CateringServiceId[] = "catering";
    static constexpr char FuelServiceId[] = "fuel";
    static constexpr char InspectionServiceId[] = "inspection";
    static constexpr char LuggageServiceId[] = "luggage";
    static constexpr char ChristmasServiceElvishId[] = "christmas_service_elvish";
    static constexpr char ChristmasServiceSantaId[] = "christmas_service_santa";
    // The text has no "_service" ending, unlike the two below, so it can't be derived from the
    // constant's name.
    static constexpr char CabinCleaningServiceId[] = "cabin_cleaning";
    static constexpr char ComfortPaxServiceId[] = "comfort_pax_service";
    static constexpr char HygienePaxServiceId[] = "hygiene_pax_service";
};

}  // namespace paxhaven
