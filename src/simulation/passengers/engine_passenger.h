#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "engine/reactive/reactive_property.h"
#include "simulation/equipment/passenger_points.h"
#include "simulation/passengers/area.h"
#include "simulation/passengers/destination_query.h"

namespace paxhaven {

class AirlinePaxSatisfaction;
class AirlinePaxSatisfactionPreferredService;
class CommercialEngineAircraft;
class CommercialFlight;
class EngineEntry;
class EngineRamp;
class EngineShop;
class PassengerInfo;
class PAXSatisfaction;
class PAXServiceEngineEquipment;
class ServiceTables;
struct PAXSatisfactionRoll;
enum class SatisfactionEvent;

ENUM(PassengerState, Idle, Walking, Action, Sit);
ENUM(EquipmentProcessStatus, None, GoingToEntryPoint, GoingToWaitingPoint, GoingToActionPoint, InProgress,
     GoingToExitPoint, Done);
ENUM(EventPassengerStatus, None, BaseReward, AdReward);

/// A passenger's way through one queue. Times are game times, 0 until they have come. A passenger makes six of these
/// and a catch-up thousands of passengers: they are plain values, which nothing follows.
struct QueueVisit {
    bool Is(EquipmentProcessStatus status) const { return Status == status; }
    bool IsDone() const { return Is(EquipmentProcessStatus::Done); }
    bool IsInProgress() const { return !Is(EquipmentProcessStatus::None) && !IsDone(); }
    /// Whether it has not yet been called to an action point.
    bool IsWaiting() const { return Status < EquipmentProcessStatus::GoingToActionPoint; }

    /// Empty until it is chosen.
    Ptr<EngineEquipmentWithQueue> Equipment;
    EquipmentProcessStatus Status = EquipmentProcessStatus::None;
    std::int64_t EntryTime = 0, GoToActionPointStartTime = 0, ActionStartTime = 0, LeavingActionPointTime = 0;
    std::int64_t ExitTime = 0;
};

/// One passenger of one flight. It decides where to go and never moves itself: its view walks there and reports each
/// new position. Its choices are seeded by its flight and its index, so a replay makes the same ones.
class EnginePassenger final : public EngineObjectWithRotation,
                              public QueueingPassenger,
                              public std::enable_shared_from_this<EnginePassenger> {
public:
    /// Nearer than this, it has arrived.
    static constexpr float DestinationDelta = 0.4F;
    /// How near the aircraft's door, in all three axes, a boarded passenger goes in.
    static constexpr float DoorReach = 2.0F;
    static constexpr int SecondsBeforeBoardingToGiveUpSearch = 300;

    struct Ticket {
        Ptr<CommercialFlight> Flight;
        std::int64_t SpawnTime = 0;
        bool OnDeparture = false;
        int PassengerIndex = 0;
        bool IsEventPassenger = false;
        Vector3 Position{0};
    };

    /// Only for the PassengerGenerator, which calls Prepare next.
    EnginePassenger(const PassengerInfo& info, const Ticket& ticket, bool hasLuggage, int uniqueId);
    ~EnginePassenger() override;
    /// A departing one joins its flight and chooses its door and its check-in desk. Throws when the flight's ramp does
    /// not stand.
    void Prepare();

    const Ptr<CommercialFlight> Flight;
    const int UniqueId, PassengerIndex;
    const bool OnDeparture;
    const std::int64_t SpawnTime;
    /// In metres, degrees and game seconds.
    float Speed = 0, AngularSpeed = 0, Acceleration = 0;

    // Starting a journey.
    void GoToCheckInDesk();
    /// Puts it at the aircraft's door, and sends it to the terminal. The caller then adds it to the SimulationEngine.
    void GoToRampFromAircraft(const Ptr<CommercialEngineAircraft>& aircraft);
    /// It goes at once if it has nothing left to do at the gates, else when it has finished what it is at.
    void CallForBoarding(const Ptr<CommercialEngineAircraft>& aircraft, std::int64_t currentDate);
    void InitOnDepartureLuggageProcessIfNeeded();
    /// One step, from where its view stands.
    void InGameSimulation(Vector3 newPosition);

    // Ending it.
    /// Takes it out of the simulation, and frees every place that it holds.
    void DestroyPassenger(bool flightMissed);
    void ClearCurrentlyUsedEquipments(std::int64_t currentDate);
    /// Ends its waits and frees its places. The SimulationEngine calls it.
    void LeaveEverything();
    bool AircraftAlreadyLeftRamp(std::int64_t time) const;
    bool DestroyPassengerIfAircraftLeft(std::int64_t time);
    /// Lets go of its Satisfaction, once a catch-up has scored its flight.
    void SimulationFlightProcessed();
    bool NeedsDestroy = false, FlightMissed = false, CountAsBoarded = false;

    /// The door by which a departing one comes into the terminal: the same one live, replayed and after a restart. None
    /// when the terminal has no entry.
    const Ptr<EngineEntry>& Entry() const { return _entry; }

    // How far it has come.
    QueueVisit CheckIn, SecurityGate, BoardingDesk, PoliceControl, Carousel;
    /// The shop or passenger service of the gate area that it is using.
    QueueVisit CurrentService;
    bool PassedCheckInDesk() const { return CheckIn.IsDone(); }
    bool PassedSecurityGate() const { return SecurityGate.IsDone(); }
    bool PassedPoliceControl() const { return PoliceControl.IsDone(); }
    bool LuggageProcessIsInProgress() const { return HasLuggage && PoliceControl.IsDone() && !Carousel.IsDone(); }
    bool Shopping() const { return _shopping; }
    const ReadOnlyReactiveProperty<bool>& PassedBoardingDesk() const { return _passedBoardingDesk; }
    const ReadOnlyReactiveProperty<bool>& CarryingLuggage() const { return _carryingLuggage; }
    std::int64_t RampExitTime = 0, BoardingTheoreticalStartTime = 0, BoardingRealStartTime = 0;
    /// Seconds from the start of the boarding to its wave.
    std::int64_t BoardingWaveDelay() const { return _boardingWaveDelay; }

    const Ptr<PAXSatisfaction>& Satisfaction() const { return _satisfaction; }
    /// Dollars, by the id of the passenger service, in the order first spent.
    const OrderedMap<std::string, int>& SpendingsByServiceTag() const { return _spendingsByServiceTag; }
    /// From 1 at `best` to 0 at `worst`, whichever is the greater.
    static float GetExpectationSatisfaction(float best, float worst, float value);

    bool IsEventPassenger() const { return _isEventPassenger; }
    void InitializeEventPassengerStatus(bool isEventPassenger);
    ReactiveProperty<EventPassengerStatus> EventStatus;

    /// The seat that it walks to or sits on.
    const Ptr<EnginePassengerWaitingPoint>& EngineWaitingPoint() const { return _seat; }
    /// Gives its seat up. It looks for another in its next step.
    void RemoveWaitingPoint();

    // For its view.
    PassengerState State = PassengerState::Idle;
    paxhaven::DestinationQuery DestinationQuery;
    bool NeedsWarp = false, NeedsRotationUpdate = false;
    bool IsWalking() const { return State == PassengerState::Walking; }
    bool IsStopped() const { return !IsWalking(); }
    bool IsOnApron() const { return OnDeparture ? BoardingDesk.IsDone() : RampExitTime == 0; }
    /// Along the ground, in a straight line.
    float RemainingDistance() const;
    /// The way from one precise point to the next is shared by all who walk it.
    void ChangeDestination(Vector3 destination, bool isPrecisePoint);
    std::optional<Vector3> LastExactDestination() const { return _lastExactDestination; }
    void SetLastExactDestination(std::optional<Vector3> point) { _lastExactDestination = point; }
    /// Its view calls it when the way to its destination stops short of it.
    void OnDestinationUnreachable();
    void UpdateRandomSeed(std::string_view key) const;

    // Its replay, by estimates: engine_passenger_catch_up.cpp. Each step gives true when it is still in that step at
    // `now`, and has then placed it so that the frames can go on. Otherwise the step is over, or it NeedsDestroy.
    bool SimulateGoToCheckInDesk(std::int64_t now);
    bool SimulateGoToSecurityGate(std::int64_t now);
    /// It also judges the crowd and the wait.
    bool SimulateDeskProcessWithQueue(QueueVisit& visit, std::int64_t now);
    bool SimulateOnDepartureAfterSecurityGate(std::int64_t now);
    /// Those who boarded by `since` are counted without being announced: the save has heard of them already.
    bool SimulateBoardingProcess(std::int64_t now, std::int64_t since);
    bool SimulateGoFromAircraftToPoliceControl(std::int64_t now);
    void SimulateWaitingForCarousel();
    bool SimulateGoToCarousel(std::int64_t now, std::int64_t firstBagTime);
    bool SimulateCarouselProcessWithQueue(std::int64_t now);
    bool SimulatePassengerGoingToTerminalExit(std::int64_t now);
    /// One wish, from `time` on. Gives the time of the next; nothing when it has no more wishes, or no more time.
    std::optional<std::int64_t> LightSimulateNextShopping(const ServiceTables& services, std::int64_t time,
                                                          std::int64_t timeLimit, std::int64_t saveTime);
    void EndSimulatedShopping(std::int64_t now);

    /// Of kinds it has not used yet when there are some, a shop drawn by attractiveness from the shared generator. A
    /// lone one is taken without a draw.
    Ptr<EngineShop> ChooseBuildableToUse(std::vector<Ptr<EngineShop>> shops) const;

private:
    using Desks = std::vector<Ptr<EngineEquipmentWithQueue>>;

    const AirlinePaxSatisfaction& Profile() const;
    Ptr<EngineRamp> FindRamp() const;

    // Walking: engine_passenger_movement.cpp.
    bool HasArrived() const { return RemainingDistance() < DestinationDelta; }
    void WarpTo(Vector3 position);
    void RampWarp(Vector3 warpPoint);
    void Face(Quaternion rotation);
    void WalkAround(Vector3 (*randomPosition)());
    /// Walks to a point of its own stroll, not one of a desk or a seat.
    void DefineNewWalkDestination(Vector3 target);
    void WalkAroundInGateArea();
    void WalkAroundInLuggageReclaimArea();
    void LightSimulateWalkAround();
    /// Somewhere else on that line, if there is no way on from that share of it.
    void SetPassengerAtPositionAndGoingTo(Vector3 start, Vector3 end, float percentage);

    // Queues: engine_passenger_queues.cpp.
    Desks DesksFor(const QueueVisit& visit) const;
    void AffectEquipmentWithQueue(QueueVisit& visit, std::int64_t date, std::string_view seedKey);
    void GoToEquipment(QueueVisit& visit, bool useCache);
    void GoToNextStep(QueueVisit& visit, EquipmentProcessStatus status, Vector3 position);
    void LeaveEquipment(QueueVisit& visit);
    /// What a passenger does once it is done with a desk or a carousel.
    using StageDone = void (EnginePassenger::*)();
    /// One step at a desk or a carousel; `onDone` runs in the step in which it is done with it.
    void EquipmentProcess(QueueVisit& visit, StageDone onDone);
    bool TrySwitchToReachableDesk(QueueVisit& visit);
    void JoinBestLine(QueueVisit& visit, bool useCache = true);
    bool TryTakeActionPoint(QueueVisit& visit);
    void StartAction(QueueVisit& visit);
    bool ActionIsOver(const QueueVisit& visit) const;
    /// False when the equipment has no exit point to walk to.
    bool HeadForExit(QueueVisit& visit);
    void ReleaseActionPoint(QueueVisit& visit, EngineEquipmentWithQueue& equipment);
    /// Both of the above, for a shop or a passenger service.
    bool LeaveActionPoint(QueueVisit& visit);
    void FinishAction(QueueVisit& visit, StageDone onDone);
    void OnExit(QueueVisit& visit, StageDone onDone);
    std::optional<Area> AreaOf(const QueueVisit& visit) const;
    void PrepareJudgements(Area area);
    void SetDensitySatisfaction(Area area);
    void UpdateSatisfaction(const QueueVisit& visit);
    void SetHygieneSatisfaction();
    void SimulationSetDensitySatisfaction(const QueueVisit& visit);
    void SimulationSetSpeedSatisfaction(const QueueVisit& visit);

    // Departing: engine_passenger_departure.cpp.
    void PrepareDeparture();
    void DepartureProcess();
    void DropLuggage();
    void OnCheckInCompleted();
    void OnSecurityCompleted();
    bool BoardingWasCalled() const { return static_cast<bool>(BoardingDesk.Equipment); }
    void InitBoardingDeskProcess(std::int64_t boardingStartTime);
    void DirectlyGoToBoardingDesk(std::int64_t now, bool fromSecurityGate);
    void NotShoppingAnymore();
    void OnBoardingCompleted();
    static bool IsAtStand(const CommercialEngineAircraft& aircraft);
    void WalkToDoor(const CommercialEngineAircraft& aircraft);
    void CheckIfIsAtAircraft();
    void CountPassengerAsBoarded(bool announce = true);
    Ptr<CommercialEngineAircraft> FindAircraft() const;

    // At the gates: engine_passenger_gate.cpp.
    void BeginGateProcess();
    void ManageInGameGate();
    bool HasTimeToShop(std::int64_t now) const;
    void StopShopping(std::int64_t now);
    void TryMakeNextServiceRoll(std::int64_t now);
    void MakeNextServiceRoll(std::int64_t now);
    void LookForSuitableBuildable(std::int64_t now);
    /// Or gives the wish up, when it has searched for too long.
    void SearchAgainIn(int seconds, std::int64_t now);
    bool TryTakeSeat();
    const AirlinePaxSatisfactionPreferredService* PreferenceFor(const std::string& buildableId) const;
    /// The lowest is best: a kind that it has not used, then one that it prefers, then the nearest.
    std::tuple<bool, bool, float> Rank(const std::string& buildableId, Vector3 position) const;
    void BeginServiceProcess(const Ptr<PAXServiceEngineEquipment>& equipment);
    void ServiceProcess(std::int64_t now);
    void SeatProcess(std::int64_t now);
    void ServiceEquipmentIsFull(std::int64_t now);
    void MakePurchaseAndLeaveService(std::int64_t now);
    void OnShopSpending(const EngineShop& shop);
    void LeaveServiceWithoutPurchase();
    void AddServiceEvent(SatisfactionEvent event, std::string buildableId = {}, float value = 0);
    void SucceedCurrentServiceRoll(const std::string& buildableId);
    void FailCurrentServiceRoll();
    void ReinitServiceValues();
    void AfterServiceRoll(bool success, std::int64_t now);

    // Arriving: engine_passenger_arrival.cpp.
    void ArrivalProcess();
    void WarpInsideAirportIfNeeded();
    void GoToPoliceControl();
    void AfterPoliceControl();
    void GoToCarousel();
    void LuggageProcess();
    void SetCarousel();
    void TakeLuggage(std::int64_t time);
    void GiveUpLuggage();
    /// Nothing when the terminal has none.
    Ptr<EngineEntry> ChooseEntry() const;
    std::optional<Vector3> ChooseExit() const;
    void GoToExit();

    // The replay.
    std::int64_t TimeToGoTo(float distance, float percentageDelta) const;
    std::int64_t TimeToGoTo(Vector3 start, Vector3 end, float percentageDelta) const;
    bool SimulateGoToEquipment(QueueVisit& visit, std::int64_t now, std::int64_t start, Vector3 from, float timeFactor);
    bool SimulateCrossApron(std::int64_t now, std::int64_t start, std::int64_t duration, Vector3 from, Vector3 to);
    bool SimulateEquipmentWithQueue(QueueVisit& visit, std::int64_t now);
    /// True when it gets no farther: it is on this walk at `now`, or its aircraft leaves first.
    bool SimulateGoingToEquipmentStep(QueueVisit& visit, EquipmentProcessStatus status, std::int64_t now,
                                      std::int64_t start, std::int64_t duration, Vector3 from, Vector3 to);
    void StandAt(Vector3 position, Vector3 destination, QueueVisit& visit, EquipmentProcessStatus status);
    bool FinishSimulatedVisit(QueueVisit& visit, std::int64_t time);
    /// Both give when it is free again.
    std::int64_t SimulateService(PAXServiceEngineEquipment& place, std::int64_t time, std::int64_t saveTime);
    std::int64_t SimulateSeat(EnginePassengerWaitingPoint& seat, std::int64_t time);

    std::string _randomSeedBaseString;
    bool _isEventPassenger = false;
    std::optional<Vector3> _lastExactDestination;
    int _walkingRandomPositionIndex = 0;
    Ptr<EngineRamp> _ramp;
    Ptr<EngineEntry> _entry;
    Weak<CommercialEngineAircraft> _aircraft;
    std::int64_t _boardingWaveDelay = 0;
    ReactiveProperty<bool> _passedBoardingDesk, _carryingLuggage;
    Ptr<PAXSatisfaction> _satisfaction;
    /// Game times at which it judges the queue that it stands in; 0 for none.
    std::int64_t _delayWarningTime = 0, _densityCheckTime = 0;

    bool _shopping = false;
    PAXSatisfactionRoll* _currentRoll = nullptr;
    std::int64_t _giveUpSearchTime = 0, _nextSearchCheckTime = 0, _nextServiceRollTime = 0;
    Subscription _serviceMoved;
    std::vector<std::string> _triedEquipments;
    Ptr<EnginePassengerWaitingPoint> _seat;
    OrderedMap<std::string, int> _spendingsByServiceTag;
};

}  // namespace paxhaven
