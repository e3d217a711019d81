#include "ui/hud/fit_left_of.h"

#include <algorithm>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {
namespace {

Static<std::vector<FitLeftOf*>> fitted;

// After the layout of the canvases, which gives both their places, and before they are drawn.
const FrameHook fitHook(FramePhase::Layout, &FitLeftOf::FitAll, 2);

}  // namespace

REFLECT(FitLeftOf, _next, _spacing);

void FitLeftOf::FitAll() {
    for (FitLeftOf* fit : *fitted) fit->Fit();
}

void FitLeftOf::OnEnable() {
    fitted->push_back(this);
}

void FitLeftOf::OnDisable() {
    std::erase(*fitted, this);
    if (RectTransform* own = RectTransform::Of(GetSceneObject())) own->SetLocalScale(Vector3(1, 1, 1));
}

void FitLeftOf::Fit() {
    RectTransform* own = RectTransform::Of(GetSceneObject());
    if (!own || !_next || !_next->GetSceneObject().ActiveInHierarchy()) return;
    const float scale = own->LocalScale().x;
    const Rect drawn = own->WorldRect();
    if (scale <= 0 || drawn.width <= 0) return;
    // On the screen, as large as it is authored, and the gap in the canvas's units.
    const float screenPerUnit = own->LossyScale().x / scale;
    const float authored = drawn.width / scale;
    const float room = _next->WorldRect().x - _spacing * screenPerUnit - drawn.x;
    const float wanted = std::clamp(room / authored, 0.5f, 1.0f);
    if (std::abs(wanted - scale) < 0.001f) return;
    own->SetLocalScale(Vector3(wanted, wanted, 1));
}

}  // namespace paxhaven
