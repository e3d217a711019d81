#include "airlines/hangar/screens/ui_tooltip.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/animation/ui_tweens.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "foundation/helpers/input/inputs.h"

namespace paxhaven {

REFLECT(UITooltip, _canvasGroup, _cameraType, _displayed, METHOD(RefreshCanvasGroup));

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UITooltip::OnEnable() {
    // A tap is known only once no second press has followed it, when the finger may have gone: where it pressed is
    // kept.
    EveryUpdate()
        .Where([] { return Inputs::CursorPressed(); })
        .Subscribe([this] { _pressPosition = Inputs::CursorPosition(); })
        .AddToOnDisable(this);
    Inputs::ObserveTapDown(100)
        .Subscribe([this] {
            if (_displayed && ClickedOutsideElement()) RefreshCanvasGroup(false);
        })
        .AddToOnDisable(this);
}

void UITooltip::RefreshCanvasGroup(bool displayed) {
    _fade.Kill();
    _fade = TweenAlpha(_canvasGroup, displayed ? 1.0f : 0.0f, kFadeSeconds);
    _displayed = displayed;
}

bool UITooltip::ClickedOutsideElement() const {
    const SceneObject* own = &GetSceneObject();
    return std::ranges::none_of(GetEventSystemRaycastResults(),
                                [own](const Ref<SceneObject>& hit) { return hit && hit.Get() == own; });
}

std::vector<Ref<SceneObject>> UITooltip::GetEventSystemRaycastResults() const {
    switch (_cameraType) {
        // The hangar's camera sees the interface as every other camera does.
        case CameraType::Game:
        case CameraType::Hangar: return Inputs::GetEventSystemRaycastResults(_pressPosition);
        default: throw std::out_of_range(fmt::format("{}: a tooltip needs a camera to look through", Path()));
    }
}

}  // namespace paxhaven
