/*
 * Takes the bags of one flight from stock to belt to passengers by moving amounts between
 * counters. StartLoading attaches the flight and its cart, then the belt runs frame by frame in
 * UpdateBagsFlow or in one step in LightSimulateTransfer. EndLoading and RemoveBagsFromBelt both
 * test whether the flight is finished, as either the cart or the last bag may be the last to go.
 */
#include "simulation/equipment/engine_baggage_carousel.h"

#include "airlines/flights/commercial_flight.h"
#include "engine/animation/spline_container.h"

namespace paxhaven {

REFLECT(BaggageCarouselInfo, _beltSpeedUpgrade);
REFLECT(EngineBaggageCarousel, _luggageEntryPoint, _luggageWaypoints, _luggageLoopSpline, _luggageMaxVisualsOnBelt);

void EngineBaggageCarousel::CreateUpgrades() {
    _beltSpeed = AddUpgrade<EngineEquipmentSpeed>(InfoAs<BaggageCarouselInfo>().BeltSpeedUpgrade());
}

void EngineBaggageCarousel::StartLoading(Ptr<CommercialFlight> flight, Ptr<IEngineVehicle> cart) {
    _flight.SetValue(std::move(flight));
    _luggageCart = std::move(cart);
    ClearCounters();
}

void EngineBaggageCarousel::EndLoading(std::int64_t time) {
    _luggageCart = nullptr;
    CheckIfFlightFinished(time);
}

void EngineBaggageCarousel::UpdateBagsFlow(float gameSeconds) {
    if (_availableBagsInStock.Value() < 1) return;
    // The speed is in bags per minute: at 30, each game second adds 0.5, so a bag moves every two
    // seconds.
    _bagsStockToBeltProgress += gameSeconds * (_beltSpeed->GetSpeed() / 60);
    if (_bagsStockToBeltProgress < 1) return;
    // Takes off one bag and keeps the rest for later frames: a progress of 1.2 moves one bag and
    // leaves 0.2.
    _bagsStockToBeltProgress -= 1;
    MoveToBelt(1);
}

void EngineBaggageCarousel::LightSimulateTransfer(std::int64_t startTime, std::int64_t now) {
    // At 30 bags per minute, 90 seconds carry 45 bags, or the whole stock if it holds fewer. The
    // lower bound of 0 stops a `now` before `startTime` from moving bags back into the stock.
    const int bags = ToInt(_beltSpeed->GetSpeed() / 60 * static_cast<float>(now - startTime));
    MoveToBelt(std::max(0, std::min(bags, _availableBagsInStock.Value())));
}

void EngineBaggageCarousel::MoveToBelt(int bags) {
    AddBagsInStock(-bags);
    _availableBagsOnBelt.SetValue(_availableBagsOnBelt.Value() + bags);
}

void EngineBaggageCarousel::RemoveBagsFromBelt(int bags, std::int64_t time) {
    _bagsTakenByPassengers.SetValue(_bagsTakenByPassengers.Value() + bags);
    _availableBagsOnBelt.SetValue(_availableBagsOnBelt.Value() - bags);
    CheckIfFlightFinished(time);
}

void EngineBaggageCarousel::CheckIfFlightFinished(std::int64_t time) {
    // An attached cart may still bring bags, so empty counters alone do not finish the flight.
    // With no flight, as after Reset, there is nothing to finish.
    if (_availableBagsInStock.Value() != 0 || _availableBagsOnBelt.Value() != 0 || _luggageCart || !_flight.Value())
        return;
    _flight.Value()->SetLuggageUnloadState(CommercialFlight::LuggageUnloadStatus::Finished);
    _flight.SetValue(nullptr);
    NextTimeItIsAvailable = time;
}

bool EngineBaggageCarousel::CanProceedToActionPoint() const {
    // Each occupied action point lays claim to one bag: with 3 bags on the belt and 2 points
    // occupied one more passenger may go, with 3 occupied none.
    return std::ranges::count_if(ActionPoints(), &ActionPoint::IsOccupied) < _availableBagsOnBelt.Value();
}

void EngineBaggageCarousel::ClearCounters() {
    for (ReactiveProperty<int>* counter : {&_availableBagsInStock, &_availableBagsOnBelt, &_bagsTakenByPassengers})
        counter->SetValue(0);
}

void EngineBaggageCarousel::Reset() {
    EngineEquipmentWithQueue::Reset();
    // The cart that is unloading stays attached: it lets go of the carousel itself, through EndLoading.
    _flight.SetValue(nullptr);
    NextTimeItIsAvailable = 0;
    ClearCounters();
}

}  // namespace paxhaven
