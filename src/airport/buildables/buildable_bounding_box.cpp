/*
 * Turns the configured width and depth of the parent buildable, plus padding, into a collider size
 * and four world corners. Both results come through Size, so the collider made in OnCreate and the
 * corners share one measure.
 */
#include "airport/buildables/buildable_bounding_box.h"

#include "airport/buildables/buildable.h"
#include "engine/physics/collider.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(BuildableBoundingBox, _padding);

void BuildableBoundingBox::OnCreate() {
    // Size's y is a depth, so it goes to the collider's z; the collider keeps its own height.
    if (const auto box = GetComponent<BoxCollider>()) box->SetSize({Size().x, box->Size().y, Size().y});
}

Vector2 BuildableBoundingBox::Size() const {
    const Ref<Buildable> buildable = GetComponentInParent<Buildable>();
    return _padding + Vector2(buildable->BuildableWidth(), buildable->BuildableDepth());
}

std::array<Vector3, 4> BuildableBoundingBox::GetWorldCorners() const {
    const Vector2 half = Size() / 2.0F;
    const auto corner = [&](float x, float z) { return GetTransform().TransformPoint({x * half.x, 0, z * half.y}); };
    return {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};
}

}  // namespace paxhaven
