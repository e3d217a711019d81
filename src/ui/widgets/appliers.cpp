/*
 * Carries values from a model to the controls and layout of a prefab. A selector picks the value,
 * and ApplyDataOnView writes it to the element or, for actions, keeps it or passes it on until the
 * player acts. The dual state appliers share one glide in DualStateApplier and differ in which
 * numbers they read, aim at and write. The pointer appliers share the gate and the stored action
 * of GatedActionApplier, and differ in the event that runs it.
 */
#include "engine/animation/tween.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "foundation/helpers/input/act_on_hold.h"
#include "ui/framework/binding/applier.h"

namespace paxhaven {

// The appliers of controls, and those that move an element between two states. Only prefabs use them.

/// Glides up to four numbers to the state that a flag picks.
class DualStateApplier : public Applier<bool> {
    REFLECTED(DualStateApplier, ApplierBase);

protected:
    // The three overrides must agree on what each of the four numbers means, since the glide feeds
    // values between GetCurrent and GetTarget straight into ApplyValue. Unused places stay 0.
    virtual Vector4 GetCurrent() const = 0;
    virtual Vector4 GetTarget(bool state) const = 0;
    virtual void ApplyValue(Vector4 value) = 0;

    RectTransform& Element() const { return *RectTransform::Of(this); }
    /// An axis that is not updated keeps its present value.
    Vector4 OnAxes(Vector2 state) const {
        // With a target of (100, 50), a present position of (30, 20) and _updateY off, the result
        // is (100, 20). The kept axis is read when the target is built, and the glide then holds
        // it there.
        return {_updateX ? state.x : GetCurrent().x, _updateY ? state.y : GetCurrent().y, 0, 0};
    }

private:
    bool Select(const AnyModel& model) override { return _selector.Select(model); }

    void ApplyDataOnView(const bool& state) override {
        // Without this, an unfinished glide to the other state would go on writing to the same
        // element.
        _glide.Kill();
        // The exchange stands first so that the first value always uses up the flag, even when the
        // duration is zero. That value is set at once, so an element does not glide from its
        // prefab state when it first gets data.
        if (std::exchange(_skipFirstAnimation, false) || _durationTransition <= 0) return ApplyValue(GetTarget(state));
        // Starts from the present value, so a flag that flips midway turns the element round where
        // it is. The way back takes the full duration, however short it is.
        _glide = Tween::To(
                     this, [this] { return GetCurrent(); }, [this](Vector4 value) { ApplyValue(value); },
                     GetTarget(state), _durationTransition)
                     .SetEase(Ease::Linear);
    }

    BoolSelector _selector;
    // Zero or less sets every state at once.
    float _durationTransition = 0;
    // Both a prefab setting and running state: it turns false after the first value.
    bool _skipFirstAnimation = true;
    bool _updateX = true, _updateY = true;
    Tween _glide;
};
REFLECT(DualStateApplier, _selector, _durationTransition, _skipFirstAnimation, _updateX, _updateY);

class RectTransformDualPositionApplier final : public DualStateApplier {
    REFLECTED(RectTransformDualPositionApplier, DualStateApplier);

    Vector4 GetCurrent() const override { return {Element().AnchoredPosition(), 0, 0}; }
    Vector4 GetTarget(bool state) const override { return OnAxes(state ? _positionOnTrue : _positionOnFalse); }
    void ApplyValue(Vector4 value) override { Element().SetAnchoredPosition(Vector2(value)); }

    Vector2 _positionOnTrue{0}, _positionOnFalse{0};
};
REFLECT(RectTransformDualPositionApplier, _positionOnTrue, _positionOnFalse);

class RectTransformSizeDualStateApplier final : public DualStateApplier {
    REFLECTED(RectTransformSizeDualStateApplier, DualStateApplier);

    Vector4 GetCurrent() const override { return {Element().SizeDelta(), 0, 0}; }
    Vector4 GetTarget(bool state) const override { return OnAxes(state ? _sizeOnTrue : _sizeOnFalse); }
    void ApplyValue(Vector4 value) override { Element().SetSizeDelta(Vector2(value)); }

    Vector2 _sizeOnTrue{1}, _sizeOnFalse{1};
};
REFLECT(RectTransformSizeDualStateApplier, _sizeOnTrue, _sizeOnFalse);

// Packs the lower offsets into x and y and the upper ones into z and w, so all four edges move in
// one glide. It does not go through OnAxes, so every edge is written whatever the axis flags say.
class RectTransformStretchOffsetsDualStateApplier final : public DualStateApplier {
    REFLECTED(RectTransformStretchOffsetsDualStateApplier, DualStateApplier);

    Vector4 GetCurrent() const override { return {Element().OffsetMin(), Element().OffsetMax()}; }
    Vector4 GetTarget(bool state) const override {
        return state ? Vector4(_offsetMinOnTrue, _offsetMaxOnTrue) : Vector4(_offsetMinOnFalse, _offsetMaxOnFalse);
    }
    void ApplyValue(Vector4 value) override { Element().SetOffsets({value.x, value.y}, {value.z, value.w}); }

    Vector2 _offsetMinOnTrue{0}, _offsetMaxOnTrue{0}, _offsetMinOnFalse{0}, _offsetMaxOnFalse{0};
};
REFLECT(RectTransformStretchOffsetsDualStateApplier, _offsetMinOnTrue, _offsetMaxOnTrue, _offsetMinOnFalse,
        _offsetMaxOnFalse);

// Needs a LayoutGrid on its own object, which it looks up at each read and write.
class GridLayoutCellSizeDualStateApplier final : public DualStateApplier {
    REFLECTED(GridLayoutCellSizeDualStateApplier, DualStateApplier);

    Vector4 GetCurrent() const override { return {GetComponent<LayoutGrid>()->CellSize(), 0, 0}; }
    Vector4 GetTarget(bool state) const override { return OnAxes(state ? _cellSizeOnTrue : _cellSizeOnFalse); }
    void ApplyValue(Vector4 value) override { GetComponent<LayoutGrid>()->SetCellSize(Vector2(value)); }

    Vector2 _cellSizeOnTrue{100}, _cellSizeOnFalse{100};
};
REFLECT(GridLayoutCellSizeDualStateApplier, _cellSizeOnTrue, _cellSizeOnFalse);

ENUM(ClickGate, Always, OnlyWhenNotInteractable, OnlyWhenInteractable);

// Keeps the latest action of the model and runs it only when the control's interactable state
// passes the gate.
class GatedActionApplier : public SelectorApplier<Action, Selectable> {
    REFLECTED(GatedActionApplier, SelectorApplier);

protected:
    GatedActionApplier() = default;

    void Run() const {
        // Works out the one gate that is shut at this moment. For an interactable control that is
        // OnlyWhenNotInteractable, so the other two let the action run; Always is never the shut
        // one.
        const ClickGate closed =
            View()->Interactable() ? ClickGate::OnlyWhenNotInteractable : ClickGate::OnlyWhenInteractable;
        if (_gate != closed && _listener) _listener();
    }

private:
    void ApplyDataOnView(const Action& value) override { _listener = value; }

    // By default the action runs only on a control that is not interactable, where the control's
    // own click stays silent.
    ClickGate _gate = ClickGate::OnlyWhenNotInteractable;
    Action _listener;
};
REFLECT(GatedActionApplier, _gate);

class OnPointerClickActionApplier final : public GatedActionApplier, public IPointerClickHandler {
    REFLECTED(OnPointerClickActionApplier, GatedActionApplier);

    void OnPointerClick(PointerEvent&) override { Run(); }
};
REFLECT(OnPointerClickActionApplier);

// Acts at the press itself, without waiting for the release that a click needs.
class OnPointerDownActionApplier final : public GatedActionApplier, public IPointerDownHandler {
    REFLECTED(OnPointerDownActionApplier, GatedActionApplier);

    void OnPointerDown(PointerEvent&) override { Run(); }
};
REFLECT(OnPointerDownActionApplier);

class ToggleEngineActionApplier final : public SelectorApplier<Action, Toggle> {
    REFLECTED(ToggleEngineActionApplier, SelectorApplier);

    void ApplyDataOnView(const Action& value) override {
        // Runs on switching on and on switching off alike, and the action is not told which. The
        // action is copied into the listener, so it does not depend on the model's value staying
        // alive.
        _listener = View()->OnValueChanged().Subscribe([value] {
            if (value) value();
        });
    }

    Subscription _listener;
};
REFLECT(ToggleEngineActionApplier);

class ActOnHoldActionApplier final : public SelectorApplier<Action, ActOnHold> {
    REFLECTED(ActOnHoldActionApplier, SelectorApplier);

    void ApplyDataOnView(const Action& value) override { View()->SetAction(value); }
};
REFLECT(ActOnHoldActionApplier);

class ToggleBooleanApplier final : public SelectorApplier<bool, Toggle> {
    REFLECTED(ToggleBooleanApplier, SelectorApplier);

    // Silent, so showing the model's state does not set off the action of a
    // ToggleEngineActionApplier on the same toggle.
    void ApplyDataOnView(const bool& value) override { View()->SetIsOnWithoutNotify(value); }
};
REFLECT(ToggleBooleanApplier);

class InteractableButtonApplier final : public SelectorApplier<bool, Button> {
    REFLECTED(InteractableButtonApplier, SelectorApplier);

    // With _negate set, true makes the button not interactable and false makes it interactable.
    void ApplyDataOnView(const bool& value) override { View()->SetInteractable(value != _negate); }

    bool _negate = false;
};
REFLECT(InteractableButtonApplier, _negate);

class SliderValueApplier final : public SelectorApplier<float, Slider> {
    REFLECTED(SliderValueApplier, SelectorApplier);

    void ApplyDataOnView(const float& value) override { View()->SetValue(value); }
};
REFLECT(SliderValueApplier);

}  // namespace paxhaven
