/*
 * Passes liveries and shader values on to an aircraft's model. It remembers the last livery given,
 * and the shader setters write to every renderer of the model.
 */
#include "airport/aircraft/model/aircraft_visual.h"

#include "airlines/liveries/livery.h"
#include "engine/animation/shader_tweens.h"
#include "engine/art/model_view.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {

REFLECT(AircraftVisual, _model);

void AircraftVisual::SetLivery(const Ref<Livery>& livery) {
    // The livery already worn is skipped, which saves setting its parameters again.
    if (!livery || livery == _livery) return;
    _livery = livery;
    _model->SetParameters(livery->Paint());
}

void AircraftVisual::SetLiveryHD(const Ref<Livery>& livery, const ModelParameters& paint) {
    if (!livery) return;
    // There is no test for the same livery here, as the paint comes separately and may differ.
    _livery = livery;
    _model->SetParameters(paint);
}

void AircraftVisual::SetSunColor(float value) const {
    for (const Ref<MeshRenderer>& renderer : GetAircraftMeshRenderers())
        renderer->Values().SetFloat("_SunColor", value);
}

void AircraftVisual::SetEmissive(float intensity) const {
    for (const Ref<MeshRenderer>& renderer : GetAircraftMeshRenderers())
        renderer->Values().SetFloat("_EmissionIntensity", intensity);
}

void AircraftVisual::RevealAnimation() const {
    for (const Ref<MeshRenderer>& renderer : GetAircraftMeshRenderers()) {
        // A flash still running would go on writing _Reveal, so it is ended before the value
        // returns to 1.
        Tween::KillAll(renderer);
        renderer->Values().SetFloat("_Reveal", 1.0F);
        TweenFloat(Ref<Renderer>(renderer), "_Reveal", 0, 1).SetEase(Ease::OutCubic);
    }
}

const std::vector<Ref<MeshRenderer>>& AircraftVisual::GetAircraftMeshRenderers() const {
    return _model->Renderers();
}

}  // namespace paxhaven
