#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace paxhaven {

/// A small generator that is cheap to reseed. One seed gives the same draws on every machine.
class RandomGenerator {
public:
    /// Takes a seed of its own from Random::NextSeed.
    RandomGenerator();
    explicit RandomGenerator(std::int64_t seed) : _state(static_cast<std::uint64_t>(seed)) {}

    /// From `min` up to but not including `max`; `min` when they are equal. Reversed limits draw downwards.
    int Range(int min, int max);
    /// Both limits are included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to but not including 1.
    double NextDouble();
    std::uint64_t NextBits();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's shared generator, for the main thread. The simulation reseeds it before each choice that must come
/// out the same when it is replayed.
class Random {
public:
    static RandomGenerator& Shared();
    static void Seed(std::int64_t seed) { Shared() = RandomGenerator(seed); }

    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

    /// Fresh bits that owe nothing to the shared generator, so reseeding it never repeats an id. Any thread.
    static std::uint64_t NextSeed();
    /// Makes a whole run repeatable: the shared generator, unseeded generators and GUIDs all follow from `seed`.
    /// Without it they follow from the system's entropy. A restart of the game does not rewind them.
    static void SeedEverything(std::int64_t seed);
};

}  // namespace paxhaven
