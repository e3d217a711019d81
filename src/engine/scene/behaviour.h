#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace paxhaven {

/// A component that can be switched on and off, and takes part in the frame while it is on and its object is active.
/// The order is OnCreate, OnEnable, OnStart, the updates, OnDisable, OnDestroy.
class Behaviour : public Component {
    REFLECTED(Behaviour, Component);

public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && GetSceneObject().ActiveInHierarchy(); }

protected:
    Behaviour() = default;

    virtual void OnEnable() {}
    /// Runs once, before the first update, after the OnCreate of everything that woke together with it.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    // These three reach every created behaviour of an active object, enabled or not.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void KeepUntilDisabled(Subscription subscription) const override;

private:
    friend class Engine;
    enum Step : std::uint8_t { kFixedStep, kUpdateStep, kLateStep, kStepCount };

    // Private, because these defaults take the behaviour off the step's list: an override must not call them.
    virtual void FixedUpdate() { _ignoredSteps[kFixedStep] = true; }
    virtual void Update() { _ignoredSteps[kUpdateStep] = true; }
    virtual void LateUpdate() { _ignoredSteps[kLateStep] = true; }

    void RefreshRunning() final;
    void JoinSteps();
    template <class Callback>
    void Guarded(Callback callback);
    static void StartNewcomers();
    static void RunStep(Step step);

    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    std::array<bool, kStepCount> _ignoredSteps{};
    std::array<bool, kStepCount> _listedSteps{};
};

}  // namespace paxhaven
