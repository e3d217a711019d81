/*
 * Keeps the contracts of the current airport in three dictionaries that share the same row
 * objects: a signed row stays in the signed one, and joins the completed or the cancelled one when
 * it ends. Start-up runs Restore for a save or Initialize for a new game, then FinalizeLoad, which
 * sets the limit, computes the satisfaction and subscribes to later events. Endings arrive through
 * AddCompletedContract and AddCancelledContract, from play and from Restore alike. They write
 * nothing before the game is loaded, and during a catch-up they leave the row to it.
 */
#include "airlines/contracts/player_contract_manager.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/objectives/contract_objective.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/settings/planning_settings.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "save/player.h"
#include "save/tables/contract_tables.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/objective_tables.h"
#include "save/tables/progress_table.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

namespace {

/// What is filed before that comes from the save.
bool IsGameLoaded() {
    return GameInitializationStatus::GameStateLoaded().Value();
}

}  // namespace

void PlayerContractManager::Initialize() {
    // A count of 0 stands for "not set yet", so a value that is already there is kept. The setter
    // also writes the starting count to the save.
    if (_unlockedPlanningSlotsAmount == 0)
        SetUnlockedPlanningSlots(Player::Instance()->GetPlanningSlotsConfig()->StartingPlanningSlotsCount());
}

void PlayerContractManager::Restore(DatabaseUserSave& userSave) {
    // Missing or blank text leaves the count as it is. The blank check has to come first, since
    // std::stoi throws on text without a number.
    const auto slots =
        userSave.Table<GlobalDataTable>().RequestGlobalDataAirportSpecificFromSave(GlobalDataTable::kPlanningSlots);
    if (slots && !IsBlank(*slots)) _unlockedPlanningSlotsAmount = std::stoi(*slots);

    // Read once for all contracts; each row then picks out its own objectives by contract id.
    const auto objectives = userSave.Table<ObjectiveTables>().RequestPlayerContractObjectivesFromSave();
    for (const PlayerContractRow& saved : userSave.Table<ContractTables>().RequestPlayerContractsFromSave(true)) {
        const auto row = Make<PlayerContractRow>(saved);
        row->Info = ContractManager::GetContract(row->ContractId);
        _signed.Add(row->ContractId, row);
        // Comes before the branches below, because cancelling a row unregisters the listeners of
        // its objectives and needs them to exist.
        row->RestoreObjectives(objectives);
        if (row->Completed) {
            // A breakdown is passed on as failed, so a restored one doesn't count as completed
            // without incident.
            AddCompletedContract(row, row->GetState() == contracts::ContractState::Breakdown);
        } else if (row->Cancelled) {
            AddCancelledContract(row);
        }
    }
}

void PlayerContractManager::FinalizeLoad() {
    // The first administrative building decides the limit by its upgrade. Without any building,
    // the initial limit from the settings holds.
    const auto& buildings = SimulationEngineData::Instance().EngineAdministrativeBuildings;
    _signedContractsLimit = buildings.IsEmpty()
                                ? ContractManager::Settings().InitialSignedContractLimit()
                                : buildings[0]->EngineContractSignLimitUpgrade()->GetContractSignLimit();
    UpdateAveragePaxSatisfaction();
    // The average is computed once by hand just above, since this subscription reacts to new
    // flights and not to those already in the save.
    _flights = OnNewFlightPerformance.Subscribe([this] { UpdateAveragePaxSatisfaction(); });
    // Some objectives ignore the flights of a catch-up, and take what the save holds once it is written: those of the
    // contracts that ran during it.
    _catchUp = LightSimulation::SimulationIsRunning().SkipFirst().Subscribe([this](bool running) {
        // The start of the catch-up is kept to tell, at its end, which contracts were still
        // running in it. SkipFirst drops the value given on subscribing, which would otherwise
        // look like a catch-up that has just ended.
        if (running) return void(_catchUpStart = GameDate::Now());
        for (const auto& [id, row] : _signed) {
            // With a catch-up that began at 5000, a contract that ended at 4000 is passed over,
            // while one that ended at 6000 is told, as is one still in progress.
            if (row->GetState() != contracts::ContractState::InProgress && row->EndDate < _catchUpStart) continue;
            for (const Ptr<ContractObjective>& objective : row->Objectives) objective->OnSimulationDone();
        }
    });
}

// Goes by the two flags and not by State: a contract whose end is already recorded still takes up
// a place until AddCompletedContract or AddCancelledContract has run.
int PlayerContractManager::SignedActiveContractsAmount() const {
    int count = 0;
    for (const auto& [id, row] : _signed) count += row->Completed || row->Cancelled ? 0 : 1;
    return count;
}

std::vector<Ptr<PlayerContractRow>> PlayerContractManager::GetContractsInProgress(std::int64_t date) const {
    std::vector<Ptr<PlayerContractRow>> running;
    for (const auto& [id, row] : _signed) {
        // A completed contract counts as running for dates before its end: with an EndDate of 5000
        // it is listed for 4000 but not for 5000. A cancelled one is left out whatever the date,
        // and one that hasn't ended is listed for any date.
        if (row->Completed ? date < row->EndDate : !row->Cancelled) running.push_back(row);
    }
    return running;
}

std::vector<FlightPerformanceRow> PlayerContractManager::GetContractFlightSaves(const std::string& contractId) {
    return Saved<FlightPerformanceQueries>().GetFlightPerformances(contractId, true);
}

bool PlayerContractManager::AddSignedContract(const ContractInfo& contract) {
    if (_signed.ContainsKey(contract.Id())) {
        Log::Error("Contract " + contract.Id() + " is already signed!");
        return false;
    }
    // Sign also makes the objectives listen, so the duplicate check has to come before it;
    // otherwise a refused signature would leave a second set of listeners.
    const Ptr<PlayerContractRow> row = PlayerContractRow::Sign(contract);
    _signed.Add(row->ContractId, row);
    std::vector<ContractObjectiveRow> objectives;
    for (const Ptr<ContractObjective>& objective : row->Objectives) objectives.push_back(objective->Save());
    Saved<ContractTables>().AddPlayerContract(*row, objectives);
    return true;
}

void PlayerContractManager::AddCancelledContract(const Ptr<PlayerContractRow>& contract) {
    if (_cancelled.ContainsKey(contract->ContractId))
        return Log::Error("Contract " + contract->ContractId + " was already deleted!");
    contract->Cancelled = true;
    // A cancelled contract stays among the signed ones, so its objectives live on and would keep
    // reacting to flights if they were not unregistered here.
    for (const Ptr<ContractObjective>& objective : contract->Objectives) objective->UnregisterListeners();
    _cancelled.Add(contract->ContractId, contract);
    // The order of the two checks matters: LeaveToCatchUp also marks the row for a later write,
    // which must not happen for rows that are just being restored.
    if (IsGameLoaded() && !contract->LeaveToCatchUp()) Saved<ContractTables>().DeleteContract(*contract);
}

void PlayerContractManager::AddCancelledContract(const ContractInfo& contract) {
    const Ptr<PlayerContractRow> row = _signed[contract.Id()];
    // The row is looked up among the signed contracts, so the contract must have been signed.
    // Cancelling leaves State alone, which is how LogBreakdown can tell the player's choice from a
    // breakdown.
    AddCancelledContract(row);
    row->LogBreakdown();
}

void PlayerContractManager::AddCompletedContract(const Ptr<PlayerContractRow>& contract, bool failed) {
    if (_completed.ContainsKey(contract->ContractId))
        return Log::Error("Contract " + contract->ContractId + " was already completed!");
    contract->Completed = true;
    _completed.Add(contract->ContractId, contract);
    // The flag, the dictionary and the save are brought up to date before the subscribers hear of
    // it, so they can query this manager from their handlers.
    if (IsGameLoaded() && !contract->LeaveToCatchUp()) Saved<ContractTables>().CompleteContract(*contract);
    _onContractCompleted.OnNext(contract);
    // One cancelled flight is enough to hold this back, even if the contract succeeded.
    if (!failed && contract->CancelledFlightsCount == 0) _onContractCompletedWithoutIncident.Trigger();
}

void PlayerContractManager::LogNewContract(const Airline& airline) {
    PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airline)->LogNewContract();
}

void PlayerContractManager::SetUnlockedPlanningSlots(int count) {
    _unlockedPlanningSlotsAmount = count;
    Saved<GlobalDataTable>().UpdateGlobalDataAirportSpecific(GlobalDataTable::kPlanningSlots, std::to_string(count));
}

// Averages the airlines' satisfaction as a share of their own maximum, weighted by flights flown.
// An airline at 30 of 60 points with 10 flights and one at 80 of 100 with 30 flights give (0.5 *
// 10 + 0.8 * 30) / 40 = 0.725.
void PlayerContractManager::UpdateAveragePaxSatisfaction() {
    float shares = 0;
    int flights = 0;
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines()) {
        const int flown = airline->AirlineTotalFlights().Value();
        if (flown < 1) continue;
        const auto points = static_cast<float>(airline->GetAirline()->PaxSatisfaction()->TotalPoints());
        shares += airline->AveragePaxSatisfaction().Value() / points * static_cast<float>(flown);
        flights += flown;
    }
    // Before the first flight the value is the neutral middle, the same as the property starts
    // with, which also avoids a division by zero.
    _averagePaxSatisfaction.SetValue(flights == 0 ? 0.5F : shares / static_cast<float>(flights));
}

}  // namespace paxhaven
