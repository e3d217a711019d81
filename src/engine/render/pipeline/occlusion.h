#pragma once

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_target.h"
#include "engine/render/pipeline/screen_quad.h"
#include "engine/render/view.h"

namespace paxhaven {

/// Darkens corners and the ground under things, which keeps them from floating where the sun does not reach.
class Occlusion {
public:
    /// Works on what has been drawn into `target`, but for its pixels in `hole`; `target` is bound again afterwards.
    /// `depth` and `scratch` are overwritten; `depth` may be `target` itself where that is not multisampled.
    void Apply(const View& view, float strength, GlTarget& target, GlTarget& depth, GlTarget& scratch,
               std::optional<Rect> hole = {});

private:
    GlProgram _measure{"engine/shaders/screen.vert", "engine/shaders/occlusion.frag"};
    GlProgram _apply{"engine/shaders/screen.vert", "engine/shaders/occlusion_apply.frag"};
    ScreenQuad _quad;
};

}  // namespace paxhaven
