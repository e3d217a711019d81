/*
 * Creates one pilot under this object when it starts, drawn at random from a list or, rarely, the
 * special one, and gives an ordinary pilot a random complexion.
 */
#include "engine/art/model.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"

namespace paxhaven {

/// Puts a face in the captain's window. Once in a long while it is not a person's.
class AircraftPilotVisual final : public Behaviour {
    REFLECTED(AircraftPilotVisual, Behaviour);
    static constexpr int kOddsOfSpecialPilot = 500;
    static constexpr int kComplexions = 4;

    void OnStart() override {
        // An empty list or a single empty entry is reported and no pilot is made, so the draw
        // below can't index an empty list or pick a missing model.
        if (!_specialPilot || _pilotModels.empty() || std::ranges::any_of(_pilotModels, std::logical_not()))
            return DebugUtils::Report<PilotNullCustomException>("Some pilot in " + Path() + " is null");
        // The upper bound is exclusive, as the index drawn below also needs, so one value in 500
        // gives the special pilot.
        const bool isSpecial = Random::Range(0, kOddsOfSpecialPilot) == 1;
        const auto pilot = Instantiate(
            isSpecial ? _specialPilot : _pilotModels[Random::Range(0, static_cast<int>(_pilotModels.size()))],
            &GetTransform());
        if (isSpecial) return;
        // The names run from skins(0) to skins(3).
        const Color complexion = PaletteColor(fmt::format("skins({})", Random::Range(0, kComplexions)));
        pilot->GetComponent<MeshRenderer>()->Values().SetColor("_Paint1", complexion);
    }

    std::vector<Ref<SceneObject>> _pilotModels;
    Ref<SceneObject> _specialPilot;
};

REFLECT(AircraftPilotVisual, _pilotModels, _specialPilot);

}  // namespace paxhaven
