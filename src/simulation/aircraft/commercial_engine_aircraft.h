#pragma once

#include "simulation/aircraft/engine_aircraft.h"

namespace paxhaven {

class AircraftModel;
class CommercialAircraftTypeInfo;
class CommercialFlight;
class EngineBeltLoader;
class EngineLuggageCart;
class EnginePassenger;
class EnginePushbackTruck;
class EngineRamp;
class EngineStairTruck;
struct CurrentFlightStateRow;

/// An airliner: it brings and takes passengers, and gets the services that its contract lists.
class CommercialEngineAircraft final : public IEngineAircraft {
public:
    /// Throws when the flight's ramp does not stand.
    explicit CommercialEngineAircraft(const Ptr<CommercialFlight>& flight);

    Ptr<CommercialFlight> Flight() const;
    /// Each vehicle's hook point is the model's.
    const AircraftModel& GetAircraftModel() const;
    Ptr<EngineRamp> Ramp() const;
    Ptr<CommercialEngineAircraft> Self() { return std::static_pointer_cast<CommercialEngineAircraft>(shared_from_this()); }

    std::int64_t GetCurrentDelay() const override;
    std::optional<AircraftPopupStatus> GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType type) const override;
    void PlaceAircraftOnTaxiwayIn(std::int64_t now) override;
    void Reset() override;
    CurrentFlightStateRow Save() const;
    /// Scores the flight, and counts its passengers. A failure is reported, not thrown.
    void ProcessFlightPerformance();

    // Passengers.

    void EarnFlightPaxMoney(std::int64_t date, bool notify) const;
    /// Queues those who have not come to the boarding desk yet.
    void InitPassengersToBoardListDuringSimulation();

    /// Counts down while they leave, and up while they board.
    int CurrentPaxInAircraft = 0;
    /// Where those who leave appear. The view keeps it.
    Vector3 DoorPosition{0};
    /// Those whom a replay has let out.
    std::vector<Ptr<EnginePassenger>> DisembarkingPassengersToSimulate;
    std::int64_t DisembarkationStartTime = 0, DisembarkationEndTime = 0;
    std::int64_t WaitingStartTime = 0;
    /// The start is as planned until it has happened. Only a replay sets the end.
    std::int64_t BoardingStartTime = 0, EndOfBoarding = 0;
    std::int64_t NextBoardingTriggeredTime = 0;
    std::int64_t PushbackRequestTime = 0;

    // Services. The vehicles write their times and their progress, from 0 to 1.

    bool ServiceContains(std::string_view serviceId) const;
    bool NeedsRefuel() const;
    bool NeedsCatering() const;
    bool NeedsInspection() const;
    bool NeedsLuggageService() const;
    bool NeedsCabinCleaning() const;
    bool NeedsChristmasService() const { return !GetChristmasServiceId().empty(); }
    /// Empty when it has neither.
    std::string GetChristmasServiceId() const;

    int FuelNeeded() const override;
    int CateringNeeded() const override;
    int LuggageCount() const override;
    int GiftCount() const override;
    int GarbageCount() const override;
    std::int64_t ServicesEndTime() const override;

    bool Catered() const { return CateringPercentage.Value() >= 1; }
    bool GiftsFinished() const { return GiftsPercentage.Value() >= 1; }
    bool Inspected() const { return InspectionPercentage.Value() >= 1; }
    bool LuggageUnloaded() const { return LuggageUnloadPercentage.Value() >= 1; }
    bool LuggageLoaded() const { return LuggageLoadPercentage.Value() >= 1; }
    bool CabinCleaned() const { return CabinCleaningPercentage.Value() >= 1; }

    /// Calls for the loading once that cart has unloaded this flight.
    void SetupLuggageLoad(EngineLuggageCart& luggageCartUnload);

    ReactiveProperty<float> CateringPercentage, GiftsPercentage, InspectionPercentage;
    ReactiveProperty<float> LuggageUnloadPercentage, LuggageLoadPercentage, CabinCleaningPercentage;
    std::int64_t CateringProcessStartTime = 0, CateringStartTime = 0, CateringEndTime = 0;
    std::int64_t GiftsProcessStartTime = 0, GiftsStartTime = 0, GiftsEndTime = 0;
    std::int64_t InspectionServiceStartTime = 0, InspectionServiceEndTime = 0;
    std::int64_t LuggageUnloadServiceStartTime = 0, LuggageUnloadServiceEndTime = 0;
    std::int64_t LuggageLoadServiceStartTime = 0, LuggageLoadServiceEndTime = 0;
    std::int64_t CabinCleaningServiceStartTime = 0, CabinCleaningServiceEndTime = 0;
    /// The one that works at it.
    Weak<EngineBeltLoader> BeltLoader;

private:
    const CommercialAircraftTypeInfo& TypeInfo() const;

    void ProcessStay(std::int64_t currentDate) override;
    void StartStepAfterParking(std::int64_t currentDate) override;
    std::int64_t InspectionDuration() const override;
    void EarnTakeOffMoney(std::int64_t time, bool notify) override;
    float ParkingServicePercentage() const override;
    float PushbackPercentage() const override;
    bool SimulateStay(std::int64_t saveTime, std::int64_t now) override;
    std::optional<std::int64_t> MaxDelayBeforeFlightCancellation() const override;
    float RotationAtRamp() const override { return -180; }
    void AskForServices(std::int64_t currentDate) override;
    void OnTaxiingIn(std::int64_t currentDate) override;

    void CancelFlight(FlightCancelReason reason) override;
    void StartLandingOnRunway(std::int64_t currentDate) override;
    void StartParking(std::int64_t currentDate) override;
    void StartInspection(std::int64_t currentDate) override;
    void StartPushback(std::int64_t currentDate) override;
    void EndPushback(std::int64_t currentDate) override;
    void InGameClimbEndOperations(std::int64_t time, bool notify) override;
    bool SimulateFinalApproach(std::int64_t now) override;
    bool SimulateLandingOnRunway(std::int64_t saveTime, std::int64_t now) override;
    bool LightSimulateParking(std::int64_t saveTime, std::int64_t now) override;
};

}  // namespace paxhaven
