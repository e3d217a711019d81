// The passengers, and what the books say of their flights.

#include "airlines/contracts/flight_performance_row.h"
#include "airport/camera/player_camera.h"
#include "airport/passengers/passenger.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "play/command.h"
#include "save/tables/flight_performance_queries.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven::play {
namespace {

std::vector<FlightPerformanceRow> SavedRecords() {
    return Saved<FlightPerformanceQueries>().ListFlightPerformancesForDateInterval(0, GameDate::Now(), true);
}

void WaitForQueue(Player& player, Arguments& arguments) {
    const std::map<std::string, QueueVisit EnginePassenger::*> queues = {{"CheckIn", &EnginePassenger::CheckIn},
                                                                         {"Security", &EnginePassenger::SecurityGate},
                                                                         {"Boarding", &EnginePassenger::BoardingDesk},
                                                                         {"Police", &EnginePassenger::PoliceControl},
                                                                         {"Carousel", &EnginePassenger::Carousel}};
    const auto queue = queues.find(arguments.Text());
    if (queue == queues.end()) throw Failure("there is no such queue");
    const auto standsThere = [&](const Ptr<EnginePassenger>& passenger) {
        return ((*passenger).*queue->second).IsInProgress() && passenger->IsStopped();
    };
    const int least = arguments.Integer();
    const auto isLongEnough = [&] {
        return std::ranges::count_if(SimulationEngine::EnginePassengers(), standsThere) >= least;
    };
    if (!player.RunUntil(isLongEnough, TimeSpan::FromMinutes(5), Time::kMaximumDeltaTime))
        throw Failure("the queue never grew that long");
}

void WaitForEventPassenger(Player& player, Arguments& arguments) {
    const EventPassengerManager& manager = EventPassengerManager::Instance();
    const auto isThere = [&] { return !manager.CurrentEventPassengers().IsEmpty(); };
    const TimeSpan most = arguments.Empty() ? TimeSpan::FromMinutes(5) : arguments.Duration();
    if (!player.RunUntil(isThere, most, Time::kMaximumDeltaTime)) throw Failure("no event passenger came");
    PlayerCamera::Instance()->MoveCameraToTarget(manager.CurrentEventPassengers()[0]->GetTransform().Position());
    player.RunFor(TimeSpan::FromSeconds(1));
}

void ExpectFullFlight(Player&, Arguments& arguments) {
    const std::vector<FlightPerformanceRow> records = SavedRecords();
    if (records.empty()) throw Failure("no flight is on record");
    const FlightPerformanceRow& flight = records.back();
    const bool allFlew = std::min({flight.CheckInDeskedPAX, flight.SecurityGatedPAX, flight.BoardingDeskedPAX,
                                   flight.EmbarkedPAX}) == flight.DebarkedPAX;
    const bool isScored = flight.CompletionStatus != FlightCompletionStatus::Incomplete && !flight.IsCancelled() &&
                          flight.AveragePaxSatisfactionTotal > 0 &&
                          !Saved<FlightPerformanceQueries>().SelectPaxThoughts({flight.FlightId}).empty();
    if (!allFlew || !isScored) throw Failure("its record is " + ToJson(flight));
    if (!SimulationEngine::EnginePassengers().IsEmpty()) throw Failure("passengers are left in the airport");

    const std::int64_t gain = CurrencyManager::GetAmount(CurrencyType::Dollar) - arguments.Integer();
    // The record rounds the passengers' fees down, and the payment to the nearest dollar.
    if (std::abs(gain - flight.TotalEarnings) > 1)
        throw Failure(fmt::format("it earned {}, but {} were paid", flight.TotalEarnings, gain));
}

void RestartAndCompare(Player& player, Arguments& arguments) {
    const auto books = [] {
        return fmt::format("{} dollars, {}", CurrencyManager::GetAmount(CurrencyType::Dollar), ToJson(SavedRecords()));
    };
    const std::string before = books();
    for (const char* step : {"restart", "wait-ready"}) Command::All().at(step)->run(player, arguments);
    player.RunFor(TimeSpan::FromSeconds(2));
    if (books() != before) throw Failure(fmt::format("before: {}\nafter: {}", before, books()));
}

const Command commands[] = {
    {"wait-queue", "CheckIn|Security|Boarding|Police|Carousel LEAST",
     "Lets game time pass until that many passengers stand there", WaitForQueue},
    {"wait-event-passenger", "[DURATION]",
     "Lets time pass until an event passenger is in the terminal, and lets the camera glide to it",
     WaitForEventPassenger},
    {"expect-full-flight", "DOLLARS",
     "All of the last flight's passengers flew; it was scored, and paid on top of that balance", ExpectFullFlight},
    {"restart-and-compare", "", "Restarts; the money and the flights' records must be the same", RestartAndCompare},
};

}  // namespace
}  // namespace paxhaven::play
