/*
 * Sets the GL state for a draw in one go, and clears or masks the surface that is bound. Apply
 * writes each switch whether it is on or off, so that none carries over from an earlier draw.
 * GlClear goes through it because the write masks and the scissor limit what glClear touches.
 */
#include "engine/render/gl/gl_state.h"

#include <cmath>

#include <GLES3/gl3.h>

namespace paxhaven {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

void GlState::Apply() const {
    Switch(GL_BLEND, blend);
    Switch(GL_DEPTH_TEST, depthTest);
    Switch(GL_CULL_FACE, cullBackFaces);
    Switch(GL_POLYGON_OFFSET_FILL, depthOffset != 0);
    Switch(GL_SCISSOR_TEST, false);
    Switch(GL_STENCIL_TEST, false);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite);
    glStencilMask(0xFF);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glPolygonOffset(depthOffset, depthOffset * 2);
}

void GlClear(const Color& color) {
    GlState{.depthWrite = true}.Apply();
    // Premultiplied, as the blending expects: white with an alpha of 0.5 clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlFillDepth(const Rect& hole) {
    // Rounded inwards, so that pixels only partly inside stay open: from 10.2 to 20.8, left is 11
    // and the width 9.
    const auto left = static_cast<int>(std::ceil(hole.x)), bottom = static_cast<int>(std::ceil(hole.y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, static_cast<int>(std::floor(hole.Max().x)) - left,
              static_cast<int>(std::floor(hole.Max().y)) - bottom);
    // At 0, the GL_LEQUAL test turns away whatever lies deeper. The clear value then goes back to
    // 1, since GlClear relies on it without setting it.
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace paxhaven
