#pragma once

#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/shader_values.h"

namespace paxhaven {

class GlProgram;

ENUM(Blend, Opaque, Alpha, Additive);

/// A shader and its values. One is shared by all that use it; to change one renderer, set that renderer's values.
class Material final : public Asset {
    REFLECTED(Material, Asset);

public:
    /// The path of the fragment shader, without ".frag".
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string path) { _shader = std::move(path); }
    Blend GetBlend() const { return _blend; }
    void SetBlend(Blend blend) { _blend = blend; }
    bool IsTransparent() const { return _blend != Blend::Opaque; }
    /// Among the opaque, and among the transparent, a higher order is drawn later.
    int Order() const { return _order; }
    GlState State() const;

    ShaderValues& Values() { return _values; }
    const ShaderValues& Values() const { return _values; }

    /// The number that Apply gives a value of the shader: the renderer's, the material's, a global or the default.
    float ResolveFloat(ShaderProperty property, const ShaderValues* overrides = nullptr) const {
        const ShaderValues::Entry* entry = Resolve(property, overrides);
        return entry ? entry->number.x : 0;
    }

    /// Sets every named value of the program in use. Textures take the units from `firstUnit` on.
    void Apply(GlProgram& program, const ShaderValues* overrides = nullptr, int firstUnit = 0) const;

private:
    void CheckContent(ContentCheck& check) const override;
    const ShaderValues::Entry* Resolve(ShaderProperty property, const ShaderValues* overrides) const;

    std::string _shader = "engine/shaders/lit";
    Blend _blend = Blend::Opaque;
    int _order = 0;
    bool _doubleSided = false;
    /// Shows through whatever stands in front of it.
    bool _alwaysOnTop = false;
    /// Wins over another surface in the same plane, as paint on the ground must.
    bool _decal = false;
    ShaderValues _values;
    /// Values of the shader that follow a global value of another name.
    std::map<std::string, std::string> _globals;
};

}  // namespace paxhaven
