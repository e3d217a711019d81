// Whether the flights were paid once each, however often the game was cut short.

#include "airlines/flights/commercial_flight.h"
#include "app/config/settings/game_engine_info.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation_id.h"
#include "play/command.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven::play {
namespace {

/// An airliner is paid for its take-off when it gets its end time, and for its passengers when boarding ends; both
/// are dated rows of the finances, without the flight's id. So in a save that has folded nothing yet, there is one
/// take-off payment for each airliner that left, and one passenger payment for each of those and for each airliner
/// still here that has boarded. The wallet holds its first amount and every row. Light aircraft are left out: a
/// replay puts a formula in place of most of them.
void ExpectPaidOnce(Player&, Arguments&) {
    const TimeSpan age = GameDate::Current().Date().Value() - GameDate::Current().GameStartOriginalDate();
    const int keptDays = GameEngine::GameEngineConfig().GameDataToKeepInTycoonDays();
    if (age.TotalDays() >= keptDays)
        throw Failure(fmt::format("the game is {:.1f} days old, and the save folds payments older than {} days",
                                  age.TotalDays(), keptDays));

    const std::string dollar = CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
    std::int64_t takeOffPayments = 0, passengerPayments = 0, dollars = 0;
    for (const FinancialOperationRow& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(0)) {
        takeOffPayments += row.OperationId == ToString(FinancialOperationId::AircraftCharges);
        passengerPayments += row.OperationId == ToString(FinancialOperationId::PaxCharges);
        if (row.CurrencyId == dollar) dollars += row.Value;
    }
    std::int64_t left = 0, boarded = 0;
    for (const FlightRow& flight : Saved<FlightTable>().FetchFlightsFromSave({}))
        left += flight.RealEndTime > 0 && !flight.IsCancelled;
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList())
        boarded += flight.Is<CommercialFlight>() && flight->RealTakeOffEndTime == 0 &&
                   flight->PaidCharges.contains("passengers");

    if (takeOffPayments != left)
        throw Failure(fmt::format("{} take-offs were paid, but {} airliners left", takeOffPayments, left));
    if (passengerPayments != left + boarded)
        throw Failure(
            fmt::format("{} flights were paid for their passengers, but {} airliners left and {} have boarded",
                        passengerPayments, left, boarded));
    const std::int64_t moved = CurrencyManager::GetAmount(CurrencyType::Dollar) -
                               CurrencyManager::GetInfo(CurrencyType::Dollar)->InitialValue();
    if (moved != dollars)
        throw Failure(fmt::format("the dollars moved by {}, but the finances add up to {}", moved, dollars));
    fmt::print("paid once: {} take-offs, {} passenger payments, {} dollars\n", left, passengerPayments, moved);
    std::fflush(stdout);
}

const Command expectPaidOnce("expect-paid-once", "",
                             "Each airliner that left was paid once for its take-off and once for its passengers, and "
                             "the wallet matches the finances",
                             ExpectPaidOnce);

}  // namespace
}  // namespace paxhaven::play
