// Whether the flights were paid once each, however often the game was cut short.

#include <iomanip>
#include <sstream>

#include "airlines/flights/commercial_flight.h"
#include "app/config/settings/game_engine_info.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/io/file.h"
#include "play/command.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_tables.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven::play {
namespace {

/// The airliners that had left at an earlier check, with their times, one to a line: each must still have left then.
void CheckLedger(const std::filesystem::path& ledger, const std::vector<FlightRow>& flights) {
    std::map<std::string, std::int64_t> left;
    for (const FlightRow& flight : flights)
        if (flight.RealEndTime > 0 && !flight.IsCancelled) left[flight.FlightId] = flight.RealEndTime;
    std::istringstream earlier(TryReadFile(ledger).value_or(""));
    for (std::string id; earlier >> std::quoted(id);) {
        std::int64_t time = 0;
        earlier >> time;
        const auto now = left.find(id);
        if (now == left.end()) throw Failure(fmt::format("{} had left, and now it has not", id));
        if (now->second != time) throw Failure(fmt::format("{} left at {}, and now at {}", id, time, now->second));
    }
    std::ostringstream lines;
    for (const auto& [id, time] : left) lines << std::quoted(id) << ' ' << time << '\n';
    WriteFileAtomically(ledger, lines.str());
}

/// An airliner is paid for its take-off when it gets its end time, and for its passengers when boarding ends; both
/// are dated rows of the finances, without the flight's id. So in a save that has folded nothing yet, there is one
/// take-off payment for each airliner that left, and one passenger payment for each of those and for each airliner
/// still here that has boarded. The wallet holds its first amount and every row. Light aircraft are left out: a
/// replay puts a formula in place of most of them. With a ledger, the airliners that had left at the last check with
/// it must still have left at the same times, as a take-off that the file had and lost could be flown and paid again.
void ExpectPaidOnce(Player&, Arguments& arguments) {
    const std::optional<std::string> ledger = arguments.Empty() ? std::nullopt : std::optional(arguments.Text());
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
    const std::vector<FlightRow> flights = Saved<FlightTable>().FetchFlightsFromSave({});
    for (const FlightRow& flight : flights) left += flight.RealEndTime > 0 && !flight.IsCancelled;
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
    if (ledger) CheckLedger(*ledger, flights);
    fmt::print("paid once: {} take-offs, {} passenger payments, {} dollars\n", left, passengerPayments, moved);
    std::fflush(stdout);
}

const Command expectPaidOnce("expect-paid-once", "[LEDGER]",
                             "Each airliner that left was paid once for its take-off and once for its passengers, and "
                             "the wallet matches the finances; those in the ledger file have still left",
                             ExpectPaidOnce);

}  // namespace
}  // namespace paxhaven::play
