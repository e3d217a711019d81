#pragma once

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_target.h"
#include "engine/render/lighting.h"
#include "engine/render/pipeline/screen_quad.h"
#include "engine/render/pipeline/view_footprint.h"

namespace paxhaven {

/// The light of every lamp, drawn onto a map of the ground in view. A surface reads it at its own x and z, so a
/// thousand lamps cost no more than one.
class LampMap {
public:
    /// May leave its own surface bound.
    void Draw(std::span<const LampPool> lamps, const ViewFootprint& footprint);
    /// Gives the program in use what lighting.glsl needs.
    void Share(GlProgram& program, int textureUnit);

private:
    GlProgram _program{"engine/shaders/lamp.vert", "engine/shaders/lamp.frag"};
    GlTarget _target{GlTarget::ColorOnly{}};
    ScreenQuad _quad;
    Vector4 _area;
};

}  // namespace paxhaven
