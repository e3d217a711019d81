#pragma once

#include <memory>

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

class ScreenElement;

/// A mode that takes the airport's view over for a while: the event aircraft's taps, the observatory's tour.
class IMiniGame {
public:
    virtual ~IMiniGame() = default;

    virtual Ref<paxhaven::ScreenElement> ScreenElement() const = 0;
    virtual std::unique_ptr<AnalyticsEvent> GetStartMiniGameEvent(const std::string& source) const = 0;
    virtual std::unique_ptr<AnalyticsEvent> GetStopMiniGameEvent(const std::string& source) const = 0;
    /// Once it is no longer current.
    virtual void OnStop() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
};

/// Both mini-games report under these names; the event's name tells them apart.
class StartMiniGameTrackingEvent final : public ListedEvent {
public:
    StartMiniGameTrackingEvent(const std::string& eventName, const std::string& source)
        : ListedEvent("start_mini_game_event_aircraft",
                      {{"event_name", eventName}, {"source_mini_game", source}, AirportId()}) {}
};

class StopMiniGameTrackingEvent final : public ListedEvent {
public:
    StopMiniGameTrackingEvent(const std::string& eventName, const std::string& source)
        : ListedEvent("stop_mini_game_event_aircraft",
                      {{"event_name", eventName}, {"source_mini_game", source}, AirportId()}) {}
};

/// Runs at most one mini-game. While one runs the homepage's bars slide away, the player's camera does nothing of its
/// own, the signs over the airport are hidden and the popups that follow the loading wait.
class MiniGameManager final : public BehaviourSingleton<MiniGameManager> {
    REFLECTED(MiniGameManager, BehaviourSingleton);

public:
    /// Ground level, under which the camera's focus is looked for.
    static constexpr float kFocusPlaneHeight = -5;
    static constexpr float kSlideSeconds = 0.5F;

    const ReadOnlyReactiveProperty<IMiniGame*>& Current() const { return _current; }
    bool MiniGameIsRunning() const { return _current.Value() != nullptr; }
    /// Refused while a tutorial runs. It does not look whether another one runs.
    bool StartMiniGame(IMiniGame& miniGame, const std::string& source);
    void Stop(const std::string& source);
    /// Where the middle of the view meets the ground.
    static Vector3 GetCameraFocusPoint();

private:
    void Update() override;
    void SetWorldSignsShown(bool shown) const;

    ReactiveProperty<IMiniGame*> _current{nullptr};
    Vector3 _cameraPositionWhenMiniGameStart{0};
    /// The player's view then, from where and turned which way: the player gets it back as it was left.
    std::optional<std::pair<Vector3, Quaternion>> _viewWhenMiniGameStart;
    Subscription _screenDelay;
};

/// Moves the player's camera after a target, a distance behind it, turning around it as it goes.
class FollowEventAircraft final : public Behaviour {
    REFLECTED(FollowEventAircraft, Behaviour);

public:
    /// The smoothing stays the component's own.
    void StartFollow(const Ref<Transform>& target, float distance, float smoothSpeed, float rotationSpeed);
    void StopFollow() { _target = nullptr; }
    /// What it follows, or none.
    const Ref<Transform>& Target() const { return _target; }
    Vector3 GetTarget() const;

private:
    void LateUpdate() override;

    float _smoothSpeed = 0.125F;
    float _distanceToTarget = 400;
    float _rotationSpeed = 0;
    Ref<Transform> _target;
};

/// Draws its object back, at its own pace, to where the player's camera may stand: so the view comes back over the
/// airport after whatever moved it there without asking, such as a mini-game's camera between two follows.
class ClampCameraIntoBounds final : public Behaviour {
    REFLECTED(ClampCameraIntoBounds, Behaviour);

private:
    void Update() override;

    float _smoothSpeed = 0.125F;
};

}  // namespace paxhaven
