#pragma once

#include <vector>

#include "engine/reflect/codec.h"
#include "engine/render/shader_property.h"

namespace paxhaven {

class Texture;

/// Named values for a shader. It looks for each in the renderer's values, then in the material's, then in the global
/// ones, and last in the defaults.
class ShaderValues {
public:
    struct Entry {
        ShaderProperty property;
        /// A float is in x; a colour is (r, g, b, a).
        Vector4 number;
        Ref<Texture> texture;

        bool operator==(const Entry&) const = default;
    };

    /// Those that every shader sees, such as "_Emission", "_Greyscale" and "_SnowAmount".
    static ShaderValues& Global();
    /// White for colours and 1 for multipliers. What is not listed here is 0, or a white texture.
    static const ShaderValues& Defaults();

    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetColor(ShaderProperty property, const Color& c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    void SetVector(ShaderProperty property, Vector4 value);
    void SetTexture(ShaderProperty property, Ref<Texture> texture);
    /// `slot` runs from 1 to kPaintSlots. The same as setting "_Paint1" and so on.
    void SetPaint(int slot, const Color& color);
    /// Leaves the values that `other` does not have.
    void SetAll(const ShaderValues& other);
    void Remove(ShaderProperty property);

    bool Has(ShaderProperty property) const { return Find(property) != nullptr; }
    /// These give the default of a value that is not set.
    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Color GetColor(ShaderProperty property) const;
    Vector4 GetVector(ShaderProperty property) const;
    Ref<Texture> GetTexture(ShaderProperty property) const;

    const Entry* Find(ShaderProperty property) const;
    /// Ordered by property.
    const std::vector<Entry>& Entries() const { return _entries; }

    bool operator==(const ShaderValues&) const = default;

private:
    Entry& FindOrAdd(ShaderProperty property);

    std::vector<Entry> _entries;
};

/// A map of names to numbers, lists of up to four numbers, colours and textures.
template <>
struct Codec<ShaderValues> {
    static void Read(ShaderValues& values, const Json& json, ReadContext& context);
};

}  // namespace paxhaven
