/*
 * Keeps reactive sets of airports in step with the save, so that others can watch which ones the
 * player has. The sets are filled from the save when the game becomes ready, and UnlockAirport()
 * then changes save and sets together.
 */
#include "liveops/airports/airports_holder.h"

#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "save/tables/airport_tables.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"

namespace paxhaven {

REFLECT(AirportsHolder);

void AirportsHolder::OnStart() {
    // Runs again each time GameReady turns true, which is why Initialize() empties the sets before
    // it fills them.
    GameInitializationStatus::GameReady().WhereTrue().Subscribe([this] { Initialize(); }).AddTo(this);
}

void AirportsHolder::Initialize() {
    _hiddenAirports.Clear();
    _lockedAirports.Clear();
    _unlockedAirports.Clear();
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
        const bool isUnlocked = Saved<AirportTables>().IsAirportUnlocked(airport->DatabaseId());
        (isUnlocked ? _unlockedAirports : _lockedAirports).Add(airport);
    }
}

void AirportsHolder::UnlockAirport(int databaseId, const std::string& origin) {
    const Ref<AirportData> airport = GameData::GetAirport(databaseId);
    // An unknown airport or one already unlocked changes nothing, so a repeated call creates no
    // second save entry and logs no second event.
    if (!airport || Saved<AirportTables>().IsAirportUnlocked(databaseId)) return;
    // The save comes first: whoever reacts to the sets below finds the airport and its airlines
    // already there.
    OpenedSave().CreateNewAirport(databaseId);
    PlayerAirlineManager::Instance()->CreateAirportAirlinesOnAirportUnlock(databaseId);
    _unlockedAirports.Add(airport);
    _lockedAirports.Remove(airport);
    _hiddenAirports.Remove(airport);
    VelkorAnalytics::LogEvent(AirportUnlockedEvent(airport->Id(), origin));
}

// Answers from the sets and not from the save, so every airport counts as locked until they are
// filled. An unknown id is logged and gives false.
bool AirportsHolder::IsAirportUnlocked(std::string_view id) const {
    const Ref<AirportData> airport = GameData::GetAirport(id);
    if (!airport) Logs::Airport.Error().Write("No airport found with id {}", id);
    return _unlockedAirports.Contains(airport);
}

}  // namespace paxhaven
