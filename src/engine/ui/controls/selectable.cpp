/*
 * Reduces the switch, hover and press flags to one Look and fades tint, scale and dimness towards
 * it. The pointer callbacks change a flag, then call FadeToWantedLook(), which runs Show() each
 * frame; enabling and disabling call Show() directly and skip the fade.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/audio/audio.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace paxhaven {
namespace {

constexpr float kFadeSeconds = 0.08F;
constexpr float kDisabledOpacity = 0.7F;

}  // namespace

REFLECT(ColorBlock, normalColor, highlightedColor, pressedColor, disabledColor);
REFLECT(Selectable, _interactable, OPTIONAL(_targetGraphic), _colors, OPTIONAL(_face), _pressedScale,
        OPTIONAL(_dimmedWhenDisabled), OPTIONAL(_sound), METHOD(SetInteractable), METHOD(Select));

void Selectable::SetInteractable(bool interactable) {
    if (interactable == std::exchange(_interactable, interactable)) return;
    if (!interactable && EventSystem::Selected() == &GetSceneObject()) EventSystem::SetSelected(nullptr);
    FadeToWantedLook();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

void Selectable::Select() {
    EventSystem::SetSelected(&GetSceneObject());
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    FadeToWantedLook();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    _hovered = true;
    FadeToWantedLook();
}

void Selectable::OnPointerExit(PointerEvent&) {
    _hovered = false;
    FadeToWantedLook();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    Select();
    // IsPressed() needs both flags, so a press counts even when no enter came before it.
    _pressed = _hovered = true;
    FadeToWantedLook();
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Cleared even when not interactable, or a control switched off during a press would stay
    // pressed.
    _pressed = false;
    FadeToWantedLook();
}

void Selectable::OnEnable() {
    Show(WantedLook());
}

void Selectable::OnDisable() {
    _pressed = _hovered = false;
    _fade.Dispose();
    Show(WantedLook());
}

void Selectable::PlaySound() const {
    Audio::Play(_sound);
}

Selectable::Look Selectable::WantedLook() const {
    // Tests the control's own switch only: a canvas group that forbids interaction takes away the
    // highlight but does not bring the disabled look.
    if (!_interactable) return {.tint = _colors.disabledColor, .dimness = 1};
    if (IsPressed()) return {.tint = _colors.pressedColor, .scale = _pressedScale};
    return {.tint = _hovered && IsInteractable() ? _colors.highlightedColor : _colors.normalColor};
}

void Selectable::FadeToWantedLook() {
    if (!IsActiveAndEnabled()) return;
    // Starts from the look last shown, so a fade cut short goes on without a jump. The goal is
    // fixed here, hence a new fade for each change of state. At 0.02 s a frame, t grows by 0.25
    // and the fade ends on the fourth.
    _fade =
        Scheduler::EveryFrames(1, FramePhase::Animation, [this, from = _look, to = WantedLook(), t = 0.0F]() mutable {
            t += Time::UnscaledDeltaTime() / kFadeSeconds;
            Show({Lerp(from.tint, to.tint, t), Lerp(from.scale, to.scale, t), Lerp(from.dimness, to.dimness, t)});
            if (t >= 1) _fade.Dispose();
        });
}

void Selectable::Show(const Look& look) {
    const float dimnessBefore = std::exchange(_look, look).dimness;
    if (_targetGraphic) _targetGraphic->SetTint(look.tint);
    if (_face) _face->SetLocalScale(Vector3(look.scale, look.scale, 1));
    // Writes to the group only when dimness changes, so hovering and pressing leave its alpha
    // alone. At dimness 0.5 the alpha is 0.85.
    if (_dimmedWhenDisabled && look.dimness != dimnessBefore) {
        _dimmedWhenDisabled->SetAlpha(Lerp(1.0F, kDisabledOpacity, look.dimness));
        _dimmedWhenDisabled->SetGreyness(look.dimness);
    }
}

}  // namespace paxhaven
