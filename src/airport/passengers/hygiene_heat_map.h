#pragma once

#include "engine/core/math.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Buildable;
class Mesh;
class MeshRenderer;

/// Colours the terminal's floor by its hygiene, in blocks of two by two cells. It shows in the hygiene mode, and while
/// the player holds or has selected something that cleans.
class HygieneHeatMap final : public BehaviourSingleton<HygieneHeatMap> {
    REFLECTED(HygieneHeatMap, BehaviourSingleton);

public:
    bool IsShown() const { return !_blocks.empty(); }
    void Show();
    void Hide();
    /// Recolours the blocks under the area of effect that the buildable has at that place, as if `hygieneValue` were
    /// added there; the others keep their colour.
    void UpdateLocalHeatMapMesh(const Buildable& buildable, Vector3 centre, int hygieneValue);

private:
    void OnStart() override;
    void ShowIfCleaning(const Ref<Buildable>& buildable);
    Color ColorAt(Vector3 block, int hygieneValue) const;

    Ref<MeshRenderer> _renderer;
    /// From the least hygiene to just below none.
    Color _filthy, _soiled;
    Color _neutral, _clean;

    /// The terminal's corner, from which the blocks are counted.
    Vector3 _origin{0};
    /// The centre of each quad of the mesh.
    std::vector<Vector3> _blocks;
    Ref<Mesh> _mesh;
};

}  // namespace paxhaven
