#pragma once

#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

/// Stretches a texture, or a part of one, over its rectangle.
class RawImage final : public Graphic {
    REFLECTED(RawImage, Graphic);

public:
    const Ref<Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Ref<Texture>& texture) { ChangeLook(_texture, texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { ChangeLook(_uvRect, uv); }

private:
    void OnPopulateMesh(UiMesh& mesh) override;

    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace paxhaven
