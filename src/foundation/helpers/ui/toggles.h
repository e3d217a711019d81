#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class ClipAnimator;
class Slider;
class Toggle;

/// Shows a toggle as the slider on its own object, at one end or the other.
class SliderToggle : public Behaviour {
    REFLECTED(SliderToggle, Behaviour);

public:
    virtual void SetSlider(bool on);
    /// Sets the toggle, which moves the slider.
    virtual void RefreshToggle(bool on);

protected:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Toggle> _toggle;
    Ref<ClipAnimator> _animator;
    Ref<Slider> _slider;
};

/// Each click of its object's button shows or hides the target.
class ToggleSceneObjectOnClick final : public Behaviour {
    REFLECTED(ToggleSceneObjectOnClick, Behaviour);

public:
    void OnClick() { _target->SetActive(!_target->ActiveSelf()); }

private:
    void OnCreate() override;

    Ref<SceneObject> _target;
};

}  // namespace paxhaven
