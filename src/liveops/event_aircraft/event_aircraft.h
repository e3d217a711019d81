#pragma once

#include <array>
#include <optional>

#include "engine/physics/physics.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/event.h"
#include "foundation/core/behaviour_singleton.h"
#include "liveops/minigames/mini_game_manager.h"
#include "simulation/apron/air_paths.h"

namespace paxhaven {

class EventAircraftAirportBundleConfig;
class EventAircraftMovementConfig;
class EventAircraftThematicBundleConfig;
class EventAircraftTriggerConfig;
class MoveAlongCurve;
class SoundEmitter;
class SplineContainer;

/// Flies the event aircraft along its path, banking into the turns.
class FollowEngineSplineBehaviour final : public Behaviour {
    REFLECTED(FollowEngineSplineBehaviour, Behaviour);

public:
    void Initialize(const Ref<EventAircraftMovementConfig>& movement, const Ref<SplineContainer>& spline,
                    bool backward);
    /// True once the flight is over.
    bool Actualize(float deltaTime);

private:
    std::shared_ptr<MoveAlongCurve> _behaviour;
    Ref<EventAircraftMovementConfig> _movementConfig;
    /// Added to every point of the path.
    Vector3 _offset{0};
    IAirPathAgent _agent;
};

/// An event aircraft that answers taps.
class IEventAircraft {
public:
    virtual ~IEventAircraft() = default;
    virtual void OnSelection() = 0;
    virtual Observable<Unit> ClickObservable() const = 0;
};

/// Swells and settles back, from one scale to another along a curve.
class BounceAnim final : public Behaviour {
    REFLECTED(BounceAnim, Behaviour);

    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;
    void Update() override;

    AnimationCurve _curve = AnimationCurve::Constant(1);
    Vector2 _fromTo{1, 1};
    float _duration = 0.3F;
    float _time = 0;
};

class EventAircraft final : public Behaviour, public IEventAircraft {
    REFLECTED(EventAircraft, Behaviour);

public:
    void OnSelection() override;
    Observable<Unit> ClickObservable() const override { return _onClickSubject; }

private:
    Ref<BounceAnim> _bounceAnim;
    Subject<Unit> _onClickSubject;
};

/// The paths over the airport that an event aircraft may take.
class EventAircraftSplineHolder final : public BehaviourSingleton<EventAircraftSplineHolder> {
    REFLECTED(EventAircraftSplineHolder, BehaviourSingleton);

public:
    const std::vector<Ref<SplineContainer>>& Splines() const { return _splineContainers; }

private:
    std::vector<Ref<SplineContainer>> _splineContainers;
};

namespace DetectClickOnEventAircraft {

inline constexpr float RaycastMaxDistance = 2000;
/// How long a loaded machine's picture may lag behind the flight: a tap reaches the aircraft wherever it was drawn in
/// that time, since that is where the player saw it.
inline constexpr double PictureLagSeconds = 2.5;
/// What a mouse may miss by, as a share of the screen's height.
inline constexpr float SlackShareOfHeight = 0.03F;

/// Where the aircraft showed in one drawn frame: the middle and the reach of its hit area, in screen pixels.
struct DrawnPlace {
    double Realtime = 0;
    Vector2 Center{0};
    float Radius = 0;
};

/// Whether a tap at `point`, at `now`, falls on a place where the aircraft was drawn within the picture's lag, each
/// place grown by `slack` pixels.
bool ReachesDrawnPlace(std::span<const DrawnPlace> places, Vector2 point, double now, float slack);
/// Where a tap's ray cast writes its hits, whoever casts it: room for the nearest 100, so that a tap allocates nothing.
std::span<RaycastHit> BufferHits();

IEventAircraft* Find(const Ray& ray, LayerMask layerMask);
/// The first of the first `count` hits whose parent is an event aircraft.
IEventAircraft* Find(std::span<const RaycastHit> hits, int count);

}  // namespace DetectClickOnEventAircraft

/// The event aircraft's game: once it is tapped, the camera follows it and each tap earns, until the time or the taps
/// run out; then its reward popup opens.
class EventAircraftManager final : public BehaviourSingleton<EventAircraftManager>, public IMiniGame {
    REFLECTED(EventAircraftManager, BehaviourSingleton);

public:
    /// Emits the new aircraft once it flies. Another one that flew is taken away.
    Observable<Ref<SceneObject>> Spawn(const Ref<EventAircraftAirportBundleConfig>& airportBundle,
                                       const Ref<EventAircraftThematicBundleConfig>& thematicBundle);
    void StartMiniGame(const std::string& trackingSourceName);
    /// A tap on an aircraft that has not had its game yet starts it.
    void StartMiniGameIfNecessary();
    void StopMiniGame(const std::string& trackingSourceName);
    /// The taps end; the game closes a little later.
    void PrepareToStopMiniGame();
    void DestroyEventAircraft();

    bool IsRunning() const;
    Observable<bool> IsClosingObservable() const;
    /// Once the round's clock runs, the seconds that it has left: at once to a subscriber that comes later.
    Observable<float> RoundClockObservable() const;
    const Ref<FollowEngineSplineBehaviour>& CurrentEventAircraft() const { return _currentEventAircraft; }

    // As a mini-game.
    Ref<paxhaven::ScreenElement> ScreenElement() const override { return _screenElement; }
    std::unique_ptr<AnalyticsEvent> GetStartMiniGameEvent(const std::string& source) const override;
    std::unique_ptr<AnalyticsEvent> GetStopMiniGameEvent(const std::string& source) const override;
    void OnStop() override;
    void OnStart() override {}
    void OnUpdate() override;

private:
    void Update() override;
    void CountTaps();
    /// Keeps where the aircraft is drawn in this frame, and forgets what is older than the picture's lag.
    void RecordDrawnPlace();
    /// The round's time runs from the first frame that draws the aircraft on the screen, or from its first tap.
    void StartRoundClock();
    bool ReachedWhereDrawn(Vector2 point) const;

    Ref<Transform> _parent;
    float _cameraDistanceToTarget = 400;
    bool _runInMainScene = true;
    LayerMask _selectable = LayerMask::All();
    Ref<paxhaven::ScreenElement> _screenElement;
    Ref<SoundEmitter> _musicEmitter;
    float _smoothSpeed = 2;

    Subscription _miniGameDurationDisposable, _miniGameClosingDisposable, _miniGameMaxClickDisposable, _roundClockOnTap;
    ReactiveProperty<bool> _miniGameIsFinished{false};
    bool _currentAircraftHasAlreadyStartedMiniGame = false;
    bool _roundClockStarted = false;
    /// When the round's time is up, on the game's clock; none until the clock runs.
    ReactiveProperty<std::optional<double>> _roundEndsAt;
    Ref<EventAircraftTriggerConfig> _currentConfig;
    Ref<FollowEngineSplineBehaviour> _currentEventAircraft;
    Ref<FollowEventAircraft> _followEventAircraft;
    /// Oldest first, for as long as the game takes taps.
    std::vector<DetectClickOnEventAircraft::DrawnPlace> _drawnPlaces;
    Subscription _drawnPlaceRecorder;
};

/// Shows or hides its target once the event aircraft's game is closing.
class SetEnableWhenMiniGameIsFinished final : public Behaviour {
    REFLECTED(SetEnableWhenMiniGameIsFinished, Behaviour);

    void OnCreate() override;

    bool _setEnable = true;
    Ref<SceneObject> _target;
};

/// Gives what content binds to it the seconds that the event aircraft's round has left, once the round's clock runs:
/// the panel is made as the game's screen opens, and the clock may have started before that.
class EventAircraftRoundClock final : public Behaviour {
    REFLECTED(EventAircraftRoundClock, Behaviour);

    void OnStart() override;

    Event<float> _onStarted;
};

/// Taps an event aircraft with the mouse where no game runs to do it, as in a developer's scene: at the release of
/// the first finger or the left button, the first event aircraft under it answers as it would to a tap.
class FakeSelection final : public Behaviour {
    REFLECTED(FakeSelection, Behaviour);

public:
    static constexpr float RaycastMaxDistance = 10000;

private:
    void Update() override;

    LayerMask _layerSelectable;
    std::array<RaycastHit, 100> _bufferHits{};
};

}  // namespace paxhaven
