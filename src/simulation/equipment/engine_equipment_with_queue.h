#pragma once

#include "engine/core/removable_list.h"
#include "simulation/equipment/engine_equipment.h"
#include "simulation/equipment/passenger_points.h"

namespace paxhaven {

/// Equipment at which passengers queue and are served. It keeps the lines and the places; the passengers walk
/// themselves. With several waiting points, each feeds the action point of the same index.
class EngineEquipmentWithQueue : public EngineEquipment {
    REFLECTED(EngineEquipmentWithQueue, EngineEquipment);

public:
    using WaitingPoint = EnginePassengerEquipmentWaitingPoint;
    using ActionPoint = EnginePassengerActionPoint;
    using ExitPoint = EnginePassengerEquipmentExitPoint;

    static constexpr int MaxPaxPerEquipmentForDensityCalculations = 25;

    std::span<WaitingPoint> WaitingPoints() { return _waitingPoints; }
    std::span<ActionPoint> ActionPoints() { return _actionPoints; }
    std::span<const ActionPoint> ActionPoints() const { return _actionPoints; }
    std::span<const ExitPoint> ExitPoints() const { return _exitPoints; }
    /// The entry point when there is no waiting point.
    const Ref<Transform>& FirstWaitingPointPosition() const;
    bool WarpToActionPoint() const { return _warpToActionPoint; }
    std::span<const WaitingPoint> WaitingPoints() const { return _waitingPoints; }
    const QueueInfo& Queue() const { return *_queueInfo; }

    /// Those who chose it and are not done with it.
    const RemovableList<QueueingPassenger>& CurrentPassengers() const { return _currentPassengers; }
    void AddCurrentPassenger(QueueingPassenger& passenger) { _currentPassengers.push_back(&passenger); }
    void RemoveCurrentPassenger(QueueingPassenger& passenger) { _currentPassengers.erase(&passenger); }
    /// Those held back in front of it.
    void AddWaitingPassenger(QueueingPassenger& passenger) { _waitingPassengers.push_back(&passenger); }
    void RemoveWaitingPassenger(QueueingPassenger& passenger) { std::erase(_waitingPassengers, &passenger); }
    /// How many stand in its lines.
    int WaitingPassengers() const;
    virtual bool QueueIsAlreadyFull() const { return WaitingPassengers() >= _queueInfo->QueueCapacity(); }
    /// The place in its line or, without one, among those held back; -1 for neither.
    int GetPassengerIndexInWaitingPassengers(const QueueingPassenger& passenger) const;
    bool WaitingPassengerShouldStop(const QueueingPassenger& passenger, float remainingDistance) const;
    bool PassengerInWaitingPointMustStop(const QueueingPassenger& passenger, float remainingDistance,
                                         float tolerance) const;

    void AssignPassengerToBestWaitingPoint(QueueingPassenger& passenger);
    void RemovePassengerFromWaitingPoint(QueueingPassenger& passenger);
    virtual bool CanProceedToActionPoint() const { return true; }
    /// It may be occupied.
    ActionPoint& GetBestActionPoint(const WaitingPoint& waitingPoint);
    void RemovePassengerFromActionPoint(QueueingPassenger& passenger);
    /// Null when it has none.
    const ExitPoint* GetBestExitPoint(const ActionPoint& actionPoint) const;

    /// In game seconds.
    float SecondsAtActionPoint(std::int64_t time, const QueueingPassenger* passenger = nullptr) const;
    /// The same, in whole seconds cut down.
    int TimeAtActionPoint(std::int64_t time, const QueueingPassenger* passenger = nullptr) const;
    std::string GetFormattedSpeed() const;

    // The catch-up does not walk passengers: it adds up these averages, in game seconds and metres.
    void SetAverageValues();
    float AverageDistanceFromWaitingPointToActionPoint() const { return _distanceToActionPoint; }
    float AverageDistanceFromActionPointToExitPoint() const { return _distanceToExitPoint; }
    int AverageProcessWithoutEntryPointTime() const { return _processTime; }
    int AverageFullProcessTime() const { return _fullProcessTime; }
    int CurrentTimeRequired() const { return static_cast<int>(_currentPassengers.size()) * _timePerPassenger; }
    int GetQueueFromWaitingTime(std::int64_t timeAtEntryPoint) const;
    /// The crowd around it, with the queues of the desks nearby. `scale` is the satisfaction's DensitySimulationDelta.
    int GetDensityFromWaitingTime(std::int64_t timeAtEntryPoint, float scale) const;

    void SetupForSimulation() override;
    void Reset() override;

private:
    bool PaysForSpeed() const final { return true; }
    void CheckContent(ContentCheck& check) const;

    std::vector<WaitingPoint> _waitingPoints;
    std::vector<ActionPoint> _actionPoints;
    std::vector<ExitPoint> _exitPoints;
    bool _warpToActionPoint = false;
    Ref<QueueInfo> _queueInfo;

    /// A replay takes thousands out of long lines.
    RemovableList<QueueingPassenger> _currentPassengers;
    std::vector<QueueingPassenger*> _waitingPassengers;
    float _distanceToActionPoint = 0, _distanceToExitPoint = 0;
    int _timePerPassenger = 0, _processTime = 0, _fullProcessTime = 0;
    std::optional<std::vector<std::pair<Weak<EngineEquipmentWithQueue>, float>>> _otherEquipmentsDensityCoefficient;
};

}  // namespace paxhaven
