/*
 * Turns a renderer's matrix and shader values into the vectors that one drawn copy carries, and
 * describes those vectors to the GPU as vertex attributes. One table, built on first use, maps a
 * property to its place; both Holds and Take go through it, so they agree on what fits.
 */
#include "engine/render/pipeline/mesh_instance.h"

#include "engine/render/color32.h"

namespace paxhaven {
namespace {

struct Slot {
    static constexpr int kWhole = -1;

    Vector4 MeshInstance::* field = nullptr;
    int component = kWhole;
};

Slot SlotOf(ShaderProperty property) {
    static const std::vector<Slot> slotsById = [] {
        std::vector<Slot> slots;
        const auto add = [&](Vector4 MeshInstance::* field, std::initializer_list<ShaderProperty> properties) {
            // A property listed alone fills the whole vector, while those listed together take one
            // component each, in order: _Paint3 goes to component 2.
            int component = properties.size() == 1 ? Slot::kWhole : 0;
            for (const ShaderProperty& each : properties) {
                // Ids that the growing table skips keep a null field, which means that an instance
                // has no place for them.
                slots.resize(std::max<std::size_t>(slots.size(), each.Id() + 1));
                slots[each.Id()] = {field, component++};
            }
        };
        add(&MeshInstance::color, {"_Color"});
        add(&MeshInstance::tilingOffset, {"_TilingOffset"});
        add(&MeshInstance::paint, {"_Paint1", "_Paint2", "_Paint3", "_Paint4"});
        add(&MeshInstance::state, {"_GreyscaleMultiplier", "_SelectionMultiplier", "_CanPlace", "_Validate"});
        add(&MeshInstance::finish, {"_Wear", "_EmissionIntensity", "_Reveal", "_ScrollSpeed"});
        add(&MeshInstance::motion, {"_AnimationStart", "_ClipLength", "_PassengerSpeed"});
        return slots;
    }();
    return std::cmp_less(property.Id(), slotsById.size()) ? slotsById[property.Id()] : Slot();
}

/// A float holds 24 bits exactly.
float Packed(Vector4 color) {
    // Red lands in the highest byte and alpha is dropped: bytes 255, 0, 255 give 16711935.
    return static_cast<float>(Color32::ToByte(color.r) << 16 | Color32::ToByte(color.g) << 8 |
                              Color32::ToByte(color.b));
}

}  // namespace

const MeshInstance& MeshInstance::Default() {
    static const MeshInstance standard = [] {
        MeshInstance instance;
        instance.SetMatrix(Matrix4(1));
        instance.Take(ShaderValues::Defaults());
        return instance;
    }();
    return standard;
}

std::span<const GlAttribute> MeshInstance::Layout() {
    static constexpr auto kLayout = [] {
        constexpr unsigned kFirstLocation = 6;
        std::array<GlAttribute, sizeof(MeshInstance) / sizeof(Vector4)> layout{};
        // Works only while the instance consists of nothing but Vector4s: the third is at location
        // 8, offset 32.
        for (unsigned i = 0; i < layout.size(); ++i)
            layout[i] = {kFirstLocation + i, 4, GlAttribute::Type::Float, i * sizeof(Vector4)};
        return layout;
    }();
    return kLayout;
}

bool MeshInstance::Holds(ShaderProperty property) {
    return SlotOf(property).field != nullptr;
}

void MeshInstance::SetMatrix(const Matrix4& matrix) {
    // GLM indexes by column first, so this transposes. The bottom row is dropped, so the matrix
    // must be affine; a move by 5 along x ends up in rows[0].w.
    for (int row = 0; row < 3; ++row) rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

// Overwrites only what `values` lists and leaves the rest as it was. Values without a place are
// skipped, the others still taken, and the result is then false.
bool MeshInstance::Take(const ShaderValues& values) {
    bool tookAll = true;
    for (const ShaderValues::Entry& entry : values.Entries()) {
        const auto [field, component] = SlotOf(entry.property);
        if (!field)
            tookAll = false;
        else if (component == Slot::kWhole)
            this->*field = entry.number;
        else
            (this->*field)[component] = field == &MeshInstance::paint ? Packed(entry.number) : entry.number.x;
    }
    return tookAll;
}

}  // namespace paxhaven
