#pragma once

#include <deque>

#include "engine/core/ref.h"
#include "engine/reactive/reactive_property.h"
#include "simulation/core/simulation_reservation.h"
#include "simulation/equipment/engine_object.h"
#include "simulation/vehicles/engine_vehicle_interface.h"

namespace paxhaven {

class AircraftModelHookPoint;
class CommercialEngineAircraft;
class IEngineAircraft;
class Transform;
class VehicleInfo;
class VehicleUpgrade;

ENUM(VehicleStatus, Available, GoingToServiceBuilding, ActionAtServiceBuilding, GoingToRamp, Waiting, ActionAtRamp,
     BackToParkingPosition);

/// A ground vehicle, which serves the aircraft that it accepts in their order. Its view steps it in every frame, or the
/// catch-up computes a whole service and places it where it would be at `now`. Times are game times. Make it with
/// `Make`.
class EngineVehicle : public EngineObjectWithRotation,
                      public IEngineVehicle,
                      public std::enable_shared_from_this<EngineVehicle> {
public:
    /// Where the aircraft stands, or will stand, at its ramp.
    static EngineObjectWithRotation ParkedPlaceOf(const IEngineAircraft& aircraft);

    void Init(const Ref<VehicleInfo>& info, const Ref<Transform>& parkingSpot, std::int64_t creationTime);
    /// Parks it, with nothing to do.
    void Reset() override;
    void OnAddToDepot() final {}
    void OnRemoveFromDepot() final {}

    const VehicleInfo& GetVehicleInfo() const { return *_vehicleInfo; }
    int GetVehicleLevel() const;
    /// In metres per game second.
    float Speed() const;
    std::int64_t CreationTime() const { return _creationTime; }
    Vector3 ParkingPosition() const;
    /// Follows its parking spot while it stands there.
    void UpdateVehiclePositionIfNeeded();

    int RequiredAgentsCount() const final;
    const ReadOnlyReactiveProperty<int>& AssignedAgentsCount() const { return _assignedAgentsCount; }
    /// Adds or removes as many as it can, and gives the difference.
    int AssignAgents(int count);
    bool HasRequiredAgents() const final { return _assignedAgentsCount.Value() >= RequiredAgentsCount(); }
    virtual ReadOnlyReactiveProperty<bool> IsOperational() const;

    const ReadOnlyReactiveProperty<VehicleStatus>& Status() const { return _status; }
    bool Is(VehicleStatus status) const { return _status.Value() == status; }
    bool IsAvailable() const final { return Is(VehicleStatus::Available); }
    bool IsDriving() const;
    /// From the start of a service to its end. One that only drives home is free.
    const ReadOnlyReactiveProperty<bool>& ServingAircraft() const { return _servingAircraft; }
    /// The head of its queue.
    const ReadOnlyReactiveProperty<Ptr<IEngineAircraft>>& CurrentAircraft() const { return _currentAircraft; }
    const Ptr<IEngineAircraft>& CurrentAircraftValue() const { return _currentAircraft.Value(); }
    /// The same; empty for a light aircraft.
    Ptr<CommercialEngineAircraft> CommercialAircraft() const;
    bool IsWaitingAt(const IEngineAircraft& aircraft) const {
        return Is(VehicleStatus::Waiting) && CurrentAircraftValue().get() == &aircraft;
    }
    const std::deque<Ptr<IEngineAircraft>>& EngineAircraftQueue() const { return _queue; }

    /// Follow it with StartProcess if it was free.
    void EnqueueAircraft(std::int64_t now, const Ptr<IEngineAircraft>& aircraft);
    void IncreaseNextTimeItIsAvailable(std::int64_t now, const IEngineAircraft& aircraft);
    /// Starts on the head of its queue.
    virtual void StartProcess() = 0;
    /// One frame, of that many game seconds.
    void InGameSimulation(float deltaTime);
    /// From its parking spot to the end of the service.
    virtual std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const = 0;

    // For the catch-up.

    /// In the order of their starts.
    const std::vector<SimulationReservation>& SimulationReservations() const { return _reservations; }
    void AddReservation(std::int64_t from, std::int64_t duration, std::string flightId,
                        SimulationReservationReason reason);
    void UpdateReservation(const std::string& flightId, SimulationReservationReason reason, std::int64_t duration);
    /// Books it until it is next free, and for nothing else.
    void ClearReservations();
    /// When it could start on the aircraft, among its reservations.
    std::int64_t FirstAvailability(std::int64_t requestTime, const IEngineAircraft& aircraft) const;
    void SimulationEnqueueAircraft(std::int64_t start, const Ptr<IEngineAircraft>& aircraft,
                                   std::optional<SimulationReservationReason> reason);
    /// Services are not replayed in the order of time, so the latest placement is kept for this call.
    void SetFinalPositionAfterSimulation();

    std::int64_t TheoreticalNextTimeItIsAvailable = 0;
    /// These two are for the aircraft that wait for it during a catch-up.
    CompositeDisposable EnqueueDisposable;
    int SimulationSubscribedAircraftCount = 0;

protected:
    /// The figures of its kind's level, now.
    const VehicleUpgrade& GetVehicleUpgrade() const;
    void SetStatus(VehicleStatus status) { _status.SetValue(status); }
    void SetServing(bool serving) { _servingAircraft.SetValue(serving); }
    bool HasQueuedAircraft() const { return !_queue.empty(); }
    virtual void DequeueAircraft();
    /// Without the one that it serves.
    void RemoveFromQueue(const IEngineAircraft& aircraft);

    // What each kind adds.

    virtual void OnCurrentAircraftSet(const IEngineAircraft&) {}
    virtual std::int64_t EndTime(const IEngineAircraft&, std::int64_t theoreticalEndTime) const {
        return theoreticalEndTime;
    }
    virtual Vector3 GetHookPoint(const IEngineAircraft& aircraft) const;
    /// Nothing when it keeps the heading with which it came.
    virtual std::optional<Quaternion> RotationAtRamp() const;
    virtual VehicleStatus ArrivedAtRampStatus() const { return VehicleStatus::ActionAtRamp; }
    virtual void StartGoToRampProcess();
    virtual void OnArrivedAtRamp(std::int64_t /*time*/) {}
    /// Its frame in each status in which it does not drive to a ramp or home.
    virtual void CheckIfNeedsToBeUsed();
    virtual void GoToServiceBuilding(float /*deltaTime*/) {}
    virtual void ActionAtServiceBuilding(float /*deltaTime*/) {}
    virtual void Wait(float /*deltaTime*/) {}
    virtual void ActionAtRamp(float /*deltaTime*/) {}

    // It drives in two legs, parallel to the axes: along X first, but home along Z first.

    void SetDestination(Vector3 destination);
    void SetRampAsDestination() { SetDestination(GetHookPoint(*CurrentAircraftValue())); }
    void SetParkingAsDestination();
    virtual void GoBackToVehicleDepot();
    /// True, without a step, once it is there.
    bool MoveToWithAngle(float deltaTime);
    void DoRotationAtRamp();
    std::int64_t TimeToDrive(Vector3 from, Vector3 to) const;
    /// The estimate of a vehicle that stays for the whole disembarkation or boarding.
    std::int64_t TimeToAttend(const IEngineAircraft& aircraft, Vector3 hookPoint) const;

    /// The drive to its destination, begun at `start`. Gives the arrival; if that is after `now` it gives nothing, and
    /// leaves the vehicle on its way.
    std::optional<std::int64_t> SimulateDrive(std::int64_t now, std::int64_t start, VehicleStatus status);
    std::int64_t PositionToDestinationDuration() const;
    /// The same for the drive home, where it becomes available.
    std::optional<std::int64_t> SimulateGoBackToParkingPosition(std::int64_t now, std::int64_t start);
    void SetVehiclesAvailableAtVehicleDepot(std::int64_t time);
    void SetPositionInSimulation(std::int64_t time, Vector3 position, std::optional<Quaternion> rotation = {});
    void PlaceAtRamp(std::int64_t time);

    /// In whole seconds.
    static std::int64_t TimeAtRate(float amount, float rate) { return ToInt64(RoundHalfToEven(amount / rate)); }
    /// From 0 to 1, of work that takes `duration` from `start`.
    static float ShareDone(std::int64_t now, std::int64_t start, std::int64_t duration);

    Vector3 _destination{0};

private:
    struct PositionWithTimestamp {
        std::int64_t lastMovementTimestamp;
        Vector3 lastPosition;
        std::optional<Quaternion> lastRotation;
    };

    const AircraftModelHookPoint* HookOf(const IEngineAircraft& aircraft) const;
    void Append(const Ptr<IEngineAircraft>& aircraft);
    void SetCurrentAircraft(const Ptr<IEngineAircraft>& aircraft);
    void StandAtParkingPlace();
    void BackAtVehicleDepot();

    Ref<Transform> _parkingPlace;
    Ref<VehicleInfo> _vehicleInfo;
    std::int64_t _creationTime = 0;
    std::deque<Ptr<IEngineAircraft>> _queue;
    Vector3 _tempDestination{0};
    std::optional<PositionWithTimestamp> _positionAtEndOfSimulation;
    ReactiveProperty<VehicleStatus> _status;
    ReactiveProperty<bool> _servingAircraft;
    ReactiveProperty<Ptr<IEngineAircraft>> _currentAircraft;
    ReactiveProperty<int> _assignedAgentsCount;
    std::vector<SimulationReservation> _reservations;
};

}  // namespace paxhaven
