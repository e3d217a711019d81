#pragma once

#include "engine/render/renderer.h"

namespace paxhaven {

/// An opaque level rectangle, such as the underside of a roof. It draws nothing: what lies wholly beneath it, as seen
/// from the camera or from the sun, is not drawn or casts no shadow. A renderer's box is a poor guide to what a roof of
/// many parts covers, so the rectangle is given: `_size` across X and Z, around the object's position.
class Occluder final : public Renderer {
    REFLECTED(Occluder, Renderer);

public:
    void SetSize(Vector2 size) { _size = size; }

    /// Flat, at the height of the underside.
    Bounds GetBounds() const override;

private:
    void Submit(DrawList& list, const View& view) override;

    Vector2 _size;
};

}  // namespace paxhaven
