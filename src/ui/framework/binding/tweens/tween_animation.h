#pragma once

#include "engine/animation/tween.h"
#include "engine/assets/asset.h"

namespace paxhaven {

class SceneObject;

/// An authored animation, which any number of holders may play at once.
class ATweenAnimationScriptable : public Asset {
    REFLECTED(ATweenAnimationScriptable, Asset);

public:
    /// `reset` then puts back what the tween changes, as it is now. Throws when the target lacks what is animated.
    virtual Tween Create(const Ref<SceneObject>& target, Action& reset) const;

protected:
    /// A new asset with the same settings, made by code.
    Ref<ATweenAnimationScriptable> Copy() const;
    virtual Tween CreateTween(const Ref<SceneObject>& target, Action& reset) const = 0;

private:
    float _delayStart = 0;
    UpdateType _updateType = UpdateType::Normal;
    bool _loopingEnabled = false;
    /// -1 repeats without end.
    int _repeatAmount = 1;
    float _loopInterval = 0;
    LoopType _loopType = LoopType::Restart;
};

/// Takes one property to `_value`. A subclass says `REFLECTED(Name, ATweenTypedAnimationScriptable)`.
template <class T>
class ATweenTypedAnimationScriptable : public ATweenAnimationScriptable {
    REFLECTED(ATweenTypedAnimationScriptable, ATweenAnimationScriptable)
    REFLECT_HERE(_useCustomAnimationCurve, _ease, _curve, _value, _duration);

public:
    Tween Create(const Ref<SceneObject>& target, Action& reset) const override {
        const Tween tween = ATweenAnimationScriptable::Create(target, reset);
        return _useCustomAnimationCurve ? tween.SetEase(_curve) : tween.SetEase(_ease);
    }
    /// The same animation to another value over another time, for code that keeps them as settings of its own.
    Ref<ATweenAnimationScriptable> Toward(const T& value, float duration) const {
        const Ref<ATweenAnimationScriptable> copy = Copy();
        auto& typed = static_cast<ATweenTypedAnimationScriptable&>(*copy);
        typed._value = value;
        typed._duration = duration;
        return copy;
    }

protected:
    bool _useCustomAnimationCurve = false;
    Ease _ease = Ease::OutQuad;
    AnimationCurve _curve = AnimationCurve::Linear(0, 0, 1, 1);
    T _value{};
    float _duration = 1;
};

/// Other animations, one after another or together.
class SequenceTweenAnimationScriptable final : public ATweenAnimationScriptable {
    REFLECTED(SequenceTweenAnimationScriptable, ATweenAnimationScriptable);

    void OnLoad() override;
    Tween CreateTween(const Ref<SceneObject>& target, Action& reset) const override;

    bool _simultaneously = false;
    std::vector<Ref<ATweenAnimationScriptable>> _animations;
};

}  // namespace paxhaven
