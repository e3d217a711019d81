/*
 * Keeps the enabled suns and lamps in two lists, filled by OnEnable and emptied by OnDisable, and
 * turns them into the plain values that light a picture.
 */
#include "engine/render/lights.h"

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<std::vector<Ref<SunLight>>> enabledSuns;
Static<std::vector<Ref<Lamp>>> enabledLamps;

}  // namespace

REFLECT(Atmosphere, ambient, sky, haze, hazeStart, hazeEnd, hazeDensity, occlusion, glow);
REFLECT(SunLight, _color, _intensity, _shadowStrength, _atmosphere, _globals);
REFLECT(Lamp, _color, _intensity, _range, _size, _alwaysOn);

// The list is in the order of enabling, so when the latest sun goes, the one enabled before it
// takes over again.
Ref<SunLight> SunLight::Current() {
    return enabledSuns->empty() ? nullptr : enabledSuns->back();
}

Sunlight SunLight::Shine() const {
    return {GetTransform().Forward(), _color, _intensity, _shadowStrength};
}

void SunLight::OnEnable() {
    enabledSuns->emplace_back(this);
    ShaderValues::Global().SetAll(_globals);
}

void SunLight::OnDisable() {
    std::erase(*enabledSuns, Ref(this));
}

void Lamp::CollectPools(std::vector<LampPool>& pools) {
    const float night = ShaderValues::Global().GetFloat("_Emission");
    for (const Ref<Lamp>& lamp : *enabledLamps) {
        // With an intensity of 2 and "_Emission" at 0.5 the strength is 1, or 2 for a lamp that is
        // always on. At 0 the lamp adds no pool.
        const float strength = lamp->_intensity * (lamp->_alwaysOn ? 1 : night);
        if (strength <= 0 || lamp->_range <= 0) continue;
        const Vector3 position = lamp->GetTransform().Position();
        // Only the turn about the vertical counts, so the axis of a tilted lamp stays level and
        // keeps its full length.
        const Vector3 right = AngleAxis(ToEuler(lamp->GetTransform().Rotation()).y, kUp) * kRight;
        pools.push_back({.center = {position.x, position.z},
                         .axis = {right.x, right.z},
                         .halfSize = lamp->_size / 2.0F,
                         .range = lamp->_range,
                         .color = Vector3(lamp->_color.r, lamp->_color.g, lamp->_color.b) * strength});
    }
}

void Lamp::OnEnable() {
    enabledLamps->emplace_back(this);
}

void Lamp::OnDisable() {
    std::erase(*enabledLamps, Ref(this));
}

}  // namespace paxhaven
