#pragma once

#include "engine/animation/tween.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/toggle.h"

namespace paxhaven {

class CanvasGroup;
class RecyclerView;
class RectTransform;
class ScreenElement;

/// Slides the side panel in and out as its screen element enters and leaves the stack.
class TogglePlanningSidePanel final : public Behaviour {
    REFLECTED(TogglePlanningSidePanel, Behaviour);

public:
    void Open();
    void Close();
    void Toggle();
    /// For the tutorial: false keeps it in sight, whatever its element does.
    void SetCanClose(bool canClose) { _canClose = canClose; }
    /// Back to the top of the contracts.
    void Reset();
    /// Whether it is in sight, or on its way there; false as soon as it starts to slide away.
    ReadOnlyReactiveProperty<bool> IsOpen() const { return _panelOpened; }

private:
    void OnEnable() override;
    void Apply(bool open, float duration);
    void Animate(bool open, float duration);

    Ref<ScreenElement> _sidePanelScreenElement;
    Ref<RectTransform> _panel, _arrow, _closeTapArea;
    Ref<CanvasGroup> _group;
    Ref<RecyclerView> _slots;
    bool _canClose = true;
    ReactiveProperty<bool> _panelOpened{false};
    std::array<Tween, 3> _tweens;
};

}  // namespace paxhaven
