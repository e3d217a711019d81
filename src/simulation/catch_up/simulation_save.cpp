/*
 * Writes the outcome of a replay to the save, group by group, in the order of the table kGroups.
 * SaveGame allows the saving, helps out a player in debt and then walks that table, where each
 * entry joins a text key, a writer and a test of whether it is needed. The writers draw on two
 * sources: the lists gathered in the result, and the live managers, whose state the replay changed
 * in memory. Once the groups are through, the vehicles are put in place, the queued requests are
 * played back and the whole is committed.
 */
#include "simulation/catch_up/simulation_save.h"

#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight_payments.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airport_data.h"
#include "app/config/settings/game_engine_info.h"
#include "app/startup/airport.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/numbers/saturating.h"
#include "foundation/helpers/time/times.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "save/tables/airline_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_performance_tables.h"
#include "save/tables/flight_tables.h"
#include "save/tables/mission_tables.h"
#include "save/tables/objective_tables.h"
#include "save/tables/progress_table.h"
#include "save/tables/service_order_tables.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"
#include "services/remote/remote_config_manager.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/equipment/engine_vehicle_depot.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"

namespace paxhaven {
namespace {

using Result = const SimulationResult&;

// Three conditions must hold: the remote switch is on, the dollars are below the configured
// maximum, and the real absence has reached the minimum. With a minimum of 3 days, 259199 seconds
// away are one too few and 259200 are enough. A balance equal to the maximum gets nothing.
void RescueIndebtedPlayer() {
    if (!RemoteConfigManager::SavingIndebtedPlayersConfigFetched().Value()) return;
    const SavingIndebtedPlayersInfo& rescue = *GameEngine::GameEngineConfig().GetSavingIndebtedPlayersInfo();
    // SaveGame calls this ahead of its commit, which stores the new date, so the saved date still
    // marks when the player left.
    const std::int64_t away = Times::GetCurrentIrlTimestamp() - Saved<DateTable>().IrlSavedDate();
    if (CurrencyManager::GetCurrency(CurrencyType::Dollar)->Value() >= rescue.MaximumDollars() ||
        away < std::int64_t{rescue.MinimumRealLifeDays()} * Times::OneDayInSeconds)
        return;
    // Sets the balance and does not add to it: a debt of 5000 with 2000 to give ends at 2000, not
    // at -3000. The currency group runs later and so stores the new amount.
    CurrencyManager::SetAmount(CurrencyType::Dollar, rescue.DollarsToGive());
    VelkorAnalytics::LogEvent(SaveIndebtedPlayerEvent());
    for (const auto& equipment : SimulationEngine::GetEngineBuildablesOfType<EngineEquipment>()) {
        if (equipment->CanWearOut()) equipment->RepairAndMaxWearResistance();
    }
}

void SaveCurrencies(Result) {
    std::vector<CurrencyRow> rows;
    // Every currency goes into the one call, whether the replay changed it or not.
    for (const auto& [id, currency] : CurrencyManager::Currencies()) rows.push_back(currency->Save());
    Saved<CurrencyTable>().UpdatePlayerCurrencies(rows);
    // The consumables changed only in memory while the catch-up ran.
    for (const auto& [id, consumable] : ConsumableManager::Consumables())
        Saved<ConsumableTable>().UpdateConsumable(consumable->Save());
}

// The direction becomes part of the event's name and of its keys: "earned" gives sc_earned,
// sc_amount_earned and sc_earned_type. Amounts below 1 send no event, so callers must pass a
// positive figure for spending too.
void LogDollars(const std::string& direction, std::int64_t amount) {
    if (amount < 1) return;
    VelkorAnalytics::LogEvent("sc_" + direction, false, false,
                              {{"sc_amount_" + direction, amount},
                               {"sc_" + direction + "_type", "simulation"},
                               {"sc_pack_name", "none"},
                               {"airport_id", Airport::Current()->Id()}});
}

// Every operation is stored, whatever its currency; the sums made afterwards serve the analytics
// alone.
void SaveFinancialOperations(Result result) {
    std::vector<FinancialOperationRow> rows;
    for (const FinancialOperation& operation : result.NewFinancialOperations) rows.push_back(operation.Save());
    Saved<FinancialOperationTable>().AddFinancialOperations(rows);
    // Dollars only: the replay's costs may be paid in another currency too.
    const auto dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    // Income and spending are summed apart: operations of 500, -200 and 300 give 800 earned and
    // -200 spent, not a net 600. The saturating addition stops at the limit of the type, where a
    // plain one would overflow.
    std::int64_t earned = 0, spent = 0;
    for (const FinancialOperation& operation : result.NewFinancialOperations) {
        // The pointers are tested before the ids are compared through them. An operation without a
        // currency is thus stored above, but left out of both sums.
        if (!dollar || !operation.Currency || operation.Currency->Id() != dollar->Info()->Id()) continue;
        if (operation.Value > 0) earned = Saturating::Add(earned, operation.Value);
        if (operation.Value < 0) spent = Saturating::Add(spent, operation.Value);
    }
    LogDollars("earned", earned);
    // The sum of the negative values is turned positive here, since LogDollars would drop it
    // otherwise.
    LogDollars("spent", Saturating::Abs(spent));
}

/// A flight that was flown in several sub-simulations comes once.
std::vector<FlightRow> RowsOf(const std::vector<Ptr<IFlight>>& flights) {
    // Duplicates are found by the address of the flight object, and the first mention decides the
    // place of its row.
    std::set<const IFlight*> seen;
    std::vector<FlightRow> rows;
    for (const Ptr<IFlight>& flight : flights) {
        // The row is made from the flight as it stands now, so a single one already holds what all
        // the sub-simulations did to it.
        if (seen.insert(flight.get()).second) rows.push_back(flight->CreateFlightSave());
    }
    return rows;
}

// Additions go first, because a flight scheduled and flown in the same replay is in both lists and
// should have its row before the update. Deletions follow both, so a flight that was also added or
// updated still ends up removed. The payments are saved even when all three lists are empty.
void SaveFlights(Result result) {
    FlightTable& table = Saved<FlightTable>();
    if (!result.FlightsToAdd.empty()) table.AddFlights(RowsOf(result.FlightsToAdd));
    if (!result.FlightsToUpdate.empty()) table.UpdateFlights(RowsOf(result.FlightsToUpdate));
    for (const Ptr<IFlight>& flight : result.FlightsToDelete) table.RemoveFlight(flight->FlightId());
    FlightPayments::Save();
}

// Passes on the player's running totals, not what the replay added to them. SaveTotals raises the
// two flight counts afterwards, in the last group.
void SavePax(Result) {
    const PlayerData& player = Player::Data();
    TotalsTable& totals = Saved<TotalsTable>();
    totals.UpdateTheoreticalBoardedPax(player.TheoreticalBoardedPaxCount());
    totals.UpdateBoardedPax(player.BoardedPaxCount().Value());
    totals.UpdateTotalPax(player.TotalPaxCount().Value());
    totals.UpdateCommercialFlights(player.FlightsCommercialCount());
    totals.UpdateGeneralAviationFlights(player.FlightsGeneralAviationCount());
}

void SaveTotals(Result result) {
    // A flight is in both lists when it was scheduled during the replay, and in one of them again for each
    // sub-simulation that flew it: it counts once.
    int airliners = 0, lightAircraft = result.EstimatedGeneralAviationFlights;
    // Ids are compared here, across both lists. With 3 estimated light aircraft, an airliner
    // listed twice that took off and another still on its stand, the result is 1 airliner and 3
    // light aircraft.
    std::set<std::string> counted;
    for (const auto* list : {&result.FlightsToAdd, &result.FlightsToUpdate}) {
        for (const Ptr<IFlight>& flight : *list) {
            // The test for 0 comes first, so a flight that has not taken off is neither counted
            // nor noted as seen.
            if (flight->RealTakeOffEndTime == 0 || !counted.insert(flight->FlightId()).second) continue;
            ++(flight.Is<CommercialFlight>() ? airliners : lightAircraft);
        }
    }
    // Each of these writes its total.
    PlayerData& player = Player::Data();
    if (airliners > 0) player.IncreaseCommercialFlightsCount(airliners);
    if (lightAircraft > 0) player.IncreaseGeneralAviationFlightsCount(lightAircraft);
}

// Runs twice in one batch, and each time builds its rows afresh from the manager, so the second
// pass picks up what changed in between. The manager must still know every queued id, as its
// answer is dereferenced directly.
void SaveContracts(Result result) {
    std::vector<PlayerContractRow> rows;
    for (const std::string& id : result.ContractsToUpdate)
        rows.push_back(*PlayerContractManager::Instance().GetContractSaveById(id));
    if (!rows.empty()) Saved<ContractTables>().UpdateContracts(rows);
}

// The row is found by the airport's DatabaseId, which is not the Id that LogDollars sends.
void SaveSatisfaction(Result) {
    Saved<SatisfactionTable>().UpdateSatisfaction(Airport::Current()->DatabaseId(),
                                                  PlayerAirlineManager::Instance()->GlobalSatisfaction().Value());
}

void SaveObjectives(Result result) {
    for (const auto& row : result.ContractObjectivesToUpdate)
        Saved<ObjectiveTables>().UpdateContractObjectiveProgress(row);
    for (const auto& row : result.AirlineObjectivesToUpdate)
        Saved<ObjectiveTables>().UpdateAirlineObjectiveProgress(row);
}

// Each queued airline must have player data in the current airport, because the lookup is followed
// directly. The global relationship is refreshed here too, and so only when at least one airline
// was queued.
void SaveAirlines(Result result) {
    std::vector<PlayerAirlineRow> rows;
    for (const std::string& id : result.PlayerAirlinesToUpdate)
        rows.push_back(PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(id)->Save());
    Saved<AirlineTables>().UpdateAirlines(rows);
    PlayerAirlineManager::UpdateGlobalRelationship();
}

// Relies on the test beside it in kGroups: without a current fuel order there is nothing to
// dereference.
void SaveFuelOrder(Result) {
    Saved<ServiceOrderTables>().UpdateCurrentFuelOrder(*PlayerOrderData::CurrentFuelOrder().Value());
}

void SaveMealsAndGarbage(Result) {
    Saved<BuildableTables>().UpdateMealsForCateringBuildingsNeeded();
    for (const auto& building : SimulationEngine::Data().EngineCabinCleaningBuildings)
        Saved<BuildableTables>().UpdateCurrentGarbage(building->UID(), building->CurrentStock().Value());
    // Tested here and not in kGroups, since the meals and the garbage of this group have to be
    // written even without an order.
    if (const auto order = PlayerOrderData::CurrentGarbageCleanOrder().Value())
        Saved<ServiceOrderTables>().UpdateCurrentGarbageCleanOrder(*order);
}

// Goes through the vehicles of all depots, each of which must be an EngineVehicle for the cast to
// hold.
void PlaceVehicles() {
    for (const Ptr<EngineVehicleDepot>& depot : SimulationEngine::Data().EngineVehicleDepots) {
        for (const Ptr<IEngineVehicle>& vehicle : depot->AllVehicles())
            vehicle.As<EngineVehicle>()->SetFinalPositionAfterSimulation();
    }
    // Handled on its own, outside the loop over the depots, and it may be absent.
    if (const auto& truck = SimulationEngine::Data().DefaultPushbackTruck) truck->SetFinalPositionAfterSimulation();
}

// The default test of a Group: an entry of kGroups with no third member is written in every batch.
bool Always(Result) {
    return true;
}

/// The groups of the batch, in order, each with the text shown while it waits for its frame. A group for which there
/// is nothing to save is skipped together with its text and its frame.
struct Group {
    const char* key;
    // A plain function pointer, so a lambda fits only if it captures nothing; whatever a writer
    // needs must come through the result or the global managers.
    void (*write)(Result);
    bool (*needed)(Result) = Always;
};

// Mind the neighbours when adding or moving a group: SavingContracts builds on the flight
// performances saved before it, and SavingTotals on the counts that SavingPax passes on.
constexpr Group kGroups[] = {
    {"Loading/Simulation/SavingWear", [](Result) { SimulationEngine::SaveEquipmentsWear(); }},
    {"Loading/Simulation/SavingShopEarnings", [](Result) { SimulationEngine::SaveShopsTotalEarnings(); }},
    {"Loading/Simulation/SavingCurrencies", SaveCurrencies},
    {"Loading/Simulation/SavingExperience",
     [](Result result) {
         Saved<PlayerProgressTable>().UpdatePlayerProgress(PlayerLevelManager::Instance()->Save());
         SaveContracts(result);
     }},
    {"Loading/Simulation/SavingFinancialOperations", SaveFinancialOperations,
     [](Result result) { return !result.NewFinancialOperations.empty(); }},
    {"Loading/Simulation/SavingFlights", SaveFlights},
    {"Loading/Simulation/SavingPax", SavePax},
    {"Loading/Simulation/SavingDelays",
     [](Result result) { Saved<ContractTables>().SaveDelays(result.DelaysToInsert); },
     [](Result result) { return !result.DelaysToInsert.empty(); }},
    {"Loading/Simulation/SavingFlightPerformances",
     [](Result) { Saved<FlightPerformanceTables>().SaveFlightPerformances(); }},
    // Once more, now that the flights' reports are saved.
    {"Loading/Simulation/SavingContracts", SaveContracts,
     [](Result result) { return !result.ContractsToUpdate.empty(); }},
    {"Loading/Simulation/SavingSatisfaction", SaveSatisfaction},
    {"Loading/Simulation/SavingObjectives", SaveObjectives},
    {"Loading/Simulation/SavingAirlines", SaveAirlines,
     [](Result result) { return !result.PlayerAirlinesToUpdate.empty(); }},
    {"Loading/Simulation/SavingMissions",
     [](Result result) { Saved<MissionTables>().UpdateMissions(result.MissionsToUpdate); },
     [](Result result) { return !result.MissionsToUpdate.empty(); }},
    {"Loading/Simulation/SavingFuelDepots", [](Result) { Saved<BuildableTables>().UpdateFuelForTaggedDepots(); }},
    {"Loading/Simulation/SavingFuelOrder", SaveFuelOrder,
     [](Result) { return PlayerOrderData::CurrentFuelOrder().Value() != nullptr; }},
    {"Loading/Simulation/SavingCateringBuildings", SaveMealsAndGarbage},
    {"Loading/Simulation/SavingChristmasFactories",
     [](Result) { Saved<BuildableTables>().UpdateGiftsForChristmasFactoriesNeeded(); }},
    {"Loading/Simulation/SavingTotals", SaveTotals},
};

}  // namespace

// The pointer is taken by value, so that the coroutine has its own across every wait, whatever
// becomes of the caller's variable.
Task<> SimulationSave::SaveGame(Ptr<SimulationResult> result) {
    LightSimulation::AuthorizeSave();
    RunGuarded(RescueIndebtedPlayer);
    for (const auto& [key, write, needed] : kGroups) {
        // Asked when the group's turn comes and not up front, so the answer takes in what earlier
        // groups have done.
        if (!needed(*result)) continue;
        LightSimulation::UpdateSimulationState(Translations::Translate(key), false);
        co_await LightSimulation::NextStep();
        RunGuarded([&] { write(*result); }, key);
    }
    PlaceVehicles();
    // The playback stays ahead of the commit, so that what it writes is part of it. Each has its
    // own guard, which lets the commit go on after a failed playback.
    RunGuarded([] { OpenedSave().PlaybackRequestQueue(); });
    RunGuarded([] { OpenedSave().CommitCatchUp(); });
    if (BackendManager::LoggedIn().Value()) BackendClientUtils::SendDollarsStatistic();
}

}  // namespace paxhaven
