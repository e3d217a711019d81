/*
 * Stores shader values as a list of entries sorted by property id, each with room for a number and
 * a texture. The setters all go through FindOrAdd, which keeps the order and allows one entry for
 * each property. Reading from JSON picks a setter by the shape of each value. The number getters
 * fall back on a fixed set of defaults, while the texture getter gives an empty reference.
 */
#include "engine/render/shader_values.h"

#include "engine/core/statics.h"
#include "engine/render/mesh_data.h"
#include "engine/render/texture.h"

namespace paxhaven {
namespace {

Static<ShaderValues> global;

template <class T>
T ReadAs(const Json& json, ReadContext& context) {
    T value{};
    ReadValue(value, json, context);
    return value;
}

bool NamesAColor(const Json& json, ReadContext& context) {
    if (!json::IsText(json)) return false;
    const auto text = ReadAs<std::string>(json, context);
    // The name is looked up only as far as the first space, or whole if there is none. Text that
    // fails both tests is read as a texture.
    return text.starts_with('#') || ColorNames::Find(text.substr(0, text.find(' ')));
}

Vector4 ReadNumbers(const Json& json, ReadContext& context) {
    const auto numbers = ReadAs<std::vector<float>>(json, context);
    if (numbers.size() > 4) json::Fail(json, "expected at most 4 numbers");
    Vector4 vector(0);
    // Missing numbers stay 0, so [2, 3] becomes (2, 3, 0, 0). The copy runs on from x into the
    // members after it, and a fifth number would land outside the vector.
    std::ranges::copy(numbers, &vector.x);
    return vector;
}

}  // namespace

void Codec<ShaderValues>::Read(ShaderValues& values, const Json& json, ReadContext& context) {
    json::ForEachMember(json, [&](const Json& key, const Json& value) {
        const ShaderProperty property = ReadAs<std::string>(key, context);
        // The order matters: colours written as text must be caught before the texture branch,
        // which takes any other text.
        if (json::IsList(value))
            values.SetVector(property, ReadNumbers(value, context));
        else if (NamesAColor(value, context))
            values.SetColor(property, ReadAs<Color>(value, context));
        else if (json::IsText(value) || json::IsMap(value))
            values.SetTexture(property, ReadAs<Ref<Texture>>(value, context));
        else
            values.SetFloat(property, ReadAs<float>(value, context));
    });
}

ShaderValues& ShaderValues::Global() {
    return *global;
}

const ShaderValues& ShaderValues::Defaults() {
    static const ShaderValues defaults = [] {
        ShaderValues values;
        for (const char* name : {"_GreyscaleMultiplier", "_CanPlace", "_EmissionIntensity", "_EngineSpeed",
                                 "_PassengerSpeed", "_ClipLength"})
            values.SetFloat(name, 1);
        for (const char* name : {"_TilingOffset", "_Tiling"}) values.SetVector(name, {1, 1, 0, 0});
        for (int slot = 1; slot <= kPaintSlots; ++slot) values.SetPaint(slot, Color::White());
        values.SetColor("_Color", Color::White());
        return values;
    }();
    return defaults;
}

void ShaderValues::SetVector(ShaderProperty property, Vector4 value) {
    FindOrAdd(property).number = value;
}

void ShaderValues::SetTexture(ShaderProperty property, Ref<Texture> texture) {
    FindOrAdd(property).texture = std::move(texture);
}

void ShaderValues::SetPaint(int slot, const Color& color) {
    if (slot < 1 || slot > kPaintSlots) throw std::out_of_range(fmt::format("There is no paint slot {}", slot));
    SetColor(fmt::format("_Paint{}", slot), color);
}

void ShaderValues::SetAll(const ShaderValues& other) {
    // Replaces the whole entry, number and texture together, where the single setters change one
    // and leave the other.
    for (const Entry& entry : other._entries) FindOrAdd(entry.property) = entry;
}

void ShaderValues::Remove(ShaderProperty property) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.property == property; });
}

Color ShaderValues::GetColor(ShaderProperty property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Vector4 ShaderValues::GetVector(ShaderProperty property) const {
    const Entry* entry = Find(property);
    // An entry set to zero still hides the default; only an absent one falls back. An unset
    // "_Color" reads as white, and a name without a default as zeros.
    if (!entry) entry = Defaults().Find(property);
    return entry ? entry->number : Vector4(0);
}

Ref<Texture> ShaderValues::GetTexture(ShaderProperty property) const {
    const Entry* entry = Find(property);
    return entry ? entry->texture : Ref<Texture>();
}

const ShaderValues::Entry* ShaderValues::Find(ShaderProperty property) const {
    const auto found = std::ranges::find(_entries, property, &Entry::property);
    return found == _entries.end() ? nullptr : &*found;
}

ShaderValues::Entry& ShaderValues::FindOrAdd(ShaderProperty property) {
    // With ids 2 and 5 present, adding 3 puts it before 5. Two sets filled in different orders
    // therefore still compare equal. An insertion may move the other entries, so the returned
    // reference holds only until the next one.
    const auto place = std::ranges::lower_bound(_entries, property, {}, &Entry::property);
    if (place != _entries.end() && place->property == property) return *place;
    return *_entries.insert(place, Entry{property});
}

}  // namespace paxhaven
