#pragma once

#include "engine/ui/rect_transform.h"

namespace paxhaven {

/// Sizes and places rectangles on demand: once before a frame is drawn, and only where something has changed.
/// Widths are settled first, so that a height may depend on them. Inactive objects wait until they are active.
class UiLayout {
public:
    /// Has the outermost layout that the rectangle is a part of done again.
    static void MarkDirty(RectTransform& rect);
    /// Lays out the rectangle, and all else that is pending, before it returns. What waits under a disabled canvas is
    /// laid out only when that is enabled, but for the rectangle itself.
    static void RebuildNow(SceneNode rect);
    static void RebuildPending();
    /// What the rectangle's content asks for as things stand.
    static LayoutSize Measure(RectTransform& rect, int axis);
    /// How many layouts have been done since the start.
    static int RebuildCount();
    /// A canvas was enabled, moved or removed: what waited under a disabled one and now shows is laid out at once.
    static void OnCanvasesChanged();
    /// From now on, what waits under a disabled canvas is also laid out a millisecond each frame, so that it is ready
    /// when it opens and for whatever reads its size before. Until then a start lays out only what it shows.
    static void LayOutHiddenOverFrames();
    /// Lays out what waits under a disabled canvas, first asked first, until `seconds` have gone by, and at least one.
    static void LayOutHidden(double seconds);

    /// For a group: what a child asked for in the layout that is under way, with its margins.
    static LayoutSize MeasuredChild(const RectTransform& child, int axis);
    /// For a group: whether the child has a size of its own, which stretching must leave alone.
    static bool HasOwnSize(const RectTransform& child, int axis);

private:
    friend class LayoutGroup;
    friend class RectTransform;

    static RectTransform& RootOf(RectTransform& rect);
    static void OnResized(RectTransform& rect);
    /// The object was switched on or off, or began or stopped ignoring the layout: the group of its parent, if any,
    /// looks again at which of its children it lays out. A child that comes, goes or moves marks the layout itself.
    static void OnMembershipChanged(const SceneObject& object);
    static void Rebuild(RectTransform& root);
    static LayoutSize Wish(RectTransform& child, int axis);
    static void Arrange(RectTransform& rect, int axis);
};

/// A component whose fields a layout depends on.
class LayoutBehaviour : public UiBehaviour {
protected:
    template <class Field, class Value>
    void Change(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        UiLayout::MarkDirty(GetRectTransform());
    }
};

/// Has a say in the size of its own rectangle.
class LayoutRule : public LayoutBehaviour {
    REFLECTED(LayoutRule, UiBehaviour);

public:
    /// May change what the content asks for.
    virtual void Measure(int /*axis*/, LayoutSize& /*size*/) const {}
    /// May resize the rectangle. It is not called while a layout group does that.
    virtual void Fit(int /*axis*/, const LayoutSize& /*size*/) {}

protected:
    LayoutRule() = default;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace paxhaven
