// The passengers, and what the books say of their flights.

#include "airlines/contracts/flight_performance_row.h"
#include "airport/camera/player_camera.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passengers_engine.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/function.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "play/command.h"
#include "play/target.h"
#include "save/tables/flight_performance_queries.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/worlditems/elements/actor_bubbles.h"

namespace paxhaven::play {
namespace {

// Drives and checks the passengers of the running simulation, then the records and money that
// their flights leave behind. The waiting commands hand a condition to RunUntil and turn a false
// result into a Failure, while the two expecting ones read the state as it stands and run no
// frame. Passengers are judged by the simulation's registry, against which desks, seats and the
// drawn figures are compared. The flight checks share the saved records fetched here, from 0 up to
// the current game date.
std::vector<FlightPerformanceRow> SavedRecords() {
    return Saved<FlightPerformanceQueries>().ListFlightPerformancesForDateInterval(0, GameDate::Now(), true);
}

// Each name maps to a pointer to a member of EnginePassenger, so one condition serves all five
// queues. A name outside the map fails before any time passes.
void WaitForQueue(Player& player, Arguments& arguments) {
    const std::map<std::string, QueueVisit EnginePassenger::*> queues = {{"CheckIn", &EnginePassenger::CheckIn},
                                                                         {"Security", &EnginePassenger::SecurityGate},
                                                                         {"Boarding", &EnginePassenger::BoardingDesk},
                                                                         {"Police", &EnginePassenger::PoliceControl},
                                                                         {"Carousel", &EnginePassenger::Carousel}};
    const auto queue = queues.find(arguments.Text());
    if (queue == queues.end()) throw Failure("there is no such queue");
    // Both halves are needed: a visit in progress alone would also count a passenger who is still
    // moving up, and a stop alone would count one who stands somewhere else.
    const auto standsThere = [&](const Ptr<EnginePassenger>& passenger) {
        return ((*passenger).*queue->second).IsInProgress() && passenger->IsStopped();
    };
    // The arguments are read in order, so the queue's name must come before this number. With 0
    // the condition holds even when nobody queues.
    const int least = arguments.Integer();
    const auto isLongEnough = [&] {
        return std::ranges::count_if(SimulationEngine::EnginePassengers(), standsThere) >= least;
    };
    if (!player.RunUntil(isLongEnough, TimeSpan::FromMinutes(5), Time::kMaximumDeltaTime))
        throw Failure("the queue never grew that long");
}

/// The registry is who is in the airport; a desk's line or place, a seat, a shop or a service that holds more, or
/// another, holds a ghost.
void ExpectPassengers(Player&, Arguments& arguments) {
    // The count is settled first, since the later checks use it as their upper limit.
    const int expected = arguments.Integer();
    const auto& registry = SimulationEngine::EnginePassengers();
    const int count = registry.Count();
    if (count != expected) throw Failure(fmt::format("there are {}", count));
    // Only the numbers are compared here, not which figure belongs to which passenger.
    const int views = PassengersEngine::Instance()->Passengers().Count();
    if (views != count) throw Failure(fmt::format("{} of them are drawn", views));

    // Compares identity by address, so a desk that still points to a removed passenger is caught
    // even when the totals agree.
    const auto registered = [&](const QueueingPassenger* passenger) {
        return std::ranges::any_of(registry, [&](const Ptr<EnginePassenger>& each) { return each.get() == passenger; });
    };
    int placesTaken = 0, inServices = 0;
    for (const Ptr<EngineEquipmentWithQueue>& desk :
         SimulationEngine::GetEngineBuildablesOfType<EngineEquipmentWithQueue>()) {
        // Looks at the desk's own passengers and at those of each waiting point. An empty desk
        // passes, as all_of holds for an empty range and any_of does not.
        const bool ghost = !std::ranges::all_of(desk->CurrentPassengers(), registered) ||
                           std::ranges::any_of(desk->WaitingPoints(), [&](const auto& point) {
                               return !std::ranges::all_of(point.WaitingPassengers, registered);
                           });
        if (ghost) throw Failure(fmt::format("{} waits for a passenger who is gone", desk->UID()));
        // An action point tells only whether it is occupied, not by whom, so these are added up
        // and held against the count below.
        placesTaken +=
            static_cast<int>(std::ranges::count_if(desk->ActionPoints(), &EnginePassengerActionPoint::IsOccupied));
    }
    // Services and shops are read as plain numbers too, so a ghost among them shows only once the
    // total exceeds the count.
    for (const auto& service : SimulationEngine::Data().EnginePAXServices) inServices += service->PassengerCount;
    for (const auto& shop : SimulationEngine::Data().EngineShops) inServices += shop->PassengerCount;
    const auto seats = std::ranges::count_if(SimulationEngine::Data().EngineWaitingPoints,
                                             [](const auto& seat) { return seat->Occupied.Value(); });
    // The largest of the three totals is tested, not their sum. With 10 passengers, 4 places, 10
    // in services and 6 seats pass, although they add up to 20; 11 in services would fail.
    if (std::max({placesTaken, inServices, static_cast<int>(seats)}) > count)
        throw Failure(fmt::format("{} places at desks, {} in shops and services and {} seats are taken", placesTaken,
                                  inServices, seats));
}

void WaitForEventPassenger(Player& player, Arguments& arguments) {
    const EventPassengerManager& manager = EventPassengerManager::Instance();
    const auto isThere = [&] { return !manager.CurrentEventPassengers().IsEmpty(); };
    const TimeSpan most = arguments.Empty() ? TimeSpan::FromMinutes(5) : arguments.Duration();
    if (!player.RunUntil(isThere, most, Time::kMaximumDeltaTime)) throw Failure("no event passenger came");
    // Taking the first element relies on the wait above having succeeded, which means that the
    // list is not empty.
    PlayerCamera::Instance()->MoveCameraToTarget(manager.CurrentEventPassengers()[0]->GetTransform().Position());
    player.RunFor(TimeSpan::FromSeconds(1));
}

/// Plays until thoughts show on the screen, each of them over a passenger of those, by default for at most a minute:
/// the first that a target names is then one of theirs.
void WaitForThoughtsOf(Player& player, Arguments& arguments, Function<bool(const EnginePassenger&)> isOneOfThose,
                       std::string_view those) {
    // One visible thought over anybody else makes the whole condition false, so the wait goes on.
    // Two thoughts over seated passengers pass for "seated"; the same two with a third over a
    // walking one do not. Objects without a thought, and thoughts whose button is not shown, are
    // passed over.
    const auto onlyThose = [&] {
        int shown = 0;
        for (const Ref<SceneObject>& object : ActiveObjects()) {
            const Ref<UIElementPaxThought> thought = object->GetComponent<UIElementPaxThought>();
            const Ref<Button> button = thought ? thought->GetComponentInChildren<Button>() : nullptr;
            if (!button || !ShownAt(button->GetSceneObject())) continue;
            const Ref<Passenger>& passenger = thought->AssociatedPassenger();
            const Ptr<EnginePassenger> twin = passenger ? passenger->GetEngineObject() : nullptr;
            // A visible thought without a passenger, or whose passenger has no counterpart in the
            // simulation, also spoils the condition, because nobody can tell whose it is.
            if (!twin || !isOneOfThose(*twin)) return false;
            ++shown;
        }
        // Without this an empty screen would count as success.
        return shown > 0;
    };
    const TimeSpan most = arguments.Empty() ? TimeSpan::FromMinutes(1) : arguments.Duration();
    if (!player.RunUntil(onlyThose, most))
        throw Failure(fmt::format("no thought showed over {} passengers alone", those));
}

void WaitForSeatedThoughts(Player& player, Arguments& arguments) {
    WaitForThoughtsOf(
        player, arguments, [](const EnginePassenger& each) { return each.State == PassengerState::Sit; }, "seated");
}

void WaitForWalkingThoughts(Player& player, Arguments& arguments) {
    WaitForThoughtsOf(
        player, arguments, [](const EnginePassenger& each) { return each.State == PassengerState::Walking; },
        "walking");
}

// Asks whether the desk was passed, not for a state as the two waits above do, so the passenger
// may be walking or standing.
void WaitForBoardedThoughts(Player& player, Arguments& arguments) {
    WaitForThoughtsOf(
        player, arguments, [](const EnginePassenger& each) { return each.PassedBoardingDesk().Value(); }, "boarded");
}

// The argument is the dollar balance from before the flight was paid. The last saved record is
// taken as the flight in question.
void ExpectFullFlight(Player&, Arguments& arguments) {
    const std::vector<FlightPerformanceRow> records = SavedRecords();
    if (records.empty()) throw Failure("no flight is on record");
    const FlightPerformanceRow& flight = records.back();
    // The smallest of the four stages must equal the number who debarked. If 120 debarked and the
    // stages handled 120, 120, 119 and 120, the minimum is 119 and the check fails. A flight with
    // zeros throughout passes here but is stopped by the satisfaction test below.
    const bool allFlew = std::min({flight.CheckInDeskedPAX, flight.SecurityGatedPAX, flight.BoardingDeskedPAX,
                                   flight.EmbarkedPAX}) == flight.DebarkedPAX;
    // Scored also means that at least one passenger thought was saved for this flight.
    const bool isScored = flight.CompletionStatus != FlightCompletionStatus::Incomplete && !flight.IsCancelled() &&
                          flight.AveragePaxSatisfactionTotal > 0 &&
                          !Saved<FlightPerformanceQueries>().SelectPaxThoughts({flight.FlightId}).empty();
    if (!allFlew || !isScored) throw Failure("its record is " + ToJson(flight));
    if (!SimulationEngine::EnginePassengers().IsEmpty()) throw Failure("passengers are left in the airport");

    // This is the wallet's whole change since the given balance, so other income or spending in
    // between counts as well. From 10000 to 11251 the gain is 1251, which matches recorded
    // earnings of 1250 to 1252.
    const std::int64_t gain = CurrencyManager::GetAmount(CurrencyType::Dollar) - arguments.Integer();
    // The record rounds the passengers' fees down, and the payment to the nearest dollar.
    if (std::abs(gain - flight.TotalEarnings) > 1)
        throw Failure(fmt::format("it earned {}, but {} were paid", flight.TotalEarnings, gain));
}

void RestartAndCompare(Player& player, Arguments& arguments) {
    // Reads wallet and records afresh at each call. Comparing them as text covers what ToJson
    // writes of each record, and lets the failure print both sides.
    const auto books = [] {
        return fmt::format("{} dollars, {}", CurrencyManager::GetAmount(CurrencyType::Dollar), ToJson(SavedRecords()));
    };
    const std::string before = books();
    // Runs the registered commands by name, in this order: the game must be ready again before the
    // books are read a second time.
    for (const char* step : {"restart", "wait-ready"}) Command::All().at(step)->run(player, arguments);
    // Lets the reloaded game play briefly, so that a payment repeated just after loading would
    // show in the comparison.
    player.RunFor(TimeSpan::FromSeconds(2));
    if (books() != before) throw Failure(fmt::format("before: {}\nafter: {}", before, books()));
}

// Brackets mark an argument that may be left out; the handlers test for it with Empty() before
// they read it.
const Command commands[] = {
    {"wait-queue", "CheckIn|Security|Boarding|Police|Carousel LEAST",
     "Lets game time pass until that many passengers stand there", WaitForQueue},
    {"expect-passengers", "N",
     "That many passengers are in the airport, and drawn; no desk, seat, shop or service holds one who is gone",
     ExpectPassengers},
    {"wait-event-passenger", "[DURATION]",
     "Lets time pass until an event passenger is in the terminal, and lets the camera glide to it",
     WaitForEventPassenger},
    {"wait-seated-thoughts", "[DURATION]",
     "Plays until thoughts show, each over a passenger who sits on a seat, by default for at most a minute",
     WaitForSeatedThoughts},
    {"wait-walking-thoughts", "[DURATION]",
     "Plays until thoughts show, each over a passenger who walks, by default for at most a minute",
     WaitForWalkingThoughts},
    {"wait-boarded-thoughts", "[DURATION]",
     "Plays until thoughts show, each over a passenger who has passed the boarding desk on the way to the aircraft, by "
     "default for at most a minute",
     WaitForBoardedThoughts},
    {"expect-full-flight", "DOLLARS",
     "All of the last flight's passengers flew; it was scored, and paid on top of that balance", ExpectFullFlight},
    {"restart-and-compare", "", "Restarts; the money and the flights' records must be the same", RestartAndCompare},
};

}  // namespace
}  // namespace paxhaven::play
