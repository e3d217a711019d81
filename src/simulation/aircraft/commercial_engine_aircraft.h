#pragma once

#include "app/config/equipment/vehicle_type.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/passengers/temporal_flow.h"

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
struct FlightReport;

/// An airliner: it brings and takes passengers, and gets the services that its contract lists.
class CommercialEngineAircraft final : public IEngineAircraft {
public:
    /// Throws when the flight's ramp does not stand.
    explicit CommercialEngineAircraft(const Ptr<CommercialFlight>& flight);

    Ptr<CommercialFlight> Flight() const;
    /// Each vehicle's hook point is the model's.
    const AircraftModel& GetAircraftModel() const;
    Ptr<EngineRamp> Ramp() const;
    Ptr<CommercialEngineAircraft> Self() {
        return std::static_pointer_cast<CommercialEngineAircraft>(shared_from_this());
    }

    std::int64_t GetCurrentDelay() const override;
    std::optional<AircraftPopupStatus> GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType type) const override;
    void PlaceAircraftOnTaxiwayIn(std::int64_t now) override;
    void Reset() override;
    CurrentFlightStateRow Save() const override;
    /// Scores the flight, and counts its passengers. A failure is reported, not thrown.
    void ProcessFlightPerformance();

    // Passengers.

    void EarnFlightPaxMoney(std::int64_t date, bool notify) const;
    /// Queues those who have not come to the boarding desk yet.
    void InitPassengersToBoardListDuringSimulation();

    /// Whether its passengers use the steps that it carries, and no stair truck.
    bool UsesOwnSteps() const;
    /// From its door down the stairs, round its nose and to the terminal. Not all passengers tread the same line.
    std::vector<Vector3> WalkwayFromDoor(int passengerIndex) const;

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
    FlightReport Report() const;
    void IncreasePaxStats() const;

    // From the stairs to the pushback: commercial_engine_aircraft_stay.cpp.
    std::int64_t StairTruckForBoardingRequestTime() const;
    std::int64_t StairTruckForDisembarkationRequestTime() const;
    /// With no truck to be had, the passengers use the aircraft's own steps.
    void RequestStairTruck(std::int64_t currentDate);
    /// Goes on to the step at once, or in that status until the stair truck waits at the door.
    void WaitForStairsThen(AircraftStatus status, std::int64_t currentDate);
    void SubscribeToStairTruckArrivalAtRamp(bool forBoarding);
    void ReleaseStairTruck();
    void PlanDisembarkation(std::int64_t startTime);
    Ptr<EnginePassenger> TakeNextPassenger();
    void StartDisembarkation(std::int64_t currentDate);
    void DisembarkPassengersIfNeeded(std::int64_t currentDate);
    void StartBoarding(std::int64_t currentDate);
    void InitPassengersToBoardList();
    void BoardPassengers(std::int64_t currentDate);
    std::int64_t PlannedEndOfBoarding() const;
    void ManageInGameBoarding(std::int64_t currentDate);
    bool ShouldStartPushback(std::int64_t currentDate) const;
    void LightSimulationCallStairTruckIfNeeded(std::int64_t now, std::int64_t requestTime, bool forDisembark);
    /// When the door can be used; nothing, and it is left in that status, if that is after `now`.
    std::optional<std::int64_t> SimulateWaitForStairs(std::int64_t now, std::int64_t readyTime, AircraftStatus status);
    bool SimulateStairsInUse(std::int64_t now, std::int64_t endTime, AircraftStatus status);
    bool LightSimulateDisembarkation(std::int64_t now);
    bool LightSimulateBoardingProcess(std::int64_t now);
    void SimulatePushbackRequest(std::int64_t now);
    bool SimulatePushback(std::int64_t saveTime, std::int64_t now);

    // Calling the trucks: commercial_engine_aircraft_services.cpp.
    void AskFor(std::string_view serviceId, VehicleType type, std::int64_t currentDate);
    void AskForServicesAtRamp(std::int64_t currentDate);
    /// Waits for a delivery while all depots are empty.
    void TryToAskForFuel(std::int64_t currentDate);
    void AskForFuel(std::int64_t currentDate);
    void AskForChristmasService(std::string_view serviceId, std::int64_t currentDate);
    /// With a belt loader if it needs one. Empty when either is lacking.
    Ptr<EngineLuggageCart> CallLuggageCart(std::int64_t currentDate);

    // Its popup: commercial_engine_aircraft_needs.cpp.
    AircraftPopupStatus PassengerLine(AircraftStatus step) const;
    std::optional<AircraftPopupStatus> ServiceLine(std::string_view serviceId, float share, std::int64_t start,
                                                   std::int64_t end, int amount) const;

    void ProcessStay(std::int64_t currentDate) override;
    void StartStepAfterParking(std::int64_t currentDate) override;
    std::int64_t InspectionDuration() const override;
    void EarnTakeOffMoney(std::int64_t time, bool notify) override;
    float ParkingServicePercentage() const override;
    float PushbackPercentage() const override;
    bool SimulateStay(std::int64_t saveTime, std::int64_t now) override;
    std::optional<std::int64_t> MaxDelayBeforeFlightCancellation() const override;
    void AskForServices(std::int64_t currentDate) override;
    void OnTaxiingIn(std::int64_t currentDate) override;

    void CancelFlight(FlightCancelReason reason) override;
    void StartParking(std::int64_t currentDate) override;
    void StartInspection(std::int64_t currentDate) override;
    void StartPushback(std::int64_t currentDate) override;
    void EndPushback(std::int64_t currentDate) override;
    void InGameClimbEndOperations(std::int64_t time, bool notify) override;
    bool SimulateFinalApproach(std::int64_t now) override;
    bool SimulateLandingOnRunway(std::int64_t saveTime, std::int64_t now) override;
    bool LightSimulateParking(std::int64_t saveTime, std::int64_t now) override;

    /// Each from its request until it is let go.
    Weak<EngineStairTruck> _stairTruck;
    Weak<EnginePushbackTruck> _pushbackTruck;
    Subscription _waitingForStairTruckDisposable;
    EnginePassengerFlow _disembarkingPassengerFlow;
    /// Those who have not been called yet.
    std::deque<Ptr<EnginePassenger>> _passengersToBoard;
    CompositeDisposable _disposables;
};

}  // namespace paxhaven
