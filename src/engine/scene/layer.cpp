/*
 * Maps layer names to indices from 0 to 31 and sets of layers to 32-bit masks, with JSON forms
 * that hold names. The first use of a name, even in a mask that is read, gives it the next index
 * in a shared table, so indices depend on the order of use and hold only for the run.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

namespace paxhaven {
namespace {

constexpr std::size_t kLayerCount = 32;

/// It outlasts a reset, so a Layer can be a constant.
std::deque<std::string>& LayerNames() {
    // Name returns references into this table, and a deque keeps them good as names are appended.
    static auto* names = new std::deque<std::string>{"Default"};
    return *names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    std::deque<std::string>& names = LayerNames();
    // An unknown name gets the table's size, the index it has once appended. With 32 names in
    // place, a new one gets 32 and throws before it is added.
    _index = static_cast<std::uint8_t>(std::ranges::find(names, name) - names.begin());
    if (_index == kLayerCount) throw InvalidOperationError("there is no room for the layer " + std::string(name));
    if (_index == names.size()) names.emplace_back(name);
}

const std::string& Layer::Name() const {
    return LayerNames()[_index];
}

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) _bits |= Layer(name).Bit();
}

LayerMask LayerMask::FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask._bits = bits;
    return mask;
}

void Codec<Layer>::Read(Layer& value, const Json& json, ReadContext& context) {
    std::string name;
    ReadValue(name, json, context);
    value = Layer(name);
}

void Codec<Layer>::Write(const Layer& value, Json& json, const JsonOptions&) {
    WriteValue(value.Name(), json);
}

void Codec<LayerMask>::Read(LayerMask& value, const Json& json, ReadContext& context) {
    if (const Json* excepted = json::Find(json, "except")) {
        Read(value, *excepted, context);
        // This also sets the bits of layers that have no name yet.
        value = ~value;
        return;
    }
    std::vector<std::string> names(1);
    json::IsList(json) ? ReadValue(names, json, context) : ReadValue(names.front(), json, context);
    value = {};
    for (const std::string& name : names) value = value | (name == "all" ? LayerMask::All() : Layer(name));
}

void Codec<LayerMask>::Write(const LayerMask& value, Json& json, const JsonOptions&) {
    json::SetList(json);
    for (const std::string& name : LayerNames()) {
        if (value.Contains(Layer(name))) WriteValue(name, json::Append(json));
    }
}

}  // namespace paxhaven
