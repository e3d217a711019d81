#pragma once

#include "simulation/vehicles/engine_vehicle.h"

namespace paxhaven {

class EngineBaggageCarousel;

ENUM(LuggageCartTask, Unload, Load);

/// Carries one flight's bags, from the aircraft to a carousel or from the check-in to the aircraft. An aircraft that
/// calls it for the second time is loaded.
class EngineLuggageCart final : public EngineVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::LuggageCart; }
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const override;
    void Reset() override;
    void StartProcess() override;
    /// Takes the aircraft on, and sets off unless it is busy.
    void StartProcessWithTask(std::int64_t now, const Ptr<IEngineAircraft>& aircraft);
    void LightSimulate(std::int64_t now, std::int64_t requestTime, const Ptr<IEngineAircraft>& aircraft, int quantity,
                       LuggageCartTask task);

    float CurrentLoad() const { return _currentLoad; }
    LuggageCartTask CurrentTask() const { return _currentTask; }
    Ptr<EngineBaggageCarousel> CurrentCarousel() const { return _currentCarousel.Lock(); }
    /// In whole bags.
    Observable<int> OnLoadChanged() const { return _onLoadChanged; }
    const ReadOnlyReactiveProperty<bool>& WaitingForCarousel() const { return _waitingForCarousel; }
    /// The id of each flight that it has emptied.
    Observable<std::string> UnloadAtRampFinishedSubject() const { return _unloadAtRampFinished; }

private:
    /// Of the current flight's departing passengers.
    struct CheckInProgress {
        int Bags = 0;
        bool IsComplete = true;
        std::int64_t LastExitTime = 0;
    };

    CheckInProgress GetCheckInProgress() const;
    bool IsUnloading() const { return _currentTask == LuggageCartTask::Unload; }
    bool NeedsBeltLoader() const;
    float FlowSpeedAtRamp() const;
    float FlowSpeedUnderAirport() const;
    std::int64_t AbortRefillTime() const;
    bool ItIsTimeToAbort() const;
    ReactiveProperty<float>& AircraftPercentage() const;
    void SetCurrentLoad(float load);
    void EarnMoney(std::int64_t time) const;
    void TagAircraftLeft() const;
    void FreeBeltLoader() const;

    VehicleStatus ArrivedAtRampStatus() const override {
        return NeedsBeltLoader() ? VehicleStatus::Waiting : VehicleStatus::ActionAtRamp;
    }
    void OnArrivedAtRamp(std::int64_t time) override;
    void Wait(float deltaTime) override;
    void ActionAtRamp(float deltaTime) override;
    void SetUnderAirportAsDestination();
    void StartGoUnderAirportProcess();
    void GoToServiceBuilding(float deltaTime) override;
    void ActionAtServiceBuilding(float deltaTime) override;
    bool TryToAssignAvailableCarousel();
    void TakeCarousel(const Ptr<EngineBaggageCarousel>& carousel);
    void UnloadUnderAirport(float amount);
    void LoadUnderAirport(float amount);
    /// The time is up: its bags are dropped.
    void AbortTask();
    void EndOfTask();

    // engine_luggage_cart_catch_up.cpp
    void SimulationAfterStartUnload(std::int64_t now, std::int64_t start, float quantity);
    void SimulationAfterStartLoad(std::int64_t now, std::int64_t start, float quantity);
    /// Gives the end of the work at the aircraft, or nothing when that is not over at `now`.
    std::optional<std::int64_t> SimulateWorkAtRamp(std::int64_t now, std::int64_t start, float quantity);
    void SimulateUnloadUnderAirport(std::int64_t now, std::int64_t arrival);
    void StayUnderAirport(std::int64_t now);
    void SimulateGoBackToVehicleDepot(std::int64_t now, std::int64_t start);

    Weak<EngineBaggageCarousel> _currentCarousel;
    float _currentLoad = 0;
    LuggageCartTask _currentTask{};
    Subject<int> _onLoadChanged;
    ReactiveProperty<bool> _waitingForCarousel;
    Subject<std::string> _unloadAtRampFinished;
    /// The part of a bag that has left the cart and is not in the carousel yet.
    float _currentUnloadAmount = 0;
};

}  // namespace paxhaven
