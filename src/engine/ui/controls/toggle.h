#pragma once

#include "engine/ui/controls/selectable.h"

namespace paxhaven {

class ToggleGroup;

/// A graphic whose colour follows a toggle.
struct ToggleColor {
    REFLECTED(ToggleColor);

    Ref<Graphic> graphic;
    Color off, on;
};

/// A switch, a check box or a tab.
class Toggle : public Selectable, public IPointerClickHandler {
    REFLECTED(Toggle, Selectable);

public:
    bool IsOn() const { return _isOn; }
    /// The last toggle that is on in a group that allows no switching off stays on, and says so again.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    const Event<bool>& OnValueChanged() const { return _onValueChanged; }
    /// The present value, then every change.
    Observable<bool> OnValueChangedAsObservable() const;

    /// The group it was given, else that of its parent object.
    const Ref<ToggleGroup>& Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEvent& event) override;
    /// A toggle of a group is one choice of several, of which a single one is taken: it is no check box.
    void CheckContent(ContentCheck& check) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool isOn, bool notify);
    void JoinGroup();
    void Slide();
    void Show(float onAmount);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Event<bool> _onValueChanged;
    /// Enabled while the toggle is on.
    Ref<Graphic> _graphic;
    std::vector<ToggleColor> _stateColors;
    /// Slides from the left edge of its parent to the right.
    Ref<RectTransform> _knob;

    float _onAmount = 0;
    Subscription _slide;
};

/// At most one of its running toggles is on. The old one reports that it is off before the new one that it is on.
class ToggleGroup : public Behaviour {
    REFLECTED(ToggleGroup, Behaviour);

public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    /// The running members, in the order they joined.
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }
    /// The one that is on, if any.
    Ref<Toggle> ActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }
    /// Works even where switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

protected:
    /// Unless switching off is allowed, turns the first toggle on when none is.
    void OnStart() override;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace paxhaven
