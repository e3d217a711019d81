#pragma once

#include <memory>
#include <optional>

#include "airlines/flights/flight_completion_status.h"
#include "app/config/aircraft/haul_type.h"
#include "simulation/aircraft/aircraft_popup_status.h"
#include "simulation/aircraft/aircraft_status.h"
#include "simulation/apron/air_paths.h"
#include "simulation/apron/circulation.h"
#include "simulation/equipment/engine_object.h"
#include "simulation/navigation/apron_navigation_agent.h"

namespace paxhaven {

class AircraftFlowInfo;
class AircraftSpeedInfo;
class ApronChunkAircraftTracker;
class BezierCurve;
class EngineEquipment;
class EngineGenericRamp;
class EngineRunway;
class EngineTaxiway;
class IAircraftModel;
class IFlight;
struct CurrentFlightStateRow;
enum class TaxiwayLinkType;

/// The aircraft of one flight, from its final approach to the end of its climb. It never touches the scene: its view
/// steps it in every frame and copies its place, or the catch-up replays it in one call. Make it with `Make`.
///
/// Times are game times, 0 until their phase sets them. In a replay, `saveTime` is when the game was left: what
/// happened before is in the save already and is not paid again. Each `Simulate…` step gives true when the aircraft is
/// still in that phase at `now`, and has then placed it so that the frames can go on.
class IEngineAircraft : public EngineObjectWithRotation, public std::enable_shared_from_this<IEngineAircraft> {
public:
    static constexpr int ParkingDuration = 270;
    static constexpr int PushbackDuration = 270;

    ~IEngineAircraft() override;

    const Ptr<IFlight>& GetFlight() const { return _flight; }
    const IAircraftModel& Model() const;
    HaulType GetHaulType() const;
    const Ptr<EngineGenericRamp>& GetEngineRamp() const { return _engineRamp; }
    const Ptr<EngineTaxiway>& GetEngineTaxiway() const { return _engineTaxiway; }
    /// "Model - flight id", for the log.
    std::string ToString() const;

    const ReadOnlyReactiveProperty<AircraftStatus>& Status() const { return _status; }
    bool Is(AircraftStatus status) const { return _status.Value() == status; }
    bool IsApproaching() const { return Is(AircraftStatus::Approaching); }
    bool OnTaxiwayIn() const { return Is(AircraftStatus::TaxiwayIn); }
    bool IsParking() const { return Is(AircraftStatus::Parking); }
    bool IsPushback() const { return Is(AircraftStatus::Pushback); }
    bool OnTaxiwayOut() const { return Is(AircraftStatus::TaxiwayOut); }
    bool IsOnTaxiway() const { return OnTaxiwayIn() || OnTaxiwayOut(); }
    /// At the end of its ramp's way in, from its arrival there to its pushback. In play its parking is its roll along
    /// that way; a replay leaves it at the end from the start of its parking.
    bool StandsAtItsRamp() const;
    /// In seconds; negative when it is early.
    virtual std::int64_t GetCurrentDelay() const { return 0; }
    /// Nothing for a line that its flight does not have.
    virtual std::optional<AircraftPopupStatus> GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType type) const;

    // Driving it.

    /// When the runway is its turn. The caller then adds it to the SimulationEngine.
    void StartFinalApproach(std::int64_t currentDate);
    /// One frame, of that many game seconds. At the end of its climb it removes itself from the SimulationEngine.
    void InGameProcess(std::int64_t currentDate, float deltaTime);
    /// Lets it pass the holding position.
    void GoToRunwayForTakeOff(std::int64_t currentDate);
    /// True when it is still in play at `now`. Otherwise it is Gone, its flight is cancelled, or it is Approaching: the
    /// runway was busy, and a reservation will bring another aircraft for the flight.
    bool RunSimulation(std::int64_t saveTime, std::int64_t now);
    /// Takes it off the apron and ends all its waits.
    virtual void Reset();
    virtual CurrentFlightStateRow Save() const;

    // For the rules of the apron.

    const ApronNavigationAgent& Agent() const { return _agent; }
    bool ContainsNavigationTag(std::string_view tag) const;
    bool GrantedForTakeOffOnRunway() const { return _grantedForTakeOffOnRunway; }
    bool RampIsUsedAndTooClose() const;
    /// Taxis unless the aircraft in front is too near. True at the end of the way.
    bool TaxiwayMovement(float deltaTime);
    std::int64_t TimeToAGivenCirculationOverrideType(std::int64_t date, ApronChunkCirculationOverride kind) const;
    std::int64_t TimeFromAGivenTypeToTheEnd(std::int64_t date, ApronChunkCirculationOverride kind) const;
    /// Where it has come to since the start of its taxi.
    virtual void PlaceAircraftOnTaxiwayIn(std::int64_t now);
    /// On the first chunk of that kind on its path. False when that is full, and it was put farther back.
    bool PlaceAircraftOnApronChunk(bool isTaxiwayIn, ApronChunkCirculationOverride kind);

    bool OnTaxilane = false;
    bool IsWaitingAtHoldingPosition = false;

    // For the service vehicles.

    /// What its flight needs of each service.
    virtual int FuelNeeded() const { return 0; }
    virtual int CateringNeeded() const { return 0; }
    virtual int LuggageCount() const { return 0; }
    virtual int GiftCount() const { return 0; }
    virtual int GarbageCount() const { return 0; }
    /// When the vehicles must be done.
    virtual std::int64_t ServicesEndTime() const = 0;
    void TagVehicleFailure(EngineVehicleFailure failure) { _engineTruckFailures.push_back(std::move(failure)); }
    const std::vector<EngineVehicleFailure>& EngineTruckFailures() const { return _engineTruckFailures; }
    /// Only a replay sets it.
    const ReadOnlyReactiveProperty<std::int64_t>& EndOfParking() const { return _endOfParking; }
    bool Refueled() const { return RefuelPercentage.Value() >= 1; }

    ReactiveProperty<float> RefuelPercentage;
    std::int64_t RefuelProcessStartTime = 0, RefuelStartTime = 0, RefuelEndTime = 0;

    // The times of its phases.

    std::int64_t LandingStartTime = 0, LandingEndTime = 0;
    std::int64_t TaxiwayInStartTime = 0, TaxiwayInEndTime = 0;
    std::int64_t ParkingStartTime = 0;
    /// For a light aircraft, its stay.
    std::int64_t InspectionStartTime = 0, InspectionEndTime = 0;
    std::int64_t PushbackStartTime = 0, PushbackEndTime = 0;
    std::int64_t TaxiwayOutStartTime = 0, TakeOffAuthorizedTime = 0;
    std::int64_t TakeOffStartTime = 0, EndOfTakeOff = 0;

protected:
    IEngineAircraft(Ptr<IFlight> flight, Ptr<EngineGenericRamp> ramp);

    static const AircraftFlowInfo& FlowInfo();
    void SetStatus(AircraftStatus status) { _status.SetValue(status); }

    // What each kind adds. The first is its frame in every status from the end of the parking to the pushback.

    virtual void ProcessStay(std::int64_t currentDate) = 0;
    virtual void StartStepAfterParking(std::int64_t currentDate) = 0;
    virtual std::int64_t InspectionDuration() const = 0;
    virtual void EarnTakeOffMoney(std::int64_t time, bool notify) = 0;
    virtual float ParkingServicePercentage() const = 0;
    virtual float PushbackPercentage() const = 0;
    /// The replay from the end of the parking to the end of the pushback.
    virtual bool SimulateStay(std::int64_t saveTime, std::int64_t now) = 0;
    /// Nothing for a flight that is never cancelled.
    virtual std::optional<std::int64_t> MaxDelayBeforeFlightCancellation() const { return std::nullopt; }
    /// At the start of the taxi in, and in each of its frames.
    virtual void AskForServices(std::int64_t /*currentDate*/) {}
    virtual void OnTaxiingIn(std::int64_t /*currentDate*/) {}

    // Steps that a kind may extend.

    virtual void CancelFlight(FlightCancelReason reason);
    virtual void StartParking(std::int64_t currentDate);
    virtual void StartInspection(std::int64_t currentDate);
    virtual void StartPushback(std::int64_t currentDate);
    virtual void EndPushback(std::int64_t currentDate);
    virtual void InGameClimbEndOperations(std::int64_t time, bool notify);
    virtual bool SimulateFinalApproach(std::int64_t now);
    virtual bool SimulateLandingOnRunway(std::int64_t saveTime, std::int64_t now);
    virtual bool LightSimulateParking(std::int64_t saveTime, std::int64_t now);

    // What the kinds build their stays from.

    /// From 0 to 1.
    static float ShareOf(std::int64_t elapsed, std::int64_t duration);
    bool InspectionIsOver(std::int64_t currentDate) const;
    bool SimulateInspection(std::int64_t startTime, std::int64_t now);
    /// Plans the way out and pushes back, or waits while another aircraft is on the chunk behind it.
    void TryStartPushback(std::int64_t currentDate);
    /// For a replay that ends during the pushback.
    void ResumePushback(std::int64_t startTime);
    void RecordEndOfPushback(std::int64_t time);
    /// To the end of the ramp's parking curve.
    void WarpToRampParkingAndUpdateStatus(AircraftStatus status);
    void OnRampPassed(bool instantSave);

private:
    using Chunk = Ptr<ApronChunkNavigation>;

    static const AircraftSpeedInfo& SpeedInfo();
    void OnRunwayPassed(bool leaving, bool instantSave);
    void OnTaxiwayPassed(bool leaving, bool instantSave);
    void PassOver(EngineEquipment& pavement, float& wearMet, bool leaving, bool instantSave);

    // In the air and on the runway: engine_aircraft_runway.cpp.
    void RefreshRunwayPointsOnArrival();
    void RefreshRunwayPointsOnDeparture(const Chunk& entry);
    std::int64_t RunDuration(const MovementSpeedCurveData& curve, float speed) const;
    std::int64_t LandingDuration() const;
    std::int64_t TakeOffDuration() const;
    /// From the runway's entry until the next aircraft may take off.
    std::int64_t TakeOffSlotDuration() const;
    void StartFinalApproachOnCurve();
    void StartClimbingOnCurve();
    Ref<SplineContainer> ClimbingPath() const;
    void SetUpAirTrajectory(const Ref<SplineContainer>& spline, Vector3 offset, std::optional<Vector3> target);
    bool ActualizeMovementInAir(float speed, float deltaTime);
    void StartLandingOnRunway(std::int64_t currentDate);
    /// The replay tells the delay before the landing; the frames tell it after.
    void BroadcastLanding(bool delayFirst) const;
    void StartLandingRoll(std::int64_t currentDate);
    void LineUp(std::int64_t time);
    void RollOnRunway(float deltaTime);
    void ManageInGameLandingOnRunway(std::int64_t currentDate, float deltaTime);
    void StartTakeOffOnRunway(std::int64_t currentDate);
    void ManageInGameTakeOffOnRunway(std::int64_t currentDate, float deltaTime);
    void ClimbEnd(std::int64_t currentDate);
    void AddLandingReservation(bool started);
    void AddTakeOffRequestToRunwayReservationManager(bool started);
    bool SimulateTakeOffProcess(std::int64_t now);
    bool SimulateClimbingProcess(std::int64_t now);

    // On the apron: engine_aircraft_taxi.cpp.
    Chunk ClosestRunwayExit() const;
    Chunk RampChunk() const;
    void WarpToRamp();
    void InitializeAgentOnTaxiway(std::int64_t time);
    bool SetAgentDestination(const Chunk& target, TaxiwayLinkType link);
    CirculationSupplier Circulation();
    void SetPathOnArrival(std::int64_t time);
    void SetPathOnDeparture(std::int64_t time);
    void InitOnChunkChangedObservable();
    void TrackOn(const Chunk& chunk);
    void FreeRunway();
    void InitRequestTakeOffAuthorizationIfNeeded(const ApronChunkNavigation& current);
    bool UpdateAgent(float deltaTime);
    bool MoveTowardsDestination();
    float CurrentSpeedOnTaxiway(std::int64_t date) const;
    std::int64_t GetTimeFromDistance(float distance, std::int64_t date) const;
    /// From its own middle, less half its length.
    bool IsWithin(const EngineObject& other, float margin) const;
    bool AircraftInFrontIsTooClose();
    void SetClosestAircraft();
    bool AircraftIsInFrontAndInTheSamePath(const IEngineAircraft& other) const;
    void StartTaxiwayIn(std::int64_t currentDate);
    bool LightSimulateTaxiwayIn(std::int64_t saveTime, std::int64_t now);
    bool SimulateTaxiwayInWithoutTaxilane(std::int64_t now, std::int64_t trafficDelay);
    bool SimulateTaxiwayOut(std::int64_t saveTime, std::int64_t now);
    void SetAircraftOnTaxiway(std::int64_t now, std::int64_t startTime, bool isTaxiwayIn);
    bool BackOffSaturatedChunks();
    void SettleOnChunk();

    // At the ramp: engine_aircraft.cpp.
    void FollowCurve(const BezierCurve& curve, float deltaTime, bool tailFirst);
    void EnterTaxilaneFromRamp();
    void LeaveApron();

    Ptr<IFlight> _flight;
    Ptr<EngineGenericRamp> _engineRamp;
    Ptr<EngineRunway> _engineRunway;
    Ptr<EngineTaxiway> _engineTaxiway;
    ReactiveProperty<AircraftStatus> _status;
    std::vector<EngineVehicleFailure> _engineTruckFailures;

    Vector3 _enterRunwayPosition{0}, _exitRunwayPosition{0};
    std::optional<MoveTowardsUsingSpeedCurve> _moveTowardsUsingSpeedCurve;
    std::optional<MoveAlongEngineSplineBehaviour> _moveBehaviour;
    IAirPathAgent _inAir;
    Vector3 _offset{0};
    std::int64_t _atcClearanceTime = 0, _taxiwayOutEndTime = 0;
    bool _waitingForAtcClearance = false;
    bool _runwayFreedAfterLanding = false;
    bool _grantedForTakeOffOnRunway = false;

    ApronNavigationAgent _agent;
    std::vector<std::string> _navigationTags;
    /// The one that counts it.
    Ptr<ApronChunkAircraftTracker> _tracker;
    Weak<IEngineAircraft> _closestAircraftInFront;
    Subscription _onCurrentApronChunkChangedDisposable;
    CompositeDisposable _distancing;

    /// Along the parking curve, and later along the pushback curve.
    float _curveProgress = 0;
    ReactiveProperty<std::int64_t> _endOfParking;
    Subscription _pushbackWaitDisposable;
};

}  // namespace paxhaven
