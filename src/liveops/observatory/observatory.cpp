/*
 * Decides what the idle camera watches, and when. Setters turn aircraft and vehicle statuses into
 * a priority for their ObservatoryPoint, which files itself with ObservatoryManager; the manager
 * keeps a list per priority plus one mandatory point, and tours the list of _currentPriority by an
 * index in which -1 stands for the mandatory point. The idle watcher at the end times the player's
 * inactivity and starts the tour through MiniGameManager, which calls back OnStart, OnUpdate and
 * OnStop to drive the camera's follow component. The lists hold plain pointers, so a point must be
 * unsubscribed before it is destroyed.
 */
#include "liveops/observatory/observatory.h"

#include <algorithm>

#include "airport/aircraft/aircraft.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/vehicles/vehicle_interface.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/collections/lists.h"
#include "progression/tutorial/funnel_manager.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/vehicles/engine_vehicle.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(ObservatoryPoint, _cameraDistance);
REFLECT(ObservatoryAutoSetter, _mandatory, _priority);
REFLECT(ObservatoryAircraftSetter);
REFLECT(ObservatoryVehicleSetter);
REFLECT(ObservatoryManager, _screenElement, _durationOnOnePoint, _smoothSpeed, _rotationSpeed);
REFLECT(StartObservatoryOnNoClickOnScreen, _homepageScreenElement, _screenStack);

namespace {

constexpr char kEventName[] = "observatory";
constexpr char kSource[] = "button";

bool Contains(const std::vector<IObservatoryPoint*>& list, const IObservatoryPoint* point) {
    return std::ranges::find(list, point) != list.end();
}

}  // namespace

// A change of priority needs no deactivation first, because Subscribe takes the point out of its
// old list. Without a manager the call has no effect.
void ObservatoryPoint::SetActive(bool active, ObservatoryPriority priority) {
    const Ref<ObservatoryManager>& manager = ObservatoryManager::Instance();
    if (!manager) return;
    if (active)
        manager->Subscribe(*this, priority);
    else
        manager->Unsubscribe(*this);
}

void ObservatoryPoint::SetActiveMandatory(bool active) {
    const Ref<ObservatoryManager>& manager = ObservatoryManager::Instance();
    if (!manager) return;
    if (active)
        manager->SubscribeMandatory(*this);
    else
        manager->Unsubscribe(*this);
}

// Covers both ways of being held, in a list or as the mandatory point; either would be left
// dangling.
void ObservatoryPoint::OnDestroy() {
    if (const Ref<ObservatoryManager>& manager = ObservatoryManager::Instance()) manager->Unsubscribe(*this);
}

void ObservatoryAutoSetter::Set(bool active) const {
    if (!_point) return;
    if (_mandatory)
        _point->SetActiveMandatory(active);
    else
        _point->SetActive(active, _priority);
}

// An arriving aircraft steps down as it goes: LandingOnRunway gives Exceptional, TaxiwayIn gives
// Focus, Parking gives Moving and Waiting gives Static. When the flag is false the priority has no
// effect, since SetActive then only unsubscribes.
std::pair<bool, ObservatoryPriority> ObservatoryAircraftSetter::PriorityOf(AircraftStatus status) {
    using enum AircraftStatus;
    switch (status) {
        case FinalApproaching:
        case LandingOnRunway:
        case TakingOff: return {true, ObservatoryPriority::Exceptional};
        case TaxiwayIn:
        case TaxiwayOut: return {true, ObservatoryPriority::Focus};
        case Parking:
        case Disembarking:
        case Boarding:
        case Pushback: return {true, ObservatoryPriority::Moving};
        case WaitingForDisembarkation:
        case BeingInspected:
        case Waiting:
        case WaitingForBoarding: return {true, ObservatoryPriority::Static};
        case Climbing: return {false, ObservatoryPriority::Exceptional};
        default: return {false, ObservatoryPriority::Static};
    }
}

void ObservatoryAircraftSetter::OnCreate() {
    _aircraft = GetComponent<Aircraft>();
    _point = GetComponent<ObservatoryPoint>();
}

void ObservatoryAircraftSetter::OnEnable() {
    if (!_aircraft || !_point || !_aircraft->EngineAircraft()) return;
    _status = _aircraft->EngineAircraft()->Status().Subscribe([this](AircraftStatus status) {
        const auto [active, priority] = PriorityOf(status);
        _point->SetActive(active, priority);
    });
}

void ObservatoryAircraftSetter::OnDisable() {
    // Without this, a disabled object would go on changing its point's priority with each new
    // status.
    _status.Dispose();
}

void ObservatoryVehicleSetter::OnCreate() {
    _vehicle = GetComponentInParent<IVehicle>().Get();
    _point = GetComponent<ObservatoryPoint>();
}

void ObservatoryVehicleSetter::OnEnable() {
    if (!_vehicle || !_point) return;
    const Ptr<EngineVehicle> twin = _vehicle->GetEngineVehicle().As<EngineVehicle>();
    if (!twin) return;
    _status = twin->Status().Subscribe([this](VehicleStatus status) {
        using enum VehicleStatus;
        switch (status) {
            case GoingToServiceBuilding:
            case ActionAtServiceBuilding:
            case GoingToRamp:
            case ActionAtRamp:
            case BackToParkingPosition: return _point->SetActive(true, ObservatoryPriority::Moving);
            case Waiting: return _point->SetActive(true, ObservatoryPriority::Static);
            // Any status not named above takes the vehicle out of the tour.
            default: return _point->SetActive(false, ObservatoryPriority::Static);
        }
    });
}

void ObservatoryVehicleSetter::OnDisable() {
    _status.Dispose();
}

void ObservatoryManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    TakeFollow();
}

void ObservatoryManager::TakeFollow() {
    if (const auto& camera = PlayerCamera::Instance()) _follow = camera->GetComponent<FollowEventAircraft>();
}

bool ObservatoryManager::StartObservatory() {
    // Only the list of the current priority is consulted, so a mandatory point on its own does not
    // start a tour.
    if (CurrentList().empty()) return false;
    MiniGameManager::Instance()->StartMiniGame(*this, kSource);
    return true;
}

void ObservatoryManager::StopObservatory() {
    MiniGameManager::Instance()->Stop(kSource);
}

const std::vector<IObservatoryPoint*>& ObservatoryManager::CurrentList() const {
    static const std::vector<IObservatoryPoint*> none;
    // A lookup that adds nothing to the map; the shared empty list lets the method return a
    // reference even when the priority has no entry.
    const auto found = _allActivePoints.find(_currentPriority.Value());
    return found == _allActivePoints.end() ? none : found->second;
}

std::optional<ObservatoryPriority> ObservatoryManager::HighestPriority() const {
    std::optional<ObservatoryPriority> highest;
    // A list stays in the map after its last point has gone, so having an entry is not enough to
    // count.
    for (const auto& [priority, points] : _allActivePoints)
        if (!points.empty() && (!highest || priority > *highest)) highest = priority;
    return highest;
}

void ObservatoryManager::Subscribe(IObservatoryPoint& point, ObservatoryPriority priority) {
    // A repeated call with the same priority must leave the point where it is: taking it out and
    // adding it again would move it to the end and shift the tour.
    if (const auto found = _allActivePoints.find(priority);
        found != _allActivePoints.end() && Contains(found->second, &point))
        return;
    // Keeps a point in one place at most, whether a list or the mandatory slot.
    Unsubscribe(point);
    _allActivePoints[priority].push_back(&point);
    // The tour is reshuffled only when the highest priority changes. If the sole Exceptional point
    // drops to Moving, its old list is now empty, the highest becomes Moving and the lists switch;
    // a second Moving point then just joins the end.
    if (HighestPriority() != _currentPriority.Value()) SetCurrentList();
}

void ObservatoryManager::SubscribeMandatory(IObservatoryPoint& point) {
    if (_mandatory == &point) return;
    // Taken out of its list, or it would be visited twice in each round.
    Unsubscribe(point);
    _mandatory = &point;
}

void ObservatoryManager::Unsubscribe(IObservatoryPoint& point) {
    if (_mandatory == &point) {
        _mandatory = nullptr;
        // With no mandatory point, -1 no longer names anything, so the tour falls back to the
        // first of the list.
        if (_currentPointIndex.Value() == MandatoryIndexValue) _currentPointIndex.SetValue(0);
    }
    auto& current = _allActivePoints[_currentPriority.Value()];
    if (const auto found = std::ranges::find(current, &point); found != current.end()) {
        // Keeps the index on the same point when an earlier one goes: in A, B, C with index 2,
        // removing A makes it 1, still C. The mandatory index of -1 is below every position and
        // stays as it is.
        if (found - current.begin() < _currentPointIndex.Value())
            _currentPointIndex.SetValue(_currentPointIndex.Value() - 1);
        current.erase(found);
        return;
    }
    for (auto& [priority, points] : _allActivePoints) {
        if (const auto found = std::ranges::find(points, &point); found != points.end()) {
            points.erase(found);
            // The current list has not changed here, but the mandatory point may have gone, so the
            // index is checked against both again.
            _currentPointIndex.SetValue(FixIndex(_currentPointIndex.Value()));
        }
    }
}

void ObservatoryManager::SetCurrentList() {
    const std::optional<ObservatoryPriority> highest = HighestPriority();
    if (!highest) return;
    // Set before the index is chosen, because FixIndex counts the list that this priority selects.
    _currentPriority.SetValue(*highest);
    auto& list = _allActivePoints[*highest];
    // Shuffles from the back: with three points, slot 2 is swapped with one of 0 to 2, then slot 1
    // with one of 0 to 1. Range must leave out its upper bound, or the swap would reach past the
    // end.
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::iter_swap(list.begin() + _random.Range(0, count), list.begin() + count - 1);
    // The draw starts at -1 so that the mandatory point can come first. Without one, FixIndex
    // turns -1 into the last position.
    _currentPointIndex.SetValue(FixIndex(_random.Range(MandatoryIndexValue, static_cast<int>(list.size()))));
}

// Wraps an index around the tour in both directions. With three points and a mandatory one, 3
// becomes -1 and -2 becomes 2; without a mandatory one, 3 becomes 0 and -1 becomes 2. An empty
// list gives -1 or 0, depending on whether there is a mandatory point.
int ObservatoryManager::FixIndex(int index) const {
    const int count = static_cast<int>(CurrentList().size());
    if (index < 0 && !(index == MandatoryIndexValue && _mandatory)) index = count - 1;
    if (index < 0 || index >= count) index = _mandatory ? MandatoryIndexValue : 0;
    return index;
}

IObservatoryPoint* ObservatoryManager::GetFocusPoint(int index) const {
    const auto& list = CurrentList();
    // An empty list falls back to the mandatory point whatever the index, and that may be null.
    if (index < 0 || list.empty()) return _mandatory;
    return index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

Observable<Ref<Transform>> ObservatoryManager::CurrentFocus() const {
    // Several index changes within a frame give one value, and the point is looked up only after
    // the throttle, in the list as it stands by then.
    return _currentPointIndex.ThrottleToEndOfFrame().Select([this](int index) {
        IObservatoryPoint* point = GetFocusPoint(index);
        return point ? Ref<Transform>(&point->Transform()) : Ref<Transform>();
    });
}

void ObservatoryManager::SetFocusing(int index) {
    IObservatoryPoint* point = GetFocusPoint(index);
    // With no point at this index the camera keeps its former target, and _followed keeps matching
    // it.
    if (!point || !_follow) return;
    _follow->StartFollow(&point->Transform(), point->CameraDistance(), _smoothSpeed, _rotationSpeed);
    _followed.SetValue(&point->Transform());
}

void ObservatoryManager::IterateObservatoryPoint(int direction) {
    _time = 0;
    _currentPointIndex.SetValue(FixIndex(_currentPointIndex.Value() + direction));
    // Called even when the index comes out the same, as in a tour of one point: the list may have
    // changed beneath it since the last step.
    SetFocusing(_currentPointIndex.Value());
}

std::unique_ptr<AnalyticsEvent> ObservatoryManager::GetStartMiniGameEvent(const std::string& source) const {
    return std::make_unique<StartMiniGameTrackingEvent>(kEventName, source);
}

std::unique_ptr<AnalyticsEvent> ObservatoryManager::GetStopMiniGameEvent(const std::string& source) const {
    return std::make_unique<StopMiniGameTrackingEvent>(kEventName, source);
}

void ObservatoryManager::OnStart() {
    // The camera that was taken went with the airport that the player has left.
    if (!_follow) TakeFollow();
    _time = 0;
    // Each start shuffles anew. The follow component must be found before SetFocusing, which does
    // nothing without it.
    SetCurrentList();
    SetFocusing(_currentPointIndex.Value());
}

void ObservatoryManager::OnUpdate() {
    // The view's keys take the view back, as Escape does: the player who reaches for them means to move it.
    if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::Down) ||
        Input::GetKeyDown(Key::Up)) {
        StopObservatory();
        // By now OnStop has run; going on could move to the next point and set the camera
        // following again after the tour's end.
        return;
    }
    _time += Time::DeltaTime();
    if (_time > _durationOnOnePoint) IterateObservatoryPoint(+1);
}

void ObservatoryManager::OnStop() {
    if (_follow) _follow->StopFollow();
    _followed.SetValue(nullptr);
}

namespace ObservatoryPlayerPref {

bool IsEnable() {
    // Only the key's presence counts, not its value, so a player who has never touched the setting
    // has the tour enabled.
    return !Preferences::HasKey(ObservatoryDisabledKey);
}

void SetEnable(bool isEnable) {
    if (isEnable)
        Preferences::DeleteKey(ObservatoryDisabledKey);
    else
        Preferences::SetString(ObservatoryDisabledKey, "True");
}

int GetWaitingTime() {
    // In seconds, since the idle watcher compares it with summed frame times.
    return Preferences::GetInt(ObservatoryWaitingTimeKey, DefaultWaitingTime);
}

void SetWaitingTime(int waitingTime) {
    Preferences::SetInt(ObservatoryWaitingTimeKey, waitingTime);
}

}  // namespace ObservatoryPlayerPref

void StartObservatoryOnNoClickOnScreen::OnGameReady() {
    const Observable<bool> onHomepage = _screenStack->Elements()
                                            .ObserveCountChanged(true)
                                            .Select([this](int count) {
                                                // The homepage must be the only element: anything
                                                // stacked with it means that the player is busy
                                                // there.
                                                if (count > 1) return false;
                                                for (const ElementInformation& element : _screenStack->Elements())
                                                    if (element.Screen == _homepageScreenElement) return true;
                                                return false;
                                            })
                                            .DistinctUntilChanged();
    const Observable<bool> noMiniGame =
        MiniGameManager::Instance()->Current().Select([](IMiniGame* game) { return game == nullptr; });
    const Ref<FunnelManager>& funnels = FunnelManager::Instance();
    // CombineLatest gives nothing until each source has a value, so a missing funnel manager is
    // replaced by a constant true rather than left out.
    const Observable<bool> noFunnel =
        funnels ? funnels->AFunnelIsInProgress().Select([](bool on) { return !on; }) : Observable<bool>::Return(true);
    // The selection is read as it is in each frame: an object that was selected and then destroyed reads as none,
    // without the selection being told.
    CombineLatest(UIManager::Instance()->IsExteriorView(), onHomepage, noMiniGame, noFunnel)
        .Subscribe([this](bool exterior, bool homepage, bool idle, bool free) {
            _isActive = exterior && homepage && idle && free;
            // The wait starts from zero once the conditions hold again, for instance after a tour
            // has ended.
            if (!_isActive) _lastClickTime = 0;
        })
        .AddTo(this);
}

void StartObservatoryOnNoClickOnScreen::Update() {
    // The setting is read in each active frame, so switching it off takes effect at once.
    if (!_isActive || !ObservatoryPlayerPref::IsEnable()) return;
    // A player who watches an aircraft or a passenger that the camera follows is not idle, selected or not.
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    if (SceneObjectFocuser::ObjectSelected().Value() || (camera && camera->Followed())) {
        _lastClickTime = 0;
        return;
    }
    // A desktop's wheel and keys are its fingers: the wheel zooms as a pinch does and the arrows pan, so a player who
    // only turns the wheel, or holds a key, is no more idle than one with a finger down. A tap of a key can go down and
    // up within one frame and is never seen held: its press counts as well. The mouse is the desktop's hand over the
    // screen: a player who moves it, to point at what goes on or on the way to a button, is there, even with a nudge
    // that goes and comes back within one frame.
    if (Input::AnyHeld() || Input::AnyKeyDown() || Input::Wheel() != Vector2(0) || Input::MouseMovedInFrame()) {
        _lastClickTime = 0;
        return;
    }
    _lastClickTime += Time::DeltaTime();
    if (_lastClickTime > static_cast<float>(ObservatoryPlayerPref::GetWaitingTime())) {
        // A tour that starts makes _isActive false through Current, which resets the count. If
        // there is nothing to watch the count stays past the limit, and the start is tried again
        // in each idle frame until a point turns up.
        if (const Ref<ObservatoryManager>& manager = ObservatoryManager::Instance()) manager->StartObservatory();
    }
}

}  // namespace paxhaven
