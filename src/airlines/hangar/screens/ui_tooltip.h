#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

class CanvasGroup;

/// A tooltip that a press on its element shows or hides, and that a tap anywhere else hides. What is under the finger
/// is asked of the camera the element is seen through; a tooltip that names none fails at the first such tap.
class UITooltip final : public Behaviour, public IPointerDownHandler {
    REFLECTED(UITooltip, Behaviour);

public:
    NESTED_ENUM(CameraType, None = -1, Game = 0, Hangar = 1);

    void RefreshCanvasGroup(bool displayed);
    /// Whether the tap fell off the element itself; its children count as off it.
    bool ClickedOutsideElement() const;
    std::vector<Ref<SceneObject>> GetEventSystemRaycastResults() const;
    bool Displayed() const { return _displayed; }

private:
    void OnEnable() override;
    void OnPointerDown(PointerEvent&) override { RefreshCanvasGroup(!_displayed); }

    Ref<CanvasGroup> _canvasGroup;
    CameraType _cameraType = CameraType::None;
    bool _displayed = false;
    Tween _fade;
    Vector2 _pressPosition{0};
};

}  // namespace paxhaven
