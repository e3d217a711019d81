/*
 * Runs the event aircraft's mini-game: the flight along a spline, the taps, the round's clock and
 * the end. Spawn brings the aircraft in, StartMiniGame resets the round and begins to record where
 * the aircraft is drawn, and the first sight of it or the first tap starts the clock. The clock or
 * the tap limit leads to PrepareToStopMiniGame, which closes the round after a delay, while the
 * end of the flight stops it at once. OnStop then cancels what is pending and opens the reward
 * popup. The small behaviours at the end react to the closing or to the clock.
 */
#include "liveops/event_aircraft/event_aircraft.h"

#include <algorithm>
#include <array>

#include "airport/camera/player_camera.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/animation/spline_container.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "liveops/event_aircraft/click_rewards.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "simulation/core/game_engine.h"
#include "simulation/navigation/move_behaviours.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(FollowEngineSplineBehaviour, OPTIONAL(_offset));
REFLECT(BounceAnim, _curve, _fromTo, _duration);
REFLECT(EventAircraft, _bounceAnim);
REFLECT(EventAircraftSplineHolder, _splineContainers);
REFLECT(EventAircraftManager, _parent, _cameraDistanceToTarget, _runInMainScene, OPTIONAL(_selectable), _screenElement,
        OPTIONAL(_musicEmitter), _smoothSpeed);
REFLECT(SetEnableWhenMiniGameIsFinished, _setEnable, _target);
REFLECT(EventAircraftRoundClock, _onStarted);
REFLECT(FakeSelection, _layerSelectable);

namespace {

/// The flight of the time it runs outside the airport's own scene: quick, whatever the game's speed.
constexpr float kOutsideSpeedFactor = 12;

std::string AirportIdOrNone() {
    const Ref<AirportData> airport = Airport::Current();
    return airport ? airport->Id() : std::string();
}

}  // namespace

// The agent starts from the transform's present place, so the aircraft must be positioned before
// this call. Its target is the end of the spline it flies towards: 1 going forward, 0 going
// backward.
void FollowEngineSplineBehaviour::Initialize(const Ref<EventAircraftMovementConfig>& movement,
                                             const Ref<SplineContainer>& spline, bool backward) {
    _movementConfig = movement;
    _behaviour = std::make_shared<MoveAlongEngineSplineBehaviour>(spline, backward);
    _agent = {};
    _agent.Position = GetTransform().Position();
    _agent.Rotation = GetTransform().Rotation();
    _agent.Target = spline->EvaluatePosition(backward ? 0 : 1);
    _agent.StoppingDistance = movement->StoppingDistance();
    _agent.FreezeOrientationX = movement->FreezeOrientationX();
}

// Tells whether the flight is over, which is also the answer before Initialize has given it a
// path. The agent holds the true position: it is written over the transform at each call, so a
// move made directly on the transform does not last.
bool FollowEngineSplineBehaviour::Actualize(float deltaTime) {
    if (!_behaviour) return true;
    const EventAircraftMovementConfig& movement = *_movementConfig;
    const IAirPathConfiguration configuration{movement.RollSpeed(), movement.MaxRollDegree(), movement.PrevisionTime(),
                                              movement.RollStrength()};
    const bool isOver =
        ActualizeMovementInAir(*_behaviour, movement.MoveSpeed(), deltaTime, _offset, _agent, configuration);
    GetTransform().SetPosition(_agent.Position);
    GetTransform().SetRotation(_agent.Rotation);
    return isOver;
}

void BounceAnim::OnEnable() {
    _time = 0;
    GetTransform().SetLocalScale(Vector3(1));
}

void BounceAnim::Update() {
    _time += Time::DeltaTime();
    if (_time > _duration) return SetEnabled(false);
    // The curve's value blends between the two scales: from 1 to 1.2, a curve value of 0.5 gives 1
    // + 0.5 * 0.2 = 1.1.
    const float scale = _fromTo.x + _curve.Evaluate(_time / _duration) * (_fromTo.y - _fromTo.x);
    GetTransform().SetLocalScale(Vector3(scale));
}

void EventAircraft::OnSelection() {
    if (_bounceAnim) {
        // Switched off and on again so that OnEnable runs and the bounce restarts from zero, even
        // when the last one is still playing.
        _bounceAnim->SetEnabled(false);
        _bounceAnim->SetEnabled(true);
    }
    _onClickSubject.OnNext({});
}

namespace DetectClickOnEventAircraft {

// One buffer shared by every caller, which spares an allocation at each tap. The next raycast
// overwrites it, so its hits must be used at once and not kept.
std::span<RaycastHit> BufferHits() {
    static std::array<RaycastHit, 100> buffer;
    return buffer;
}

IEventAircraft* Find(const Ray& ray, LayerMask layerMask) {
    const std::span<RaycastHit> hits = BufferHits();
    return Find(hits, Physics::RaycastNonAlloc(ray, hits, RaycastMaxDistance, layerMask));
}

// The player aims at the picture, and a moving aircraft may have left that spot when the tap is
// handled; hence the recent places count too. With a radius of 40 and a slack of 20, a tap 60
// pixels from the centre still reaches it, and one at 61 does not.
bool ReachesDrawnPlace(std::span<const DrawnPlace> places, Vector2 point, double now, float slack) {
    return std::ranges::any_of(places, [&](const DrawnPlace& place) {
        return now - place.Realtime <= PictureLagSeconds && glm::distance(point, place.Center) <= place.Radius + slack;
    });
}

// Looks only at the direct parent of what was hit, so the colliders must sit exactly one level
// below the object that carries the EventAircraft. The count is held to the buffer's size, and the
// first match in the buffer's order wins.
IEventAircraft* Find(std::span<const RaycastHit> hits, int count) {
    for (int index = 0; index < std::min(count, static_cast<int>(hits.size())); ++index) {
        const Transform* parent = hits[index].GetTransform().Parent();
        if (!parent) continue;
        if (const Ref<EventAircraft> aircraft = parent->GetSceneObject().GetComponent<EventAircraft>())
            return aircraft.Get();
    }
    return nullptr;
}

}  // namespace DetectClickOnEventAircraft

// The aircraft is recorded, and its taps are counted, inside the returned stream: the caller must
// subscribe, or the manager never learns of the aircraft. A spawn that yields none emits nothing.
Observable<Ref<SceneObject>> EventAircraftManager::Spawn(const Ref<EventAircraftAirportBundleConfig>& airportBundle,
                                                         const Ref<EventAircraftThematicBundleConfig>& thematicBundle) {
    DestroyEventAircraft();
    _currentAircraftHasAlreadyStartedMiniGame = false;
    _miniGameIsFinished.SetValue(false);
    _currentConfig = airportBundle->TriggerConfig();
    const Ref<EventAircraftSplineHolder>& holder = EventAircraftSplineHolder::Instance();
    return _currentConfig
        ->SpawnAsync(thematicBundle->Aircraft(), airportBundle->MovementConfig(), _parent.Get(),
                     holder ? holder->Splines() : std::vector<Ref<SplineContainer>>())
        .Where([](const Ref<FollowEngineSplineBehaviour>& aircraft) { return static_cast<bool>(aircraft); })
        .Select([this](const Ref<FollowEngineSplineBehaviour>& aircraft) {
            _currentEventAircraft = aircraft;
            CountTaps();
            return Ref<SceneObject>(&aircraft->GetSceneObject());
        });
}

// The count begins at the spawn, not at the start of the game, and each aircraft has its own. With
// a limit of 3, the third tap ends the round; a limit of 0 or less means no limit.
void EventAircraftManager::CountTaps() {
    const int most = _currentConfig->MaxClickCount();
    if (most <= 0) return;
    const Ref<EventAircraft> aircraft = _currentEventAircraft->GetComponent<EventAircraft>();
    if (!aircraft) return;
    auto count = std::make_shared<int>(0);
    _miniGameMaxClickDisposable = aircraft->ClickObservable().Subscribe([this, count, most] {
        if (++*count >= most) PrepareToStopMiniGame();
    });
}

void EventAircraftManager::StartMiniGame(const std::string& trackingSourceName) {
    // When the start is refused, nothing below may run: clearing the rewards or the clock would
    // spoil a round that is still going.
    if (!MiniGameManager::Instance()->StartMiniGame(*this, trackingSourceName)) return;
    _miniGameIsFinished.SetValue(false);
    if (const auto& rewards = EventAircraftClickRewardHandler::Instance()) rewards->Clear();
    if (const auto& camera = PlayerCamera::Instance()) {
        _followEventAircraft = camera->GetComponent<FollowEventAircraft>();
        if (_followEventAircraft && _currentEventAircraft)
            _followEventAircraft->StartFollow(&_currentEventAircraft->GetTransform(), _cameraDistanceToTarget,
                                              _smoothSpeed, 0);
    }
    _currentAircraftHasAlreadyStartedMiniGame = true;
    _drawnPlaces.clear();
    // After the late update, where the follow has moved the camera: the places as the frame draws them.
    _drawnPlaceRecorder = Scheduler::EveryFrames(1, FramePhase::Layout, [this] { RecordDrawnPlace(); });
    // The round's clock waits for the aircraft to be drawn on the screen, or to be tapped: called in, it comes from
    // beyond the view, and the time that the view takes to find it is not the player's to lose.
    _miniGameDurationDisposable.Dispose();
    _roundClockStarted = false;
    _roundEndsAt.SetValue(std::nullopt);
    if (const Ref<EventAircraft> aircraft =
            _currentEventAircraft ? _currentEventAircraft->GetComponent<EventAircraft>() : nullptr)
        _roundClockOnTap = aircraft->ClickObservable().Subscribe([this] { StartRoundClock(); });
    if (_musicEmitter && _musicEmitter->GetEvent()) _musicEmitter->Play();
}

// The flag is lowered only by Spawn, so a tap cannot start a second game with the same aircraft.
void EventAircraftManager::StartMiniGameIfNecessary() {
    if (!MiniGameManager::Instance()->MiniGameIsRunning() && !_currentAircraftHasAlreadyStartedMiniGame)
        StartMiniGame("click_on_aircraft");
}

// Both the round's clock and the tap limit may call this, and only the first call counts. Raising
// the flag stops OnUpdate from taking taps and tells the listeners that the game is closing; the
// delay then leaves them time before the real stop.
void EventAircraftManager::PrepareToStopMiniGame() {
    if (_miniGameIsFinished.Value()) return;
    _miniGameIsFinished.SetValue(true);
    _miniGameClosingDisposable = DelaySeconds(_currentConfig->MiniGameClosingDuration()).Subscribe([] {
        MiniGameManager::Instance()->Stop("timer_end");
    });
}

void EventAircraftManager::StopMiniGame(const std::string& trackingSourceName) {
    DestroyEventAircraft();
    // When the round is already closing, the stop is left to the delay that PrepareToStopMiniGame
    // started, so the game is not stopped twice.
    if (IsRunning() && !_miniGameIsFinished.Value()) MiniGameManager::Instance()->Stop(trackingSourceName);
}

// May be called again with no aircraft left, as happens when StopMiniGame leads to OnStop.
void EventAircraftManager::DestroyEventAircraft() {
    if (_currentEventAircraft) Destroy(&_currentEventAircraft->GetSceneObject());
    _currentEventAircraft = nullptr;
}

bool EventAircraftManager::IsRunning() const {
    const auto& games = MiniGameManager::Instance();
    return games && games->Current().Value() == this;
}

// Emits when the clock starts, not at each second: the listener gets the time left at that moment
// and must count down by itself. An end at 130 read at 112 gives 18, and one already past gives 0.
Observable<float> EventAircraftManager::RoundClockObservable() const {
    return _roundEndsAt.Where([](const std::optional<double>& end) { return end.has_value(); })
        .Select([](const std::optional<double>& end) { return static_cast<float>(std::max(0.0, *end - Time::Now())); });
}

// The flag alone is not enough, since it stays up after the game has ended, when another mini-game
// may be the current one.
Observable<bool> EventAircraftManager::IsClosingObservable() const {
    return CombineLatest(MiniGameManager::Instance()->Current(), _miniGameIsFinished)
        .Select([this](IMiniGame* current, bool finished) { return current == this && finished; });
}

std::unique_ptr<AnalyticsEvent> EventAircraftManager::GetStartMiniGameEvent(const std::string& source) const {
    return std::make_unique<StartMiniGameTrackingEvent>(AirportIdOrNone(), source);
}

std::unique_ptr<AnalyticsEvent> EventAircraftManager::GetStopMiniGameEvent(const std::string& source) const {
    return std::make_unique<StopMiniGameTrackingEvent>(AirportIdOrNone(), source);
}

void EventAircraftManager::OnStop() {
    if (_followEventAircraft) _followEventAircraft->StopFollow();
    // The pending timers go first, so that none of them ends a later game.
    _miniGameDurationDisposable.Dispose();
    _roundEndsAt.SetValue(std::nullopt);
    _roundClockOnTap.Dispose();
    _miniGameClosingDisposable.Dispose();
    _miniGameMaxClickDisposable.Dispose();
    _drawnPlaceRecorder.Dispose();
    _drawnPlaces.clear();
    // The totals are handed over but not cleared here, because the popup still reads the handler's
    // count when it closes.
    if (const auto& rewards = EventAircraftClickRewardHandler::Instance())
        UIManager::Instance()->OpenSantaSleighRewardPopup(rewards->TypeToValues());
    if (_musicEmitter) _musicEmitter->Stop();
    DestroyEventAircraft();
}

// Each finger that lands counts as a tap of its own. The raycast is tried first and the drawn
// places only when it misses, so one touch cannot count twice.
void EventAircraftManager::OnUpdate() {
    if (_miniGameIsFinished.Value()) return;
    const auto& camera = PlayerCamera::Instance();
    if (!camera || !camera->MainCamera()) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        if (IEventAircraft* aircraft =
                DetectClickOnEventAircraft::Find(camera->MainCamera()->ScreenPointToRay(touch.position), _selectable))
            aircraft->OnSelection();
        else if (ReachedWhereDrawn(touch.position))
            if (const Ref<EventAircraft> drawn = _currentEventAircraft->GetComponent<EventAircraft>())
                drawn->OnSelection();
    }
}

// Keeps the recent screen circles of the aircraft's colliders, for ReachedWhereDrawn. Old ones are
// dropped before any early return, so they expire even when there is no aircraft or camera.
void EventAircraftManager::RecordDrawnPlace() {
    const double now = Time::RealtimeSinceStartup();
    std::erase_if(_drawnPlaces, [&](const DetectClickOnEventAircraft::DrawnPlace& place) {
        return now - place.Realtime > DetectClickOnEventAircraft::PictureLagSeconds;
    });
    const auto& camera = PlayerCamera::Instance();
    if (!_currentEventAircraft || !camera || !camera->MainCamera()) return;
    const Camera& view = *camera->MainCamera();
    const Vector3 right = view.GetTransform().Right();
    for (const Ref<SphereCollider>& hit :
         _currentEventAircraft->GetSceneObject().GetComponentsInChildren<SphereCollider>()) {
        const Transform& place = hit->GetTransform();
        const Vector3 center = place.TransformPoint(hit->Center());
        const Vector3 seen = view.WorldToScreenPoint(center);
        // Behind the camera it is not drawn.
        if (seen.z <= 0) continue;
        // A point on the sphere's edge, sideways as the camera sees it, is projected too, and its
        // distance from the centre on the screen is the radius in pixels: a centre at x = 500 and
        // an edge at x = 540 give 40. The largest scale is taken: a radius of 2 under scales of 1,
        // 1.5 and 1 becomes 3.
        const Vector3 edge = view.WorldToScreenPoint(
            center +
            right * hit->Radius() * std::max({place.LossyScale().x, place.LossyScale().y, place.LossyScale().z}));
        _drawnPlaces.push_back({now, Vector2(seen), glm::distance(Vector2(edge), Vector2(seen))});
        // Only a centre inside the screen starts the clock; a place outside it is still kept for
        // the taps.
        if (seen.x >= 0 && seen.y >= 0 && seen.x <= static_cast<float>(Screen::Width()) &&
            seen.y <= static_cast<float>(Screen::Height()))
            StartRoundClock();
    }
}

// Called at each frame that shows the aircraft and at each tap, so the flag lets only the first
// call of a round through. Without it the end would be pushed back at every frame.
void EventAircraftManager::StartRoundClock() {
    if (_roundClockStarted) return;
    _roundClockStarted = true;
    _roundEndsAt.SetValue(Time::Now() + _currentConfig->MiniGameDurationInSeconds());
    _miniGameDurationDisposable =
        DelaySeconds(_currentConfig->MiniGameDurationInSeconds()).Subscribe([this] { PrepareToStopMiniGame(); });
}

// The slack is a share of the screen's height, so a finger has the same tolerance at any
// resolution. A true result also means that there is an aircraft, which OnUpdate relies on.
bool EventAircraftManager::ReachedWhereDrawn(Vector2 point) const {
    if (!_currentEventAircraft) return false;
    const float slack = DetectClickOnEventAircraft::SlackShareOfHeight * static_cast<float>(Screen::Height());
    return DetectClickOnEventAircraft::ReachesDrawnPlace(_drawnPlaces, point, Time::RealtimeSinceStartup(), slack);
}

void EventAircraftManager::Update() {
    if (!_currentEventAircraft) return;
    const float factor = _runInMainScene ? static_cast<float>(GameEngine::Speed()) : kOutsideSpeedFactor;
    // When the flight ends with no game running, StopMiniGame merely removes the aircraft. Outside
    // the main scene, a frame of 0.02 seconds moves it by 0.02 * 12 = 0.24 seconds of flight.
    if (_currentEventAircraft->Actualize(Time::DeltaTime() * factor)) StopMiniGame("move_end");
}

// The manager must exist by now, for it is not looked for again. The target is set when the game
// starts closing and is not put back afterwards.
void SetEnableWhenMiniGameIsFinished::OnCreate() {
    const Ref<EventAircraftManager>& manager = EventAircraftManager::Instance();
    if (!manager) return;
    manager->IsClosingObservable().WhereTrue().Subscribe([this] { _target->SetActive(_setEnable); }).AddTo(this);
}

void EventAircraftRoundClock::OnStart() {
    const Ref<EventAircraftManager>& manager = EventAircraftManager::Instance();
    if (!manager) return;
    manager->RoundClockObservable().Subscribe([this](float left) { _onStarted.Invoke(left); }).AddTo(this);
}

// Acts when the first finger is lifted, not when it lands, and goes straight to OnSelection, past
// the manager's check that the round is still open.
void FakeSelection::Update() {
    const auto released = std::ranges::find_if(
        Input::Touches(), [](const Touch& touch) { return touch.fingerId == 0 && touch.phase == TouchPhase::Ended; });
    const Ref<Camera> camera = Camera::Main();
    if (released == Input::Touches().end() || !camera) return;
    const int count = Physics::RaycastNonAlloc(camera->ScreenPointToRay(released->position), _bufferHits,
                                               RaycastMaxDistance, _layerSelectable);
    if (count == 0) return;
    Log::Info("Found " + _bufferHits[0].GetTransform().GetSceneObject().Name());
    if (IEventAircraft* aircraft = DetectClickOnEventAircraft::Find(_bufferHits, count)) aircraft->OnSelection();
}

}  // namespace paxhaven
