#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/server_updatable_config.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/helpers/geometry/world_coordinates.h"

namespace paxhaven {

enum class AircraftStatus;

/// An airport at the far end of a flight, or the player's own as a place.
class FlightDestination final : public Asset {
    REFLECTED(FlightDestination, Asset);

public:
    const std::string& Name() const { return _name; }
    const std::string& IATA() const { return _iata; }
    const std::string& ICAO() const { return _icao; }
    WorldCoordinates Coordinates() const { return _coordinates; }

private:
    std::string _name;
    std::string _iata;
    std::string _icao;
    WorldCoordinates _coordinates;
};

using FlightDestinations = std::vector<Ref<FlightDestination>>;
using DestinationTable = std::map<HaulType, FlightDestinations>;

namespace FlightDestinationExtensions {
bool IsInRange(const FlightDestination& from, const FlightDestination& to, int kilometres);
}

class FlightDestinationListVariable final : public ServerUpdatableConfig {
    REFLECTED(FlightDestinationListVariable, ServerUpdatableConfig);

public:
    /// One list for each commercial haul.
    DestinationTable Table() const;

private:
    void CheckContent(ContentCheck& check) const override;

    FlightDestinations _shortHaulDestinations, _mediumHaulDestinations, _longHaulDestinations;
};

class GameGeneralAviationFlightDestinations final : public ServerUpdatableConfig {
    REFLECTED(GameGeneralAviationFlightDestinations, ServerUpdatableConfig);

public:
    const std::vector<Ref<FlightDestination>>& GeneralAviationDestinations() const {
        return _generalAviationDestinations;
    }

private:
    std::vector<Ref<FlightDestination>> _generalAviationDestinations;
};

/// Where a flight's aircraft comes from, and where it goes on to.
class FlightDestinationData {
public:
    FlightDestinationData(Ref<FlightDestination> from, Ref<FlightDestination> to)
        : _fromAirport(std::move(from)), _toAirport(std::move(to)) {}

    const Ref<FlightDestination>& OriginDestination() const { return _fromAirport; }
    const Ref<FlightDestination>& EndingDestination() const { return _toAirport; }
    static Ref<FlightDestination> CurrentAirportDestination();
    /// Once its passengers are off, an aircraft counts as leaving this airport.
    static bool IsGoingBack(AircraftStatus status);
    Ref<FlightDestination> GetFrom(AircraftStatus status) const {
        return IsGoingBack(status) ? CurrentAirportDestination() : _fromAirport;
    }
    Ref<FlightDestination> GetTo(AircraftStatus status) const {
        return IsGoingBack(status) ? _toAirport : CurrentAirportDestination();
    }

private:
    Ref<FlightDestination> _fromAirport, _toAirport;
};

class FlightDestinationConfig final : public Asset {
    REFLECTED(FlightDestinationConfig, Asset);

public:
    /// The same key always gives the same pair. With one destination every flight is a round trip; with none it throws.
    FlightDestinationData GetFlightDestination(std::string_view key, const FlightDestinations& destinations) const;
    FlightDestinationData GetFlightDestinationForGeneralAviation(std::string_view key) const;

private:
    Ref<GameGeneralAviationFlightDestinations> _generalAviationList;
    float _roundTripChance = 0;
};

class FlightDestinationConfigHolder final : public BehaviourSingleton<FlightDestinationConfigHolder> {
    REFLECTED(FlightDestinationConfigHolder, BehaviourSingleton<FlightDestinationConfigHolder>);

public:
    const Ref<FlightDestinationConfig>& Config() const { return _config; }

private:
    Ref<FlightDestinationConfig> _config;
};

}  // namespace paxhaven
