#include "simulation/utils/simulation_utils.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace paxhaven {

void SimulationUtils::UpdateRandomSeed(std::string_view base, std::string_view key) {
    Random::Seed(StableHash(fmt::format("{}_{}", base, key)));
}

std::int64_t RandomUtils::LongRange(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    const auto start = static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(start + RandomGenerator().NextBits() % (static_cast<std::uint64_t>(max) - start));
}

}  // namespace paxhaven
