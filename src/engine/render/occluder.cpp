/*
 * Turns a size and a height into a world box that the draw list culls with.
 */
#include "engine/render/occluder.h"

#include "engine/render/pipeline/draw_list.h"

namespace paxhaven {

REFLECT(Occluder, _size, _height);

Bounds Occluder::GetBounds() const {
    // Size (4, 2) and height 1 span (-2, 0, -1) to (2, 1, 1).
    const Vector3 half(_size.x / 2, 0, _size.y / 2);
    return Bounds::FromMinMax(-half, half + Vector3(0, _height, 0)).Transformed(GetTransform().LocalToWorld());
}

void Occluder::Submit(DrawList& list, const View&) {
    list.AddOccluder(GetBounds());
}

}  // namespace paxhaven
