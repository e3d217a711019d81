#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/layout/layout_size.h"
#include "engine/ui/placement.h"

namespace paxhaven {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class LayoutRule;
class Mask;

/// The components of an object that drawing and layout look at. Each enters itself here while it is enabled; a canvas
/// does so for as long as it exists.
struct UiParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    std::vector<LayoutRule*> rules;
};

/// A rectangle held by anchors in the rectangle of its parent. A new one fills its parent.
/// Under an overlay canvas, the world is the screen: positions are pixels from its bottom left.
class RectTransform final : public Transform {
    REFLECTED(RectTransform, Transform);

public:
    /// Null when the object has a plain transform.
    static RectTransform* Of(SceneNode node);
    RectTransform* ParentRect() const;

    /// These three keep the anchored position and the size delta.
    void SetAnchorMin(Vector2 fractions);
    void SetAnchorMax(Vector2 fractions);
    void SetPivot(Vector2 fractions);
    Vector2 AnchorMin() const { return _anchors.min; }
    Vector2 AnchorMax() const { return _anchors.max; }
    Vector2 Pivot() const { return _pivotPoint; }

    /// Of the pivot, from the point that lies at the same fractions between the anchors.
    Vector2 AnchoredPosition() const { return Vector2(_position); }
    void SetAnchoredPosition(Vector2 position);
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    /// An axis that this changes no longer follows the content, and a layout group respects it.
    void SetSizeDelta(Vector2 delta);
    /// From the lower anchors to the bottom left corner, and from the upper ones to the top right corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivotPoint; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    /// Resizes about the pivot, whatever the anchors.
    void SetSize(int axis, float size);
    void SetSize(Vector2 size);
    /// In its own space, whose origin is the pivot.
    Rect GetRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle around those corners: on an overlay canvas, its place on the screen.
    Rect WorldRect() const;
    /// On a canvas in the world, this looks through the main camera. Nothing when the point misses the plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// Speaks at once whenever Size has changed, be it through a parent or a layout.
    Observable<Unit> SizeChanged() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    /// Its share of the room that is left in a row or a column.
    void SetGrow(float weight);
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    const Insets& Margin() const { return _placement.margin; }

    /// For layout: resizes like SetSize, but the size does not become the rectangle's own wish.
    void DriveSize(int axis, float size);
    /// For layout: places it along one axis, `inset` from the parent's left or top edge.
    void Drive(int axis, float inset, float size);
    UiParts& Parts() { return _parts; }
    const UiParts& Parts() const { return _parts; }

private:
    friend class UiLayout;

    void OnCreate() override;
    void OnPlaced() override;

    // The keys of content.
    void PlaceAnchor(Anchor anchor);
    void PlacePivot(Anchor pivot);
    void PlaceSize(Vector2 size);
    void PlaceWidth(std::optional<float> width);
    void PlaceHeight(std::optional<float> height);
    void PlaceOffset(Vector2 offset);
    void PlaceMargin(Insets margin);
    void Place();

    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void Reshaped();

    Anchor _anchors{Vector2(0), Vector2(1)};
    Vector2 _pivotPoint{0.5F};
    Vector2 _sizeDelta{0};
    RectPlacement _placement;
    /// For each axis, whether the size follows the content.
    std::array<bool, 2> _fits{};
    float _grow = 0;
    bool _ignoreLayout = false;

    UiParts _parts;
    std::array<LayoutSize, 2> _measured;
    bool _awaitsLayout = false;
    /// A root that awaits its layout until no disabled canvas hides it.
    bool _awaitsShowing = false;
    Vector2 _knownSize{0};
    mutable std::unique_ptr<Subject<Unit>> _sizeChanged;
};

/// A behaviour on a rectangle.
class UiBehaviour : public Behaviour {
    REFLECTED(UiBehaviour, Behaviour);

public:
    using RequiredTransform = RectTransform;

    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

protected:
    UiBehaviour() = default;
};

}  // namespace paxhaven
