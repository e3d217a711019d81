#pragma once

#include "airport/hangar/plane_hangar_scene.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class AircraftAnimatorManager;
class AircraftVisual;
class Livery;

/// Paints the stand screen's aircraft in that screen's livery, in its standard paint: the close-up paint is the hangar
/// screens' own painter's (`AircraftLiveryModelDisplayer`).
class PlaneHangarDisplayModelController final : public Behaviour {
    REFLECTED(PlaneHangarDisplayModelController, Behaviour);

public:
    /// The aircraft just put on the turntable: it stands still, in the livery chosen now.
    void SetDisplayModel(const Ref<SceneObject>& aircraft);
    /// Nothing without an aircraft or a livery.
    void SetDisplayModelSkin(const Ref<Livery>& livery) const;
    void OnAircraftSkinSelected(const Ref<Livery>& livery) const { SetDisplayModelSkin(livery); }

private:
    void OnCreate() override;

    Ref<AircraftLiveryReactiveVariable> _selectedLivery;
    Ref<AircraftVisual> _aircraftVisual;
    Ref<AircraftAnimatorManager> _animator;
};

}  // namespace paxhaven
