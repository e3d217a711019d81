#include "engine/render/pipeline/occlusion.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gl_state.h"

namespace paxhaven {

void Occlusion::Apply(const View& view, float strength, GlTarget& target, GlTarget& depth, GlTarget& scratch) {
    if (strength <= 0 || !_measure.Use()) return;
    GlState{.depthWrite = true}.Apply();
    target.ResolveInto(depth, GlTarget::Channel::Depth);

    scratch.Bind((target.Size() + 1) / 2);
    depth.BindDepth(0);
    _measure.Set("uProjection", view.Projection());
    _measure.Set("uClipToView", glm::inverse(view.Projection()));
    _quad->Draw();

    target.Rebind();
    if (!_apply.Use()) return;
    GlState{.blend = true}.Apply();
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    scratch.Picture().Bind(0);
    _apply.Set("uStrength", strength);
    _quad->Draw();
}

}  // namespace paxhaven
