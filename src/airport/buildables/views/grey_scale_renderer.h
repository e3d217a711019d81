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

    void SetSelectionMaterialAnimation(float value) const;
    void SetCanPlaceBuildableEffect(bool canPlace) const;
    /// Keeps its colours while the airport is grey.
    void CounterGreyMode(bool isGreyMode) const;
    /// Fades the white flash.
    void SetValidate(float start, float target, float duration, float delay);

private:
    void Set(std::string_view property, float value) const;
    /// False, with a warning, when there is nothing to tint.
    bool HasRenderers() const;

    std::string _buildableName;
    std::vector<Ref<MeshRenderer>> _meshRenderers;
};

}  // namespace paxhaven
