/*
 * Owns the airlines of each airport and keeps them in step with the save and the live events. An
 * airline is registered under its airport; those of the current airport also enter _allAirlines
 * and are fully initialised, and the ones valid there now form _currentAirportAirlines. A session
 * starts with either CreateDefaultAirlines or Restore, and Initialize then adds missing airlines,
 * fills the valid list and follows events. Unlocking, pass gains and relationship lookups go
 * through the current airport's objects, whereas the global relationship is summed from saved
 * rows, so changes count only once they are saved.
 */
#include "airlines/partnerships/player_airline_manager.h"

#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "liveops/events/live_event_manager.h"
#include "save/player.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "save/tables/progress_table.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

REFLECT(PlayerAirlineManager);

namespace {

using Airlines = PlayerAirlineManager::Airlines;

int CurrentAirportId() {
    return Airport::Current()->DatabaseId();
}

Ptr<PlayerAirline> Find(const Airlines& airlines, std::string_view id) {
    const auto found = std::ranges::find_if(airlines, [=](const auto& each) { return each->AirlineId() == id; });
    return found == airlines.end() ? nullptr : *found;
}

Airlines NewAirlines(const std::vector<std::string>& ids, int airportId, bool initialize) {
    Airlines created;
    for (const std::string& id : ids) {
        const Ref<Airline> airline = GameData::GetAirline(id);
        // Ids without content are dropped and a repeated id gives one airline, so each airport
        // gets at most one row per airline from a call.
        if (airline && !Find(created, id)) created.push_back(Make<PlayerAirline>(airline, airportId, initialize));
    }
    return created;
}

std::vector<PlayerAirlineRow> RowsOf(const Airlines& airlines) {
    std::vector<PlayerAirlineRow> rows;
    for (const Ptr<PlayerAirline>& airline : airlines) rows.push_back(airline->Save());
    return rows;
}

// Decides whether an airline may appear in an airport now. An unlocked one has to be playable
// there, while a locked one has to be on offer and, if an event brings it, that event must not be
// over.
bool IsValidFor(const PlayerAirline& airline, const AirportData& airport) {
    const std::string& id = airline.AirlineId();
    if (!AirlineExtensions::IsHaulEligibleForAirport(*airline.GetAirline(), airport.DatabaseId())) return false;
    if (airline.IsUnlocked().Value()) return GameDataInitializer::Instance()->IsPlayableInAirport(airport.Id(), id);
    if (!FindById(GameData::GetUnlockableAirlinesByAirport(airport.Id()), id)) return false;
    // The first event that lists the airline settles the answer. One that no event lists is
    // permanent and stays valid.
    for (const Ptr<LiveEvent>& event : LiveEventManager::Instance()->GetEvents())
        if (std::ranges::count(event->AllAirlinesForAirport(airport.Id()), id) > 0) return !event->HasReachedEndDate();
    return true;
}

/// Those that are playable there, and have no row yet.
std::vector<std::string> MissingAirlineIds(const AirportData& airport) {
    std::vector<std::string> ids = GameDataInitializer::Instance()->GetPlayableAirlineIds(airport.Id());
    for (const PlayerAirlineRow& row : Saved<AirlineTables>().RequestAirlines(airport.DatabaseId()))
        std::erase(ids, row.AirlineId);
    // Unknown ids are only reported and stay in the list; NewAirlines leaves them out.
    for (const std::string& id : ids) {
        if (!GameData::GetAirline(id))
            Logs::Airline.Error().Write("Airline {} is in PlayableAirlineIds but does not exist in this build!", id);
    }
    return ids;
}

}  // namespace

// Event subscriptions end first, so no callback can reach airlines that are being disposed of.
// Only those in _allAirlines need disposing, since the airlines of other airports are created
// without a pass or objectives and subscribe to nothing.
void PlayerAirlineManager::Reset() {
    _liveEvents.Clear();
    for (const Ptr<PlayerAirline>& airline : _allAirlines) airline->Dispose();
    _allAirlines.Clear();
    _currentAirportAirlines.Clear();
    AirlinesUnlockedToShow.Clear();
    _airlinesByAirport.clear();
}

// Both lists share the same object. An airline that is already known keeps its existing object and
// the new one is ignored, so progress held in memory is not replaced.
void PlayerAirlineManager::Register(int airportId, const Airlines& airlines) {
    Airlines& known = _airlinesByAirport[airportId];
    for (const Ptr<PlayerAirline>& airline : airlines) {
        if (Find(known, airline->AirlineId())) continue;
        known.push_back(airline);
        if (airportId == CurrentAirportId()) _allAirlines.Add(airline);
    }
}

void PlayerAirlineManager::CreateDefaultAirlines() {
    Reset();
    _globalSatisfaction.SetValue(0);
    Saved<SatisfactionTable>().InitSatisfaction(CurrentAirportId());

    const auto ids = GameDataInitializer::Instance()->GetBasePlayableAirlineIds(Airport::Current()->Id());
    const Airlines created = NewAirlines(ids, CurrentAirportId(), true);
    Register(CurrentAirportId(), created);
    // Happens after all airlines are constructed, because the constructor counts the unlocks in
    // the save and adds its own on top; a row saved earlier would be counted twice.
    Saved<AirlineTables>().AddAirlines(RowsOf(created), {});
    for (const Ptr<PlayerAirline>& airline : created) {
        // Overwrites whatever the preference held, so the interface does not show a change against
        // an older value.
        airline->UpdateLastRelationshipSeenInUI();
        // Nothing is saved for these objectives yet, so this call adds their rows.
        airline->RestoreObjectives(OpenedSave());
    }
    // The base ids leave out airlines that an event makes playable, so a running main event needs
    // a second pass over the playable ones.
    if (LiveEventManager::Instance()->MainEventInProgress()) CreateNewPlayerAirlinesInAllUnlockedAirports();
    _globalRelationship.SetValue(0);
}

// The airlines are left uninitialised, with no pass data or objectives, because the airport is not
// the current one. They still get their rows and their place in the map.
void PlayerAirlineManager::CreateAirportAirlinesOnAirportUnlock(int airportId) {
    Saved<SatisfactionTable>().InitSatisfaction(airportId);
    auto ids = GameDataInitializer::Instance()->GetPlayableAirlineIds(GameData::GetAirport(airportId)->Id());
    if (ids.empty()) {
        Logs::Airline.Error().Write(
            "There is no playable airlines when adding airlines to new airport {}.Extremely dangerous, we use all "
            "airlines to avoid having empty airport!",
            airportId);
        for (const Ref<Airline>& airline : GameData::Get().AllAirlines) ids.push_back(airline->Id());
    }
    const Airlines created = NewAirlines(ids, airportId, false);
    Register(airportId, created);
    Saved<AirlineTables>().AddAirlines(RowsOf(created), {});
}

// Gives each unlocked airport the playable airlines it lacks. It can be called repeatedly:
// airlines that have rows are filtered out, and with nothing new it ends before writing.
void PlayerAirlineManager::CreateNewPlayerAirlinesInAllUnlockedAirports() {
    AirlineTables& table = Saved<AirlineTables>();
    Airlines created;
    for (const AirportRow& row : Saved<AirportTables>().FetchUnlockedAirports()) {
        const Ref<AirportData> airport = GameData::GetAirport(row.AirportId);
        if (!airport) continue;
        const Airlines here = NewAirlines(MissingAirlineIds(*airport), row.AirportId, false);
        Register(row.AirportId, here);
        created.insert(created.end(), here.begin(), here.end());
    }
    if (created.empty()) return;

    table.AddNewAirlinesInDatabase(RowsOf(created));
    // New rows start without pass experience, so they have to be in the save before the values are
    // levelled.
    HarmonizeCommonValues();
    // The conditions of another airport's must not listen: they would write over this airport's rows.
    for (const Ptr<PlayerAirline>& airline : created) {
        if (airline->AirportId() != CurrentAirportId()) continue;
        // The object was made before the levelling and still has zero. It takes the saved value
        // before Restore, which builds the pass from it.
        airline->_passExperience.SetValue(table.GetAirlinePassExperience(airline->AirlineId()));
        airline->Restore(OpenedSave());
    }
    Log::Info(fmt::format("{} new Airline added to the UserSave", created.size()));
    PlayerLiveryManager::UpdateAircraftNewAirlineList(created);
}

// Pass experience is common to an airline's rows in all airports, so each gets the highest. Rows
// with 120, 300 and 0 all end at 300.
void PlayerAirlineManager::HarmonizeCommonValues() {
    std::map<std::string, std::int64_t> highest;
    for (const PlayerAirlineRow& row : Saved<AirlineTables>().RequestAirlinesForAllAirports())
        highest[row.AirlineId] = std::max(highest[row.AirlineId], row.PassExperience);
    for (const auto& [id, experience] : highest) Saved<AirlineTables>().UpdateAirlinePassExperience(id, experience);
}

// Objects are made for all airports, but only those of the current one get their unlock count,
// pass and objectives. Reset comes first, or Register would keep the old objects and ignore the
// loaded ones.
void PlayerAirlineManager::Restore(DatabaseUserSave& save) {
    Reset();
    AirlineTables& table = save.Table<AirlineTables>();
    save.Table<SatisfactionTable>().RestoreSatisfaction();
    // The row of an airline that the content no longer has stays in the save, for the day it comes back.
    for (const PlayerAirlineRow& row : table.RequestAirlinesForAllAirports())
        if (GameData::GetAirline(row.AirlineId)) Register(row.AirportId, {Make<PlayerAirline>(row)});

    std::map<std::string, int> unlocks = table.CountAirlineUnlocks(false);
    for (const Ptr<PlayerAirline>& airline : _allAirlines) {
        // Must precede Restore, which picks the final terms by this count to set the unlockable
        // flag. An airline missing from the map gets 0.
        airline->_unlockCount = unlocks[airline->AirlineId()];
        airline->Restore(save);
    }
    ReloadAndGetGlobalRelationship();
}

void PlayerAirlineManager::Initialize() {
    // Runs before the list is filled so that newly added airlines can be in it.
    CreateNewPlayerAirlinesInAllUnlockedAirports();
    _currentAirportAirlines.Clear();
    for (const Ptr<PlayerAirline>& airline : _allAirlines)
        if (IsValidFor(*airline, *Airport::Current())) _currentAirportAirlines.Add(airline);

    // A second call would otherwise leave two subscriptions handling each event.
    _liveEvents.Clear();
    const LiveEventManager& events = *LiveEventManager::Instance();
    // Secondary events that are already running are delivered as well as later ones. The main
    // event can be empty, hence the null filter.
    events.MainEvent()
        .Merge(ObserveAddStartingWithCurrentItems(events.SecondaryEvents()))
        .NotNull()
        .Subscribe([this](const Ptr<LiveEvent>& event) {
            if (!LightSimulation::SimulationIsRunning().Value()) return OnEventStarted(*event);
            // The replay of the time away writes what it changed in one go at its end: the airlines that the event
            // brings fly in it as far as they have rows already, and the rows of the new ones wait for its end.
            AddEventAirlines(*event);
            // Take(1) limits this to the end of the current replay; without it, each later replay
            // would start the event again.
            LightSimulation::SimulationIsRunning()
                .WhereFalse()
                .Take(1)
                .Subscribe([this, event] { OnEventStarted(*event); })
                .AddTo(_liveEvents);
        })
        .AddTo(_liveEvents);
    events.OnEventEnded().Subscribe([this](const Ptr<LiveEvent>& event) { OnEventEnded(*event); }).AddTo(_liveEvents);
}

// Rows are created first, because AddEventAirlines finds only airlines that are already
// registered. An event with nothing for the current airport changes nothing, even if it brings
// airlines to others.
void PlayerAirlineManager::OnEventStarted(const LiveEvent& event) {
    if (event.AllAirlinesForCurrentAirport().empty()) return;
    CreateNewPlayerAirlinesInAllUnlockedAirports();
    AddEventAirlines(event);
}

// Skips ids without an airline here and those already listed, so it can run both during a replay
// and again after it.
void PlayerAirlineManager::AddEventAirlines(const LiveEvent& event) {
    for (const std::string& id : event.AllAirlinesForCurrentAirport()) {
        const Ptr<PlayerAirline> airline = GetAirlinePlayerDataInCurrentAirport(id);
        if (airline && IsValidFor(*airline, *Airport::Current()) && !_currentAirportAirlines.Contains(airline))
            _currentAirportAirlines.Add(airline);
    }
}

// Only an airline that is both unlocked and in the base list stays. A locked one leaves, and so
// does an unlocked one that was playable through the event alone. They stay in _allAirlines and in
// the save, so a later event can bring them back.
void PlayerAirlineManager::OnEventEnded(const LiveEvent& event) {
    const auto baseIds = GameDataInitializer::Instance()->GetBasePlayableAirlineIds(Airport::Current()->Id());
    for (const std::string& id : event.AllAirlinesForCurrentAirport()) {
        const Ptr<PlayerAirline> airline = GetAirlinePlayerDataInCurrentAirport(id);
        if (airline && !(airline->IsUnlocked().Value() && std::ranges::count(baseIds, id) > 0))
            _currentAirportAirlines.Remove(airline);
    }
}

Airlines PlayerAirlineManager::GetAllUnlocked() const {
    // Works on a copy, so the filtering leaves the manager's own list alone. It covers the current
    // airport, including unlocked airlines that are not valid there at present.
    Airlines airlines = _allAirlines.ToList();
    std::erase_if(airlines, [](const Ptr<PlayerAirline>& each) { return !each->IsUnlocked().Value(); });
    return airlines;
}

Airlines PlayerAirlineManager::GetAllUnlockedAndActive() const {
    Airlines airlines = GetAllUnlocked();
    std::erase_if(airlines, [](const Ptr<PlayerAirline>& each) { return !each->IsActive(); });
    return airlines;
}

Ptr<PlayerAirline> PlayerAirlineManager::GetAirlinePlayerDataInCurrentAirport(std::string_view airlineId) const {
    return Find(_allAirlines.Items(), airlineId);
}

Ptr<PlayerAirline> PlayerAirlineManager::GetAirlinePlayerDataInCurrentAirport(const Airline& airline) const {
    const Ptr<PlayerAirline> found = GetAirlinePlayerDataInCurrentAirport(airline.Id());
    if (!found) Log::Error("No player airline data found for airline (" + airline.Id() + ")");
    return found;
}

Ptr<PlayerAirline> PlayerAirlineManager::TryGetAirlinePlayerDataInUnlockedAirport(const std::string& airlineId,
                                                                                  int airportId) const {
    const auto list = _airlinesByAirport.find(airportId);
    // An airport with no airlines gives null without an error, since it may simply be locked. A
    // missing airline in a filled airport is logged.
    if (list == _airlinesByAirport.end() || list->second.empty()) return nullptr;
    const Ptr<PlayerAirline> found = Find(list->second, airlineId);
    if (!found) Logs::Airline.Error().Write("There is no airline {} in airport {}", airlineId, airportId);
    return found;
}

// Prefers the current airport's object, then takes the first match in order of airport id. A match
// from elsewhere has no pass data or objectives.
Ptr<PlayerAirline> PlayerAirlineManager::FindInAnyAirport(std::string_view airlineId) const {
    Ptr<PlayerAirline> found = GetAirlinePlayerDataInCurrentAirport(airlineId);
    for (const auto& [airportId, airlines] : _airlinesByAirport)
        if (!found) found = Find(airlines, airlineId);
    return found;
}

std::vector<Ref<Airline>> PlayerAirlineManager::GetAvailableAirportAirlineList(int airportId) const {
    const AirportData& airport = *GameData::GetAirport(airportId);
    const auto list = _airlinesByAirport.find(airportId);
    // Without airlines of its own the airport shows what the content offers there, and the
    // validity check is not applied.
    if (list == _airlinesByAirport.end() || list->second.empty())
        return GameData::GetUnlockableAirlinesByAirport(airport.Id());
    std::vector<Ref<Airline>> airlines;
    for (const Ptr<PlayerAirline>& airline : list->second)
        if (IsValidFor(*airline, airport)) airlines.push_back(airline->GetAirline());
    return airlines;
}

// Checks the price but not the unlock conditions, which IsUnlockable reports. False means that
// nothing was paid or changed.
bool PlayerAirlineManager::TryUnlock(const Ptr<PlayerAirline>& airline, std::optional<int> airportId) {
    // Read once before unlocking, because the unlock raises the count and FinalTerms may then give
    // the price for later airports.
    const AirlineUnlockTerms terms = airline->FinalTerms();
    if (airline->IsUnlocked().Value() || !CurrencyManager::CanAfford(terms.Currency, terms.Price)) return false;
    CurrencyManager::RemoveAmount(FinancialOperation(FinancialOperationId::AirlineUnlock, terms.Currency, terms.Price,
                                                     FinancialOperationCategory::Default, true));
    Unlock(airline, airportId);
    return true;
}

// Free of charge, and does nothing for an airline that is already unlocked. The player's level
// gains experience for each airport, whereas OnUnlock rewards the pass only the first time.
void PlayerAirlineManager::Unlock(const Ptr<PlayerAirline>& airline, std::optional<int> airportId) {
    if (airline->IsUnlocked().Value()) return;
    airline->OnUnlock();
    PlayerLevelManager::Instance()->GrantExperience(airline->GetAirline()->UnlockExperienceReward(),
                                                    LevelingOperation::AirlineUnlocked);
    // Stores the row with the unlocked flag now set, which the write inside OnUnlock still lacked.
    Saved<AirlineTables>().UnlockAirlineForAirport(airline->Save(), airportId.value_or(CurrentAirportId()));
    if (!Find(_currentAirportAirlines.Items(), airline->AirlineId())) _currentAirportAirlines.Add(airline);
    // Sent after the save and the list are up to date, so listeners that read either find the
    // airline unlocked.
    _onAirlineUnlock.OnNext(airline);
    AirlinesUnlockedToShow.Add(airline->GetAirline());
}

void PlayerAirlineManager::UpdateAirlinePassExperience(const Airline& airline, std::int64_t amount) const {
    if (const auto own = GetAirlinePlayerDataInCurrentAirport(airline.Id())) own->UpdatePassExperience(amount);
}

// Adds the distance between two rank thresholds, so progress within the current rank is kept. If
// rank 2 needs 300 and rank 4 needs 700, two ranks add 400 and take 350 to 750.
// UpdatePassExperience may still cap this at the open segment's end.
void PlayerAirlineManager::GiveAirlinePassRanks(const Airline& airline, int ranks) const {
    const auto own = GetAirlinePlayerDataInCurrentAirport(airline.Id());
    if (!own) return;
    Log::Info(fmt::format("APRDebug GiveAirlinePassRanks airline: {}, amount: {}", airline.Id(), ranks));
    const AirlinePassData& pass = *own->PassData();
    const int rank = pass.PassCurrentRank().Value();
    // A negative number of ranks counts as zero and so adds nothing.
    const std::int64_t experience =
        pass.GetExperienceToRank(rank + std::max(ranks, 0)) - pass.GetExperienceToRank(rank);
    Log::Info(fmt::format("APRDebug GiveAirlinePassRanks giving experience: {}", experience));
    own->UpdatePassExperience(experience);
}

void PlayerAirlineManager::GiveAirlinePassExtraSegments(const Airline& airline, int amount) const {
    if (const auto own = GetAirlinePlayerDataInCurrentAirport(airline.Id())) own->UpdatePassExtraSegments(amount);
}

const AirlineRelationshipInfo& PlayerAirlineManager::RelationshipInfo() {
    return *Player::Instance()->RelationshipInfo();
}

// The lower bound must not exceed the upper one, as std::clamp requires.
int PlayerAirlineManager::ClampRelationship(int relationship) {
    return std::clamp(relationship, RelationshipInfo().MinRelationship(), RelationshipInfo().MaxRelationship());
}

int PlayerAirlineManager::GetAirlineRelationship(const Airline& airline) const {
    if (const auto own = GetAirlinePlayerDataInCurrentAirport(airline.Id())) return own->Relationship().Value();
    Logs::Airline.Error().Write("There is no player airline data for {}! Returning 0 relationship for airline.",
                                airline.Id());
    return 0;
}

// Sums saved rows over all airports, so an airline present in two counts twice. A changed
// relationship has to be saved before this call to be included.
int PlayerAirlineManager::ReloadAndGetGlobalRelationship() {
    int sum = 0;
    for (const PlayerAirlineRow& row : Saved<AirlineTables>().RequestAirlinesForAllAirports()) {
        const Ref<Airline> airline = GameData::GetAirline(row.AirlineId);
        if (airline && airline->CountsForDurevAdUzudi()) sum += row.Relationship;
    }
    Instance()->_globalRelationship.SetValue(sum);
    return sum;
}

void PlayerAirlineManager::UpdateGlobalRelationship() {
    const int sum = ReloadAndGetGlobalRelationship();
    DurevAdUzudiTable& track = Saved<DurevAdUzudiTable>();
    // The stored maximum only rises; a lower sum updates the current value and leaves the record
    // alone.
    if (track.DurevAdUzudiFetchMaximumGlobalRelationship() < sum)
        track.DurevAdUzudiUpdateMaximumGlobalRelationship(sum);
}

// The rank is the number of thresholds reached, whatever their order. Thresholds of 10, 50 and 100
// with a relationship of 60 give 2.
int PlayerAirlineManager::GetCurrentDurevAdUzudiRank() {
    return static_cast<int>(std::ranges::count_if(GameData::Get().DurevAdUzudi->Rewards(), [](const auto& threshold) {
        return threshold.RequiredGlobalRelationship() <= CurrentGlobalRelationship().Value();
    }));
}

// Better relationships gain more: 50 adds 100 / 1000 = 0.1 to the base gain. The cast comes before
// the division, which would otherwise drop the fraction.
float PlayerAirlineManager::GainSatisfaction(int relationship) {
    return ChangeSatisfaction(static_cast<float>(2 * relationship) / 1000 + SatisfactionBaseGain);
}

// The negative divisor turns the relationship's share into a loss, so 50 contributes -0.1 on top
// of the base loss.
float PlayerAirlineManager::LoseSatisfaction(int relationship) {
    return ChangeSatisfaction(static_cast<float>(2 * relationship) / -1000 + SatisfactionBaseLoss);
}

// Returns the change asked for, not the one applied: from 99.9, a change of 0.5 stops at 100 and
// still returns 0.5.
float PlayerAirlineManager::ChangeSatisfaction(float delta) {
    _globalSatisfaction.SetValue(std::clamp(_globalSatisfaction.Value() + delta, 0.0F, 100.0F));
    // During a replay only the value in memory moves, without a write for each change.
    if (LightSimulation::PendingResult()) return delta;
    Saved<SatisfactionTable>().UpdateSatisfaction(CurrentAirportId(), _globalSatisfaction.Value());
    return delta;
}

}  // namespace paxhaven
