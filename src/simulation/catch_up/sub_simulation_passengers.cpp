/*
 * Plays departing and arriving passengers through the terminal for one sub-simulation, which ends
 * at _end. Each stage is one pass: By puts the passengers in the order they reach a queue, Advance
 * runs the stage on them and returns those who got through, and the times they were given sort the
 * next pass. Whoever is still in a stage at _end goes to the live simulation, but only in the last
 * sub-simulation. Arrivals with luggage are held per flight between police control and the
 * carousel. Shopping reads the security times of the departure passes, so it has to come after
 * them.
 */
#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/passenger_generator.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/passengers/passenger_info.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/device/device_info.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/logging/logs.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/catch_up/request_computers.h"
#include "simulation/catch_up/sub_simulation.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "simulation/passengers/pax_density_manager.h"
#include "simulation/passengers/service_tables.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {
namespace {

using Passengers = std::vector<Ptr<EnginePassenger>>;
using Unloading = CommercialFlight::LuggageUnloadStatus;

constexpr int kFlightsProcessedPerFrame = 10;
// Also sets when the next block is let in: as soon as fewer than half of this, 500, are still
// shopping.
constexpr std::ptrdiff_t kShoppersLetIn = 1000;

/// So that a queue fills in the order of their coming.
Passengers By(QueueVisit EnginePassenger::* visit, std::int64_t QueueVisit::* time, Passengers passengers) {
    // Stable, so passengers with the same time keep the order of the stage before. The list is
    // taken by value, which leaves the caller's own order alone.
    std::ranges::stable_sort(passengers, {}, [&](const auto& passenger) { return passenger.get()->*visit.*time; });
    return passengers;
}

// How long before its landing a flight's first departing passengers may come. The start of the
// flow and the choice of almost arriving flights both use it, so they have to agree.
int ArrivalLead(const CommercialFlight& flight) {
    return flight.GetAircraftModel()->AircraftType()->GetPaxDensityInfo()->StartToArriveBeforeLanding();
}

}  // namespace

void SubSimulation::UpdatePaxSimulationStatus(std::string_view passengersState) const {
    // Counts both whole lists, so passengers who have dropped out of a stage's working list are
    // still in the number.
    const std::string count = Numbers::FormatNumberWithSeparator(std::ssize(_onDeparture) + std::ssize(_onArrival));
    const std::string text =
        ReplaceAll(Translations::Translate("Loading/Simulation/PaxSimulationStatus"), "#COUNT", count);
    LightSimulation::UpdateSimulationState(ReplaceAll(text, "#STATE", passengersState), true);
}

// A stage returns true when the passenger is still in it at _end, and false when he is through.
// Only those who are through are returned, in the order given, so a caller has to sort before the
// call if the stage hands out places in a queue.
Passengers SubSimulation::Advance(const Passengers& passengers, const Stage& stage) const {
    Passengers next;
    for (const Ptr<EnginePassenger>& passenger : passengers) {
        // Runs before NeedsDestroy is read, so a passenger whom the stage itself marks is removed
        // in the same pass.
        const bool isInStage = stage(*passenger);
        // The departed aircraft matters only to those still in the stage. One who is through goes
        // on, and the next stage asks again.
        if (passenger->NeedsDestroy || (isInStage && passenger->DestroyPassengerIfAircraftLeft(_end))) {
            passenger->ClearCurrentlyUsedEquipments(passenger->Flight->TheoreticalTaxiwayOutStartTime);
            // The argument is true only for a departing passenger who did not get on board.
            passenger->DestroyPassenger(passenger->OnDeparture && !passenger->CountAsBoarded);
        } else if (isInStage) {
            SpawnPassenger(passenger);
        } else {
            next.push_back(passenger);
        }
    }
    return next;
}

void SubSimulation::SpawnPassenger(const Ptr<EnginePassenger>& passenger) const {
    // Before the last sub-simulation the passenger is simply dropped from the pass: the next one
    // plays him from his arrival again, so adding him here would put him into the engine more than
    // once.
    if (!_isLast) return;
    passenger->InitializeEventPassengerStatus(
        EventPassengerManager::Instance().ShouldBeEventPassenger(_end, *passenger));
    // Set before the passenger is added, so the engine never holds him without it.
    passenger->NeedsWarp = true;
    SimulationEngine::AddPassenger(passenger);
}

// Creates the passengers who have come by _end. In the last sub-simulation the rest of the flow is
// left to the density manager. With a landing at 10000, a lead of 600, a take-off ending at 20000
// and _end at 15000, the flow from 9400 to 15000 becomes passengers now, and the flow from 15000
// to 20000 comes later.
void SubSimulation::AddOnDeparturePassengers(const Ptr<CommercialFlight>& flight) {
    const PassengerFlowComputerOnDeparture flow = SimulationUtils::GetPassengerFlowComputerOnDeparture(*flight);
    const std::int64_t first = flight->TheoreticalLandingStartTime - ArrivalLead(*flight);
    const std::int64_t last = flight->TheoreticalTakeOffEndTime;
    // Numbers the flight's passengers from 0, and ends as the number already in the terminal,
    // which the density progress needs to go on from.
    int count = 0;
    for (const auto& arrival : flow.GetPassengerDepartureFlow(first, std::min(_end, last))) {
        _onDeparture.push_back(PassengerGenerator::CreateEnginePassenger(
            {.Flight = flight, .SpawnTime = arrival.Time, .OnDeparture = true, .PassengerIndex = count++}));
    }
    if (!_isLast || _end >= last) return;
    // When _end is still before the first arrival, the whole flow is yet to come and starts at
    // first, not at _end.
    PassengerFlow toCome = flow.GetPassengerDepartureFlow(std::max(_end, first), last);
    if (toCome.N() > 0)
        GameEngine::PAXDensityManager().CreatePaxDensityProgress(flight, std::move(toCome), -1)->PaxAlreadyInTerminal =
            count;
}

void SubSimulation::SimulateAlmostArrivingFlights() {
    if (!_isLast) return;
    for (const Ptr<IFlight>& each : SimulationEngine::FlightList()) {
        // Empty for a flight that is not commercial, which is then skipped.
        const Ptr<CommercialFlight> flight = each.As<CommercialFlight>();
        if (!flight || flight->IsCancelled) continue;
        const std::int64_t untilApproach = flight->TheoreticalFinalApproachStartTime - _end;
        // With a lead of 600 and _end at 1000, an approach starting at 1500 is 500 away and its
        // passengers are added. One starting at 1000 is no longer ahead, and one at 1700 is too
        // far off.
        if (untilApproach > 0 && untilApproach <= ArrivalLead(*flight)) AddOnDeparturePassengers(flight);
    }
}

// The order of the stages is fixed: each one fills in the visit times by which a later one is
// sorted.
Task<> SubSimulation::SimulateOnDeparturePassengers() {
    using Pax = EnginePassenger;
    const std::int64_t now = _end;
    UpdatePaxSimulationStatus("Terminal arrival");
    co_await LightSimulation::NextStep();
    // A contract that broke meanwhile has taken its flights along.
    std::erase_if(_onDeparture, [](const Ptr<Pax>& passenger) { return passenger->Flight->IsCancelled; });
    // The list was filled flight by flight, so without this the passengers of one flight would all
    // go to check-in ahead of another's.
    std::ranges::stable_sort(_onDeparture, {}, &Pax::SpawnTime);
    Passengers left = Advance(_onDeparture, [=](Pax& pax) { return pax.SimulateGoToCheckInDesk(now); });

    UpdatePaxSimulationStatus("Check-in");
    co_await LightSimulation::NextStep();
    // Sorted by entry, because the desks serve the passengers in the order of this list.
    left = Advance(By(&Pax::CheckIn, &QueueVisit::EntryTime, left),
                   [=](Pax& pax) { return pax.SimulateDeskProcessWithQueue(pax.CheckIn, now); });
    Logs::Simulation.Write("Used memory at security: {}", MemoryUtils::UsedMemory());

    UpdatePaxSimulationStatus("Security");
    co_await LightSimulation::NextStep();
    left = Advance(By(&Pax::CheckIn, &QueueVisit::ExitTime, left), [=, this](Pax& pax) {
        // Each sub-simulation takes them from their arrival again: who checked in before its start was announced.
        if (pax.CheckIn.ExitTime < now && pax.CheckIn.ExitTime > _start)
            Messenger::Broadcast(MessengerEvents::PaxCheckedIn, pax);
        return pax.SimulateGoToSecurityGate(now);
    });
    left = Advance(By(&Pax::SecurityGate, &QueueVisit::EntryTime, left),
                   [=](Pax& pax) { return pax.SimulateDeskProcessWithQueue(pax.SecurityGate, now); });

    UpdatePaxSimulationStatus("Boarding");
    co_await LightSimulation::NextStep();
    // Kept apart from left, since the count at the end needs everyone who passed security. It
    // holds the same passengers, so it sees what the boarding passes change in them.
    const Passengers pastSecurity = By(&Pax::SecurityGate, &QueueVisit::ExitTime, left);
    left = Advance(pastSecurity, [=](Pax& pax) { return pax.SimulateOnDepartureAfterSecurityGate(now); });
    // Boarding is the last stage, so nobody has to be carried on from here.
    Advance(By(&Pax::BoardingDesk, &QueueVisit::EntryTime, left),
            [=, this](Pax& pax) { return pax.SimulateBoardingProcess(now, _start); });
    // Each sub-simulation takes them from their arrival again: only who boarded since its start is new.
    const auto boarded = std::ranges::count_if(pastSecurity, [this](const Ptr<Pax>& pax) {
        return pax->CountAsBoarded && pax->BoardingDesk.ExitTime > _start;
    });
    Messenger::Broadcast(MessengerEvents::PaxChangedStage, PaxStage::Boarded, static_cast<int>(boarded));
}

Task<> SubSimulation::SimulateOnArrivalPassengers() {
    using Pax = EnginePassenger;
    const std::int64_t now = _end;
    UpdatePaxSimulationStatus("Leaving the aircraft");
    co_await LightSimulation::NextStep();
    Passengers left = Advance(_onArrival, [=](Pax& pax) { return pax.SimulateGoFromAircraftToPoliceControl(now); });

    UpdatePaxSimulationStatus("Police Control");
    co_await LightSimulation::NextStep();
    left = Advance(By(&Pax::PoliceControl, &QueueVisit::EntryTime, left),
                   [=](Pax& pax) { return pax.SimulateDeskProcessWithQueue(pax.PoliceControl, now); });

    UpdatePaxSimulationStatus("Leaving the terminal");
    co_await LightSimulation::NextStep();
    Messenger::Broadcast(MessengerEvents::PaxChangedStage, PaxStage::PoliceControl, static_cast<int>(left.size()));
    Passengers leaving;
    // Sorted before the split, so each flight's luggage list is also in the order of leaving
    // police control. Those without luggage walk straight out below.
    for (const Ptr<Pax>& passenger : By(&Pax::PoliceControl, &QueueVisit::ExitTime, left))
        (passenger->HasLuggage ? _afterPoliceControlPassengersWithLuggage[passenger->Flight.get()] : leaving)
            .push_back(passenger);
    Advance(leaving, [=](Pax& pax) { return pax.SimulatePassengerGoingToTerminalExit(now); });
}

// Requests are kept by time, so the earliest is served first, whatever the order in which they
// were made.
void SubSimulation::RequestLuggageService(std::int64_t time, const Ptr<CommercialEngineAircraft>& aircraft) {
    _flightsToSimulateLuggage.emplace(time, aircraft);
}

void SubSimulation::SimulateLuggageService() {
    for (const Ptr<CommercialEngineAircraft>& aircraft : _airliners) {
        if (aircraft->ParkingStartTime != 0 && aircraft->NeedsLuggageService())
            RequestLuggageService(aircraft->ParkingStartTime, aircraft);
    }
    // Looks at the queue anew each time, so a request made while another is served still gets its
    // turn. The request is taken out before the call, which leaves the queue free to change during
    // it.
    while (!_flightsToSimulateLuggage.empty()) {
        const auto request = _flightsToSimulateLuggage.extract(_flightsToSimulateLuggage.begin());
        LuggageRequestComputer::LightSimulateLuggageService(_end, request.mapped(), request.key());
    }
    if (!_isLast) return;
    for (const Ptr<CommercialEngineAircraft>& aircraft : _airliners) {
        CommercialFlight& flight = *aircraft->Flight();
        // Has to come before the pass below, which reads the status: passengers of a departed
        // aircraft whose luggage was never unloaded then leave without it.
        if (aircraft->Is(AircraftStatus::Gone) && flight.CurrentLuggageUnloadStatus().Value() == Unloading::Waiting)
            flight.SetLuggageUnloadState(Unloading::Failed);
        // Only those whom CollectLuggage has not taken are left here. Returning true keeps them in
        // the stage, so Advance hands them to the engine as waiting.
        Advance(_afterPoliceControlPassengersWithLuggage[&flight], [&](EnginePassenger& passenger) {
            if (flight.CurrentLuggageUnloadStatus().Value() == Unloading::Failed)
                return passenger.SimulatePassengerGoingToTerminalExit(_end);
            passenger.SimulateWaitingForCarousel();
            return true;
        });
    }
}

void SubSimulation::CollectLuggage(std::int64_t time, const CommercialEngineAircraft& aircraft) {
    using Pax = EnginePassenger;
    // Empties the flight's entry, so these passengers are not also treated as waiting for luggage
    // later, and a second call finds nobody.
    Passengers left = std::exchange(_afterPoliceControlPassengersWithLuggage[aircraft.GetFlight().get()], {});
    left = Advance(left, [&](Pax& pax) { return pax.SimulateGoToCarousel(_end, time); });
    left = Advance(left, [&](Pax& pax) { return pax.SimulateCarouselProcessWithQueue(_end); });
    Advance(left, [&](Pax& pax) { return pax.SimulatePassengerGoingToTerminalExit(_end); });
}

// Always handles the shopper with the earliest next wish, then puts him back under the time of the
// one after, until he has none left.
void SubSimulation::SimulateShopping() const {
    const ServiceTables services;
    // The latest time at which a visit may start and still leave the minimum time before _end:
    // with _end at 10000 and a minimum of 300, it is 9700.
    const std::int64_t lastStart = _end - GamePaxSatisfaction::Config().SimulationMinimumTimeToShop();
    // By the time of their next wish, so that they compete for the shops in their true order.
    // Those still to come join in blocks as the ones in the shops run out, in the order they left security.
    Passengers toCome;
    std::ranges::copy_if(_onDeparture, std::back_inserter(toCome),
                         [](const auto& passenger) { return passenger->SecurityGate.IsDone(); });
    toCome = By(&EnginePassenger::SecurityGate, &QueueVisit::ExitTime, std::move(toCome));
    // Several shoppers may have a wish at the same time, hence a multimap.
    std::multimap<std::int64_t, EnginePassenger*> shoppers;
    auto next = toCome.begin();
    const auto letIn = [&] {
        // The last block is as large as what is left. Once all are in, a further call adds nobody.
        for (const auto last = next + std::min<std::ptrdiff_t>(kShoppersLetIn, toCome.end() - next); next != last;
             ++next)
            shoppers.emplace((*next)->SecurityGate.ExitTime, next->get());
    };
    letIn();
    while (!shoppers.empty()) {
        auto entry = shoppers.extract(shoppers.begin());
        EnginePassenger& passenger = *entry.mapped();
        const CommercialFlight& flight = *passenger.Flight;
        const std::int64_t boarding = flight.RealBoardingTime;
        const int margin = flight.GetAircraftModel()->AircraftType()->TimeBeforeBoardingToStopShopping();
        // A boarding time of 0 means that none is set, so only lastStart counts. With boarding at
        // 9000, a margin of 600 and lastStart at 9700, shopping stops at 8400.
        const std::int64_t limit = boarding == 0 ? lastStart : std::min(boarding - margin, lastStart);
        // This next is a time and hides the iterator of the same name, which letIn goes on using.
        if (const auto next = passenger.LightSimulateNextShopping(services, entry.key(), limit, _start)) {
            // The key can be changed only while the entry is out of the map, and inserting it
            // again finds its new place.
            entry.key() = *next;
            shoppers.insert(std::move(entry));
        } else {
            passenger.EndSimulatedShopping(_end);
        }
        // With 2500 passengers, 1000 start, 1000 more join when 499 are left, and the last 500
        // when it is 499 again. As this comes before the loop's own check, the loop cannot end
        // while someone is still to come.
        if (std::ssize(shoppers) < kShoppersLetIn / 2) letIn();
    }
}

Task<> SubSimulation::SimulateOnDeparturePassengersShopping() {
    UpdatePaxSimulationStatus("Shopping and flight processing");
    co_await LightSimulation::NextStep();
    RunGuarded([this] { SimulateShopping(); });

    // A copy, so _airliners keeps its order and its aircraft that are still here.
    auto gone = _airliners;
    std::erase_if(gone, [](const auto& aircraft) { return !aircraft->Is(AircraftStatus::Gone); });
    // In the order of take-off, since the result of one flight can cancel those after it.
    std::ranges::stable_sort(gone, {}, &IEngineAircraft::EndOfTakeOff);
    int processed = 0;
    for (const Ptr<CommercialEngineAircraft>& aircraft : gone) {
        const Ptr<CommercialFlight> flight = aircraft->Flight();
        // An earlier flight's score may have broken the contract.
        if (!flight->IsCancelled) {
            aircraft->ProcessFlightPerformance();
            GameEvents::FlightTookOff().OnNext(flight);
        }
        // Done for a cancelled flight too.
        for (const Ptr<EnginePassenger>& passenger : flight->BoardingPassengers())
            passenger->SimulationFlightProcessed();
        if (++processed % kFlightsProcessedPerFrame == 0) co_await LightSimulation::NextStep();
    }
}

void SubSimulation::InitCurrentlyBoardingPassengers() const {
    for (const Ptr<CommercialEngineAircraft>& aircraft : _airliners) {
        // Statuses are compared by their order, so a new one has to be placed among them with
        // care.
        if (aircraft->Status().Value() >= AircraftStatus::Boarding)
            aircraft->CurrentPaxInAircraft = aircraft->Flight()->BoardedPassengersCount.Value();
        if (!_isLast) continue;
        if (aircraft->Is(AircraftStatus::Boarding)) aircraft->InitPassengersToBoardListDuringSimulation();
        // The aircraft has finished boarding, so its departing passengers must not stay behind in
        // the engine.
        if (aircraft->Status().Value() > AircraftStatus::Boarding)
            SimulationEngine::DestroyDepartingPassengers(*aircraft->GetFlight(), _end);
    }
}

void SubSimulation::EarnFlightPaxMoney() const {
    for (const Ptr<CommercialEngineAircraft>& aircraft : _airliners) {
        // The income is dated to the end of boarding, not to the end of the sub-simulation.
        if (aircraft->Status().Value() >= AircraftStatus::WaitingForPushback)
            aircraft->EarnFlightPaxMoney(aircraft->EndOfBoarding, false);
        if (aircraft->Is(AircraftStatus::Gone)) aircraft->Flight()->ClearValues();
    }
}

// Each purchase is earned at its own date. The purchases are read but not removed, so a second
// call on the same lists would earn them again.
void SubSimulation::EarnShopMoney() {
    for (const Ptr<EngineShop>& shop : SimulationEngine::Data().EngineShops) {
        const auto& income = shop->GetShopInfo().IncomeByPax();
        for (const auto& [date, amount] : shop->SimulationShopPurchases)
            CurrencyManager::Earn({income.Id(), income.Currency(), amount, date});
    }
}

}  // namespace paxhaven
