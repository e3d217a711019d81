/*
 * Records which livery the aircraft of each airline wear, and how many owned copies are still
 * free. The shared base keeps free copies by livery and airlines by livery; LiveryManager looks up
 * one row per pair, MultipleLiveryManager several. Rows come from the content's default liveries
 * or from a save, where the inventory must be read before the rows, as each row takes a copy off
 * its count. A later change passes FindWearable, takes a copy, updates airline lists, rows and
 * save, and signals PlayerLiveryManager last. These records must move together, since IsAssigned
 * reads only the airline lists.
 */
#include "airlines/liveries/livery_directory.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"
#include "save/gateway/database_user_save.h"
#include "save/tables/inventory_table.h"
#include "save/tables/livery_tables.h"
#include "ui/feedback/messages/micro_message_ui.h"

namespace paxhaven {

namespace {

// The braces follow the order of the row's members: airline, aircraft, livery. What else a row
// holds, such as the random flag that TrySetAirlineLivery passes, is left at its default.
template <class Row>
Row RowOf(const Livery& livery) {
    return {livery.AirlineId(), livery.GetAircraftModel()->Id(), livery.Id()};
}

}  // namespace

FleetPair FleetPair::Of(const Livery& livery) {
    return {livery.AirlineId(), livery.GetAircraftModel()->Id()};
}

// An unknown livery yields an empty list and so false. The list names no aircraft, which is enough
// because a livery belongs to a single model.
bool LiveryDirectory::IsAssigned(const std::string& liveryId, const std::string& airlineId) const {
    return std::ranges::count(_airlineAssignedByLivery.GetValueOrDefault(liveryId), airlineId) > 0;
}

// An unknown livery starts from 0 and gains the key that IsLiveryAvailable looks for, so from then
// on its copies are limited.
void LiveryDirectory::UnlockLivery(const Livery& livery) {
    _availableLiveries.Set(livery.Id(), _availableLiveries.GetValueOrDefault(livery.Id()) + 1);
}

// The order matters to LiveryManager::Initialize, which keeps the first livery it meets for a
// pair.
std::vector<Ref<Livery>> LiveryDirectory::AllDefaultLiveries() {
    std::vector<Ref<Livery>> liveries;
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels)
        std::ranges::copy(model->DefaultLiveries(), std::back_inserter(liveries));
    return liveries;
}

// The checks stop at the first refusal, so the later ones may dereference the livery and one
// reason is logged. Counts are not looked at: a wearable livery can still have no free copy.
Ref<Livery> LiveryDirectory::FindWearable(const FleetPair& pair, const std::string& liveryId) {
    const Ref<Livery> livery = HasLiveryInGame(pair, liveryId);
    if (!livery || !IsAircraftUnlockedInAirline(pair.AirlineId, *livery) ||
        !HasLiveryInAirlineAndAircraft(pair, *livery))
        return nullptr;
    return livery;
}

Ref<Livery> LiveryDirectory::HasLiveryInGame(const FleetPair& pair, const std::string& liveryId) {
    const Ref<Livery> livery = GameData::GetAircraftLivery(liveryId);
    if (!livery) {
        Logs::Livery.Error().Write("No id {} found for {} has no aircraft with id {}! Cannot set livery !", liveryId,
                                   pair.AirlineId, pair.AircraftId);
    }
    return livery;
}

bool LiveryDirectory::IsAircraftUnlockedInAirline(const std::string& airlineId, const Livery& livery) {
    const Ref<Airline> airline = GameData::GetAirline(airlineId);
    if (airline && AircraftModelExtensions::IsUnlocked(*livery.GetAircraftModel(), *airline)) return true;
    Logs::Livery.Write("Livery {} cannot be assigned, it is locked in airline!", livery.Id());
    return false;
}

// The model must match, but a livery without an airline suits any airline. For airline A and model
// M, a livery of M passes if its airline is A or absent, and fails if it is B.
bool LiveryDirectory::HasLiveryInAirlineAndAircraft(const FleetPair& pair, const Livery& livery) {
    if (livery.GetAircraftModel()->Id() == pair.AircraftId &&
        (!livery.GetAirline() || livery.AirlineId() == pair.AirlineId))
        return true;
    Logs::Livery.Error().Write("Airline {} is not the same as livery or aircraft {} different to livery {}! ",
                               pair.AirlineId, pair.AircraftId, livery.Id());
    return false;
}

Ref<Livery> LiveryDirectory::DefaultOf(const FleetPair& pair) {
    // The model's own list: the content's lookup would log the miss a second time.
    if (const Ref<AircraftModel> model = GameData::GetAircraft(pair.AircraftId)) {
        for (const Ref<Livery>& livery : model->DefaultLiveries()) {
            if (livery->AirlineId() == pair.AirlineId) return livery;
        }
    }
    Logs::Livery.Error().Write("There is no default livery in airline {} for aircraft {}", pair.AirlineId,
                               pair.AircraftId);
    return nullptr;
}

// The airline lists are emptied too, because RestoreLiveryRow appends to them and a second load
// would list each airline twice. The counts start as the total owned, and the rows restored
// afterwards bring them down to the free copies.
void LiveryDirectory::InitializeAvailableLiveries(DatabaseUserSave& userSave) {
    _availableLiveries.Clear();
    _airlineAssignedByLivery.Clear();
    for (const auto& item : userSave.Table<InventoryTable>().FetchInventoryContent<AircraftLiveryItemSave>())
        _availableLiveries.Set(item.Id, item.Count);
}

// Repeats the bookkeeping of an earlier assignment without asking whether a copy is free. With 2
// copies owned and rows for two airlines, the count goes 2, 1, 0 and the list holds both. A livery
// that the game no longer has is neither listed nor counted.
void LiveryDirectory::RestoreLiveryRow(const std::string& liveryId, const std::string& airlineId) {
    if (!GameData::GetAircraftLivery(liveryId))
        return Logs::Livery.Error().Write("Livery for airline {} not present on game but in DB!", airlineId);
    AddAirlineToAssignedInLivery(liveryId, airlineId);
    RemoveAvailableLiveryCount(liveryId);
}

// A livery without a count is left alone. At a count of 1, left is 0 and is stored; at 0, left is
// -1, so the error is logged and the count stays 0.
void LiveryDirectory::RemoveAvailableLiveryCount(const std::string& liveryId) {
    if (!IsLiveryAvailable(liveryId)) return;
    const int left = _availableLiveries[liveryId] - 1;
    if (left >= 0) return _availableLiveries.Set(liveryId, left);
    Logs::Livery.Error().Write("Livery with ID {} has livery count {}. Value cannot be negative!", liveryId, left);
}

// True means that the caller may go on: the livery has no limit, or a copy has just been taken. A
// count of 1 becomes 0 and succeeds; the next call finds 0, shows the message and changes nothing.
// Call it after the other checks, since a copy taken here has to be given back through ReturnCopy.
bool LiveryDirectory::UpdateSpecialLiveryCount(const Livery& livery) {
    if (!IsLiveryAvailable(livery.Id())) return true;
    const int count = _availableLiveries[livery.Id()];
    if (count < 1) {
        const std::string text = ReplaceAll(Translations::Translate("PlaneHangar/MicroMessage/SkinApplied"), "#LIVERY",
                                            livery.GetDisplayName());
        if (const Ref<AircraftLiveryHangarBinder>& hangar = AircraftLiveryHangarBinder::Instance())
            MicroMessageUI::Instance()->DisplayMessage(text, hangar->SkinIconReference(), false);
        else
            MicroMessageUI::Instance()->DisplayMessage(text, "SP_Icon_Skin", std::vector<FinancialOperation>());
        return false;
    }
    _availableLiveries.Set(livery.Id(), count - 1);
    return true;
}

void LiveryDirectory::ReturnCopy(const std::string& liveryId, const std::string& airlineId) {
    if (IsLiveryAvailable(liveryId)) _availableLiveries.Set(liveryId, _availableLiveries[liveryId] + 1);
    if (!IsAssigned(liveryId, airlineId)) return;
    std::vector<std::string> airlines = _airlineAssignedByLivery[liveryId];
    // IsAssigned has shown that the airline is listed; otherwise find could return the end, which
    // erase must not be given. One occurrence goes, to match the one that an assignment appends.
    airlines.erase(std::ranges::find(airlines, airlineId));
    if (airlines.empty()) {
        _airlineAssignedByLivery.Remove(liveryId);
    } else {
        _airlineAssignedByLivery.Set(liveryId, airlines);
    }
}

// It does not look for the airline first, so a second call for the same pair would list it twice
// and take two ReturnCopy calls to clear.
void LiveryDirectory::AddAirlineToAssignedInLivery(const std::string& liveryId, const std::string& airlineId) {
    std::vector<std::string> airlines = _airlineAssignedByLivery.GetValueOrDefault(liveryId);
    airlines.push_back(airlineId);
    _airlineAssignedByLivery.Set(liveryId, airlines);
}

void LiveryManager::Initialize() {
    _entries.Clear();
    for (const Ref<Livery>& livery : AllDefaultLiveries()) {
        const Row row = RowOf<Row>(*livery);
        if (IndexOf(FleetPair::Of(*livery))) {
            Log::Info("Livery row already exists: " + row.AircraftId + " / " + row.AirlineId + " / " + row.LiveryId);
            // Only the first default livery of a pair is its livery: the content should have no other, and the
            // airline lists and the counts know only the entries that the directory keeps.
            Logs::Livery.Error().Write("Random livery already exists in {} in {} on {}", row.LiveryId, row.AircraftId,
                                       row.AirlineId);
            continue;
        }
        RestoreLiveryRow(row.LiveryId, row.AirlineId);
        if (!PlayerLiveryManager::Instance().TryAddToRandomLivery(row)) {
            Logs::Livery.Error().Write("Random livery already exists in {} in {} on {}", row.LiveryId, row.AircraftId,
                                       row.AirlineId);
            continue;
        }
        _entries.Add(row);
    }
    Saved<LiveryTables>().InitAircraftLiveryByAirlineDatabase(_entries.ToList());
}

void LiveryManager::Restore(DatabaseUserSave& userSave) {
    _entries.Clear();
    InitializeAvailableLiveries(userSave);
    for (const Row& row : userSave.Table<LiveryTables>().RequestPlayerAircraftLiveryByAirlineFromSave()) {
        // The row is kept even if its livery is gone from the game, so IndexOf still finds the
        // pair. Without it, GetLiveryByAirlineAndAircraft would take the pair for a new one and
        // insert a default row in the save.
        _entries.Add(row);
        if (!GameData::GetAircraftLivery(row.LiveryId)) {
            Logs::Livery.Error().Write("There is no livery {} in {} for {}", row.LiveryId, row.AirlineId,
                                       row.AircraftId);
            continue;
        }
        RestoreLiveryRow(row.LiveryId, row.AirlineId);
        if (!PlayerLiveryManager::Instance().TryAddToRandomLivery(row)) {
            Logs::Livery.Warning().Write("Random livery already exists in {} in {} on {}", row.LiveryId, row.AircraftId,
                                         row.AirlineId);
        }
    }
}

// Gives the first match, so a second row for the same pair would go unseen. The index holds until
// _entries is cleared, as this class appends and replaces rows but never takes a single one out.
std::optional<int> LiveryManager::IndexOf(const FleetPair& pair) const {
    for (int index = 0; index < _entries.Count(); ++index) {
        if (pair.Matches(_entries[index])) return index;
    }
    return std::nullopt;
}

Ref<Livery> LiveryManager::SetLiveryByAirlineAndAircraft(const FleetPair& pair) const {
    const std::optional<int> index = IndexOf(pair);
    return index ? GameData::GetAircraftLivery(_entries[*index].LiveryId) : nullptr;
}

// The default is for a pair without a row; a row whose livery is gone gives an empty result
// instead. Once the default is added, the next call finds a row and logs nothing. The result is
// also empty when the content has no default.
Ref<Livery> LiveryManager::GetLiveryByAirlineAndAircraft(const FleetPair& pair) {
    if (IndexOf(pair)) return SetLiveryByAirlineAndAircraft(pair);
    Logs::Livery.Error().Write("No livery for aircraft {} for airline {}). Using default aircraft livery!",
                               pair.AircraftId, pair.AirlineId);
    const Ref<Livery> livery = GameData::GetDefaultAircraftLivery(pair.AircraftId, pair.AirlineId);
    if (livery) AddNewAircraftInDirectory(*livery);
    return livery;
}

bool LiveryManager::IsLiveryValid(const FleetPair& pair) const {
    const std::optional<int> index = IndexOf(pair);
    return index && _entries[*index].LiveryId ==
                        Saved<LiveryTables>().GetAircraftLiveryByAirline(pair.AirlineId, pair.AircraftId);
}

// Meant for a pair that has no row yet: nothing here looks for one, and IndexOf would go on
// finding the older.
void LiveryManager::AddNewAircraftInDirectory(const Livery& livery) {
    const Row row = RowOf<Row>(livery);
    _entries.Add(row);
    RestoreLiveryRow(row.LiveryId, row.AirlineId);
    PlayerLiveryManager::Instance().TryAddToRandomLivery(row);
    Saved<LiveryTables>().InsertNewLiveryInDirectory(row);
}

bool LiveryManager::TrySetAirlineLivery(const FleetPair& pair, const std::string& liveryId) {
    if (!IsLiveryValid(pair)) {
        Logs::Livery.Error().Write("Airline {} has no aircraft with id {}! Cannot set livery {}", pair.AirlineId,
                                   pair.AircraftId, liveryId);
        return false;
    }
    const int index = *IndexOf(pair);
    const std::string previousId = _entries[index].LiveryId;
    if (previousId == liveryId) return false;
    const Ref<Livery> livery = FindWearable(pair, liveryId);
    // Taking the copy is the last step that can refuse, so every false result leaves the counts,
    // rows and save as they were.
    if (!livery || !UpdateSpecialLiveryCount(*livery)) return false;

    AddAirlineToAssignedInLivery(liveryId, pair.AirlineId);
    // Changing from Y with 0 free copies to X with 1 leaves 1 of Y and 0 of X, if both are owned.
    ReturnCopy(previousId, pair.AirlineId);
    PlayerLiveryManager& player = PlayerLiveryManager::Instance();
    // The whole row is replaced, so the pair's random mode has to be carried into the new one.
    _entries.Set(index, {pair.AirlineId, pair.AircraftId, liveryId, player.IsAircraftAirlineRandom(pair)});
    Saved<LiveryTables>().SetAircraftLivery(_entries[index]);
    // Comes last so that listeners find the rows, counts and save already changed.
    player.OnAssign.Trigger();
    return true;
}

// Looking up the worn livery may itself add a default row for a pair that has none. A livery that
// is missing or not universal counts as success, since there is nothing to take off.
bool LiveryManager::ResetLiveryToDefault(const FleetPair& pair) {
    const Ref<Livery> worn = GetLiveryByAirlineAndAircraft(pair);
    if (!worn || !worn->IsUniversal()) return true;
    const Ref<Livery> standard = DefaultOf(pair);
    if (!standard || !TrySetAirlineLivery(pair, standard->Id())) return false;
    Logs::Livery.Write("[{}]: Livery {} was changed by {}", pair.AirlineId, worn->Id(), standard->Id());
    return true;
}

void MultipleLiveryManager::Initialize() {
    _entries.Clear();
    for (const Ref<Livery>& livery : AllDefaultLiveries()) {
        _entries.Add(RowOf<Row>(*livery));
        RestoreLiveryRow(livery->Id(), livery->AirlineId());
    }
    Saved<LiveryTables>().InitAircraftMultipleLiveryByAirlineDatabase(_entries.ToList());
}

void MultipleLiveryManager::RestoreMultiple(DatabaseUserSave& userSave) {
    _entries.Clear();
    InitializeAvailableMultipleLiveries(userSave);
    for (const Row& row : userSave.Table<LiveryTables>().RequestPlayerAircraftMultipleLiveryByAirlineFromSave()) {
        _entries.Add(row);
        RestoreLiveryRow(row.LiveryId, row.AirlineId);
    }
}

// The order of the rows is kept, and GetHighestPriorityLivery relies on it. Rows whose livery is
// gone from the game are left out, so the result can be shorter than the pair's rows.
std::vector<Ref<Livery>> MultipleLiveryManager::GetLiveriesByAirlineAndAircraft(const FleetPair& pair) const {
    std::vector<Ref<Livery>> liveries;
    for (const Row& row : _entries) {
        if (!pair.Matches(row)) continue;
        if (const Ref<Livery> livery = GameData::GetAircraftLivery(row.LiveryId)) liveries.push_back(livery);
    }
    return liveries;
}

Ref<Livery> MultipleLiveryManager::GetHighestPriorityLivery(const FleetPair& pair) {
    const std::vector<Ref<Livery>> liveries = GetLiveriesByAirlineAndAircraft(pair);
    // The search runs from the back: for default, A, B it gives B. If all are default, the first
    // in the list is used.
    const auto special =
        std::find_if(liveries.rbegin(), liveries.rend(), [](const Ref<Livery>& each) { return !each->IsDefault(); });
    if (special != liveries.rend()) return *special;
    if (!liveries.empty()) return liveries.front();

    Logs::Livery.Error().Write("There is no livery in randomMode for {} in {}. Returning default!", pair.AircraftId,
                               pair.AirlineId);
    const Ref<Livery> livery = GameData::GetDefaultAircraftLivery(pair.AircraftId, pair.AirlineId);
    if (livery) AddNewAircraftInDirectory(*livery);
    return livery;
}

// Each call draws anew, so two calls for the same pair can differ.
Ref<Livery> MultipleLiveryManager::SetLiveryByAirlineAndAircraft(const FleetPair& pair) const {
    const std::vector<Ref<Livery>> liveries = GetLiveriesByAirlineAndAircraft(pair);
    return liveries.empty() ? nullptr : liveries[Random::Range(0, static_cast<int>(liveries.size()))];
}

void MultipleLiveryManager::AddNewAircraftInDirectory(const Livery& livery) {
    const Row row = RowOf<Row>(livery);
    _entries.Add(row);
    RestoreLiveryRow(row.LiveryId, row.AirlineId);
    Saved<LiveryTables>().AddAircraftLivery(row);
}

// A toggle: a second call with the same livery undoes the first. The livery must be wearable both
// ways, so one of a locked aircraft cannot be taken off either.
bool MultipleLiveryManager::TryUpdateAirlineLivery(const FleetPair& pair, const std::string& liveryId) {
    const Ref<Livery> livery = FindWearable(pair, liveryId);
    if (!livery) return false;
    // Read before the change, which reverses it, because it also picks the signal afterwards.
    const bool isListed = IsAssigned(liveryId, pair.AirlineId);
    if (!(isListed ? RemoveLiveryFromDirectory(pair, liveryId) : AddLiveryToMultipleLiveryDirectory(pair, *livery)))
        return false;
    PlayerLiveryManager& player = PlayerLiveryManager::Instance();
    (isListed ? player.OnDeselect : player.OnAssign).Trigger();
    return true;
}

bool MultipleLiveryManager::RemoveLiveryFromDirectory(const FleetPair& pair, const std::string& liveryId) {
    const auto entry =
        std::ranges::find_if(_entries, [&](const Row& row) { return row.IsSameLivery(pair.AirlineId, liveryId); });
    // The size counts liveries that the game still has. A pair with one of those and one row of a
    // lost livery therefore keeps the first, and there is still something to draw.
    if (entry == _entries.end() || GetLiveriesByAirlineAndAircraft(pair).size() < 2) return false;
    // The save is told first because it needs the row, and RemoveAt would leave the iterator
    // invalid.
    Saved<LiveryTables>().RemoveAircraftLiveryFromMultipleDirectory(*entry);
    _entries.RemoveAt(static_cast<int>(entry - _entries.begin()));
    ReturnCopy(liveryId, pair.AirlineId);
    return true;
}

// The copy is taken first, as the one step that can refuse, so a refusal leaves the list, rows and
// save untouched.
bool MultipleLiveryManager::AddLiveryToMultipleLiveryDirectory(const FleetPair& pair, const Livery& livery) {
    if (!UpdateSpecialLiveryCount(livery)) return false;
    AddAirlineToAssignedInLivery(livery.Id(), pair.AirlineId);
    const Row row{pair.AirlineId, pair.AircraftId, livery.Id()};
    _entries.Add(row);
    Saved<LiveryTables>().AddAircraftLivery(row);
    return true;
}

bool MultipleLiveryManager::ResetLiveryToDefault(const FleetPair& pair) {
    const std::vector<Ref<Livery>> liveries = GetLiveriesByAirlineAndAircraft(pair);
    if (liveries.empty()) return true;
    const Ref<Livery> standard = DefaultOf(pair);
    if (!standard) return false;

    bool done = true;
    // The test is needed because TryUpdateAirlineLivery toggles and would take off a default
    // already listed. Adding the default before the loop also lets a lone universal livery go: U
    // becomes U, D and then D, whereas the last livery of a pair cannot be removed.
    if (std::ranges::none_of(liveries, &Livery::IsDefault)) {
        done = TryUpdateAirlineLivery(pair, standard->Id());
        done ? Logs::Livery.Write("[{}]: default livery has been added to {}", pair.AirlineId, pair.AircraftId)
             : Logs::Livery.Error().Write("Cannot set default livery in airline {} for aircraft {}", pair.AirlineId,
                                          pair.AircraftId);
    }
    // The loop walks the list as it was at the start, so neither the removals nor the added
    // default disturb it. A failure is remembered in done, and the rest are still tried.
    for (const Ref<Livery>& livery : liveries) {
        if (!livery->IsUniversal()) continue;
        if (TryUpdateAirlineLivery(pair, livery->Id())) {
            Logs::Livery.Write("[{}]: {} has been removed from {}", pair.AirlineId, livery->Id(), pair.AircraftId);
        } else {
            Logs::Livery.Error().Write("Cannot set livery {} in airline {} for aircraft {}", livery->Id(),
                                       pair.AirlineId, pair.AircraftId);
            done = false;
        }
    }
    return done;
}

}  // namespace paxhaven
