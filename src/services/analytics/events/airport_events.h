/*
 * Defines the events about airports, airlines, flights, buildings and liveries. The simpler ones
 * pass a name and parameters straight to ListedEvent, with AirportId() in the list where the
 * airport matters. The preview events follow a visit from the click to its completion or
 * interruption. The figures events go through AirportFiguresEvent, which turns the given values
 * into text and appends the airport. The two progress events at the end derive from AnalyticsEvent
 * itself and build their parameters in FormatParameters.
 */
#pragma once

#include "services/analytics/analytics_event.h"

namespace paxhaven {

// The token cost is not passed in: the constructor works it out from the airport and the origin.
struct AirportUnlockedEvent final : ListedEvent {
    AirportUnlockedEvent(const std::string& airportId, const std::string& origin);
};

struct PlanetHubAirportClickedEvent final : ListedEvent {
    explicit PlanetHubAirportClickedEvent(const std::string& airportId)
        : ListedEvent("planet_hub_airport_clicked", {PlayerId(), {"airport_id", airportId}}) {}
};

// The airport preview of the planet hub. "airport_id_selected" is the hub's selected airport, "airport_id" the current
// one, "duration" float seconds of the frame clock and "video_name" the preview's video file.

struct OpenAirportPreviewTrackingEvent final : ListedEvent {
    explicit OpenAirportPreviewTrackingEvent(const std::string& selectedId)
        : ListedEvent("hub_planet_airport_preview_clicked", {{"airport_id_selected", selectedId}}) {}
};

struct VisitAirportAvailableTrackingEvent final : ListedEvent {
    explicit VisitAirportAvailableTrackingEvent(const std::string& selectedId)
        : ListedEvent("visit_airport_available", {{"airport_id_selected", selectedId}, AirportId()}) {}
};

struct VisitAirportUnavailableTrackingEvent final : ListedEvent {
    explicit VisitAirportUnavailableTrackingEvent(const std::string& selectedId)
        : ListedEvent("visit_airport_unavailable", {{"airport_id_selected", selectedId}}) {}
};

struct VisitAirportStartedTrackingEvent final : ListedEvent {
    explicit VisitAirportStartedTrackingEvent(const std::string& selectedId)
        : ListedEvent("visit_airport_started", {{"airport_id_selected", selectedId}, AirportId()}) {}
};

// Sends the duration and the video name under the same keys as the interrupted event, so a
// finished preview can be compared with a broken-off one.
struct VisitAirportCompletedTrackingEvent final : ListedEvent {
    VisitAirportCompletedTrackingEvent(const std::string& selectedId, float duration, const std::string& videoName)
        : ListedEvent("visit_airport_completed",
                      {{"airport_id_selected", selectedId}, {"duration", duration}, {"video_name", videoName}}) {}
};

// The numbers do not reach the event's parameters, which carry the text from GetReasonName. A new
// value therefore needs a case there too.
ENUM(VisitAirportInterruptedReason, UserCancel = 0, LoadingError = 1, PlayingError = 2);

struct VisitAirportInterruptedTrackingEvent final : ListedEvent {
    VisitAirportInterruptedTrackingEvent(const std::string& selectedId, VisitAirportInterruptedReason reason,
                                         float duration, const std::string& videoName)
        : ListedEvent("visit_airport_interrupted", {{"airport_id_selected", selectedId},
                                                    {"reason", GetReasonName(reason)},
                                                    {"duration", duration},
                                                    {"video_name", videoName}}) {}

    /// "user_cancel", "loading_error" or "playing_error"; "missing", logged as an error, for any other value.
    static std::string GetReasonName(VisitAirportInterruptedReason reason);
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

// Goes out as "element_activated", with speedUp as the text "true" or "false". Passing the bool
// itself would change the type of the parameter.
struct BuildableValidatedEvent final : ListedEvent {
    BuildableValidatedEvent(const std::string& elementId, bool speedUp)
        : ListedEvent("element_activated",
                      {{"element_id", elementId}, {"speed_up", speedUp ? "true" : "false"}, AirportId()}) {}
};

struct AircraftLiveryUnlockEvent final : ListedEvent {
    // All eight values are text, the cost included, so named members keep them from being swapped
    // unnoticed, as eight string arguments could be. A member that is not set stays an empty
    // string and is passed on as one.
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
                                                 {"purchased_product", unlock.Product}}) {}
};

/// The events of the analytics initializer: each is its own parameters, then "airport_id". Every value goes as its
/// text, numbers in decimal, so that the backend reads them as the telemetry does.
class AirportFiguresEvent : public ListedEvent {
protected:
    AirportFiguresEvent(std::string name, std::vector<Field> fields)
        : ListedEvent(std::move(name), WithAirport(std::move(fields))) {}

private:
    // Runs before the ListedEvent base is constructed, so it must stay static and work only on the
    // list it is given. A field holding the number 3 leaves it holding the text "3", and the
    // airport comes last.
    static std::vector<Field> WithAirport(std::vector<Field> fields) {
        // Only Value is rewritten: if a field supplied its value through a function, the result
        // would not be converted. AirportId() is added after the loop, so it keeps the form it
        // comes in.
        for (Field& field : fields) field.Value = field.Value.Text();
        fields.push_back(AirportId());
        return fields;
    }
};

// Writes one final event type per use, with a fixed event name and a constructor that accepts any
// field list. The compiler cannot check the keys, so where a use lists its parameters the caller
// has to supply exactly those.
#define PAXHAVEN_AIRPORT_FIGURES_EVENT(Class, name)                                                 \
    struct Class final : AirportFiguresEvent {                                                      \
        explicit Class(std::vector<Field> fields) : AirportFiguresEvent(name, std::move(fields)) {} \
    }

/// "element_id", "upgrade_id", "upgrade_level", "purchase_cost", "currency_id".
PAXHAVEN_AIRPORT_FIGURES_EVENT(BuildableUpgradedEvent, "element_upgraded");
/// "upgrade_id", "upgrade_level", "ramp_amount", "catering_contracts_signed".
PAXHAVEN_AIRPORT_FIGURES_EVENT(CateringBuildingUpgradeEvent, "catering_building_upgrade");
/// "upgrade_id", "upgrade_level", the ramps of each haul, "fuel_contracts_signed".
PAXHAVEN_AIRPORT_FIGURES_EVENT(FuelDepotUpgradeEvent, "fuel_depot_upgrade");
// The three notation events differ only in their names; their parameters are whatever the caller
// puts in the list.
PAXHAVEN_AIRPORT_FIGURES_EVENT(CateringServiceNotationEvent, "catering_service_notation");
PAXHAVEN_AIRPORT_FIGURES_EVENT(FuelServiceNotationEvent, "fuel_service_notation");
PAXHAVEN_AIRPORT_FIGURES_EVENT(InspectionServiceNotationEvent, "inspection_service_notation");

#undef PAXHAVEN_AIRPORT_FIGURES_EVENT

/// The progress of each saved airline objective that unlocks a flight livery, in every airport.
struct AirlineObjectivesProgressEvent final : AnalyticsEvent {
    // The type declares no data members, so its parameters have to be gathered when
    // FormatParameters runs.
    std::string EventName() const override { return "airline_objectives_progress"; }
    AnalyticsParameters FormatParameters() const override;
};

/// The state of every licence.
struct LicencesProgressEvent final : AnalyticsEvent {
    std::string EventName() const override { return "licence_states"; }
    AnalyticsParameters FormatParameters() const override;
};

}  // namespace paxhaven
