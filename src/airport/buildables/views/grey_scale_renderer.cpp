/*
 * Tints a buildable by writing shader values to the mesh renderers below this object. Initialize
 * has to run first: it collects the renderers that the other methods write to, and ties the
 * selection effect to the buildable's status. Renderers that have gone since are passed over, with
 * an error logged only by the selection effect.
 */
#include "airport/buildables/views/grey_scale_renderer.h"

#include "airport/buildables/buildable.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {

REFLECT(GreyScaleRenderer);

void GreyScaleRenderer::Initialize(const Buildable& buildable) {
    // Collected once, hidden ones included; a renderer added below later gets no tint.
    _meshRenderers = GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    _buildableName = buildable.GetSceneObject().Name();
    buildable.CurrentBuilderStatus()
        .Subscribe([this](BuilderStatus status) {
            // Statuses not named here leave the value as it was.
            if (status == BuilderStatus::BeingPlaced) SetSelectionMaterialAnimation(1);
            if (status == BuilderStatus::Active || status == BuilderStatus::BeingConstructed)
                SetSelectionMaterialAnimation(0);
        })
        .AddTo(this);
}

void GreyScaleRenderer::SetSelectionMaterialAnimation(float value) const {
    const ShaderProperty id("_SelectionMultiplier");
    for (const Ref<MeshRenderer>& renderer : _meshRenderers) {
        if (!renderer) {
            Log::Error("[GreyScaleRenderer] " + GetSceneObject().Name() + " : Mesh renderer not assigned!");
            continue;
        }
        renderer->Values().SetFloat(id, value);
    }
}

void GreyScaleRenderer::SetCanPlaceBuildableEffect(bool canPlace) const {
    if (HasRenderers()) Set("_CanPlace", canPlace ? 1 : 0);
}

void GreyScaleRenderer::CounterGreyMode(bool isGreyMode) const {
    if (HasRenderers()) Set("_GreyscaleMultiplier", isGreyMode ? 0 : 1);
}

bool GreyScaleRenderer::HasRenderers() const {
    if (!_meshRenderers.empty()) return true;
    Log::Warning("greyscale renderer not set for " + _buildableName);
    return false;
}

void GreyScaleRenderer::SetValidate(float start, float target, float duration, float delay) {
    Set("_Validate", start);
    // An earlier fade still running would go on writing `_Validate` against the new one. The start
    // value is set directly above, so it already shows while the delay runs.
    Tween::KillAll(this);
    Tween::Value(this, start, target, duration, [this](float value) { Set("_Validate", value); }).SetDelay(delay);
}

void GreyScaleRenderer::Set(std::string_view property, float value) const {
    const ShaderProperty id(property);
    for (const Ref<MeshRenderer>& renderer : _meshRenderers)
        if (renderer) renderer->Values().SetFloat(id, value);
}

}  // namespace paxhaven
