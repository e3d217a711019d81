#pragma once

#include "engine/core/date_time.h"
#include "simulation/aircraft/engine_aircraft.h"

namespace paxhaven {

class GeneralAviationFlight;

/// A light aircraft. It needs no service and backs out by itself. After its stay it waits some real minutes for the
/// player to collect its parking fee, and pays it anyway when it leaves.
class GeneralAviationEngineAircraft final : public IEngineAircraft {
public:
    /// Throws when the flight's ramp does not stand.
    explicit GeneralAviationEngineAircraft(const Ptr<GeneralAviationFlight>& flight);

    Ptr<GeneralAviationFlight> Flight() const;
    std::int64_t ServicesEndTime() const override { return TaxiwayOutStartTime; }

    /// Whether it waits for the tap.
    bool CooldownTimerIsRunning() const;
    /// The tap: it pays, and leaves as soon as it may. At any other time it does nothing.
    void ForceGoToRunway();
    const ReadOnlyReactiveProperty<bool>& ReadyToCollect() const { return _readyToCollect; }
    /// By a tap.
    const ReadOnlyReactiveProperty<bool>& ParkingPaymentProcessed() const { return _parkingPaymentProcessed; }

private:
    bool AwaitingForPlayerTap();
    bool ShouldStartPushback() const;
    bool IsBotheringAPaxAircraft() const;
    void ProcessParkingIncome(std::int64_t currentDate, bool notify) const;

    void ProcessStay(std::int64_t currentDate) override;
    void StartStepAfterParking(std::int64_t currentDate) override { StartInspection(currentDate); }
    std::int64_t InspectionDuration() const override;
    void EarnTakeOffMoney(std::int64_t time, bool notify) override;
    float ParkingServicePercentage() const override;
    float PushbackPercentage() const override;
    bool SimulateStay(std::int64_t saveTime, std::int64_t now) override;
    void EndPushback(std::int64_t currentDate) override;
    void InGameClimbEndOperations(std::int64_t time, bool notify) override;

    ReactiveProperty<bool> _readyToCollect, _parkingPaymentProcessed;
    /// On the wall clock. Empty while it does not wait.
    std::optional<DateTime> _inspectionIsOverDate;
};

}  // namespace paxhaven
