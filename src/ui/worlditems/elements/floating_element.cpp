#include "ui/worlditems/elements/floating_element.h"

#include "airport/buildables/buildable.h"
#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(FloatingElement);
REFLECT(BuildableElement);
REFLECT(BouncingIcon);

void FloatingElement::KeepApart(const std::vector<FloatingElement*>& elements) {
    // A little air between two bubbles, in pixels.
    constexpr float kGap = 4;
    struct Bubble {
        FloatingElement* element;
        Vector2 anchor;
        /// Where it is drawn when it stands on its point, and then where it keeps clear of the others.
        Rect onAnchor, placed;
    };
    std::vector<Bubble> bubbles;
    for (FloatingElement* element : elements) {
        if (!element->IsVisible()) continue;
        const std::optional<Vector2> anchor = element->Anchor();
        const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(element->GetSceneObject());
        if (!anchor || !drawn) continue;
        const Vector2 offset = *anchor - Vector2(element->GetTransform().Position());
        const Rect onAnchor = Rect::FromMinMax(drawn->Min() + offset, drawn->Max() + offset);
        bubbles.push_back({element, *anchor, onAnchor, onAnchor});
    }
    std::ranges::stable_sort(bubbles, {}, [](const Bubble& bubble) { return bubble.anchor.y; });
    for (auto bubble = bubbles.begin(); bubble != bubbles.end(); ++bubble) {
        for (bool moved = true; moved;) {
            moved = false;
            for (auto below = bubbles.begin(); below != bubble; ++below) {
                if (!below->placed.Overlaps(bubble->placed)) continue;
                bubble->placed.y = below->placed.Max().y + kGap;
                moved = true;
            }
        }
        bubble->element->SetShift(bubble->placed.Min() - bubble->onAnchor.Min());
    }
}

void FloatingElement::SetVisible(bool visible) {
    _steppedAside = false;
    CanvasUIElement::SetVisible(visible);
    if (!visible) {
        _shift = Vector2(0);
        return;
    }
    // It may be shown after this frame's LateUpdate, and must not be drawn as it was left.
    if (const std::optional<Vector2> anchor = Anchor(); anchor && RefreshContent()) {
        SetPosition(*anchor + _shift);
        StepAsideIfInTheWay();
    }
}

std::optional<Vector2> FloatingElement::Anchor() const {
    const std::optional<Vector3> target = GetTargetWorldPosition();
    if (!target) return std::nullopt;
    return UIElementDisplayer::WorldSpaceCoordinatesToScreenPosition(*target);
}

void FloatingElement::SetShift(Vector2 shift) {
    if (shift == _shift) return;
    _shift = shift;
    if (const std::optional<Vector2> anchor = Anchor(); anchor && IsVisible()) SetPosition(*anchor + _shift);
}

bool FloatingElement::IsVisible() const {
    return _steppedAside || CanvasUIElement::IsVisible();
}

void FloatingElement::LateUpdate() {
    if (!IsVisible()) return;
    const std::optional<Vector2> anchor = Anchor();
    if (!anchor || !RefreshContent()) return End();
    SetPosition(*anchor + _shift);
    StepAsideIfInTheWay();
}

void FloatingElement::StepAsideIfInTheWay() {
    if (!StepsAsideFromPlacementControls() || !canvas) return;
    const Ref<UIElementDisplayer>& displayer = UIElementDisplayer::Instance();
    const std::optional<Rect> drawn = UIElementDisplayer::DrawnRect(GetSceneObject());
    const bool inTheWay = displayer && drawn &&
                          (LooksLikePlacementControl() ? displayer->ShowsPlacementControls()
                                                       : displayer->CoversPlacementControls(*drawn));
    if (inTheWay == _steppedAside) return;
    _steppedAside = inTheWay;
    canvas->SetEnabled(!inTheWay);
}

void FloatingElement::End() {
    const auto item = GetComponent<UIWorldItem>();
    item ? item->GiveBack() : SetVisible(false);
}

std::optional<Vector3> BuildableElement::GetTargetWorldPosition() const {
    if (!_associatedBuildable) return std::nullopt;
    return _associatedBuildable->GetTransform().Position();
}

void BouncingIcon::OnEnable() {
    GetRectTransform().SetAnchoredPosition({0, 20});
    _tweenSequence =
        TweenAnchoredPosition(&GetRectTransform(), {0, 40}, 1).SetSnapping().SetLoops(Tween::kEndless, LoopType::Yoyo);
}

}  // namespace paxhaven
