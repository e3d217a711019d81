/*
 * Keeps the enabled renderers in one shared list, which each joins and leaves through its enable
 * callbacks and which SubmitAll walks to gather draws by layer.
 */
#include "engine/render/renderer.h"

#include "engine/assets/assets.h"
#include "engine/core/statics.h"
#include "engine/render/material.h"

namespace paxhaven {
namespace {
Static<std::vector<Renderer*>> enabledRenderers;
}

REFLECT(Renderer, OPTIONAL(_material), _values);

void Renderer::OnEnable() {
    _placeInList = enabledRenderers->size();
    enabledRenderers->push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& all = *enabledRenderers;
    if (_placeInList >= all.size() || all[_placeInList] != this) return;
    // The last renderer fills the gap, so leaving takes constant time but changes the order: A, B,
    // C without A becomes C, B. Its stored place must follow, or the check above would refuse its
    // own removal.
    all[_placeInList] = all.back();
    all[_placeInList]->_placeInList = _placeInList;
    all.pop_back();
}

void Renderer::SubmitAll(DrawList& list, const View& view, LayerMask layers) {
    for (Renderer* renderer : *enabledRenderers) {
        if (layers.Contains(renderer->GetSceneObject().GetLayer())) renderer->Submit(list, view);
    }
}

Material& Renderer::MaterialOr(std::string_view defaultPath) {
    if (_material) return *_material;
    if (!_defaultMaterial) _defaultMaterial = Assets::Load<Material>(defaultPath);
    return *_defaultMaterial;
}

}  // namespace paxhaven
