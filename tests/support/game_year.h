/*
 * Writes past contracts, their flights and the money they moved straight into the save tables,
 * without simulating any of it. Write goes contract by contract: it generates and signs one, adds
 * its flights day by day while summing them up in the contract's row, then closes the contract.
 * Money operations are only collected on the way and stored together at the end. It needs a
 * running game, since it takes the date, the airport and the contract managers from it.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/assets/assets.h"
#include "save/gateway/database_utils.h"
#include "save/tables/contract_tables.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_performance_tables.h"
#include "simulation/core/game_date.h"

/// A year in the life of the running game's airport, written into its save as the game would have written it: the
/// screens that read the history can then be tried on a full one. Restart the game to have the contracts loaded.
namespace paxhaven::GameYear {

// While Write runs, these are also its counters: contract ids, airlines and flight numbers are
// derived from them.
struct Written {
    int Contracts = 0;
    int Flights = 0;
    int Operations = 0;
};

/// `days` before now, `flightsPerDay` short-haul flights a day, each contract ten days long. The figures vary from one
/// flight to the next, and a few flights come late, so that averages and charts have something to show.
inline Written Write(int days = 365, int flightsPerDay = 8) {
    constexpr int kDaysPerContract = 10;
    constexpr std::int64_t kDay = 24 * 3600;
    constexpr std::int64_t kTurnaround = 3600;
    const std::int64_t start = GameDate::Now() - days * kDay;
    const int airport = DatabaseUtils::CurrentAirportId();
    const std::string model = Assets::Load<AircraftModel>("tessaro_30")->Name();
    const char* airlines[] = {"coralwing", "fernway"};
    Written written;
    std::vector<FinancialOperationRow> operations;
    // Collects one operation for the current airport. Income is positive and costs are negative.
    const auto pay = [&](const char* id, const char* category, std::int64_t date, std::int64_t value) {
        operations.push_back({id, "dollar", date, value, category, airport});
    };

    for (int first = 0; first < days; first += kDaysPerContract) {
        // The last contract gets the days that remain. The default 365 days make 36 contracts of
        // ten days and one of five, with 8 flights a day 2920 flights in all.
        const int length = std::min(kDaysPerContract, days - first);
        ContractInfoRow terms{.ContractId = fmt::format("year{}", written.Contracts),
                              .AirlineId = airlines[written.Contracts % 2],
                              .ContractType = ContractType::Charter,
                              .AircraftModelName = model,
                              .SlotTime = SlotTime::ALL,
                              .FlightCount = length * flightsPerDay,
                              .PaymentPerTakeOff = 1000,
                              .PaymentPerPax = 10};
        for (const char* service : {"fuel", "catering", "luggage"})
            terms.NecessaryServices.push_back({terms.ContractId, service});
        const auto info = ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms));
        PlayerContractManager& contracts = PlayerContractManager::Instance();
        contracts.AddSignedContract(*info);
        // The saved row is fetched after the signing, and the totals of the flights below are
        // added to it.
        const Ptr<PlayerContractRow> contract = contracts.GetContractSaveById(info->Id());
        ++written.Contracts;

        for (int day = first; day < first + length; ++day) {
            const std::int64_t morning = start + day * kDay + 6 * 3600;
            // Flights start two hours apart, from the sixth hour of the day, and last one hour.
            // Nine a day fit, the ninth ending at hour 23, while a tenth would run into the next
            // day.
            for (int k = 0; k < flightsPerDay; ++k) {
                const int n = written.Flights++;
                const auto flight = Make<FlightPerformanceRow>();
                flight->FlightId = fmt::format("{}_{}", info->Id(), n);
                flight->ContractId = info->Id();
                flight->FlightNumber = n;
                flight->RampName = fmt::format("Ramp {}", 1 + k % 3);
                // Every seventh flight arrives ten minutes late and every eleventh loses a quarter
                // of an hour on the ground. Flight 77 has both, as has the very first.
                flight->ArrivalDelay = n % 7 == 0 ? 600 : 0;
                flight->GroundDelay = n % 11 == 0 ? 900 : 0;
                flight->TheoreticalLandingStartTime = morning + k * 2 * kTurnaround;
                flight->TheoreticalDisembarkingStartTime = flight->TheoreticalLandingStartTime + 180;
                flight->TheoreticalDisembarkingEndTime = flight->TheoreticalDisembarkingStartTime + 600;
                flight->DisembarkingStartTime = flight->TheoreticalDisembarkingStartTime + flight->ArrivalDelay;
                flight->DisembarkingEndTime = flight->DisembarkingStartTime + 600;
                flight->TheoreticalTakeOffEndTime = flight->TheoreticalLandingStartTime + kTurnaround;
                // Runs from 0.70 to 0.97 over ten flights and then starts again. Catering is a
                // tenth higher and needs its cap from 0.91 on, where the sum would pass 1.
                const float share = 0.7F + 0.03F * static_cast<float>(n % 10);
                flight->FuelPercentage = share;
                flight->CateringPercentage = std::min(1.F, share + 0.1F);
                flight->LuggageUnloadPercentage = flight->LuggageLoadPercentage = 1;
                flight->RunwayWear = flight->TaxiwayWear = flight->RampWear = 0.002F;
                flight->DebarkedPAX = flight->EmbarkedPAX = 24 + n % 7;
                flight->CheckInDeskedPAX = flight->SecurityGatedPAX = flight->BoardingDeskedPAX = flight->EmbarkedPAX;
                flight->PoliceControlledPAX = flight->DebarkedPAX;
                flight->AveragePaxSatisfactionPathfinding = flight->AveragePaxSatisfactionSpeed = share;
                flight->AveragePaxSatisfactionDensity = flight->AveragePaxSatisfactionTotal = share;
                // The same sum as the aircraft and passenger charges paid below. With 24
                // passengers it is 1240.
                flight->TotalEarnings = 1000 + 10 * flight->EmbarkedPAX;
                flight->CompletionStatus = n % 7 == 0 ? FlightCompletionStatus::Warning : FlightCompletionStatus::Good;
                Saved<FlightPerformanceTables>().AddFlightPerformance(flight);
                contract->AddDelay(flight->GetTotalDelay());
                ++contract->CompletedFlightsCount;
                contract->FlightScoreSum += static_cast<int>(share * 100);

                const std::int64_t takeOff = flight->TheoreticalTakeOffEndTime;
                pay("AircraftCharges", "ShortHaul", takeOff, 1000);
                pay("PaxCharges", "ShortHaul", takeOff, 10 * flight->EmbarkedPAX);
                pay("FuelServiceRevenues", "FuelService", takeOff, 120);
                pay("CateringServiceRevenues", "CateringService", takeOff, 80);
                // Seven and a half per passenger in whole numbers: 25 passengers give 187.
                pay("ShopSales", "TerminalShops", takeOff, 15 * flight->EmbarkedPAX / 2);
            }
            // One minute before the day is over. Since the days are counted back from now, the
            // last day's costs fall a minute before the present.
            const std::int64_t evening = start + day * kDay + 23 * 3600 + 59 * 60;
            pay("RunwayCosts", "BuildableDailyCost", evening, -400);
            pay("ShortHaulRampCosts", "BuildableDailyCost", evening, -900);
            pay("CheckInDeskCosts", "BuildableDailyCost", evening, -360);
            pay("SecurityGateCosts", "BuildableDailyCost", evening, -300);
            pay("FuelServiceExpenses", "FuelService", evening, -250);
            pay("ShopRent", "TerminalShops", evening, 300);
            // The first repair is on day 29, counted from 0, and a year of 365 days has twelve.
            if (day % 30 == 29) pay("Repairs", "Maintenance", evening, -2500);
        }
        // The totals are stored once, after the contract's last flight, and before the contract is
        // closed.
        Saved<ContractTables>().UpdateContractAfterFlight(*contract);
        // The counter has already moved on, so the third contract is the first to end as
        // excellent, then every third after it.
        contract->CompletionStatus = written.Contracts % 3 == 0 ? ContractStatus::Excellent : ContractStatus::Good;
        contract->SaveContractEnd(false, start + (first + length) * kDay, 100, 20, 0);
        contracts.AddCompletedContract(contract, false);
    }
    written.Operations = static_cast<int>(operations.size());
    Saved<FinancialOperationTable>().AddFinancialOperations(operations);
    return written;
}

}  // namespace paxhaven::GameYear
