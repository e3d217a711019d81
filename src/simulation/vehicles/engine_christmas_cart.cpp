/*
 * Runs the gift cart's work frame by frame, in one of two opposite directions. For a Santa task it
 * loads gifts at the factory and hands them over at the ramp; for an Elvish task it collects gifts
 * from the aircraft and unloads them at the factory. StartProcess picks the task from the
 * aircraft's service id, and the two action methods then move a share of the load per frame until
 * a limit is reached. EndOfTask turns to the next queued aircraft or sends the cart home. The
 * finished aircraft must be dequeued before that, or the cart would start on it again.
 */
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "foundation/constants/service_ids.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/vehicles/engine_service_trucks.h"

namespace paxhaven {

std::string_view EngineChristmasCart::GetVehicleServiceType() const {
    return _currentTask == ChristmasCartTask::Santa ? ServiceIds::ChristmasServiceSantaId
                                                    : ServiceIds::ChristmasServiceElvishId;
}

int EngineChristmasCart::AircraftCapacity(const IEngineAircraft& aircraft) const {
    return aircraft.GiftCount();
}

float EngineChristmasCart::GiftCount() const {
    return static_cast<float>(CurrentAircraftValue()->GiftCount());
}

// The record refers to the aircraft's own gift fields, so a write through Record() lands on the
// aircraft.
EngineServiceVehicle::ServiceRecord EngineChristmasCart::Record() const {
    CommercialEngineAircraft& aircraft = *CommercialAircraft();
    return {aircraft.GiftsPercentage, aircraft.GiftsStartTime, aircraft.GiftsEndTime};
}

CurrencyType EngineChristmasCart::EarnedCurrencyType() const {
    return ContractGeneration::Config().GiftCurrencyType();
}

float EngineChristmasCart::FullPrice() const {
    return GiftCount() * static_cast<float>(ContractGeneration::Config().GiftPrice());
}

void EngineChristmasCart::UpdateBuildingInSave() const {
    Saved<BuildableTables>().UpdateGiftsForChristmasFactoriesNeeded();
}

EngineChristmasFactory& EngineChristmasCart::Factory() const {
    // The cast to a reference throws std::bad_cast if the cart's building is of another kind.
    return dynamic_cast<EngineChristmasFactory&>(Building());
}

float EngineChristmasCart::RefillVehicle(float amount) const {
    // A positive amount is held to the stock: asking for 5 with 3 left removes 3. A negative one
    // passes as it is, which is why ActionAtServiceBuilding never lets its request fall below
    // zero.
    return Factory().RemoveFromCapacity(amount < 0 ? amount : std::min(amount, Factory().CurrentStock().Value()));
}

void EngineChristmasCart::SetLoad(float load) {
    // Listeners hear of whole gifts only: from 2.3 to 2.9 nothing is sent, from 2.9 to 3.1 they
    // get 3. The new load is stored before they are told.
    if (FloorToInt(std::exchange(_currentLoad, load)) != FloorToInt(load)) _onLoadChanged.OnNext(FloorToInt(load));
}

bool EngineChristmasCart::GiftsFinished() const {
    return CommercialAircraft()->GiftsFinished();
}

void EngineChristmasCart::Reset() {
    EngineServiceVehicle::Reset();
    _lastAircraft = nullptr;
}

void EngineChristmasCart::StartProcess() {
    _lastAircraft = CommercialAircraft();
    SetServing(true);
    const std::string service = _lastAircraft->GetChristmasServiceId();
    if (service == ServiceIds::ChristmasServiceElvishId) _currentTask = ChristmasCartTask::Elvish;
    if (service == ServiceIds::ChristmasServiceSantaId) _currentTask = ChristmasCartTask::Santa;
    // EndOfTask calls StartProcess again while aircraft are queued. As each pass removes one
    // first, a row of aircraft that are too late is worked off and the recursion ends.
    if (ItIsTimeToAbort()) {
        DequeueAircraft();
        return EndOfTask(AircraftPopupStatus::AircraftLeft);
    }
    // A Santa cart needs gifts before it can deliver, whereas an Elvish one goes to the aircraft
    // straight away to collect them.
    if (_currentTask == ChristmasCartTask::Santa) return DefineAndSetServiceBuildingAsDestination();
    StartGoToRampProcess();
}

void EngineChristmasCart::CheckIfNeedsToBeUsed() {
    if (!HasQueuedAircraft()) return;
    // A Santa cart that stands at its depot with work left fetches the gifts first, rather than come empty-handed.
    if (_currentLoad >= GiftCount()) return StartGoToRampProcess();
    StartProcess();
}

void EngineChristmasCart::ActionAtRamp(float deltaTime) {
    // It stands at the hook point until the aircraft has parked.
    if (CurrentAircraftValue()->Status().Value() <= AircraftStatus::Parking) return;
    ReactiveProperty<float>& percentage = Record().Percentage;
    if (percentage.Value() > 1) percentage.SetValue(1);
    if (ItIsTimeToAbort()) {
        // An Elvish cart keeps what it has collected and still takes it to the factory. A Santa
        // cart ends at once, and the failure reason makes EndOfTask empty it.
        if (_currentTask == ChristmasCartTask::Elvish)
            return EndElvishLoadingAtAircraft(AircraftPopupStatus::AircraftLeft);
        DequeueAircraft();
        return EndOfTask(AircraftPopupStatus::AircraftLeft);
    }

    const float quantity = deltaTime * FlowSpeed();
    IncreaseAircraftPercentage(quantity);
    if (_currentTask == ChristmasCartTask::Santa) {
        // The smaller of the two keeps the last frame from taking the load below zero.
        SetLoad(_currentLoad - std::min(quantity, _currentLoad));
        if (!GiftsFinished() && _currentLoad != 0) return;
        const std::string_view reason = GiftsFinished() ? "" : AircraftPopupStatus::NotEnoughToRefill;
        // Paid before the dequeue, while the aircraft whose gifts FullPrice counts is still the
        // current one.
        EarnMoney(GameDate::Now());
        DequeueAircraft();
        return EndOfTask(reason);
    }
    SetLoad(std::min(_currentLoad + quantity, GiftCount()));
    // A full cart ends the visit too: with room for 10 at an aircraft with 14 gifts, it leaves
    // with 10 and the visit is tagged NotEnoughToRefill.
    if (!GiftsFinished() && _currentLoad < static_cast<float>(Capacity())) return;
    EndElvishLoadingAtAircraft(GiftsFinished() ? "" : AircraftPopupStatus::NotEnoughToRefill);
}

void EngineChristmasCart::EndElvishLoadingAtAircraft(std::string_view failureReason) {
    if (!failureReason.empty())
        CurrentAircraftValue()->TagVehicleFailure({std::string(GetVehicleServiceType()), std::string(failureReason)});
    EarnMoney(GameDate::Now());
    // The frames' shares add up to a fraction such as 6.98, which becomes 7 before the gifts go to
    // the factory.
    _currentLoad = static_cast<float>(RoundHalfToEven(_currentLoad));
    DequeueAircraft();
    DefineAndSetServiceBuildingAsDestination();
}

void EngineChristmasCart::ActionAtServiceBuilding(float deltaTime) {
    if (_currentTask == ChristmasCartTask::Santa) {
        if (ItIsTimeToAbort()) {
            DequeueAircraft();
            return EndOfTask(AircraftPopupStatus::AircraftLeft);
        }
        const float needed = GiftCount();
        const float rate = BuildingFlow().GetFlowRateFromVolume(needed);
        // Three limits apply: the flow of this frame, what is still missing, and the stock within
        // RefillVehicle. With 10 needed, 9.8 on board and a share of 0.5, only 0.2 is requested.
        SetLoad(_currentLoad + RefillVehicle(std::min(deltaTime * rate, std::max(needed - _currentLoad, 0.0F))));
        // Once the supply buildings are empty the cart sets off with what it has, rather than wait
        // for the rest.
        if (_currentLoad >= needed || Factory().SupplyBuildingsAreEmpty()) EndOfLoadingAtServiceBuilding();
        return;
    }
    const float unloaded = std::min(deltaTime * BuildingFlow().GetFlowRate(), _currentLoad);
    SetLoad(_currentLoad - unloaded);
    // The factory gains just what the cart has lost, so the capped last share adds no gifts.
    Factory().IncreaseGifts(unloaded);
    if (_currentLoad > 0) return;
    _currentLoad = 0;
    EndOfUnloadingAtServiceBuilding();
}

void EngineChristmasCart::EndOfLoadingAtServiceBuilding() {
    // Rounding can leave nothing: a load of 0.4 becomes 0, and the cart then does not drive to the
    // ramp.
    _currentLoad = static_cast<float>(RoundHalfToEven(_currentLoad));
    UpdateBuildingInSave();
    if (_currentLoad > 0) return StartGoToRampProcess();
    // With nothing to deliver the aircraft leaves its queue, so that the cart turns to the next one or goes home
    // instead of starting over on the same one.
    DequeueAircraft();
    EndOfTask(AircraftPopupStatus::NotEnoughToRefill);
}

void EngineChristmasCart::EndOfUnloadingAtServiceBuilding() {
    UpdateBuildingInSave();
    EndOfTask({});
}

void EngineChristmasCart::EndOfTask(std::string_view failureReason) {
    // An empty reason stands for success and leaves the load alone. A failure drops it, and
    // listeners are told 0 even if they had that figure already.
    if (!failureReason.empty()) {
        _currentLoad = 0;
        _onLoadChanged.OnNext(0);
    }
    if (HasQueuedAircraft()) return StartProcess();
    StopServing(GameDate::Now());
    GoBackToVehicleDepot();
}

}  // namespace paxhaven
