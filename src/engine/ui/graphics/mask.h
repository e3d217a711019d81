#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

class Sprite;

/// In the space of its mask.
struct MaskShape {
    Rect rect;
    float radius = 0;
    /// When it is set, its opacity is the shape.
    const Sprite* sprite = nullptr;

    bool operator==(const MaskShape&) const = default;
};

/// Hides what its descendants draw outside its rectangle, and keeps the pointer from them there. An Image on the same
/// object lends it its rounded corners or the outline of its sprite.
class Mask final : public UiBehaviour {
    REFLECTED(Mask, UiBehaviour);

public:
    /// In its own space.
    Rect ClipRect() const { return _overhang.Grow(GetRectTransform().GetRect()); }
    MaskShape Shape() const;
    bool ShowsGraphic() const { return _showGraphic; }

private:
    void OnEnable() override { GetRectTransform().Parts().mask = this; }
    void OnDisable() override { GetRectTransform().Parts().mask = nullptr; }

    /// How far things may still show beyond each edge, as the shadows of a list's cards must.
    Insets _overhang;
    bool _showGraphic = true;
};

}  // namespace paxhaven
