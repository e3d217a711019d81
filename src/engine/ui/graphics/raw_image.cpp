/*
 * Draws a single quad over the whole rectangle, showing the chosen part of the texture in the
 * graphic's colour, with its shape measured from the rectangle's centre.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/render/texture.h"

namespace paxhaven {

REFLECT(RawImage, OPTIONAL(_texture), _uvRect);

void RawImage::OnPopulateMesh(UiMesh& mesh) {
    const Rect rect = GetRectTransform().GetRect();
    mesh.AddRect(rect, _uvRect,
                 {.color = Color32::From(GetColor()),
                  .texture = mesh.UseTexture(_texture),
                  .shape = {.halfSize = rect.Size() / 2.0F}},
                 rect.Center());
}

}  // namespace paxhaven
