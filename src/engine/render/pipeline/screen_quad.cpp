/*
 * Draws the square once over the whole surface, or once for each rectangle around the hole, with
 * the scissor confining it.
 */
#include "engine/render/pipeline/screen_quad.h"

#include <GLES3/gl3.h>

namespace paxhaven {

void ScreenQuad::DrawAround(Vector2Int size, std::optional<Rect> hole) {
    if (!hole) return operator->()->Draw();
    glEnable(GL_SCISSOR_TEST);
    for (const auto [x, y, width, height] : AroundHole(size, hole)) {
        glScissor(x, y, width, height);
        operator->()->Draw();
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace paxhaven
