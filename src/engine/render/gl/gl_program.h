#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl_handle.h"
#include "engine/render/shader_property.h"

namespace paxhaven {

/// A vertex and a fragment shader, compiled on first use.
///
/// The files are content, and start with neither a version nor a precision. They may `#include "name.glsl"` from
/// their own folder or from engine/shaders.
class GlProgram {
public:
    /// A uniform whose name starts with an underscore, and so takes its value from ShaderValues.
    struct NamedValue {
        ShaderProperty property;
        int location;
        /// 0 for a texture.
        int components;
    };

    /// Paths such as "engine/shaders/lit.vert". `prologue` goes in front of both, for `#define`s.
    GlProgram(std::string vertexPath, std::string fragmentPath, std::string prologue = {});

    /// False if the shaders do not compile, which is logged once.
    bool Use();

    /// These set a uniform of the program in use. One that it does not have is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vector2 value);
    void Set(std::string_view uniform, Vector3 value);
    void Set(std::string_view uniform, Vector4 value);
    void Set(std::string_view uniform, const Color& value);
    void Set(std::string_view uniform, const Matrix4& value);
    /// -1 for a uniform that the program does not have.
    int Location(std::string_view uniform);
    /// Known once the program has been used.
    const std::vector<NamedValue>& NamedValues() const { return _namedValues; }
    unsigned Name() { return _handle.Name(); }

private:
    void Link();

    std::string _vertexPath;
    std::string _fragmentPath;
    std::string _prologue;
    GlHandle _handle{GlHandle::Kind::Program};
    bool _linked = false;
    std::map<std::string, int, std::less<>> _locations;
    std::vector<NamedValue> _namedValues;
};

}  // namespace paxhaven
