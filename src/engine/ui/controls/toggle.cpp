/*
 * Keeps an on/off state, slides its look towards it, and lets a group hold its members to one
 * choice. Set() flips the flag, settles the matter with the group, starts the slide and raises the
 * event last. Running toggles enter themselves in the group's list, and the group calls back into
 * Set() to switch the others off.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/reflect/contexts.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {
namespace {

constexpr float kSlideSeconds = 0.12F;

}  // namespace

REFLECT(ToggleColor, graphic, off, on);
REFLECT(Toggle, _isOn, OPTIONAL(_group), _onValueChanged, OPTIONAL(_graphic), _stateColors, OPTIONAL(_knob),
        METHOD(SetIsOn));
REFLECT(ToggleGroup, _allowSwitchOff);

Observable<bool> Toggle::OnValueChangedAsObservable() const {
    return Observable<bool>::Defer([self = Ref(this)] { return self->_onValueChanged.StartWith(self->_isOn); });
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) std::erase(_group->_toggles, Ref(this));
    _group = std::move(group);
    if (IsCreated() && IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    SetIsOn(!_isOn);
}

void Toggle::CheckContent(ContentCheck& check) const {
    const SceneObject* parent = GetSceneObject().Parent();
    if (!_group && !(parent && parent->GetComponent<ToggleGroup>())) return;
    // A check box: a tick in a box of its own beside the label. A list's chosen row, ticked at its end, is no box.
    const Ref<Image> tick = _graphic.As<Image>();
    const Graphic* box = TargetGraphic().Get();
    check.Require(!tick || tick->Icon() != "check" || !box || &box->GetSceneObject() == &GetSceneObject() ||
                      tick->GetSceneObject().Parent() != &box->GetSceneObject(),
                  "a toggle of a group is one choice of several, and a ticked box says that others may be ticked "
                  "too: draw it as a tab");
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (!_group && GetSceneObject().Parent()) _group = GetSceneObject().Parent()->GetComponent<ToggleGroup>();
    JoinGroup();
    Show(_isOn ? 1 : 0);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (_group) std::erase(_group->_toggles, Ref(this));
    _slide.Dispose();
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == std::exchange(_isOn, isOn)) return;
    if (_group && _group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The flag is already off here, so AnyTogglesOn() sees only the others; if none is on,
        // this one goes back on. When B replaces A, B is on before A is switched off, so A may go.
        if (!_group->_allowSwitchOff && !_group->AnyTogglesOn()) _isOn = true;
        if (_isOn) _group->SwitchOffAllBut(this, notify);
    }
    // Enables or disables the graphic at once; the colours and knob stay at the old amount until
    // the slide moves them.
    Show(_onAmount);
    if (IsActiveAndEnabled()) _slide = Scheduler::EveryFrames(1, FramePhase::Animation, [this] { Slide(); });
    if (notify) _onValueChanged.Invoke(bool{_isOn});
}

void Toggle::JoinGroup() {
    if (!_group) return;
    if (std::ranges::count(_group->_toggles, Ref(this)) == 0) _group->_toggles.emplace_back(this);
    if (_isOn && _group->IsActiveAndEnabled()) _group->SwitchOffAllBut(this, true);
}

void Toggle::Slide() {
    const float goal = _isOn ? 1 : 0;
    // Reads the state anew each frame, so a toggle flipped midway turns back from where it is. At
    // 0.03 s a frame a full slide takes four steps of 0.25.
    Show(MoveTowards(_onAmount, goal, Time::UnscaledDeltaTime() / kSlideSeconds));
    if (_onAmount == goal) _slide.Dispose();
}

void Toggle::Show(float onAmount) {
    _onAmount = onAmount;
    if (_graphic) _graphic->SetEnabled(_isOn);
    for (const auto& [graphic, off, on] : _stateColors) graphic->SetColor(Lerp(off, on, onAmount));
    if (_knob) {
        // Only the knob is eased: at amount 0.25 it stands at about 0.156, while the colours are a
        // quarter of the way.
        const float x = glm::smoothstep(0.0F, 1.0F, onAmount);
        _knob->SetAnchorMin({x, _knob->AnchorMin().y});
        _knob->SetAnchorMax({x, _knob->AnchorMax().y});
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : *found;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this, Set() would turn the last toggle back on. The old setting returns on leaving.
    const ScopeExit restore([this, allowed = std::exchange(_allowSwitchOff, true)] { _allowSwitchOff = allowed; });
    SwitchOffAllBut(nullptr, notify);
}

void ToggleGroup::OnStart() {
    if (!_allowSwitchOff && !_toggles.empty() && !AnyTogglesOn()) _toggles.front()->SetIsOn(true);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, because listeners called from Set() may enable, disable or regroup toggles and
    // so change the list.
    for (const Ref<Toggle>& toggle : std::vector(_toggles))
        if (toggle && toggle.Get() != kept) toggle->Set(false, notify);
}

}  // namespace paxhaven
