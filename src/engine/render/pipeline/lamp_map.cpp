#include "engine/render/pipeline/lamp_map.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gl_state.h"

namespace paxhaven {
namespace {

constexpr int kTexels = 1024;
/// The light fades out in a border of the map, which has to lie out of view.
constexpr float kBorder = 1.05F;
constexpr GlAttribute kLayout[] = {
    {1, 4, GlAttribute::Type::Float, offsetof(LampPool, center)},
    {2, 3, GlAttribute::Type::Float, offsetof(LampPool, halfSize)},
    {3, 3, GlAttribute::Type::Float, offsetof(LampPool, color)},
};

}  // namespace

void LampMap::Draw(std::span<const LampPool> lamps, const ViewFootprint& footprint) {
    _area = Vector4(0);
    const auto seen = footprint.BoundsIn(Matrix4(1));
    if (lamps.empty() || !seen || !_program.Use()) return;

    const Vector2 center(seen->center.x, seen->center.z);
    const Vector2 extents = Vector2(seen->extents.x, seen->extents.z) * kBorder;
    const Rect area = SteadySquareAround(Rect::FromMinMax(center - extents, center + extents), kTexels);
    _area = {area.Min(), 1.0F / area.Size()};

    _target.Bind({kTexels, kTexels});
    GlClear(Color::Clear());
    GlState{.blend = true}.Apply();
    // Pools that overlap brighten each other without burning out.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    _program.Set("uLampArea", _area);
    _quad->DrawInstances(std::as_bytes(lamps), sizeof(LampPool), kLayout);
}

void LampMap::Share(GlProgram& program, int textureUnit) {
    if (_area != Vector4(0)) _target.Picture().Bind(textureUnit);
    program.Set("uLampMap", textureUnit);
    program.Set("uLampArea", _area);
}

}  // namespace paxhaven
