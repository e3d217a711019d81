#pragma once

#include "engine/render/renderer.h"

namespace paxhaven {

/// An opaque box along the world's axes, such as the slab under a roof or a sign: what lies wholly behind it, as seen
/// from the camera or from the sun, is not drawn or casts no shadow. It draws nothing. A renderer's box is a poor guide
/// to what a roof of many parts covers, so the box is given: `_size` across X and Z, around the object's position, and
/// `_height` up from it. A height of 0 is a level rectangle, such as the underside of a roof. Give only what is solid
/// and opaque all through, as the slab within its bevels, and keep the object unturned.
class Occluder final : public Renderer {
    REFLECTED(Occluder, Renderer);

public:
    void SetSize(Vector2 size) { _size = size; }
    void SetHeight(float height) { _height = height; }

    Bounds GetBounds() const override;

private:
    void Submit(DrawList& list, const View& view) override;

    Vector2 _size;
    float _height = 0;
};

}  // namespace paxhaven
