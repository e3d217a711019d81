#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

/// The name of a shader value, such as "_Wear", made cheap to compare. Keep one as a constant where it is used often.
///
/// "_MainTexture" is another name for "_MainTex", and "_BaseColor" and "_MainColor" are others for "_Color".
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    const std::string& Name() const;
    /// Small, and the same for the same name for as long as the process runs.
    int Id() const { return _id; }

    auto operator<=>(const ShaderProperty&) const = default;

private:
    int _id;
};

}  // namespace paxhaven
