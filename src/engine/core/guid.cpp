#include "engine/core/guid.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace paxhaven {

std::string NewGuid() {
    const std::uint64_t high = Random::NextSeed();
    const std::uint64_t low = Random::NextSeed();
    // The fixed "4" and the two top bits of the fourth group mark a random UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace paxhaven
