/*
 * Names the fields that are read and written as settings, and carries a FloatRange through JSON as
 * a Vector2, min in x and max in y.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ParticleBurst, time, count);
REFLECT(ParticleSettings, duration, loop, rate, rateMultiplier, bursts, maxParticles, worldSpace, shape, shapePosition,
        shapeRotation, shapeScale, spread, lifetime, speed, size, sizeAxes, rotation, spin, colors, acceleration, drag,
        colorOverLifetime, sizeOverLifetime, sheet, sheetCycles, sheetRow);

// Vector2's own reader settles which forms are accepted; the limits are not put in order here.
void Codec<FloatRange>::Read(FloatRange& value, const Json& json, ReadContext& context) {
    Vector2 limits;
    ReadValue(limits, json, context);
    value = {limits.x, limits.y};
}

void Codec<FloatRange>::Write(const FloatRange& value, Json& json, const JsonOptions& options) {
    WriteValue(Vector2(value.min, value.max), json, options);
}

}  // namespace paxhaven
