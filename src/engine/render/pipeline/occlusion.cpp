/*
 * Darkens a picture in two passes: the first measures occlusion from the depth into a half-sized
 * `scratch`, the second multiplies what `target` holds by it.
 */
#include "engine/render/pipeline/occlusion.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gl_state.h"

namespace paxhaven {

void Occlusion::Apply(const View& view, float strength, GlTarget& target, GlTarget& depth, GlTarget& scratch,
                      std::optional<Rect> hole) {
    if (strength <= 0 || !_measure.Use()) return;
    GlState{.depthWrite = true}.Apply();
    if (&depth != &target) target.ResolveInto(depth, GlTarget::Channel::Depth, hole);

    // Rounded up, so 1081 pixels give 541 and a single one still gives 1.
    const Vector2Int half = (target.Size() + 1) / 2;
    scratch.Bind(half);
    depth.BindDepth(0);
    _measure.Set("uProjection", view.Projection());
    _measure.Set("uClipToView", glm::inverse(view.Projection()));
    _quad.DrawAround(half, hole ? std::optional(Rect::FromMinMax(hole->Min() / 2.0F, hole->Max() / 2.0F)) : hole);

    target.Rebind();
    if (!_apply.Use()) return;
    GlState{.blend = true}.Apply();
    // The new colour is the old one times the shader's output, so 1 leaves a pixel unchanged.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    scratch.Picture().Bind(0);
    _apply.Set("uStrength", strength);
    _quad.DrawAround(target.Size(), hole);
}

}  // namespace paxhaven
