/*
 * Draws random numbers by adding a fixed step to a 64-bit counter and scrambling the result.
 * Generators keep their own counter, while an atomic one hands out seeds to those created without
 * one.
 */
#include "engine/core/random.h"

#include <atomic>
#include <cstdlib>
#include <random>

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

// SplitMix64: neighbouring seeds give unrelated first draws, which matters when every draw follows a reseeding.
constexpr std::uint64_t kStep = 0x9E3779B97F4A7C15;

// Each step is reversible, so different inputs never give the same output.
std::uint64_t Mix(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

std::atomic<std::uint64_t>& SeedSource() {
    static std::atomic<std::uint64_t> state = [] {
        std::random_device entropy;
        return std::uniform_int_distribution<std::uint64_t>()(entropy);
    }();
    return state;
}

Static<RandomGenerator> shared;

}  // namespace

RandomGenerator::RandomGenerator() : _state(Random::NextSeed()) {}

int RandomGenerator::Range(int min, int max) {
    // Widened because the difference of two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    // Scales the top 32 bits to the span: for Range(0, 10), 0x80000000 * 10 >> 32 is 5. Range(5,
    // 2) has offsets 0 to 2 and gives 5, 4 or 3.
    const auto offset =
        static_cast<std::int64_t>((NextBits() >> 32) * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomGenerator::Value() {
    // 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives 1.
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

std::uint64_t RandomGenerator::NextBits() {
    return Mix(_state += kStep);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // Points of the square outside the circle are redrawn, which keeps the spread even but makes
    // the number of draws vary.
    while (true) {
        const Vector2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomGenerator& Random::Shared() {
    return *shared;
}

std::uint64_t Random::NextSeed() {
    return Mix(SeedSource() += kStep);
}

void Random::SeedEverything(std::int64_t seed) {
    // Comes before the source is set, so a seed taken while the shared generator is created cannot
    // shift the repeatable sequence.
    Seed(seed);
    SeedSource() = Mix(~static_cast<std::uint64_t>(seed));
}

}  // namespace paxhaven
