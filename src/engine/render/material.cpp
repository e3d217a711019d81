/*
 * Turns a material into drawing state and uniform values. Apply and ResolveFloat both look values
 * up through Resolve, so they agree on which one wins.
 */
#include "engine/render/material.h"

#include <GLES3/gl3.h>

#include "engine/io/content_folders.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/texture.h"

namespace paxhaven {
namespace {
constexpr float kDecalDepthOffset = -2;
}

REFLECT(Material, _shader, _blend, _order, _doubleSided, _alwaysOnTop, _decal, _values, _globals);

void Material::CheckContent(ContentCheck& check) const {
    check.Require(ContentFolders::Find(_shader + ".frag").has_value(), "there is no shader \"" + _shader + "\"");
}

// Transparent surfaces leave the depth as it is, so they do not hide what is drawn behind them
// later.
GlState Material::State() const {
    return {.blend = IsTransparent(),
            .depthTest = !_alwaysOnTop,
            .depthWrite = !IsTransparent(),
            .cullBackFaces = !_doubleSided,
            .depthOffset = _decal ? kDecalDepthOffset : 0};
}

const ShaderValues::Entry* Material::Resolve(ShaderProperty property, const ShaderValues* overrides) const {
    if (const auto* entry = overrides ? overrides->Find(property) : nullptr) return entry;
    if (const auto* entry = _values.Find(property)) return entry;
    // The global is looked up under the name that _globals gives, but the default under the
    // shader's own: if "_A" follows "_B", the global "_B" is tried, then the default of "_A".
    ShaderProperty global = property;
    for (const auto& [own, followed] : _globals) {
        if (property == own) global = followed;
    }
    if (const auto* entry = ShaderValues::Global().Find(global)) return entry;
    return ShaderValues::Defaults().Find(property);
}

void Material::Apply(GlProgram& program, const ShaderValues* overrides, int firstUnit) const {
    int unit = firstUnit;
    for (const auto& [property, location, components] : program.NamedValues()) {
        const ShaderValues::Entry* entry = Resolve(property, overrides);
        if (components == 0) {
            // Each texture takes a unit, even one without a value, which gets white: from a
            // firstUnit of 2, two textures take 2 and 3.
            Texture::BindOrWhite(entry ? entry->texture : Ref<Texture>(), unit);
            glUniform1i(location, unit++);
        } else {
            const Vector4 number = entry ? entry->number : Vector4(0);
            // The count of components picks the function: 3 gives index 2, glUniform3fv, which
            // reads x, y and z. A value found nowhere is sent as zeros.
            std::array{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv}[components - 1](location, 1, &number.x);
        }
    }
}

}  // namespace paxhaven
