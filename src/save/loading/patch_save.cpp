/*
 * Repairs the current airport's save in four steps: contract lines left isolated are deleted,
 * contracts that have flown all they owe are ended, a game date behind the latest flight end is
 * moved forward, and repeated worksites are removed. The date and the flight ends are read once at
 * the start and handed to the steps. A flight end of 0 means that the flight has not ended yet,
 * and both the contract step and the date step build on that.
 */
#include <set>

#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "save/loading/load_save.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/date_table.h"
#include "save/tables/flight_tables.h"

namespace paxhaven {

namespace {

// Charters trust the counter kept in the player's row, while other contracts count their ended
// flights, one per week of duration. A regular contract of 3 weeks is overdue with 3 ended
// flights, but not with 2.
bool IsOverdue(const PlayerContractRow& contract, const ContractInfoRow& info, const std::vector<FlightRow>& flights) {
    if (info.ContractType == ContractType::Charter) return contract.CompletedFlightsCount >= info.FlightCount;
    const auto isFlown = [&](const FlightRow& flight) {
        return flight.ContractId == info.ContractId && flight.RealEndTime != 0;
    };
    return std::ranges::count_if(flights, isFlown) >= info.RegularContractDurationInWeeks;
}

void EndOverdueContracts(DatabaseUserSave& save, const std::vector<FlightRow>& flights, std::int64_t date) {
    ContractTables& table = save.Table<ContractTables>();
    const std::vector<ContractInfoRow> infos = table.RequestContractInfoFromSave({}, false);
    for (PlayerContractRow& contract : table.RequestPlayerContractsFromSave(false)) {
        if (contract.State.Value() != contracts::ContractState::InProgress) continue;
        const auto info = std::ranges::find(infos, contract.ContractId, &ContractInfoRow::ContractId);
        if (info == infos.end() || !IsOverdue(contract, *info, flights)) continue;

        DebugUtils::ReportIssue(ContractNotCompletedException("(Patch) Contract should be completed but isn't, id: " +
                                                              contract.ContractId));
        // The restore that follows files it as completed.
        contract.ForceContractEnd(date);
        table.ForceContractEnd(contract);
        // Flights that ended stay in the save as history; only those of the ended contract still
        // waiting are removed.
        for (const FlightRow& flight : flights) {
            if (flight.ContractId == contract.ContractId && flight.RealEndTime == 0)
                save.Table<FlightTable>().RemoveFlight(flight.FlightId);
        }
    }
}

void MoveDatePastFlights(DatabaseUserSave& save, const std::vector<FlightRow>& flights, std::int64_t date) {
    if (flights.empty()) return;
    // Ends of 0, 500 and 900 give 900, so a date of 700 becomes 900. The empty list has to return
    // earlier, because the maximum of an empty range is undefined.
    const std::int64_t lastTakeOff = std::ranges::max(flights, {}, &FlightRow::RealEndTime).RealEndTime;
    if (date >= lastTakeOff) return;
    DebugUtils::Report<BackToTheFutureCustomException>(
        fmt::format("Game date is {} but highest flight takeoff date is {}", date, lastTakeOff));
    save.Table<DateTable>().ForceSetGameDate(lastTakeOff);
}

void RemoveDuplicateWorksites(BuildableTables& table) {
    std::set<std::string> templates;
    for (const WorksiteRow& worksite : table.FetchBuildables<WorksiteRow>(false)) {
        // The insertion reports false for a template already seen, so the first row fetched stays
        // and later ones go.
        if (!templates.insert(worksite.TemplateId).second) table.RemoveBuildable(WorksiteRow::kTable, worksite.UID);
    }
}

}  // namespace

void LoadSave::PatchSave(DatabaseUserSave& save) {
    save.Patching = true;
    const std::int64_t date = save.Table<DateTable>().GameSavedDate();
    // Every flight of the airport, seven hundred after a month of play: the checks need their ends alone.
    const std::vector<FlightRow> flights = save.Table<FlightTable>().FetchFlightEndsFromSave({});
    save.Table<ContractTables>().DeleteIsolatedContractLines();
    EndOverdueContracts(save, flights, date);
    MoveDatePastFlights(save, flights, date);
    RemoveDuplicateWorksites(save.Table<BuildableTables>());
    save.Patching = false;
}

}  // namespace paxhaven
