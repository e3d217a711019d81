#pragma once

#include "engine/reactive/timers.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"

namespace paxhaven {

/// What the same trigger does when it comes again.
ENUM(PlayBehaviour, ResetAndPlay, Nothing);
ENUM(EngineMethodToApply, WhenEnabled, WhenStarted, WhenCreated);

template <class T>
struct IAnimationTrigger {
    T Trigger{};

    bool operator==(const IAnimationTrigger&) const = default;
};

template <class T>
struct IDelayedAnimationTrigger : IAnimationTrigger<T> {
    float AnimationDelayInSeconds = 0;

    bool operator==(const IDelayedAnimationTrigger&) const = default;
};

/// Plays when the nearest view model gives its trigger. Disabling it leaves a running animation alone.
/// Content knows it by a name: `REGISTER_TYPE("PlacementAnimation", PlayOnTriggerTweenAnimationHolder<Placement>);`.
template <class T>
class PlayOnTriggerTweenAnimationHolder : public TweenAnimationHolder {
    REFLECTED(PlayOnTriggerTweenAnimationHolder, TweenAnimationHolder)
    REFLECT_HERE(_trigger, _methodToApply, _sameTriggerBehaviour, _otherTriggerBehaviour, _nullDataBehaviour);

protected:
    void OnCreate() override {
        if (_methodToApply == EngineMethodToApply::WhenCreated) Listen().AddTo(this);
    }
    void OnStart() override {
        if (_methodToApply == EngineMethodToApply::WhenStarted) Listen().AddTo(this);
    }
    void OnEnable() override {
        if (_methodToApply == EngineMethodToApply::WhenEnabled) Listen().AddToOnDisable(this);
    }
    void OnDisable() override { _currentTrigger.reset(); }
    virtual void PlayFor(const AnyModel&) { Play(); }

private:
    Subscription Listen() {
        return ModelHolder::Above(this).ModelObservable().Subscribe(
            [this](const AnyModel& model) { HandleTrigger(model); });
    }
    void HandleTrigger(const AnyModel& model) {
        const auto* source = model.Get<IAnimationTrigger<T>>();
        if (!source) return ApplyBehaviour(_nullDataBehaviour);
        const bool repeats = std::exchange(_currentTrigger, source->Trigger) == source->Trigger;
        if (source->Trigger != _trigger) return ApplyBehaviour(_otherTriggerBehaviour);
        if (!repeats || _sameTriggerBehaviour == PlayBehaviour::ResetAndPlay) PlayFor(model);
    }

    T _trigger{};
    EngineMethodToApply _methodToApply = EngineMethodToApply::WhenEnabled;
    PlayBehaviour _sameTriggerBehaviour = PlayBehaviour::ResetAndPlay;
    DisableBehaviour _otherTriggerBehaviour = DisableBehaviour::KillAndReset;
    DisableBehaviour _nullDataBehaviour = DisableBehaviour::None;
    std::optional<T> _currentTrigger;
};

/// The same after the model's delay. A later trigger, or disabling it, cancels a play that is still waiting.
template <class T>
class DelayedPlayOnTriggerTweenAnimationHolder : public PlayOnTriggerTweenAnimationHolder<T> {
    REFLECTED(DelayedPlayOnTriggerTweenAnimationHolder, PlayOnTriggerTweenAnimationHolder<T>) REFLECT_HERE();

protected:
    void OnDisable() override {
        _pendingPlay.Dispose();
        PlayOnTriggerTweenAnimationHolder<T>::OnDisable();
    }
    void PlayFor(const AnyModel& model) override {
        const auto* source = model.Get<IDelayedAnimationTrigger<T>>();
        if (!source) return;
        _pendingPlay =
            DelaySeconds(source->AnimationDelayInSeconds).DelayFrame(1, FramePhase::EndOfFrame).Subscribe([this] {
                this->Play();
            });
    }

private:
    Subscription _pendingPlay;
};

}  // namespace paxhaven
