#pragma once

#include "economy/wallet/currency_type.h"
#include "economy/wallet/financial_operation_id.h"
#include "simulation/vehicles/engine_vehicle.h"

namespace paxhaven {

class ServiceFlow;
struct CurrentFlightStateRow;

/// Carries something between its building and the aircraft, and is paid for the share of their need that it meets.
/// Vehicles take their turns at the building's action points in the order of their coming.
class EngineServiceVehicle : public EngineVehicle {
public:
    void Reset() override;
    ReadOnlyReactiveProperty<bool> IsOperational() const final;
    /// Empty while it works for none.
    Ptr<EngineServiceEquipment> AssociatedServiceEquipment() const { return _building.Lock(); }
    /// Whether it works for a building; it changes after the building's own list of its vehicles does.
    ReadOnlyReactiveProperty<bool> HasServiceEquipment() const { return _hasBuilding; }
    /// One that loses its building gives up its aircraft and drives home.
    void SetAssociatedServiceEquipment(const Ptr<EngineServiceEquipment>& building) final;

    virtual std::string_view GetVehicleServiceType() const = 0;
    float CurrentLoad() const { return _currentLoad; }
    virtual int Capacity() const;
    /// Units in a game second, at the aircraft.
    float FlowSpeed() const;
    /// Each aircraft, just before it leaves the queue.
    Observable<Ptr<IEngineAircraft>> OnEndServiceAction() const { return _onEndServiceAction; }

    bool VehicleIsAvailableForSimulation(const IEngineAircraft& aircraft, std::int64_t requestTime,
                                         std::int64_t maximumTime) const;
    /// Replays a service that it may begin at `start`.
    void LightSimulate(std::int64_t now, std::int64_t start, const Ptr<IEngineAircraft>& aircraft, int quantity);

protected:
    /// Where the current aircraft keeps the state of this service.
    struct ServiceRecord {
        ReactiveProperty<float>& Percentage;
        std::int64_t &StartTime, &EndTime;
    };
    struct Replay {
        std::int64_t Now;
        float Quantity;
    };

    // What each kind adds.

    void OnCurrentAircraftSet(const IEngineAircraft& aircraft) override;
    virtual ServiceRecord Record() const = 0;

    virtual FinancialOperationId ServiceRevenuesId() const = 0;
    virtual CurrencyType EarnedCurrencyType() const { return CurrencyType::Dollar; }
    /// For the whole service of the current aircraft.
    virtual float FullPrice() const = 0;
    virtual SimulationReservationReason ReservationReason() const = 0;
    virtual Quaternion RotationAtServiceBuilding() const;
    virtual void UpdateBuildingInSave() const {}

    // What each direction adds.

    virtual void StartActionAtServiceBuilding() = 0;
    virtual void SimulationAfterStart(const Replay& replay, std::int64_t start) = 0;

    EngineServiceEquipment& Building() const { return *_building.Lock(); }
    ServiceFlow BuildingFlow() const;
    virtual int AircraftCapacity(const IEngineAircraft& aircraft) const;
    /// Of the current aircraft, or the last.
    float Need() const { return _need; }
    std::int64_t AbortRefillTime() const;
    bool ItIsTimeToAbort() const;
    std::int64_t TimeForRefillAtAircraft(float amount) const;
    /// Its work at the building and at the aircraft, without the drives.
    std::int64_t TimeForTransfers(const IEngineAircraft& aircraft) const;
    /// Counts that much towards the aircraft's need. True once it is met.
    bool IncreaseAircraftPercentage(float amount) const;
    /// Its pay for the share of the current aircraft's need that it met, once for each flight.
    void EarnMoney(std::int64_t time) const;
    /// Takes its pay and dequeues the aircraft. A reason says why the service fell short.
    void EndService(std::int64_t time, std::string_view failureReason, bool paid = true);
    void StopServing(std::int64_t time);
    void DequeueAircraft() final;
    void StartGoToRampProcess() final;
    void GoBackToVehicleDepot() final;

    void DefineAndSetServiceBuildingAsDestination();
    void SetupVehicleAsWaitingForWaitingPointToBeFreed();
    void SetVehicleAsWaitingAtWaitingPoint();
    void WaitForAircraftDisembarkationAndThenGoToRamp();
    void JoinActionPoint();
    /// Takes that much from its building's supply, and gives what it took; a negative amount gives some back.
    virtual float RefillVehicle(float amount) const;
    /// The way out of a load at its building that falls short, with the pay for what was done.
    virtual void AbortVehicleRefill(std::int64_t time, std::string_view failureReason);
    void GiveLoadBack();
    void EmptyVehicleAndGoBackToVehicleDepot(std::int64_t time);

    // engine_service_vehicle_catch_up.cpp
    /// What the save says of the current aircraft; all zeros when it says nothing.
    CurrentFlightStateRow CurrentSaveFlightState() const;
    /// Chooses its place by the times until which they are taken, and gives when it may set off.
    std::optional<std::int64_t> DefineServiceBuildingActionPointInSimulation(std::int64_t requestTime);
    /// These two give the arrival, or nothing when it is not there by `now`.
    std::optional<std::int64_t> SimulateDriveToServiceBuilding(std::int64_t now, std::int64_t start);
    std::optional<std::int64_t> SimulateGoBackToServiceBuilding(std::int64_t now, std::int64_t start);
    /// Ends the service, or leaves it at work and gives false.
    bool SimulateEndAtRamp(const Replay& replay, std::int64_t end, float fraction);

    // For those that fill themselves at the aircraft and empty themselves at their building.
    /// From its arrival at the ramp.
    void SimulateRefillAtRampAndEmptyAtServiceBuilding(const Replay& replay, std::int64_t arrival);
    virtual void HandToBuilding(float /*amount*/) const {}
    /// In a replay: when it can begin, having arrived then; and what the building had been handed before the save.
    virtual std::int64_t EarliestStartAtRamp(std::int64_t arrival) const { return arrival; }
    virtual float GetSimulationAlreadyGivenQuantity(const CurrentFlightStateRow&) const { return 0; }

    // For those that load at their building, wait there for the aircraft to disembark, and deliver.
    /// Gives when it stands at the action point.
    std::optional<std::int64_t> SimulateGoToActionPoint(std::int64_t now, std::int64_t start);
    void SimulateVehicleRefill(const Replay& replay, std::int64_t start);
    void SimulationAfterAircraftDisembarkationStart(const Replay& replay, std::int64_t refillEnd);
    /// What it had taken from its building before the save.
    virtual float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow&) const { return 0; }
    /// How the game takes over a vehicle that waits at its building for the aircraft.
    virtual void SimulationWaitForAircraftDisembarkationAndThenGoToRamp() {
        WaitForAircraftDisembarkationAndThenGoToRamp();
    }

    float _currentLoad = 0;
    Ptr<EngineVehicleActionPoint> _actionPoint;
    /// Of the action point. Only the catch-up uses it.
    std::optional<std::size_t> _waitingPoint;
    Subscription _endOfParkingDisposable;

private:
    std::int64_t AbortRefillTime(const IEngineAircraft& aircraft) const;
    std::int64_t EndTime(const IEngineAircraft& aircraft, std::int64_t theoreticalEndTime) const final;
    void OnArrivedAtRamp(std::int64_t time) final { Record().StartTime = time; }
    /// For its aircraft, for a place at its building, or for its turn there.
    void Wait(float deltaTime) final;
    void GoToServiceBuilding(float deltaTime) final;
    Vector3 PlaceInLine(std::optional<std::size_t> waitingPoint) const;
    void SetActionPointAsDestination();
    bool IsFirstInLine() const;
    void LeaveActionPoint();

    Weak<EngineServiceEquipment> _building;
    ReactiveProperty<bool> _hasBuilding;
    float _need = 0;
    bool _waitsForAircraft = false;
    Subject<Ptr<IEngineAircraft>> _onEndServiceAction;
};

/// Fills itself at the aircraft, and empties itself at its building.
class RefillingAtAircraftEngineVehicle : public EngineServiceVehicle {
public:
    void Reset() final;
    void StartProcess() final;
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const final;

private:
    void ActionAtRamp(float deltaTime) final;
    void EndTruckRefill(std::string_view failureReason);
    void StartActionAtServiceBuilding() final;
    void ActionAtServiceBuilding(float deltaTime) final;
    void SimulationAfterStart(const Replay& replay, std::int64_t start) final;

    /// The needs of the aircraft of this trip, together.
    float _currentMaxCapacity = 0;
};

/// Fills itself from its building's supply, and empties itself into the aircraft.
class RefillingAtServiceEngineVehicle : public EngineServiceVehicle {
public:
    void StartProcess() final { DefineAndSetServiceBuildingAsDestination(); }
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const final;

private:
    /// Where the current aircraft keeps the time at which a vehicle set off for it.
    virtual std::int64_t& ProcessStartTime() const = 0;
    virtual std::int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& row) const = 0;

    void StartActionAtServiceBuilding() final;
    void ActionAtServiceBuilding(float deltaTime) final;
    void ActionAtRamp(float deltaTime) final;
    void EndAircraftRefill(std::string_view failureReason);

    void SimulationAfterStart(const Replay& replay, std::int64_t start) final;
};

}  // namespace paxhaven
