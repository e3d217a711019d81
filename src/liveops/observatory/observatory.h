#pragma once

#include "app/startup/game_ready_behaviour.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"
#include "liveops/minigames/mini_game_manager.h"
#include "simulation/aircraft/aircraft_status.h"

namespace paxhaven {

class Aircraft;
class IVehicle;
class ScreenStack;

/// Only the points of the highest priority that has any are visited.
ENUM(ObservatoryPriority, Static, Moving, Focus, Exceptional);

/// Something that the idle camera may follow.
class IObservatoryPoint {
public:
    virtual ~IObservatoryPoint() = default;
    virtual float CameraDistance() const = 0;
    virtual paxhaven::Transform& Transform() = 0;
};

class ObservatoryPoint final : public Behaviour, public IObservatoryPoint {
    REFLECTED(ObservatoryPoint, Behaviour);

public:
    float CameraDistance() const override { return _cameraDistance; }
    paxhaven::Transform& Transform() override { return GetTransform(); }
    void SetActive(bool active, ObservatoryPriority priority);
    /// The mandatory point is part of every tour.
    void SetActiveMandatory(bool active);

private:
    void OnDestroy() override;

    float _cameraDistance = 120;
};

/// A point that is there as long as its object is enabled.
class ObservatoryAutoSetter final : public Behaviour {
    REFLECTED(ObservatoryAutoSetter, Behaviour);

    void OnCreate() override { _point = GetComponent<ObservatoryPoint>(); }
    void OnEnable() override { Set(true); }
    void OnDisable() override { Set(false); }
    void Set(bool active) const;

    bool _mandatory = false;
    ObservatoryPriority _priority = ObservatoryPriority::Static;
    Ref<ObservatoryPoint> _point;
};

/// An aircraft is worth watching as it lands or takes off, less so as it taxies, less still at its ramp.
class ObservatoryAircraftSetter final : public Behaviour {
    REFLECTED(ObservatoryAircraftSetter, Behaviour);

public:
    /// Whether an aircraft of that status is a point, and of which priority.
    static std::pair<bool, ObservatoryPriority> PriorityOf(AircraftStatus status);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Aircraft> _aircraft;
    Ref<ObservatoryPoint> _point;
    Subscription _status;
};

/// A vehicle is a point while it works.
class ObservatoryVehicleSetter final : public Behaviour {
    REFLECTED(ObservatoryVehicleSetter, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    IVehicle* _vehicle = nullptr;
    Ref<ObservatoryPoint> _point;
    Subscription _status;
};

/// The idle camera: it follows one point after another, orbiting each for a few seconds.
class ObservatoryManager final : public BehaviourSingleton<ObservatoryManager>, public IMiniGame {
    REFLECTED(ObservatoryManager, BehaviourSingleton);

public:
    static constexpr int MandatoryIndexValue = -1;

    /// Whether the current list has points, even when the start itself is refused.
    bool StartObservatory();
    void StopObservatory();
    void IterateObservatoryPoint(int direction);
    void Subscribe(IObservatoryPoint& point, ObservatoryPriority priority);
    void SubscribeMandatory(IObservatoryPoint& point);
    void Unsubscribe(IObservatoryPoint& point);

    const std::vector<IObservatoryPoint*>& CurrentList() const;
    const ReadOnlyReactiveProperty<ObservatoryPriority>& CurrentPriority() const { return _currentPriority; }
    const ReadOnlyReactiveProperty<int>& CurrentPointIndex() const { return _currentPointIndex; }
    /// The point that the camera follows now, or none.
    IObservatoryPoint* GetFocusPoint(int index) const;
    /// The followed point's transform, at most once a frame, at its end.
    Observable<Ref<Transform>> CurrentFocus() const;
    /// The transform that the camera is following, or none, as it is handed to the camera: the list may switch to a
    /// higher priority and move the index on while the camera keeps its target until the next step.
    const ReadOnlyReactiveProperty<Ref<Transform>>& Followed() const { return _followed; }

    // As a mini-game.
    Ref<paxhaven::ScreenElement> ScreenElement() const override { return _screenElement; }
    std::unique_ptr<AnalyticsEvent> GetStartMiniGameEvent(const std::string& source) const override;
    std::unique_ptr<AnalyticsEvent> GetStopMiniGameEvent(const std::string& source) const override;
    void OnStop() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnCreate() override;
    /// The player's follow camera, which each airport's scene has.
    void TakeFollow();
    void SetCurrentList();
    int FixIndex(int index) const;
    void SetFocusing(int index);
    std::optional<ObservatoryPriority> HighestPriority() const;

    Ref<paxhaven::ScreenElement> _screenElement;
    float _durationOnOnePoint = 5;
    float _smoothSpeed = 4;
    float _rotationSpeed = 2;

    OrderedMap<ObservatoryPriority, std::vector<IObservatoryPoint*>> _allActivePoints{
        {ObservatoryPriority::Static, {}}};
    ReactiveProperty<int> _currentPointIndex{0};
    /// The tour's order and first view come from dice of its own, seeded here: aircraft come and go all day, and
    /// neither the game's shared dice nor the seeds of other generators may follow them.
    RandomGenerator _random{0x0B5E'7A70};
    ReactiveProperty<ObservatoryPriority> _currentPriority{ObservatoryPriority::Static};
    Ref<FollowEventAircraft> _follow;
    ReactiveProperty<Ref<Transform>> _followed;
    IObservatoryPoint* _mandatory = nullptr;
    float _time = 0;
};

/// The player's choice among the settings: whether the idle camera starts, and after how long.
namespace ObservatoryPlayerPref {

inline constexpr char ObservatoryDisabledKey[] = "ObservatoryDisabled";
inline constexpr char ObservatoryWaitingTimeKey[] = "ObservatoryWaitingTime";
inline constexpr int WaitingTimeShort = 15;
inline constexpr int WaitingTimeLong = 30;
inline constexpr int DefaultWaitingTime = 30;

bool IsEnable();
void SetEnable(bool isEnable);
int GetWaitingTime();
void SetWaitingTime(int waitingTime);

}  // namespace ObservatoryPlayerPref

/// Starts the tour once the airport has been left untouched on the homepage for the chosen time.
class StartObservatoryOnNoClickOnScreen final : public GameReadyBehaviour {
    REFLECTED(StartObservatoryOnNoClickOnScreen, GameReadyBehaviour);

    void OnGameReady() override;
    void Update() override;

    Ref<paxhaven::ScreenElement> _homepageScreenElement;
    Ref<ScreenStack> _screenStack;
    bool _isActive = false;
    float _lastClickTime = 0;
};

}  // namespace paxhaven
