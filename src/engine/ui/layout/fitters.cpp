/*
 * Sizes a rectangle by its content or by a ratio. Fit acts on the root of a layout; inside a
 * group, the ratio is heard through Measure instead.
 */
#include "engine/ui/layout/fitters.h"

namespace paxhaven {

REFLECT(ContentSizeFitter, _fitWidth, _fitHeight);
REFLECT(AspectRatioFitter, _aspectMode, _aspectRatio);

void ContentSizeFitter::Fit(int axis, const LayoutSize& size) {
    if (axis == 0 ? _fitWidth : _fitHeight) GetRectTransform().DriveSize(axis, size.preferred);
}

std::optional<float> AspectRatioFitter::SizeAlong(int axis) const {
    // Written as a negation so that NaN is refused too.
    if (!(_aspectRatio > 0 && std::isfinite(_aspectRatio))) return std::nullopt;
    const Vector2 size = GetRectTransform().Size();
    // The width was settled in the pass before, so a width of 200 at ratio 2 gives a height of
    // 100.
    if (_aspectMode == AspectMode::WidthControlsHeight && axis == 1) return size.x / _aspectRatio;
    if (_aspectMode == AspectMode::HeightControlsWidth && axis == 0) return size.y * _aspectRatio;
    return std::nullopt;
}

void AspectRatioFitter::Measure(int axis, LayoutSize& size) const {
    if (const std::optional<float> wanted = SizeAlong(axis)) size.min = size.preferred = *wanted;
}

void AspectRatioFitter::Fit(int axis, const LayoutSize&) {
    RectTransform& rect = GetRectTransform();
    if (const std::optional<float> wanted = SizeAlong(axis)) return rect.DriveSize(axis, *wanted);

    const bool inside = _aspectMode == AspectMode::FitInParent;
    if ((!inside && _aspectMode != AspectMode::EnvelopeParent) || !rect.ParentRect() || !(_aspectRatio > 0)) return;
    // Stretched anchors make it hear of every change of its parent's size.
    rect.SetAnchorMin(Vector2(0));
    rect.SetAnchorMax(Vector2(1));
    const Vector2 proportions(_aspectRatio, 1);
    // For a parent of 300 by 100 and ratio 2 the scales are 150 and 100: fitting inside gives 200
    // by 100, enveloping 300 by 150.
    const Vector2 scales = rect.ParentRect()->Size() / proportions;
    rect.DriveSize(axis, proportions[axis] * (inside ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y)));
}

}  // namespace paxhaven
