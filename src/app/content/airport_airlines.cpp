/*
 * Keeps two layers of airline lists per airport: base lists as they were given, and public lists
 * that other code may extend. UpdateAirlinesInfo fills both, and RemoveAirlineFromList compares
 * them to tell an added airline from a given one. Queries for an unknown airport quietly give an
 * empty list. FilterAvailableAirlines looks airlines up in GameData, so the content has to be
 * there before it runs.
 */
#include "app/content/airport_airlines.h"

#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"

namespace paxhaven {

namespace {

using IdsByAirport = AirportAirlines::IdsByAirport;

// Looks up with find because operator[] would insert an empty entry, which a const map does not
// allow. The caller gets a copy.
AirportAirlines::Ids ListOf(const IdsByAirport& lists, const std::string& airportId) {
    const auto found = lists.find(airportId);
    return found == lists.end() ? AirportAirlines::Ids() : found->second;
}

bool IsListed(const IdsByAirport& lists, const std::string& airportId, const std::string& airlineId) {
    return std::ranges::count(ListOf(lists, airportId), airlineId) > 0;
}

void RemoveIfNotBaseAirline(IdsByAirport& lists, const IdsByAirport& base, const std::string& airportId,
                            const std::string& airlineId) {
    // The second check also protects the erase below: it proves that the airport has an entry and
    // that find will not return end. If A is a base airline and B was added, removing B leaves A,
    // and removing A does nothing.
    if (IsListed(base, airportId, airlineId) || !IsListed(lists, airportId, airlineId)) return;
    lists[airportId].erase(std::ranges::find(lists[airportId], airlineId));
}

}  // namespace

void AirportAirlines::UpdateAirlinesInfo(IdsByAirport playable, IdsByAirport unlockable, IdsByAirport highlighted) {
    // Assigns from right to left: the argument is moved into the base list, which is then copied
    // into the public one, so later additions do not touch the base.
    PlayableAirlineIdsByAirport = _basePlayableAirlineIdsByAirport = std::move(playable);
    UnlockableAirlineIdsByAirport = _baseUnlockableAirlineIdsByAirport = std::move(unlockable);
    HighlightedAirlineIds = std::move(highlighted);
}

void AirportAirlines::FilterAvailableAirlines() {
    for (IdsByAirport* lists :
         {&_basePlayableAirlineIdsByAirport, &PlayableAirlineIdsByAirport, &_baseUnlockableAirlineIdsByAirport,
          &UnlockableAirlineIdsByAirport, &HighlightedAirlineIds}) {
        // An airport whose ids are all dropped keeps its entry with an empty list, so it still
        // counts as known.
        for (auto& [airportId, ids] : *lists)
            std::erase_if(ids, [](const std::string& id) { return !GameData::GetAirline(id); });
    }
}

void AirportAirlines::RemoveAirlineFromList(const std::string& airportId, const std::string& airlineId) {
    RemoveIfNotBaseAirline(PlayableAirlineIdsByAirport, _basePlayableAirlineIdsByAirport, airportId, airlineId);
    RemoveIfNotBaseAirline(UnlockableAirlineIdsByAirport, _baseUnlockableAirlineIdsByAirport, airportId, airlineId);
}

AirportAirlines::Ids AirportAirlines::GetPlayableAirlineIds(const std::string& airportId) const {
    return ListOf(PlayableAirlineIdsByAirport, airportId);
}

AirportAirlines::Ids AirportAirlines::GetBasePlayableAirlineIds(const std::string& airportId) const {
    return ListOf(_basePlayableAirlineIdsByAirport, airportId);
}

AirportAirlines::Ids AirportAirlines::GetBaseUnlockableAirlineIds(const std::string& airportId) const {
    return ListOf(_baseUnlockableAirlineIdsByAirport, airportId);
}

bool AirportAirlines::IsPlayableInAirport(const std::string& airportId, const std::string& airlineId) const {
    return IsListed(PlayableAirlineIdsByAirport, airportId, airlineId);
}

}  // namespace paxhaven
