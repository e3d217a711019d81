#pragma once

#include "engine/render/lighting.h"
#include "engine/render/shader_values.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// The sun, which shines along its object's forward direction, together with the ambient light, the haze and the sky.
/// The latest one to be enabled lights the world; with none, the defaults of Lighting do.
class SunLight final : public Behaviour {
    REFLECTED(SunLight, Behaviour);

public:
    /// Empty if none is enabled.
    static Ref<SunLight> Current();

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float GetShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }
    Atmosphere& GetAtmosphere() { return _atmosphere; }
    Sunlight Shine() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color = Sunlight().color;
    float _intensity = 1;
    float _shadowStrength = 1;
    Atmosphere _atmosphere;
    /// Become global values when it is enabled: a scene that is always at night sets "_Emission" here.
    ShaderValues _globals;
};

/// Lights what lies below and around its object, at any height, and casts no shadow. Lamps are cheap.
class Lamp final : public Behaviour {
    REFLECTED(Lamp, Behaviour);

public:
    /// Adds the pools of the enabled lamps that are lit.
    static void CollectPools(std::vector<LampPool>& pools);

    void SetIntensity(float intensity) { _intensity = intensity; }
    void SetRange(float range) { _range = range; }
    /// The width and depth of the area that is fully lit, such as a hall.
    void SetSize(Vector2 size) { _size = size; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color _color{1, 0.88F, 0.62F, 1};
    float _intensity = 1;
    float _range = 20;
    Vector2 _size;
    /// Otherwise it follows the global value "_Emission", and so is lit at night.
    bool _alwaysOn = false;
};

}  // namespace paxhaven
