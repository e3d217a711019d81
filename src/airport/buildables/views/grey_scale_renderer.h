#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class Buildable;
class MeshRenderer;

/// Gives the builder's tints to all the renderers below it.
class GreyScaleRenderer final : public Component {
    REFLECTED(GreyScaleRenderer, Component);

public:
    /// From here on it pulses while the buildable is being placed.
    void Initialize(const Buildable& buildable);
    const std::vector<Ref<MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }

    void SetSelectionMaterialAnimation(float value) const { Set("_SelectionMultiplier", value); }
    void SetCanPlaceBuildableEffect(bool canPlace) const { Set("_CanPlace", canPlace ? 1 : 0); }
    /// Keeps its colours while the airport is grey.
    void CounterGreyMode(bool isGreyMode) const { Set("_GreyscaleMultiplier", isGreyMode ? 0 : 1); }
    /// Fades the white flash.
    void SetValidate(float start, float target, float duration, float delay);

private:
    void Set(std::string_view property, float value) const;

    std::vector<Ref<MeshRenderer>> _meshRenderers;
};

}  // namespace paxhaven
