/*
 * Animates properties of interface objects by handing Tween::To a getter, a setter, an end value
 * and a duration. The target is passed as the owner too, so that the tween's life hangs on it. The
 * lambdas outlive the call that makes them, so they copy the handle; a captured reference would
 * dangle.
 */
#include "engine/animation/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

Tween TweenAnchoredPosition(const Ref<RectTransform>& rect, Vector2 end, float duration) {
    const auto set = [=](Vector2 value) { rect->SetAnchoredPosition(value); };
    return Tween::To(rect, [=] { return rect->AnchoredPosition(); }, set, end, duration);
}

Tween TweenSizeDelta(const Ref<RectTransform>& rect, Vector2 end, float duration) {
    const auto set = [=](Vector2 value) { rect->SetSizeDelta(value); };
    return Tween::To(rect, [=] { return rect->SizeDelta(); }, set, end, duration);
}

Tween TweenAlpha(const Ref<CanvasGroup>& group, float end, float duration) {
    const auto set = [=](float value) { group->SetAlpha(value); };
    return Tween::To(group, [=] { return group->Alpha(); }, set, end, duration);
}

Tween TweenAlpha(const Ref<Graphic>& graphic, float end, float duration) {
    const auto set = [=](float value) { graphic->SetAlpha(value); };
    return Tween::To(graphic, [=] { return graphic->GetColor().a; }, set, end, duration);
}

// Drives the whole colour, alpha included. Beside a TweenAlpha on the same graphic both would
// write the alpha, and the later write would win.
Tween TweenColor(const Ref<Graphic>& graphic, Color end, float duration) {
    const auto set = [=](Color value) { graphic->SetColor(value); };
    return Tween::To(graphic, [=] { return graphic->GetColor(); }, set, end, duration);
}

Tween TweenFillAmount(const Ref<Image>& image, float end, float duration) {
    const auto set = [=](float value) { image->SetFillAmount(value); };
    return Tween::To(image, [=] { return image->FillAmount(); }, set, end, duration);
}

}  // namespace paxhaven
