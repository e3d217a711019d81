/*
 * Offers shorthand tweens for interface objects, each from a target, an end value and a duration.
 * Forward declarations suffice, as the targets appear only as Ref parameters.
 */
#pragma once

#include "engine/animation/transform_tweens.h"

// Each is owned by its target.

namespace paxhaven {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween TweenAnchoredPosition(const Ref<RectTransform>& rect, Vector2 end, float duration);
Tween TweenSizeDelta(const Ref<RectTransform>& rect, Vector2 end, float duration);
Tween TweenAlpha(const Ref<CanvasGroup>& group, float end, float duration);
Tween TweenAlpha(const Ref<Graphic>& graphic, float end, float duration);
Tween TweenColor(const Ref<Graphic>& graphic, Color end, float duration);
Tween TweenFillAmount(const Ref<Image>& image, float end, float duration);

}  // namespace paxhaven
