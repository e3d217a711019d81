#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/codec.h"

namespace paxhaven {

/// A named group of scene objects, by which cameras and ray casts choose. There can be 32; the first is "Default".
class Layer {
public:
    Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    std::uint32_t Bit() const { return 1U << _index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t _index = 0;
};

class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : _bits(layer.Bit()) {}
    LayerMask(std::initializer_list<std::string_view> names);
    static LayerMask All() { return ~LayerMask(); }

    bool Contains(Layer layer) const { return (_bits & layer.Bit()) != 0; }
    LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    LayerMask operator~() const { return FromBits(~_bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(std::uint32_t bits);

    std::uint32_t _bits = 0;
};

/// Its name.
DECLARE_CODEC(Layer, Text);
/// A name, a list of names, "all", or `{except: [names]}`.
DECLARE_CODEC(LayerMask, Other);

}  // namespace paxhaven
