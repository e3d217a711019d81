#pragma once

#include <array>
#include <span>

#include "engine/render/gl/gl_geometry.h"
#include "engine/render/shader_values.h"

namespace paxhaven {

/// What may differ between the copies of a mesh within one draw. Mirrors the instance inputs of mesh.vert.
struct MeshInstance {
    std::array<Vector4, 3> rows;
    Vector4 color;
    Vector4 tilingOffset;
    /// Each is 0xRRGGBB.
    Vector4 paint;
    Vector4 state;
    Vector4 finish;
    /// The last is the figure's own place in its cycle, from 0 to 1.
    Vector4 motion;

    /// With the default of every value.
    static const MeshInstance& Default();
    static std::span<const GlAttribute> Layout();
    /// Whether an instance has room for this value. Renderers that differ in any other are drawn apart.
    static bool Holds(ShaderProperty property);

    void SetMatrix(const Matrix4& matrix);
    /// Takes the values that it has room for, and tells whether those were all.
    bool Take(const ShaderValues& values);
};

}  // namespace paxhaven
