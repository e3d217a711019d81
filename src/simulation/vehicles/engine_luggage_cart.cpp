/*
 * Moves bags between a commercial aircraft and the airport, in separate unload and load tasks. An
 * unload goes from the ramp to the point under the airport, where the bags pass one by one to a
 * free carousel. A load gathers bags there as passengers pass check-in, then takes them to the
 * ramp. StartProcess picks the direction, and IsUnloading steers the steps that both share. At the
 * ramp the cart works together with a belt loader if the aircraft has one, and must free it when
 * it leaves. Both endings meet in EndOfTask, which goes on to the next queued aircraft or sends
 * the cart home.
 */
#include "simulation/vehicles/engine_luggage_cart.h"

#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight_payments.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/scene/transform.h"
#include "foundation/constants/service_ids.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_global_vehicle_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_baggage_carousel.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/vehicles/engine_ramp_vehicles.h"

namespace paxhaven {

using UnloadStatus = CommercialFlight::LuggageUnloadStatus;

std::int64_t EngineLuggageCart::TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const {
    return TimeToAttend(aircraft, aircraft.GetEngineRamp().As<EngineRamp>()->LuggageCartHookPoint());
}

void EngineLuggageCart::Reset() {
    EngineVehicle::Reset();
    _currentCarousel.reset();
    _waitingForCarousel.SetValue(false);
    _currentUnloadAmount = 0;
    SetCurrentLoad(0);
}

bool EngineLuggageCart::NeedsBeltLoader() const {
    return CommercialAircraft()->GetAircraftModel().NeedsBeltLoader();
}

float EngineLuggageCart::FlowSpeedAtRamp() const {
    return dynamic_cast<const CartUpgrade&>(GetVehicleUpgrade()).FlowSpeed();
}

float EngineLuggageCart::FlowSpeedUnderAirport() const {
    return dynamic_cast<const CartUpgrade&>(GetVehicleUpgrade()).FlowSpeedUnderAirport();
}

std::int64_t EngineLuggageCart::AbortRefillTime() const {
    // With a departure for the taxiway at 1000 and a margin of 60 seconds, the cart gives up from
    // 940 on.
    return CurrentAircraftValue()->GetFlight()->TheoreticalTaxiwayOutStartTime -
           dynamic_cast<const ServiceVehicleInfo&>(GetVehicleInfo()).AbortRefillXSecondsBeforeTaxiwayOut();
}

bool EngineLuggageCart::ItIsTimeToAbort() const {
    return GameEngine::GetTime() >= AbortRefillTime() || CurrentAircraftValue()->GetFlight()->IsCancelled;
}

ReactiveProperty<float>& EngineLuggageCart::AircraftPercentage() const {
    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    // Returns the aircraft's own property for the current task, so the task must be chosen before
    // progress is read or written.
    return IsUnloading() ? aircraft.LuggageUnloadPercentage : aircraft.LuggageLoadPercentage;
}

EngineLuggageCart::CheckInProgress EngineLuggageCart::GetCheckInProgress() const {
    CheckInProgress progress;
    for (const Ptr<EnginePassenger>& passenger : CommercialAircraft()->Flight()->BoardingPassengers()) {
        // A single passenger who has not passed the desk makes this false for good. Of three
        // passengers, two of them with luggage, one of whom is still to pass, Bags is 1 and
        // IsComplete is false.
        progress.IsComplete &= passenger->PassedCheckInDesk();
        if (passenger->HasLuggage && passenger->PassedCheckInDesk()) ++progress.Bags;
        progress.LastExitTime = std::max(progress.LastExitTime, passenger->CheckIn.ExitTime);
    }
    return progress;
}

void EngineLuggageCart::SetCurrentLoad(float load) {
    // The load changes by fractions, but listeners hear of whole bags only: 4.2 to 4.8 is silent,
    // 4.8 to 5.1 sends 5.
    if (FloorToInt(std::exchange(_currentLoad, load)) != FloorToInt(load)) _onLoadChanged.OnNext(FloorToInt(load));
}

void EngineLuggageCart::EarnMoney(std::int64_t time) const {
    // The claim carries the task's name, so unloading and loading the same flight are claimed
    // separately. A refused claim earns nothing.
    if (!FlightPayments::Claim(*CurrentAircraftValue()->GetFlight(), ToString(_currentTask))) return;
    // Pays for the share that was done, rounded down: half of 30 bags at a price of 3 gives 45.
    const int amount =
        FloorToInt(AircraftPercentage().Value() * static_cast<float>(CurrentAircraftValue()->LuggageCount()) *
                   static_cast<float>(ContractGeneration::Config().LuggagePrice()));
    CurrencyManager::Earn({FinancialOperationId::LuggageServiceRevenues, CurrencyManager::GetInfo(CurrencyType::Dollar),
                           amount, FinancialOperationCategory::Default, time, false});
}

void EngineLuggageCart::TagAircraftLeft() const {
    CurrentAircraftValue()->TagVehicleFailure({ServiceIds::LuggageServiceId, AircraftPopupStatus::AircraftLeft});
}

void EngineLuggageCart::FreeBeltLoader() const {
    // Nothing happens for an aircraft without a loader, or when the loader no longer exists.
    if (const Ptr<EngineBeltLoader> loader = CommercialAircraft()->BeltLoader.Lock()) loader->EndActionAtRamp();
}

void EngineLuggageCart::StartProcessWithTask(std::int64_t now, const Ptr<IEngineAircraft>& aircraft) {
    EnqueueAircraft(now, aircraft);
    // A cart that is already serving only gets the aircraft in its queue, and EndOfTask comes to
    // it later.
    if (!ServingAircraft().Value()) StartProcess();
}

void EngineLuggageCart::StartProcess() {
    SetServing(true);
    SetCurrentLoad(0);
    // OnArrivedAtRamp writes this time, so 0 means that no cart has come to unload yet. The first
    // visit therefore unloads, and one after it loads.
    _currentTask =
        CommercialAircraft()->LuggageUnloadServiceStartTime != 0 ? LuggageCartTask::Load : LuggageCartTask::Unload;
    // Tested only once the task is chosen, because AbortTask marks the flight's unloading as
    // failed or not according to it.
    if (ItIsTimeToAbort()) return AbortTask();
    IsUnloading() ? StartGoToRampProcess() : StartGoUnderAirportProcess();
}

void EngineLuggageCart::OnArrivedAtRamp(std::int64_t time) {
    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    (IsUnloading() ? aircraft.LuggageUnloadServiceStartTime : aircraft.LuggageLoadServiceStartTime) = time;
}

void EngineLuggageCart::Wait(float deltaTime) {
    const Ptr<EngineBeltLoader> loader = CommercialAircraft()->BeltLoader.Lock();
    // Cart and loader start together in the same frame, and the cart's first share is moved at
    // once, so the frame's time is not lost.
    if (loader && loader->Is(VehicleStatus::Waiting)) {
        SetStatus(VehicleStatus::ActionAtRamp);
        loader->StartActionAtRamp();
        ActionAtRamp(deltaTime);
    } else if (ItIsTimeToAbort()) {
        // The loader may be waiting for this very cart, at another aircraft.
        TagAircraftLeft();
        AbortTask();
    }
}

void EngineLuggageCart::ActionAtRamp(float deltaTime) {
    const Ptr<CommercialEngineAircraft> aircraft = CommercialAircraft();
    // Until the aircraft is ready the cart stands still. A cancelled flight is let through, or the
    // abort below would never be reached.
    if (aircraft->Status().Value() < AircraftStatus::WaitingForDisembarkation && !aircraft->GetFlight()->IsCancelled)
        return;

    // Read once, so that the transfer and the exit below act on the same answer.
    const bool aborted = ItIsTimeToAbort();
    if (!aborted) {
        const float amount = deltaTime * FlowSpeedAtRamp();
        const auto bags = static_cast<float>(aircraft->LuggageCount());
        // At 2 bags a second, half a second moves 1 bag, which is 0.05 of 20. With no bags the
        // share is 1 at once, which also avoids a division by zero.
        AircraftPercentage().SetValue(bags > 0 ? std::min(AircraftPercentage().Value() + amount / bags, 1.0F) : 1);
        SetCurrentLoad(IsUnloading() ? std::min(_currentLoad + amount, bags) : std::max(_currentLoad - amount, 0.0F));
        // An unload is over when the aircraft says so, a load when the cart is empty.
        if (IsUnloading() ? !aircraft->LuggageUnloaded() : _currentLoad > 0) return;
        // It set off with all the bags, whatever the sum of the frames' shares has come to.
        AircraftPercentage().SetValue(1);
    }
    // Reached after an abort too, so the part that was done is still paid. It has to come before
    // the endings below, which dequeue the aircraft that the sum is read from.
    EarnMoney(GameEngine::GetTime());
    FreeBeltLoader();
    if (!IsUnloading()) return EndOfTask();
    if (aborted) {
        TagAircraftLeft();
        return AbortTask();
    }
    // The frames' shares may add up to 19.99, which becomes 20 so that the carousel gets whole
    // bags.
    SetCurrentLoad(static_cast<float>(RoundHalfToEven(_currentLoad)));
    _unloadAtRampFinished.OnNext(aircraft->GetFlight()->FlightId());
    StartGoUnderAirportProcess();
}

void EngineLuggageCart::SetUnderAirportAsDestination() {
    SetDestination(GameEngine::GlobalVehicleManager().LuggageCartLoadPoint->Position());
}

void EngineLuggageCart::StartGoUnderAirportProcess() {
    SetUnderAirportAsDestination();
    SetStatus(VehicleStatus::GoingToServiceBuilding);
}

void EngineLuggageCart::GoToServiceBuilding(float deltaTime) {
    if (!MoveToWithAngle(deltaTime)) return;
    SetStatus(VehicleStatus::ActionAtServiceBuilding);
    // If no carousel is free on arrival, UnloadUnderAirport tries again in each frame.
    if (IsUnloading()) TryToAssignAvailableCarousel();
}

void EngineLuggageCart::ActionAtServiceBuilding(float deltaTime) {
    const float amount = deltaTime * FlowSpeedUnderAirport();
    IsUnloading() ? UnloadUnderAirport(amount) : LoadUnderAirport(amount);
}

bool EngineLuggageCart::TryToAssignAvailableCarousel() {
    const auto& carousels = SimulationEngineData::Instance().EngineBaggageCarousels;
    const auto free = std::ranges::find_if(carousels, [](const Ptr<EngineBaggageCarousel>& carousel) {
        // A carousel must be open and without a flight, and the first such one is taken.
        return !carousel->Closed.Value() && !carousel->Flight().Value();
    });
    const bool found = free != carousels.end();
    if (found) TakeCarousel(*free);
    _waitingForCarousel.SetValue(!found);
    return found;
}

void EngineLuggageCart::TakeCarousel(const Ptr<EngineBaggageCarousel>& carousel) {
    const Ptr<CommercialFlight> flight = CommercialAircraft()->Flight();
    _currentCarousel = carousel;
    carousel->StartLoading(flight, shared_from_this());
    flight->SetLuggageUnloadState(UnloadStatus::Started);
    // A fraction left from an earlier unload must not count towards this flight's first bag.
    _currentUnloadAmount = 0;
}

void EngineLuggageCart::UnloadUnderAirport(float amount) {
    // Lateness matters only while the cart has no carousel. Once it has one, it unloads to the
    // end.
    if (!_currentCarousel && !TryToAssignAvailableCarousel()) {
        if (ItIsTimeToAbort()) AbortTask();
        return;
    }
    amount = std::min(amount, _currentLoad);
    SetCurrentLoad(_currentLoad - amount);
    // Short of 1, so that rounding cannot lose the last bag.
    constexpr float kWholeBag = 0.99F;
    // Shares of 0.4 give 0.4, 0.8 and then 1.2: one bag goes onto the carousel and 0.2 is carried
    // over. One long frame may put down several.
    for (_currentUnloadAmount += amount; _currentUnloadAmount >= kWholeBag; _currentUnloadAmount -= 1)
        _currentCarousel->AddBagsInStock(1);
    if (_currentLoad > 0) return;
    // The carousel is told before EndOfTask, which lets go of it.
    _currentCarousel->EndLoading(GameEngine::GetTime());
    EndOfTask();
}

void EngineLuggageCart::LoadUnderAirport(float amount) {
    if (ItIsTimeToAbort()) {
        TagAircraftLeft();
        return AbortTask();
    }
    const auto bags = static_cast<float>(CurrentAircraftValue()->LuggageCount());
    const CheckInProgress checkIn = GetCheckInProgress();
    // Loading pauses once the cart has caught up with the bags past check-in: with 12 of 20
    // through, it waits at about 12. The minimum keeps the last share from exceeding the
    // aircraft's count.
    if (_currentLoad < static_cast<float>(checkIn.Bags)) SetCurrentLoad(std::min(_currentLoad + amount, bags));
    // A full cart still waits until the boarding passengers have all passed the desk. If that
    // takes too long, the abort above ends the wait.
    if (_currentLoad >= bags && checkIn.IsComplete) StartGoToRampProcess();
}

void EngineLuggageCart::AbortTask() {
    // The flight and the loader are reached through the current aircraft, so both are dealt with
    // before EndOfTask dequeues it.
    if (IsUnloading()) CommercialAircraft()->Flight()->SetLuggageUnloadState(UnloadStatus::Failed);
    FreeBeltLoader();
    SetCurrentLoad(0);
    _waitingForCarousel.SetValue(false);
    EndOfTask();
}

void EngineLuggageCart::EndOfTask() {
    _currentCarousel.reset();
    DequeueAircraft();
    // StartProcess may abort at once and come back here. Each round has removed an aircraft, so
    // this ends with an empty queue at the latest.
    if (HasQueuedAircraft()) return StartProcess();
    SetServing(false);
    TheoreticalNextTimeItIsAvailable = GameEngine::GetTime();
    GoBackToVehicleDepot();
}

}  // namespace paxhaven
