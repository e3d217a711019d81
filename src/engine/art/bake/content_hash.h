#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paxhaven {

/// A running fingerprint of what a baked file is made from.
class ContentHash {
public:
    ContentHash& Add(std::string_view bytes) {
        for (const char byte : bytes) Mix(static_cast<unsigned char>(byte));
        Mix(bytes.size());
        return *this;
    }
    std::string ToString() const { return std::to_string(_value); }

private:
    void Mix(std::uint64_t value) { _value = (_value ^ value) * 0x100000001B3U; }

    std::uint64_t _value = 0xCBF29CE484222325U;
};

}  // namespace paxhaven
