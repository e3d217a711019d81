/*
 * Turns the short forms in which content gives anchors and insets into their four fields, and
 * writes them back as four numbers. A text is looked up in a table of named anchors. Lists of two
 * or four numbers go through one indexing rule that both types share. Input that fits none of the
 * forms ends in json::Fail.
 */
#include "engine/ui/placement.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {
namespace {

// Y points up, so the top edge is 1. The stretch names are those whose min and max differ on an
// axis.
constexpr struct {
    std::string_view name;
    float minX, minY, maxX, maxY;
} kAnchorNames[] = {
    {"top-left", 0, 1, 0, 1},     {"top", 0.5F, 1, 0.5F, 1},          {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5F, 0, 0.5F},   {"center", 0.5F, 0.5F, 0.5F, 0.5F}, {"right", 1, 0.5F, 1, 0.5F},
    {"bottom-left", 0, 0, 0, 0},  {"bottom", 0.5F, 0, 0.5F, 0},       {"bottom-right", 1, 0, 1, 0},
    {"top-stretch", 0, 1, 1, 1},  {"stretch-x", 0, 0.5F, 1, 0.5F},    {"bottom-stretch", 0, 0, 1, 0},
    {"left-stretch", 0, 0, 0, 1}, {"stretch-y", 0.5F, 0, 0.5F, 1},    {"right-stretch", 1, 0, 1, 1},
    {"stretch", 0, 0, 1, 1},
};

template <class T>
T ReadAs(const Json& json, ReadContext& context) {
    T value{};
    ReadValue(value, json, context);
    return value;
}

}  // namespace

REFLECT(RectPlacement, anchor, pivot, size, offset, margin, shift);

void Codec<Anchor>::Read(Anchor& value, const Json& json, ReadContext& context) {
    if (json::IsText(json)) {
        const auto name = ReadAs<std::string>(json, context);
        for (const auto& known : kAnchorNames) {
            if (known.name != name) continue;
            value = {{known.minX, known.minY}, {known.maxX, known.maxY}};
            return;
        }
        json::Fail(json, "there is no anchor called \"" + name + "\"");
    }
    const auto n = ReadAs<std::vector<float>>(json, context);
    if (n.size() != 2 && n.size() != 4) json::Fail(json, "expected a name, or 2 or 4 numbers");
    // With two numbers, size() - 2 is 0, so the pair serves as both min and max: [0.5, 1] is the
    // point at the top centre.
    value = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

void Codec<Anchor>::Write(const Anchor& value, Json& json, const JsonOptions& options) {
    WriteValue(std::array{value.min.x, value.min.y, value.max.x, value.max.y}, json, options);
}

void Codec<Insets>::Read(Insets& value, const Json& json, ReadContext& context) {
    if (json::IsMap(json)) {
        // Sides that the map leaves out become 0, whatever the value held before.
        value = {};
        json::ForEachMember(json, [&](const Json& key, const Json& distance) {
            const auto side = ReadAs<std::string>(key, context);
            const std::pair<std::string_view, float*> sides[] = {
                {"left", &value.left}, {"top", &value.top}, {"right", &value.right}, {"bottom", &value.bottom}};
            for (const auto& [name, field] : sides)
                if (name == side) return ReadValue(*field, distance, context);
            json::Fail(distance, "there is no side called \"" + side + "\"");
        });
        return;
    }
    // A lone number is doubled into a pair, so 8 ends up on all four sides.
    const auto n = json::IsList(json) ? ReadAs<std::vector<float>>(json, context)
                                      : std::vector<float>(2, ReadAs<float>(json, context));
    if (n.size() != 2 && n.size() != 4) json::Fail(json, "expected 1, 2 or 4 numbers");
    // The order is left, top, right, bottom: [10, 4] gives 10 at left and right, and 4 at top and
    // bottom.
    value = {n[0], n[1], n[n.size() - 2], n.back()};
}

void Codec<Insets>::Write(const Insets& value, Json& json, const JsonOptions& options) {
    WriteValue(std::array{value.left, value.top, value.right, value.bottom}, json, options);
}

}  // namespace paxhaven
