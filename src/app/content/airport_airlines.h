#pragma once

#include <map>
#include <string>
#include <vector>

namespace paxhaven {

/// Which airlines each airport has, by their ids. Remote configuration gives the lists, and live events add to them.
class AirportAirlines {
public:
    using Ids = std::vector<std::string>;
    using IdsByAirport = std::map<std::string, Ids>;

    IdsByAirport PlayableAirlineIdsByAirport, UnlockableAirlineIdsByAirport, HighlightedAirlineIds;

    /// Replaces everything, so the airlines of events are lost.
    void UpdateAirlinesInfo(IdsByAirport playable, IdsByAirport unlockable, IdsByAirport highlighted);
    /// Drops the ids that the content has no airline for.
    void FilterAvailableAirlines();
    /// Takes an event's airline out again. One that remote configuration gave stays.
    void RemoveAirlineFromList(const std::string& airportId, const std::string& airlineId);

    Ids GetPlayableAirlineIds(const std::string& airportId) const;
    Ids GetBasePlayableAirlineIds(const std::string& airportId) const;
    Ids GetBaseUnlockableAirlineIds(const std::string& airportId) const;
    bool IsPlayableInAirport(const std::string& airportId, const std::string& airlineId) const;

private:
    IdsByAirport _basePlayableAirlineIdsByAirport, _baseUnlockableAirlineIdsByAirport;
};

}  // namespace paxhaven
