/*
 * Derives the size and position of a rectangle from its anchors, pivot and size delta, relative to
 * the rectangle of its parent. Changes that can alter the size end in Reshaped, which compares it
 * with the last known one and carries a difference on to the layout, to children with stretched
 * anchors and to listeners. Content keys take another way: each is stored in _placement, and Place
 * then derives the fields again from all that is stored. Layout uses DriveSize and Drive, which
 * leave the stored wish alone.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/layout/ui_layout.h"

namespace paxhaven {

REFLECT(RectTransform, _anchors, _pivotPoint, _sizeDelta, _placement, _fits, _grow, _ignoreLayout,
        SHORTHAND(anchor, PlaceAnchor), SHORTHAND(pivot, PlacePivot), SHORTHAND(size, PlaceSize),
        SHORTHAND(width, PlaceWidth), SHORTHAND(height, PlaceHeight), SHORTHAND(offset, PlaceOffset),
        SHORTHAND(margin, PlaceMargin));
REFLECT(UiBehaviour);

RectTransform* RectTransform::Of(SceneNode node) {
    return node.Get() ? dynamic_cast<RectTransform*>(&node.Get()->GetTransform()) : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

void RectTransform::SetAnchorMin(Vector2 fractions) {
    if (std::exchange(_anchors.min, fractions) != fractions) Reshaped();
}

void RectTransform::SetAnchorMax(Vector2 fractions) {
    if (std::exchange(_anchors.max, fractions) != fractions) Reshaped();
}

void RectTransform::SetPivot(Vector2 fractions) {
    // The pivot has no part in Size, so the comparison in Reshaped is not needed here.
    if (std::exchange(_pivotPoint, fractions) != fractions) MarkChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (position == AnchoredPosition()) return;
    _position = Vector3(position, _position.z);
    MarkChanged();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    if (delta == _sizeDelta) return;
    const RectTransform* parent = ParentRect();
    const bool inGroup = parent && parent->_parts.layout && !_ignoreLayout;
    for (int axis : {0, 1}) {
        if (delta[axis] == _sizeDelta[axis]) continue;
        _fits[axis] = false;
        // Where the anchors meet, the delta is the whole size and can be kept as the rectangle's
        // own wish. The same goes for a group, whose Drive makes the anchors meet. Between
        // stretched anchors it is only a difference from the span, and useless as a size.
        if (inGroup || !_anchors.Stretches(axis)) _placement.size[axis] = delta[axis];
    }
    _sizeDelta = delta;
    Reshaped();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The pivot lies at its own fraction between the corners: on an axis with min 10, max 110 and
    // pivot 0.25, the position is 35 and the delta 100.
    SetAnchoredPosition(min + (max - min) * _pivotPoint);
    SetSizeDelta(max - min);
}

Vector2 RectTransform::AnchorSpan() const {
    // Anchors that meet span nothing, whatever the parent. Without a parent rectangle the span is
    // 0 too, and the size equals the size delta.
    const RectTransform* parent = _anchors.min == _anchors.max ? nullptr : ParentRect();
    return parent ? parent->Size() * (_anchors.max - _anchors.min) : Vector2(0);
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    return parent ? PointIn(parent->GetRect(), glm::mix(_anchors.min, _anchors.max, _pivotPoint)) : Vector2(0);
}

Vector2 RectTransform::Size() const {
    return AnchorSpan() + _sizeDelta;
}

void RectTransform::SetSize(int axis, float size) {
    _fits[axis] = false;
    // Only a new wish needs a new layout, but DriveSize runs either way, as a layout may have left
    // the actual size different from the wish.
    if (std::exchange(_placement.size[axis], size) != size) UiLayout::MarkDirty(*this);
    DriveSize(axis, size);
}

void RectTransform::SetSize(Vector2 size) {
    for (int axis : {0, 1}) SetSize(axis, size[axis]);
}

void RectTransform::DriveSize(int axis, float size) {
    // In a parent 200 wide, with anchors at 0 and 1, a size of 150 needs a delta of -50.
    const float delta = size - AnchorSpan()[axis];
    if (std::exchange(_sizeDelta[axis], delta) != delta) Reshaped();
}

void RectTransform::Drive(int axis, float inset, float size) {
    // Both anchors go to the edge that the inset is measured from: 0 is the left on X, 1 the top
    // on Y. The position is that of the pivot, so an inset of 10, a size of 40 and a pivot of 0.5
    // give 30 on X and -30 on Y.
    const auto edge = static_cast<float>(axis);
    const float position = (axis == 0 ? inset : -inset - size) + size * _pivotPoint[axis];
    // A tuple of references: assigning to it below writes all four fields.
    auto now = std::tie(_anchors.min[axis], _anchors.max[axis], _position[axis], _sizeDelta[axis]);
    const std::tuple wanted(edge, edge, position, size);
    if (now == wanted) return;
    now = wanted;
    Reshaped();
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-size.x * _pivotPoint.x, -size.y * _pivotPoint.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    std::array<Vector3, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = TransformPoint({PointIn(rect, kUnitCorners[i]), 0});
    return corners;
}

Rect RectTransform::WorldRect() const {
    return TransformedRect(GetRect(), LocalToWorld());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    Ray ray{Vector3(screenPoint, 0), kForward};
    if (const Canvas* canvas = Canvas::Of(this); canvas && canvas->GetRenderMode() == RenderMode::World) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return std::nullopt;
        ray = camera->ScreenPointToRay(screenPoint);
    }
    // Solved without the Z axis, whose scale is often left at 0.
    const Matrix4& toWorld = LocalToWorld();
    // Solves position + x * axisX + y * axisY = origin + t * direction. The third unknown comes
    // out as -t and is dropped. The determinant is 0 when the ray runs parallel to the plane, or
    // when the X or Y axis has no length.
    const glm::mat3 axes(Vector3(toWorld[0]), Vector3(toWorld[1]), ray.direction);
    if (glm::determinant(axes) == 0) return std::nullopt;
    return Vector2(glm::inverse(axes) * (ray.origin - Position()));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    return point && GetRect().Contains(*point);
}

Observable<Unit> RectTransform::SizeChanged() const {
    if (!_sizeChanged) _sizeChanged = std::make_unique<Subject<Unit>>();
    return *_sizeChanged;
}

Vector3 RectTransform::LocalPosition() const {
    return _position + Vector3(AnchorPoint(), 0);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The stored position is relative to the anchor point, which LocalPosition adds back.
    Transform::SetLocalPosition(position - Vector3(AnchorPoint(), 0));
}

void RectTransform::SetGrow(float weight) {
    if (std::exchange(_grow, weight) != weight) UiLayout::MarkDirty(*this);
}

void RectTransform::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignoreLayout, ignore) == ignore) return;
    UiLayout::OnMembershipChanged(GetSceneObject());
    UiLayout::MarkDirty(*this);
}

void RectTransform::OnCreate() {
    // Gives Reshaped a true size to compare with, so that the first change is not measured against
    // 0.
    _knownSize = Size();
    UiLayout::MarkDirty(*this);
}

void RectTransform::OnPlaced() {
    Reshaped();
    UiLayout::MarkDirty(*this);
}

void RectTransform::Reshaped() {
    MarkChanged();
    const Vector2 size = Size();
    // The new size is stored before anyone is told, so a listener that resizes this rectangle
    // again is compared with the right value. An unchanged size ends here, but the move has
    // already been marked.
    if (std::exchange(_knownSize, size) == size) return;
    UiLayout::OnResized(*this);
    // By index, as a listener may add or remove children.
    const std::vector<SceneObject*>& children = GetSceneObject().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = Of(children[i]);
        // Children whose anchors meet do not take their size from this rectangle. Stretched ones
        // settle, with their own descendants, before the listeners below are called.
        if (child && child->_anchors.min != child->_anchors.max) child->Reshaped();
    }
    if (_sizeChanged) _sizeChanged->Trigger();
}

void RectTransform::PlaceAnchor(Anchor anchor) {
    _placement.anchor = anchor;
    Place();
}

void RectTransform::PlacePivot(Anchor pivot) {
    _placement.pivot = pivot.Middle();
    Place();
}

void RectTransform::PlaceSize(Vector2 size) {
    _placement.size = {size.x, size.y};
    Place();
}

void RectTransform::PlaceWidth(std::optional<float> width) {
    _placement.size[0] = width;
    Place();
}

void RectTransform::PlaceHeight(std::optional<float> height) {
    _placement.size[1] = height;
    Place();
}

void RectTransform::PlaceOffset(Vector2 offset) {
    _placement.offset = offset;
    Place();
}

void RectTransform::PlaceMargin(Insets margin) {
    _placement.margin = margin;
    Place();
}

void RectTransform::Place() {
    for (int axis : {0, 1}) {
        const std::optional<float> size = _placement.size[axis];
        // Without an anchor, each axis chooses for itself: centred if it has a size, else filling
        // the parent. A width of 100 alone gives a rectangle 100 wide, centred on X and as high as
        // its parent.
        const Anchor anchor = _placement.anchor.value_or(size ? Anchor() : Anchor{Vector2(0), Vector2(1)});
        const float pivot = _placement.pivot.value_or(anchor.Middle())[axis];
        const float before = _placement.margin.Before()[axis], after = _placement.margin.After()[axis];
        const bool stretches = anchor.Stretches(axis);
        // Weighs the two margins. At a low edge only the one before counts, at a high edge only
        // the one after, and in the middle half of each. With margins of 10 and 30, stretched
        // about a pivot of 0.5, the shift is -10 and the delta -40, which leaves exactly 10 and 30
        // free.
        const float towardsEnd = stretches ? pivot : anchor.min[axis];

        _anchors.min[axis] = anchor.min[axis];
        _anchors.max[axis] = anchor.max[axis];
        _pivotPoint[axis] = pivot;
        const float shift = _placement.offset[axis] + glm::mix(before, -after, towardsEnd);
        // Only the difference from the last shift is added, so that repeated calls do not pile up
        // and a position set by other means is kept. An offset of 5 and then 8 moves by 5 and then
        // by 3.
        _position[axis] += shift - std::exchange(_placement.shift[axis], shift);
        _sizeDelta[axis] = stretches ? -before - after : size.value_or(0);
        _fits[axis] = !stretches && !size;
    }
    Reshaped();
}

}  // namespace paxhaven
