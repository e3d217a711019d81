/*
 * Runs a passenger's time in the gate area, where it works through its pending service rolls until
 * boarding draws near. ManageInGameGate dispatches on the TerminalStatus: Searching looks for a
 * place, Sitting and UsingService carry out the visit, and Roaming waits for the next roll. Each
 * visit ends by marking _currentRoll as succeeded or failed, after which the passenger roams,
 * rolls again or stops shopping. _currentRoll must be set before any search or visit, and the seat
 * or service in use has to be released before moving on.
 */
#include "simulation/passengers/engine_passenger.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/passengers/pax_satisfaction.h"
#include "simulation/utils/pathfinding.h"

namespace paxhaven {

namespace {

using Status = EquipmentProcessStatus;

constexpr int kSecondsToRetryWhenFull = 30;
// Serves both as the pause between two searches for the same roll and as the pause after a failed
// roll.
constexpr int kSecondsAfterFindingNothing = 60;
constexpr float kSeatReach = 0.25F;

// A place suits when it offers the service of the roll and this passenger has not used up the
// visits allowed for that buildable id.
template <class Info>
bool Suits(const Info& info, const PAXSatisfactionRoll& roll, const PAXSatisfaction& satisfaction) {
    const auto isWanted = [&](const Ref<PaxServiceConfig>& service) {
        return service->Id() == roll.TargetPaxService->Id();
    };
    return std::ranges::any_of(info.PaxServices(), isWanted) &&
           satisfaction.CanUseBuildableId(info.Id(), info.MaxUsagesPerPax());
}

// The simulated building and the one being held are different objects, so they are matched by UID.
// With nothing held the answer is false.
bool IsBeingMoved(const EngineBuildable& twin) {
    const Ref<Buildable>& held = BuildablePlacer::Instance()->CurrentBuildableBeingMoved().Value();
    return held && held->UID() == twin.UID();
}

bool IsOutOfService(const EngineBuildable& twin) {
    return twin.Closed.Value() || IsBeingMoved(twin);
}

}  // namespace

void EnginePassenger::BeginGateProcess() {
    _shopping = true;
    TryMakeNextServiceRoll(GameDate::Now());
}

// The timed branches come before the last one, so a passenger whose roll or search is not due yet
// falls through and strolls on once it has arrived. Sitting and UsingService do not fall through,
// which keeps strolling from replacing their destination.
void EnginePassenger::ManageInGameGate() {
    const std::int64_t now = GameDate::Now();
    const TerminalStatus status = _satisfaction->CurrentStatus();
    if (status == TerminalStatus::UsingService) {
        ServiceProcess(now);
    } else if (status == TerminalStatus::Sitting) {
        SeatProcess(now);
    } else if (status == TerminalStatus::Roaming && now >= _nextServiceRollTime) {
        MakeNextServiceRoll(now);
    } else if (status == TerminalStatus::Searching && now >= _nextSearchCheckTime) {
        LookForSuitableBuildable(now);
    } else if (HasArrived()) {
        WalkAroundInGateArea();
    }
}

// With boarding at 10000 and a stop time of 600, there is time at 9399 but no longer at 9400. Once
// boarding is called there is none, whatever the clock says.
bool EnginePassenger::HasTimeToShop(std::int64_t now) const {
    return !BoardingWasCalled() &&
           now < BoardingTheoreticalStartTime -
                     Flight->GetAircraftModel()->AircraftType()->TimeBeforeBoardingToStopShopping();
}

// After the call it heads for the desk. Before it, status Done lets CallForBoarding send the
// passenger there later, and until then it strolls.
void EnginePassenger::StopShopping(std::int64_t now) {
    if (BoardingWasCalled()) return DirectlyGoToBoardingDesk(now, false);
    _satisfaction->ChangeStatus(TerminalStatus::Done);
    WalkAroundInGateArea();
}

void EnginePassenger::TryMakeNextServiceRoll(std::int64_t now) {
    HasTimeToShop(now) ? MakeNextServiceRoll(now) : StopShopping(now);
}

void EnginePassenger::MakeNextServiceRoll(std::int64_t now) {
    _currentRoll = _satisfaction->NextPendingRoll();
    if (!_currentRoll) return StopShopping(now);
    _triedEquipments.clear();
    // The earlier of two limits ends the search. At 1000, with 300 seconds to look, boarding at
    // 1500 and a margin of 240, the limits are 1300 and 1260, so it gives up at 1260. If the limit
    // has already passed, one search is still made, and finding nothing fails the roll.
    _giveUpSearchTime = std::min(now + Profile().SecondsToLookForSuitableBuildable(),
                                 BoardingTheoreticalStartTime - SecondsBeforeBoardingToGiveUpSearch);
    _satisfaction->ChangeStatus(TerminalStatus::Searching);
    AddServiceEvent(SatisfactionEvent::LookingForServiceTag);
    LookForSuitableBuildable(now);
    // The search may already have picked a place, a seat or a new status, and strolling would then
    // override the destination just set.
    if (_satisfaction->CurrentStatus() == TerminalStatus::Searching) WalkAroundInGateArea();
}

const AirlinePaxSatisfactionPreferredService* EnginePassenger::PreferenceFor(const std::string& buildableId) const {
    for (const auto& preference : Profile().ServicePreferences()) {
        if (preference.Shop()->Id() == buildableId) return &preference;
    }
    return nullptr;
}

// The smallest tuple wins, and false sorts before true: unused ids come first, then preferred
// ones, then the nearest. An unused place 40 away thus beats a used one 5 away.
std::tuple<bool, bool, float> EnginePassenger::Rank(const std::string& buildableId, Vector3 position) const {
    return {_satisfaction->HasAlreadyUsedBuildableId(buildableId), !PreferenceFor(buildableId),
            glm::distance(position, Position())};
}

// Tries places in a fixed order: preferred shops not used yet, then a seat, then any suitable
// shop, then other services. The first group with a candidate settles it, and if all are empty the
// search is put off.
void EnginePassenger::LookForSuitableBuildable(std::int64_t now) {
    const auto usable = [&](const auto& all) {
        auto found = all.ToList();
        std::erase_if(found, [&](const auto& place) {
            // Places found full during this roll are left out, so a retry goes elsewhere. The list
            // is cleared when the next roll begins.
            return !Suits(place->ServiceInfo(), *_currentRoll, *_satisfaction) || IsOutOfService(*place) ||
                   !place->Accessible().Value() || std::ranges::count(_triedEquipments, place->UID()) > 0;
        });
        return found;
    };
    const std::vector<Ptr<EngineShop>> shops = usable(SimulationEngine::Data().EngineShops);
    std::vector<Ptr<EngineShop>> preferred = shops;
    std::erase_if(preferred, [&](const auto& shop) {
        return !PreferenceFor(shop->Id()) || _satisfaction->HasAlreadyUsedBuildableId(shop->Id());
    });
    if (!preferred.empty()) return BeginServiceProcess(ChooseBuildableToUse(preferred));
    if (TryTakeSeat()) return;
    if (!shops.empty()) return BeginServiceProcess(ChooseBuildableToUse(shops));

    const auto services = usable(SimulationEngine::Data().EnginePAXServices);
    if (!services.empty())
        return BeginServiceProcess(*std::ranges::min_element(
            services, {}, [&](const auto& place) { return Rank(place->Id(), place->Position()); }));
    SearchAgainIn(kSecondsAfterFindingNothing, now);
}

// Past the time limit the roll fails instead of being retried. The limit is tested on each miss,
// so a search may end somewhat later than the limit itself.
void EnginePassenger::SearchAgainIn(int seconds, std::int64_t now) {
    if (now >= _giveUpSearchTime) {
        FailCurrentServiceRoll();
        return AfterServiceRoll(false, now);
    }
    // Needed after a full building: the status is still UsingService there, while
    // CurrentService.Equipment has been cleared, and ServiceProcess would dereference it.
    _satisfaction->ChangeStatus(TerminalStatus::Searching);
    _nextSearchCheckTime = now + seconds;
}

// Expects at least one shop. Shops already used are dropped if a new one is left, then one is
// drawn with a chance proportional to its attractiveness. With weights 1 and 3 and a draw of 2.5,
// the first leaves 1.5 and the second brings it below zero, so the second is taken.
Ptr<EngineShop> EnginePassenger::ChooseBuildableToUse(std::vector<Ptr<EngineShop>> shops) const {
    const auto isKnown = [&](const Ptr<EngineShop>& shop) {
        return _satisfaction->HasAlreadyUsedBuildableId(shop->Id());
    };
    if (!std::ranges::all_of(shops, isKnown)) std::erase_if(shops, isKnown);
    // A lone shop is taken without a draw, which would move every later draw of the shared generator.
    if (shops.size() == 1) return shops.front();
    float sum = 0;
    for (const Ptr<EngineShop>& shop : shops) sum += shop->GetShopInfo().Attractiveness();
    float draw = Random::Range(0.0F, sum);
    for (const Ptr<EngineShop>& shop : shops) {
        draw -= shop->GetShopInfo().Attractiveness();
        if (draw <= 0) return shop;
    }
    Log::Error("Failed to find a buildable to use, algo fail!");
    return shops.front();
}

// Takes the best-ranked free seat over all suitable packages, with ties going to the first one
// found. Returns false and leaves _seat as it was when there is none.
bool EnginePassenger::TryTakeSeat() {
    std::optional<std::tuple<bool, bool, float>> best;
    for (const Ptr<EngineSeatPackage>& package : SimulationEngine::Data().EngineSeatPackages) {
        if (!Suits(package->SeatPackageInfo(), *_currentRoll, *_satisfaction) || IsOutOfService(*package)) continue;
        for (const Ptr<EnginePassengerWaitingPoint>& seat : package->EngineWaitingPoints()) {
            if (seat->Occupied.Value()) continue;
            const auto rank = Rank(seat->SeatPackageId, seat->Position());
            if (best && *best <= rank) continue;
            best = rank;
            _seat = seat;
        }
    }
    if (!best) return false;
    // Claimed on choosing, not on arrival, so that no other passenger picks the same seat during
    // the walk.
    _seat->Occupied.SetValue(true);
    _satisfaction->ChangeStatus(TerminalStatus::Sitting);
    AddServiceEvent(SatisfactionEvent::GoingToServiceBuildable, _seat->SeatPackageId);
    ChangeDestination(_seat->Position(), true);
    return true;
}

void EnginePassenger::SeatProcess(std::int64_t now) {
    if (!_seat) {
        // Its seat was taken away: it looks for another once.
        _giveUpSearchTime = now;
        // With the limit set to now, finding nothing makes SearchAgainIn fail the roll at once
        // instead of waiting.
        LookForSuitableBuildable(now);
    } else if (State != PassengerState::Sit) {
        if (!Pathfinding::EqualsPosition(Position(), _seat->Position(), kSeatReach)) return;
        State = PassengerState::Sit;
        Face(_seat->Rotation());
        // The roll time doubles as the end of the rest: sitting down at 5000 with 120 seconds to
        // wait, the passenger gets up at 5120.
        _nextServiceRollTime = now + _seat->SecondsToWait;
    } else if (now >= _nextServiceRollTime) {
        // Must read the package id before RemoveWaitingPoint clears _seat.
        SucceedCurrentServiceRoll(_seat->SeatPackageId);
        RemoveWaitingPoint();
        AfterServiceRoll(true, now);
    }
}

// Can be called whether or not a seat is held. Without one it returns early and leaves State
// alone.
void EnginePassenger::RemoveWaitingPoint() {
    const Ptr<EnginePassengerWaitingPoint> seat = std::exchange(_seat, nullptr);
    if (!seat) return;
    seat->OccupiedUntil = 0;
    seat->Occupied.SetValue(false);
    State = PassengerState::Idle;
}

void EnginePassenger::BeginServiceProcess(const Ptr<PAXServiceEngineEquipment>& equipment) {
    _satisfaction->ChangeStatus(TerminalStatus::UsingService);
    AddServiceEvent(SatisfactionEvent::GoingToServiceBuildable, equipment->Id());
    CurrentService.Equipment = equipment;
    // With many passengers, its next step may come only after the building was put down again.
    _serviceMoved = BuildablePlacer::Instance()->CurrentBuildableBeingMoved().SkipFirst().Subscribe([this] {
        if (IsBeingMoved(*CurrentService.Equipment)) LeaveServiceWithoutPurchase();
    });
    // A place without an entry point counts the passenger from now on, while one with an entry
    // point counts it on being let in, in ServiceProcess.
    if (!equipment->EntryPoint()) ++equipment->PassengerCount;
    GoToEquipment(CurrentService, _currentRoll == _satisfaction->ServiceRolls().data());
}

// Advances the visit by one step per call, following CurrentService.Status. Closing is tested
// first, so a closed place ends the visit without a purchase at any stage.
void EnginePassenger::ServiceProcess(std::int64_t now) {
    auto& equipment = static_cast<PAXServiceEngineEquipment&>(*CurrentService.Equipment);
    if (equipment.Closed.Value()) return LeaveServiceWithoutPurchase();

    switch (CurrentService.Status) {
        case Status::None:
            throw InvalidOperationError(
                "Passenger should not be in EquipmentProcessStatus if its Equipment Status is None");
        case Status::GoingToEntryPoint: {
            if (equipment.WaitingPassengerShouldStop(*this, RemainingDistance())) return ServiceEquipmentIsFull(now);
            if (!HasArrived()) return;
            // The wait covers those inside plus this passenger: at 40 seconds each with 3 inside,
            // it is 160. An empty place skips the time test.
            const int wait = equipment.AverageProcessWithoutEntryPointTime() * (equipment.PassengerCount + 1);
            const bool isInTime = equipment.PassengerCount == 0 ||
                                  now + wait <= BoardingTheoreticalStartTime + SecondsBeforeBoardingToGiveUpSearch;
            if (!equipment.IsNotFull() || !isInTime) return ServiceEquipmentIsFull(now);
            // Goes together with leaving GoingToEntryPoint, because ReinitServiceValues takes one
            // off the count in any other status.
            ++equipment.PassengerCount;
            return JoinBestLine(CurrentService);
        }
        case Status::GoingToWaitingPoint: {
            if (TryTakeActionPoint(CurrentService)) return;
            // The index in the line is used as a distance to keep from its end. With index 2, the
            // passenger stands still once the remaining distance is less than 2 plus
            // DestinationDelta, and walks again when the line moves up.
            const auto place = static_cast<float>(equipment.GetPassengerIndexInWaitingPassengers(*this));
            State = RemainingDistance() - place < DestinationDelta ? PassengerState::Idle : PassengerState::Walking;
            return;
        }
        case Status::GoingToActionPoint:
            if (!HasArrived()) return;
            if (equipment.WarpToActionPoint()) WarpTo(DestinationQuery.Destination());
            return StartAction(CurrentService);
        case Status::InProgress:
            // If LeaveActionPoint returns true there is still a way out to walk, and the purchase
            // is made on arrival at the exit point. Otherwise it is made here.
            if (ActionIsOver(CurrentService) && !LeaveActionPoint(CurrentService)) MakePurchaseAndLeaveService(now);
            return;
        case Status::GoingToExitPoint:
            if (HasArrived()) MakePurchaseAndLeaveService(now);
            return;
        case Status::Done: return;
        default: throw std::out_of_range("Unknown equipment process status");
    }
}

// The event and the UID are taken while the equipment is still set, since ReinitServiceValues
// clears it.
void EnginePassenger::ServiceEquipmentIsFull(std::int64_t now) {
    AddServiceEvent(SatisfactionEvent::ServiceBuildableIsFull, CurrentService.Equipment->Id());
    _triedEquipments.push_back(CurrentService.Equipment->UID());
    ReinitServiceValues();
    SearchAgainIn(kSecondsToRetryWhenFull, now);
}

void EnginePassenger::MakePurchaseAndLeaveService(std::int64_t now) {
    // Other services bring no income, but they satisfy the roll just as a shop does.
    if (const Ptr<EngineShop> shop = CurrentService.Equipment.As<EngineShop>()) {
        shop->MakeInGamePurchase();
        OnShopSpending(*shop);
    }
    SucceedCurrentServiceRoll(CurrentService.Equipment->Id());
    ReinitServiceValues();
    AfterServiceRoll(true, now);
}

void EnginePassenger::OnShopSpending(const EngineShop& shop) {
    const std::string& tag = _currentRoll->TargetPaxService->Id();
    // The cast drops the fraction of each purchase, so 12.9 adds 12. A tag not seen before starts
    // from zero.
    _spendingsByServiceTag[tag] += static_cast<int>(shop.GetShopInfo().IncomeByPax().Value());
}

// Unlike AfterServiceRoll, this moves to the next roll at once, without a roaming pause.
void EnginePassenger::LeaveServiceWithoutPurchase() {
    FailCurrentServiceRoll();
    ReinitServiceValues();
    TryMakeNextServiceRoll(GameDate::Now());
}

// Releases the service and can be called again without effect, as it returns once the equipment is
// cleared. It must run before another service begins, or the old place would keep counting this
// passenger.
void EnginePassenger::ReinitServiceValues() {
    _serviceMoved.Dispose();
    if (!CurrentService.Equipment) return;
    int& count = static_cast<PAXServiceEngineEquipment&>(*CurrentService.Equipment).PassengerCount;
    // On the way to an entry point the passenger was not counted yet, so nothing is taken off. The
    // status has to be read before it is changed below.
    if (!CurrentService.Is(Status::GoingToEntryPoint) && count > 0) --count;
    LeaveEquipment(CurrentService);
    CurrentService.Equipment = nullptr;
    CurrentService.Status = Status::Done;
}

void EnginePassenger::AddServiceEvent(SatisfactionEvent event, std::string buildableId, float value) {
    _satisfaction->AddEvent({.Event = event,
                             .Value = value,
                             .PaxService = _currentRoll->TargetPaxService,
                             .BuildableId = std::move(buildableId)});
}

// The score starts at 1, or 1 plus the bonus for a preferred buildable, and is scaled down by
// repeated use. With a bonus of 0.2, returns of 1, 0.5 and 0.25 and one earlier use, it is 1.2 *
// 0.5 = 0.6. Uses beyond the list take its last entry, and an empty list means no reduction.
void EnginePassenger::SucceedCurrentServiceRoll(const std::string& buildableId) {
    const auto* preference = PreferenceFor(buildableId);
    const std::vector<float>& returns = _currentRoll->TargetPaxService->DiminishingReturnsPerSameBuildableUsed();
    float score = preference ? 1 + preference->BonusPercentage() : 1;
    if (!returns.empty())
        score *= returns[std::min<std::size_t>(_satisfaction->UsesOf(buildableId), returns.size() - 1)];
    _satisfaction->UpdateRoll(*_currentRoll, RollState::Success, score, buildableId);
    AddServiceEvent(SatisfactionEvent::RollSatisfied, buildableId, score);
}

void EnginePassenger::FailCurrentServiceRoll() {
    _satisfaction->UpdateRoll(*_currentRoll, RollState::Failed, 0);
    AddServiceEvent(SatisfactionEvent::RollFailed);
}

// Pauses before the next roll if there is time left, otherwise ends shopping. A failure at 2000
// allows the next roll at 2060, while after a success the profile sets the pause.
void EnginePassenger::AfterServiceRoll(bool success, std::int64_t now) {
    if (!HasTimeToShop(now)) return StopShopping(now);
    _satisfaction->ChangeStatus(TerminalStatus::Roaming);
    _nextServiceRollTime = now + (success ? Profile().SecondsBetweenActions() : kSecondsAfterFindingNothing);
    WalkAroundInGateArea();
}

}  // namespace paxhaven
