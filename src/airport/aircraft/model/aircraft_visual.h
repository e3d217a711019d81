#pragma once

#include "engine/art/model_parameters.h"
#include "engine/scene/component.h"

namespace paxhaven {

class Livery;
class MeshRenderer;
class ModelView;

/// Paints an aircraft's model. The paint is geometry, so one livery serves the apron and the closest view.
class AircraftVisual final : public Component {
    REFLECTED(AircraftVisual, Component);

public:
    /// Empty while the model wears its own colours.
    const Ref<Livery>& AssociatedLivery() const { return _livery; }
    /// No livery changes nothing.
    void SetLivery(const Ref<Livery>& livery);
    /// The livery in its close-up paint, which only the hangar shows.
    void SetLiveryHD(const Ref<Livery>& livery, const ModelParameters& paint);

    void SetSunColor(float value) const;
    /// How brightly the windows and lamps shine at night.
    void SetEmissive(float intensity) const;
    /// A flash that fades within a second.
    void RevealAnimation() const;
    const std::vector<Ref<MeshRenderer>>& GetAircraftMeshRenderers() const;

private:
    Ref<ModelView> _model;
    Ref<Livery> _livery;
};

}  // namespace paxhaven
