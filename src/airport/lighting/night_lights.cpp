/*
 * Fits materials and objects to the time of day in two ways that do not depend on each other. One
 * reads the game's date itself and turns it into a strength through a curve, at chosen moments
 * only. The other keeps no time: it switches its lights and objects on and off as the
 * LightUpTheAirport message tells it.
 */
#include "airport/lighting/day_night_controller.h"
#include "engine/animation/animation_curve.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"
#include "simulation/core/game_date.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

/// Sets how brightly a material's lights shine from the time of day: at the start, and whenever a screen opens.
class EmissionController final : public Behaviour {
    REFLECTED(EmissionController, Behaviour);

    static constexpr char EmissionIntensity[] = "_EmissionIntensity";

    void OnStart() override {
        // Without a screen the strength is set once, at the start, and then stays.
        if (_compositeScreenElement)
            _compositeScreenElement->IsInStack().WhereTrue().Subscribe([this] { UpdateEmission(); }).AddTo(this);
        UpdateEmission();
    }

    void OnDestroy() override {
        // The strength is written to the material itself, which can outlive this behaviour, so it
        // is put back to 1.
        if (_emissionMaterial) _emissionMaterial->Values().SetFloat(EmissionIntensity, 1);
    }

    void UpdateEmission() {
        const float time = FractionOfDay(GameDate::Current().Date().Value());
        // At 18:00 the curve is read at 0.75.
        _emissionMaterial->Values().SetFloat(EmissionIntensity, _emissionCurve.Evaluate(time));
    }

    Ref<ScreenElement> _compositeScreenElement;
    AnimationCurve _emissionCurve;
    Ref<Material> _emissionMaterial;
};
REFLECT(EmissionController, OPTIONAL(_compositeScreenElement), _emissionCurve, _emissionMaterial);

/// Makes materials shine and objects appear while the airport is lit up.
class NightLightingController final : public Behaviour {
    REFLECTED(NightLightingController, Behaviour);

    static constexpr char EmissionKeyword[] = "_EMISSION";

    void OnEnable() override {
        Messenger::AddListener(MessengerEvents::LightUpTheAirport, [this](bool on) {
            SetLightState(on);
        }).AddToOnDisable(this);
    }

    // No message arrives while disabled, so the lights must not be left on.
    void OnDisable() override { SetLightState(false); }

    void SetLightState(bool on) {
        // Empty entries and renderers without a material are passed over.
        for (const Ref<Renderer>& light : _nightLights)
            if (light && light->GetMaterial()) light->GetMaterial()->Values().SetFloat(EmissionKeyword, on ? 1 : 0);
        for (const Ref<SceneObject>& object : _nightObjects)
            if (object) object->SetActive(on);
    }

    std::vector<Ref<Renderer>> _nightLights;
    std::vector<Ref<SceneObject>> _nightObjects;
};
REFLECT(NightLightingController, _nightLights, _nightObjects);

}  // namespace paxhaven
