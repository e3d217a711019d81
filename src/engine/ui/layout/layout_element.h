#pragma once

#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

/// Limits or replaces the size that a rectangle asks for; a group may still stretch it. A negative value says nothing.
class LayoutElement final : public LayoutRule {
    REFLECTED(LayoutElement, LayoutRule);

public:
    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    float MaxWidth() const { return _maxWidth; }
    void SetMinWidth(float width) { Change(_minWidth, width); }
    void SetMinHeight(float height) { Change(_minHeight, height); }
    void SetPreferredWidth(float width) { Change(_preferredWidth, width); }
    void SetPreferredHeight(float height) { Change(_preferredHeight, height); }
    void SetMaxWidth(float width) { Change(_maxWidth, width); }
    void SetMaxHeight(float height) { Change(_maxHeight, height); }

    void Measure(int axis, LayoutSize& size) const override;

private:
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _maxWidth = -1, _maxHeight = -1;
};

}  // namespace paxhaven
