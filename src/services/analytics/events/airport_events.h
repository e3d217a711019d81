#pragma once

#include "services/analytics/analytics_event.h"

namespace paxhaven {

struct AirportUnlockedEvent final : ListedEvent {
    AirportUnlockedEvent(const std::string& airportId, const std::string& origin);
};

struct PlanetHubAirportClickedEvent final : ListedEvent {
    explicit PlanetHubAirportClickedEvent(const std::string& airportId)
        : ListedEvent("planet_hub_airport_clicked", {PlayerId(), {"airport_id", airportId}}) {}
};

struct AirlineUnlockedEvent final : ListedEvent {
    AirlineUnlockedEvent(const std::string& airlineId, int segmentsUnlocked)
        : ListedEvent("airline_id_unlocked",
                      {{"airline_id", airlineId}, AirportId(), {"segments_unlocked", segmentsUnlocked}}) {}
};

/// The type is the haul type's short id, and the reason a FlightCancelReason.
struct FlightCancelledEvent final : ListedEvent {
    FlightCancelledEvent(const std::string& type, const AnalyticsValue& cancelReason)
        : ListedEvent("flight_cancelled", {{"type", type}, {"cancel_reason", cancelReason}, AirportId()}) {}
};

struct FirstCateringContractObtainedEvent final : ListedEvent {
    FirstCateringContractObtainedEvent() : ListedEvent("first_catering_contract_obtained", {PlayerId(), AirportId()}) {}
};

struct RunwayExpansionEvent final : ListedEvent {
    explicit RunwayExpansionEvent(const AnalyticsValue& expansionType)
        : ListedEvent("runway_expansion", {{"expansion_type", expansionType}, AirportId()}) {}
};

struct BuildableValidatedEvent final : ListedEvent {
    BuildableValidatedEvent(const std::string& elementId, bool speedUp)
        : ListedEvent("element_activated",
                      {{"element_id", elementId}, {"speed_up", speedUp ? "true" : "false"}, AirportId()}) {}
};

struct AircraftLiveryUnlockEvent final : ListedEvent {
    struct Unlock {
        std::string LiveryId, AircraftId, AirlineId, Type, Origin, CurrencyId, Cost, Product;
    };

    explicit AircraftLiveryUnlockEvent(const Unlock& unlock)
        : ListedEvent("aircraft_livery_unlock", {{"aircraft_livery_param", unlock.LiveryId},
                                                 {"aircraft_id", unlock.AircraftId},
                                                 {"airline_id", unlock.AirlineId},
                                                 {"aircraft_livery_unlock_type", unlock.Type},
                                                 {"aircraft_livery_unlock_origin", unlock.Origin},
                                                 {"currency_id", unlock.CurrencyId},
                                                 {"purchase_cost", unlock.Cost},
                                                 {"purchased_product", unlock.Product},
                                                 AirportId()}) {}
};

// TODO(analytics): BuildableUpgradedEvent, the two depot upgrade events and the three service notation events.

}  // namespace paxhaven
