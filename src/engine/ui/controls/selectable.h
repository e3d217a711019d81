#pragma once

#include "engine/scene/event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class SoundEvent;

/// What a control's target graphic is multiplied by in each state.
struct ColorBlock {
    REFLECTED(ColorBlock);

    Color normalColor = Color::White();
    Color highlightedColor{0.95F, 0.95F, 0.96F, 1};
    Color pressedColor{0.84F, 0.85F, 0.88F, 1};
    Color disabledColor = Color::White();
};

/// The base of the controls: it can be switched off, takes the selection when pressed and reacts to the pointer.
/// One that is not interactable still takes presses and clicks, and so do the other handlers on its object.
/// A subclass that overrides a callback calls the base's.
class Selectable : public UiBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
    REFLECTED(Selectable, UiBehaviour);

public:
    /// Its own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it reacts now: it is running, and neither its switch nor a canvas group forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed && _hovered; }
    void Select();

    const Ref<Graphic>& TargetGraphic() const { return _targetGraphic; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void PlaySound() const;

private:
    struct Look {
        Color tint = Color::White();
        float scale = 1, dimness = 0;
    };

    Look WantedLook() const;
    void FadeToWantedLook();
    void Show(const Look& look);

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    /// Shrinks under the finger. A child, so that the touch area keeps its size.
    Ref<Transform> _face;
    float _pressedScale = 0.95F;
    Ref<CanvasGroup> _dimmedWhenDisabled;
    Ref<SoundEvent> _sound;

    bool _hovered = false;
    bool _pressed = false;
    Look _look;
    Subscription _fade;
};

}  // namespace paxhaven
