#pragma once

#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

/// Gives a rectangle the size of its content, for as long as it is enabled. Content seldom needs it: an anchored
/// rectangle with no size does the same.
class ContentSizeFitter : public LayoutRule {
    REFLECTED(ContentSizeFitter, LayoutRule);

public:
    void SetFitWidth(bool fit) { Change(_fitWidth, fit); }
    void SetFitHeight(bool fit) { Change(_fitHeight, fit); }

    void Fit(int axis, const LayoutSize& size) override;

private:
    bool _fitWidth = false;
    bool _fitHeight = false;
};

ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps a rectangle's width divided by its height at one ratio.
class AspectRatioFitter final : public LayoutRule {
    REFLECTED(AspectRatioFitter, LayoutRule);

public:
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { Change(_aspectRatio, ratio); }
    void SetAspectMode(AspectMode mode) { Change(_aspectMode, mode); }

    void Measure(int axis, LayoutSize& size) const override;
    void Fit(int axis, const LayoutSize& size) override;

private:
    std::optional<float> SizeAlong(int axis) const;

    AspectMode _aspectMode = AspectMode::FitInParent;
    float _aspectRatio = 1;
};

}  // namespace paxhaven
