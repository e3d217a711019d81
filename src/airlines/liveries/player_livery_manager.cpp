/*
 * Answers which livery an aircraft wears at an airline by passing the question to one of two
 * singleton directories, the unique or the multiple one. A flag held for each aircraft and airline
 * pair makes that choice, and a pair without a flag goes to the unique one. Unlocks and new
 * aircraft go to both, so that a change of mode finds the other directory filled. The same class
 * builds the livery objectives from the game data, gives them rows in the save and writes each
 * change back. Initialize or Restore comes first, and StartListeningLiveryObjectives after it.
 */
#include "airlines/liveries/player_livery_manager.h"

#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/partnerships/player_airline.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_user_save.h"
#include "save/tables/flight_tables.h"
#include "save/tables/livery_tables.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"

namespace paxhaven {

namespace {

// Shared by the three EventOn methods below, which pass empty strings for what does not apply to
// them. A livery without an airline is reported as "Universal".
void LogUnlock(const Livery& livery, const std::string& origin, const std::string& currencyId, const std::string& cost,
               const std::string& bundleId) {
    VelkorAnalytics::LogEvent(
        AircraftLiveryUnlockEvent({.LiveryId = livery.Id(),
                                   .AircraftId = livery.GetAircraftModel()->Id(),
                                   .AirlineId = livery.GetAirline() ? livery.AirlineId() : "Universal",
                                   .Type = std::string(ToString(livery.GetLiveryType())),
                                   .Origin = origin,
                                   .CurrencyId = currencyId,
                                   .Cost = cost,
                                   .Product = bundleId}));
}

// The count is asked anew for each row, not worked out from the list. A later duplicate in the
// list thus sees what the calls for the earlier one have left, and does not remove the same copies
// again.
template <class Row>
void RemoveDuplicates(const std::vector<Row>& rows, int (LiveryTables::*count)(const Row&),
                      void (LiveryTables::*remove)(const Row&), std::string_view directory) {
    LiveryTables& tables = Saved<LiveryTables>();
    for (const Row& row : rows) {
        const int copies = (tables.*count)(row);
        Logs::Livery.Write("Aircraft {} in airline {} with livery {} has count {} in {} DB", row.AircraftId,
                           row.AirlineId, row.LiveryId, copies, directory);
        // Starting at 1 spares one copy: a count of 3 calls remove twice, a count of 1 or 0 not at
        // all.
        for (int copy = 1; copy < copies; ++copy) {
            Logs::Livery.Write("Removed aircraft {} in airline {} with livery {} from {} DB", row.AircraftId,
                               row.AirlineId, row.LiveryId, directory);
            (tables.*remove)(row);
        }
    }
}

/// The default livery of each model that the airline flies.
std::vector<Ref<Livery>> DefaultLiveriesOf(const Airline& airline) {
    std::vector<Ref<Livery>> liveries;
    for (const auto& entry : airline.AircraftModelProbabilities()) {
        // A model without a default livery for this airline is left out, so callers may
        // dereference what they get.
        if (const auto livery = GameData::GetDefaultAircraftLivery(entry.GetAircraftModel()->Id(), airline.Id()))
            liveries.push_back(livery);
    }
    return liveries;
}

}  // namespace

void PlayerLiveryManager::Initialize() {
    LiveryManager::Instance().Initialize();
    MultipleLiveryManager::Instance().Initialize();
    InitializeLiveryObjectives();
}

void PlayerLiveryManager::Restore(DatabaseUserSave& userSave) {
    RestoreLiveries(userSave);
    RestoreObjectives(userSave);
}

void PlayerLiveryManager::RestoreLiveries(DatabaseUserSave& userSave) {
    LiveryManager::Instance().Restore(userSave);
    MultipleLiveryManager::Instance().RestoreMultiple(userSave);
}

// The objectives have to exist before the rows are applied, because RestoreLiveryObjectives looks
// them up by id in the list that is filled here.
void PlayerLiveryManager::RestoreObjectives(DatabaseUserSave& userSave) {
    InitializeLiveryObjectives();
    RestoreLiveryObjectives(userSave.Table<LiveryTables>().FetchLiveryObjectives());
}

// The objectives stop listening while both directories still exist. A reference got from Directory
// must not be kept beyond this call.
void PlayerLiveryManager::Dispose() {
    for (const Ptr<LiveryObjective>& objective : _availableLiveryObjectives) objective->StopListening();
    LiveryManager::Drop();
    MultipleLiveryManager::Drop();
}

// A flight with no saved livery and one whose saved id finds nothing end alike, with a warning and
// the pair's default. Mind the order of the ids: the airline comes first here, the aircraft first
// in GetDefaultAircraftLivery.
Ref<Livery> PlayerLiveryManager::GetLiveryByFlight(const std::string& flightId, const std::string& airlineId,
                                                   const std::string& aircraftId) {
    const std::string liveryId = Saved<FlightTable>().LiveryFlightFromSave(flightId).value_or("");
    if (const Ref<Livery> livery = GameData::GetAircraftLivery(liveryId)) return livery;
    Logs::Livery.Warning().Write("There is no livery for flight {}!", flightId);
    return GameData::GetDefaultAircraftLivery(aircraftId, airlineId);
}

// The last resort dereferences the aircraft it looks up, so the pair must name a model that the
// game data has.
Ref<Livery> PlayerLiveryManager::SetLiveryByAirlineAndAircraft(const FleetPair& pair) const {
    const Ref<Livery> livery = IsAircraftAirlineRandom(pair)
                                   ? MultipleLiveryManager::Instance().SetLiveryByAirlineAndAircraft(pair)
                                   : LiveryManager::Instance().SetLiveryByAirlineAndAircraft(pair);
    if (livery) return livery;
    Logs::Livery.Error().Write("No livery for aircraft {} for airline {}). Using default hangar aircraft livery!",
                               pair.AircraftId, pair.AirlineId);
    return GameData::GetAircraft(pair.AircraftId)->HangarLivery();
}

// Random mode shows the livery of highest priority, so a screen does not change its picture at
// each look. There is no fallback here, unlike for a new flight.
Ref<Livery> PlayerLiveryManager::GetLiveryWithoutFlight(const FleetPair& pair) const {
    return IsAircraftAirlineRandom(pair) ? MultipleLiveryManager::Instance().GetHighestPriorityLivery(pair)
                                         : LiveryManager::Instance().GetLiveryByAirlineAndAircraft(pair);
}

// The result is the chosen directory's own answer. This method triggers none of OnSetLivery,
// OnAssign and OnDeselect itself.
bool PlayerLiveryManager::TrySetLivery(const FleetPair& pair, const std::string& liveryId) const {
    return IsAircraftAirlineRandom(pair) ? MultipleLiveryManager::Instance().TryUpdateAirlineLivery(pair, liveryId)
                                         : LiveryManager::Instance().TrySetAirlineLivery(pair, liveryId);
}

// Serves the questions that both directories answer through their common base. Where their methods
// differ in name, the callers above branch on the mode themselves.
const LiveryDirectory& PlayerLiveryManager::Directory(bool randomMode) {
    if (randomMode) return MultipleLiveryManager::Instance();
    return LiveryManager::Instance();
}

// The aircraft only serves to find the mode. The question itself is asked for the whole airline.
bool PlayerLiveryManager::IsLiveryAssignedInAirline(const std::string& liveryId, const FleetPair& pair) const {
    return IsLiveryAssignedInAirline(liveryId, pair.AirlineId, IsAircraftAirlineRandom(pair));
}

// For a caller that knows the mode already, or wants to ask about the one that is not in use.
bool PlayerLiveryManager::IsLiveryAssignedInAirline(const std::string& liveryId, const std::string& airlineId,
                                                    bool randomMode) {
    return Directory(randomMode).IsAssigned(liveryId, airlineId);
}

// The counts are keyed by livery alone, and the pair only selects the directory. A missing livery
// is logged and then gets the default count, so the caller still has a number to work with.
int PlayerLiveryManager::GetLiveryCount(const FleetPair& pair, const std::string& liveryId) const {
    const auto& counts = Directory(IsAircraftAirlineRandom(pair)).AvailableLiveries();
    if (!counts.ContainsKey(liveryId)) Logs::Livery.Error().Write("Count not found for livery {}", liveryId);
    return counts.GetValueOrDefault(liveryId);
}

// No mode is needed, since UnlockLivery tells both directories. The unique one is asked.
bool PlayerLiveryManager::IsLiveryAvailable(const std::string& liveryId) {
    return LiveryManager::Instance().IsLiveryAvailable(liveryId);
}

// Each access to the map of modes builds its key here, so the order and the separator can change
// in this one place. The aircraft leads, although FleetPair has the airline first.
std::string PlayerLiveryManager::GetAircraftByAirlineId(const FleetPair& pair) {
    return pair.AircraftId + "+" + pair.AirlineId;
}

// The lookup adds no entry for an unknown pair. An entry made by merely asking would make
// TryAddToRandomLivery refuse the pair's saved mode later.
bool PlayerLiveryManager::IsAircraftAirlineRandom(const FleetPair& pair) const {
    const auto mode = _randomModeByAircraftAirline.find(GetAircraftByAirlineId(pair));
    return mode != _randomModeByAircraftAirline.end() && mode->second.Value();
}

// The property changes before the save does, so an observer that runs at once would still read the
// old row. A pair without an entry has only its row written, and counts as not random in memory
// until TryAddToRandomLivery adds it.
void PlayerLiveryManager::UpdateRandomModeAircraftByAirline(const FleetPair& pair, bool isRandom) {
    const auto mode = _randomModeByAircraftAirline.find(GetAircraftByAirlineId(pair));
    if (mode != _randomModeByAircraftAirline.end()) mode->second.SetValue(isRandom);
    Saved<LiveryTables>().UpdateRandomLivery(isRandom, pair.AircraftId, pair.AirlineId);
}

// Merges the modes one by one onto an empty stream, which is also the result when no pair is
// known. With three pairs, a new subscriber gets three values at once.
Observable<Unit> PlayerLiveryManager::ObserveRandomMode() const {
    Observable<Unit> changes = Observable<Unit>::Empty();
    for (const auto& [key, mode] : _randomModeByAircraftAirline) changes = changes.Merge(mode.AsUnit());
    return changes;
}

// An existing mode is never overwritten. If two rows of one pair say true and then false, the
// first call returns true, the second returns false, and the mode stays true.
bool PlayerLiveryManager::TryAddToRandomLivery(const PlayerAircraftLiveryByAirlineRow& row) {
    return _randomModeByAircraftAirline
        .try_emplace(GetAircraftByAirlineId({row.AirlineId, row.AircraftId}), row.RandomMode)
        .second;
}

// The order matters to whoever listens. LastLiveryUnlocked changes before the directories know the
// livery, while OnUnlock comes after both have been told. The list and the inventory are filled
// last, so a listener of OnUnlock should not expect the livery there yet. The livery must not be
// null, and a repeated unlock runs through all the steps again.
void PlayerLiveryManager::UnlockLivery(const Ref<Livery>& livery, PlayerInventory& inventory) {
    _lastLiveryUnlocked.SetValue(livery);
    LiveryManager::Instance().UnlockLivery(*livery);
    MultipleLiveryManager::Instance().UnlockLivery(*livery);
    OnUnlock.Trigger();
    UnlockedLiveryList.Add(livery);
    inventory.AircraftLiveries->Add(*livery);
}

// An unlock without a purchase: currency, cost and product stay empty.
void PlayerLiveryManager::EventOnUnlockLivery(const Livery& livery, const std::string& origin) {
    LogUnlock(livery, origin, "", "", "");
}

// The bundle is sent as the product, and no currency or cost goes with it.
void PlayerLiveryManager::EventOnBuyLivery(const Livery& livery, const std::string& origin,
                                           const std::string& bundleId) {
    LogUnlock(livery, origin, "", "", bundleId);
}

// The price must have a currency, because its id is read without a check.
void PlayerLiveryManager::EventOnUnlockLiverySkipObjective(const Livery& livery, const std::string& origin,
                                                           const CurrencyOperationInfo& price) {
    LogUnlock(livery, origin, price.Currency()->Id(), std::to_string(price.Value()), "");
}

// Compares by aircraft model, not by livery. If the airline flies A, B and C and the save has some
// livery for A, only the defaults of B and C are added, to both directories.
void PlayerLiveryManager::UpdateAircraftNewAirline(const Airline& airline) {
    const std::vector<std::string> known = Saved<LiveryTables>().GetAircraftListPerAirline(airline.Id());
    std::vector<Ref<Livery>> liveries = DefaultLiveriesOf(airline);
    std::erase_if(liveries,
                  [&](const auto& each) { return std::ranges::count(known, each->GetAircraftModel()->Id()) > 0; });
    // This also ends the work for an airline that has no default liveries at all.
    if (liveries.empty())
        return Logs::Livery.Warning().Write("All new liveries already added for airline {}", airline.Id());
    for (const Ref<Livery>& livery : liveries) LiveryManager::Instance().AddNewAircraftInDirectory(*livery);
    for (const Ref<Livery>& livery : liveries) MultipleLiveryManager::Instance().AddNewAircraftInDirectory(*livery);
    Logs::Livery.Write("{} new liveries from new Airline added to the aircraft liveries directory", liveries.size());
}

void PlayerLiveryManager::UpdateAircraftNewAirlineList(const std::vector<Ptr<PlayerAirline>>& additionalAirlines) {
    for (const Ptr<PlayerAirline>& airline : additionalAirlines) UpdateAircraftNewAirline(*airline->GetAirline());
}

// Goes through all the airlines in the game data, not just the player's. Each table is checked on
// its own, so a pair that is missing from one gets a livery there and the other stays untouched.
void PlayerLiveryManager::AddNewAircraftToDirectory() {
    LiveryTables& tables = Saved<LiveryTables>();
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        for (const Ref<Livery>& livery : DefaultLiveriesOf(*airline)) {
            const FleetPair pair = FleetPair::Of(*livery);
            const auto addTo = [&](auto& directory, std::string_view name) {
                Logs::Livery.Write("Added aircraft {} in airline {} with livery {} to {} DB", pair.AircraftId,
                                   pair.AirlineId, livery->Id(), name);
                directory.AddNewAircraftInDirectory(*livery);
            };
            // The multiple table may hold several rows for a pair, so an empty list means that it
            // is missing. The unique one gives a single result or nothing.
            if (tables.GetAircraftMultipleLiveryByAirline(pair.AirlineId, pair.AircraftId).empty())
                addTo(MultipleLiveryManager::Instance(), "multiple");
            if (!tables.GetAircraftLiveryByAirline(pair.AirlineId, pair.AircraftId))
                addTo(LiveryManager::Instance(), "unique");
        }
    }
}

// Each table brings its own pair of count and remove methods. They must belong together, or copies
// counted in one table would be removed from the other.
void PlayerLiveryManager::RemoveDuplicatedLiveryFromDirectory() {
    LiveryTables& tables = Saved<LiveryTables>();
    RemoveDuplicates(tables.RequestPlayerAircraftLiveryByAirlineFromSave(), &LiveryTables::GetCountLiveryAirline,
                     &LiveryTables::RemoveAircraftLiveryFromDirectory, "unique");
    RemoveDuplicates(tables.RequestPlayerAircraftMultipleLiveryByAirlineFromSave(),
                     &LiveryTables::GetCountMultipleLiveryAirline,
                     &LiveryTables::RemoveAircraftLiveryFromMultipleDirectory, "multiple");
}

// Clears, creates, writes the missing rows, and only then starts saving changes, so that an
// objective has its row before its first update is written.
void PlayerLiveryManager::InitializeLiveryObjectives() {
    _availableLiveryObjectives.Clear();
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries) {
        // A screen may still hold an old one, which must not write over the new one's row.
        for (const Ptr<LiveryObjective>& old : livery->AvailableLiveryObjectives) old->StopListening();
        // The liveries belong to the game data and keep their lists from one game to the next.
        // Without this, the new objectives would join the old ones.
        livery->AvailableLiveryObjectives.Clear();
        for (const Ref<LiveryObjectiveData>& data : livery->LiveryObjectives()) CreateLiveryObjective(data, livery);
    }
    CreateNewLiveryObjectives();
    RegisterLiveryObjectiveListeners();
}

// Runs while the objectives are fresh, before any row is restored, so a row that is added here
// records the starting state.
void PlayerLiveryManager::CreateNewLiveryObjectives() const {
    // The rows that the save has already are left as they are.
    std::vector<LiveryObjectiveRow> rows;
    for (const Ptr<LiveryObjective>& objective : _availableLiveryObjectives) rows.push_back(objective->Save());
    Saved<LiveryTables>().CreateNewLiveryObjective(rows);
}

// The three streams are shared by all objectives, so one subscription is enough, and the objective
// that is sent tells which row to write.
void PlayerLiveryManager::RegisterLiveryObjectiveListeners() {
    _savingObjectives = LiveryObjective::OnUpdate()
                            .Merge(LiveryObjective::OnComplete())
                            .Merge(LiveryObjective::OnCollect())
                            .Subscribe([](const Ptr<LiveryObjective>& objective) {
                                Saved<LiveryTables>().UpdateLiveryObjective(objective->Save());
                            });
}

// Missing data is logged and skipped, and the livery's other objectives are still made.
void PlayerLiveryManager::CreateLiveryObjective(const Ref<LiveryObjectiveData>& data, const Ref<Livery>& livery) {
    if (!data) {
        return Logs::Livery.Error().Write("Livery Objective in {} is null or empty! Please remove or set one!",
                                          livery->Id());
    }
    const auto objective = Make<LiveryObjective>(data, livery);
    livery->AvailableLiveryObjectives.Add(objective);
    // The livery has its objective by now, even when the id is taken. The list of all keeps the
    // first with that id, and this is the one that RestoreLiveryObjectives will find.
    if (!FindById(_availableLiveryObjectives, data->Id())) return _availableLiveryObjectives.Add(objective);
    Log::Error(
        fmt::format("The list already contains objective {} for Livery {}, has the list been cleared on Restart?",
                    data->Id(), livery->Id()));
}

// Initialize and Restore make new objectives but do not start them. Starting them after the rows
// are applied lets new progress build on the saved one.
void PlayerLiveryManager::StartListeningLiveryObjectives() {
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries) {
        for (const Ptr<LiveryObjective>& objective : livery->AvailableLiveryObjectives)
            objective->ObserveProgressUpdate();
    }
}

void PlayerLiveryManager::RestoreLiveryObjectives(const std::vector<LiveryObjectiveRow>& rows) const {
    for (const LiveryObjectiveRow& row : rows) {
        const Ptr<LiveryObjective> objective = FindById(_availableLiveryObjectives, row.Id);
        // A row also has to name the same livery. If objective X was saved for livery A but now
        // belongs to B, its row is passed over and X keeps its starting state.
        if (objective && objective->GetLivery()->Id() == row.LiveryId) objective->Restore(row);
    }
}

}  // namespace paxhaven
