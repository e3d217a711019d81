/*
 * Builds a mesh with one coloured quad for each valid block of the terminal's floor, and recolours
 * parts of it while a buildable is tried out. Show fills the list of blocks and the mesh in the
 * same order, and the local update relies on that order to find a block's vertices. The list also
 * tells whether the map is shown, so Hide empties it. Both paths take their colours from ColorAt,
 * with nothing added or with the buildable's hygiene on top.
 */
#include "airport/passengers/hygiene_heat_map.h"

#include "airport/buildables/buildable.h"
#include "airport/builder/buildable_placer.h"
#include "airport/grid/engine_grid.h"
#include "airport/grid/grid_manager.h"
#include "app/config/equipment/equipment_info.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "engine/assets/assets.h"
#include "engine/reflect/reflect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "simulation/equipment/engine_buildable.h"
#include "simulation/passengers/game_pax_satisfaction.h"

namespace paxhaven {

namespace {

constexpr int kBlock = 2;
// A quad is 1.9 wide in a block of 2, which leaves a gap of 0.1 between neighbours.
constexpr float kHalfQuad = 0.95F;

}  // namespace

REFLECT(HygieneHeatMap, _renderer, _filthy, _soiled, _neutral, _clean);

void HygieneHeatMap::OnStart() {
    const BuildablePlacer& placer = *BuildablePlacer::Instance();
    for (const auto& source : {placer.CurrentBuildableSelected(), placer.CurrentBuildableBeingMoved()})
        source.Subscribe([this](const Ref<Buildable>& buildable) { ShowIfCleaning(buildable); }).AddTo(this);
}

void HygieneHeatMap::ShowIfCleaning(const Ref<Buildable>& buildable) {
    const Ptr<EngineBuildable> twin = buildable ? buildable->GetEngineBuildable() : nullptr;
    // With nothing selected, or something that does not clean or is still being constructed, the
    // map is hidden.
    const bool cleans = twin && twin->GetEngineBuildableInfo()->HygieneValue() > 0 &&
                        buildable->CurrentBuilderStatus().Value() != BuilderStatus::BeingConstructed;
    cleans ? Show() : Hide();
}

void HygieneHeatMap::Show() {
    // A second pass would add every block to the list again.
    if (IsShown()) return;
    const EngineTerminalGrid& grid = *GridManager::GetEngineTerminalGrid();
    _origin = grid.GetWorldPosition({0, 0}) - Vector3(0.5F, 0, 0.5F);
    MeshData data;
    for (int x = 0; x < grid.Size().x; x += kBlock) {
        for (int z = 0; z < grid.Size().y; z += kBlock) {
            // The block that starts at cell 4 has its centre 5 from the corner and covers cells 4
            // and 5.
            const Vector3 block = _origin + Vector3(x + 1, 0, z + 1);
            // Blocks left out here make the list shorter than the full grid, so an index in it
            // tells nothing about the place.
            if (!GamePaxSatisfaction::IsValidHygiene(block)) continue;
            _blocks.push_back(block);
            const Vector3 right = kRight * kHalfQuad, ahead = kForward * kHalfQuad;
            data.AddQuad(block - right - ahead, block - right + ahead, block + right + ahead, block + right - ahead,
                         {.color = Color32::From(ColorAt(block, 0))});
        }
    }
    // The mesh is made once and refilled at each later showing.
    if (!_mesh) _mesh = Assets::Create<Mesh>("HygieneHeatMap");
    _mesh->SetData(std::move(data));
    _renderer->SetMesh(_mesh);
    _renderer->SetEnabled(true);
}

void HygieneHeatMap::Hide() {
    _blocks.clear();
    _renderer->SetEnabled(false);
}

void HygieneHeatMap::UpdateLocalHeatMapMesh(const Buildable& buildable, Vector3 centre, int hygieneValue) {
    // Also keeps the division by the number of blocks below from meeting zero.
    if (!IsShown()) return;
    const EngineBuildableInfo& info = *buildable.GetEngineBuildable()->GetEngineBuildableInfo();
    Vector2Int size(info.HygieneAoeWidth(), info.HygieneAoeDepth());
    if (buildable.IsPerpendicular()) std::swap(size.x, size.y);
    // The blocks from the even cell at or below the area's first one, one every two cells, while they start inside it.
    const auto firstCell = [](float offset, int extent) {
        // An offset of 6.5 with an extent of 6 gives 3.5, in the odd cell 3, and so moves back to
        // 2.5.
        float first = offset - static_cast<float>(RoundToInt(extent / 2.0));
        if (static_cast<int>(first) % kBlock != 0) first -= 1;
        return first;
    };
    const auto covers = [&](float first, int extent, int cell) {
        // From 2.5 with an extent of 6 this visits 2.5, 4.5 and 6.5, which are the blocks at cells
        // 2, 4 and 6.
        for (float at = first; at < first + static_cast<float>(extent); at += kBlock) {
            if (static_cast<int>(at) == cell) return true;
        }
        return false;
    };
    const float firstX = firstCell(centre.x - _origin.x, size.x), firstZ = firstCell(centre.z - _origin.z, size.y);

    MeshData data = _mesh->Data();
    // Each block has added one quad, so the vertices divide evenly and block i owns those from i *
    // corners on.
    const std::size_t corners = data.vertices.size() / _blocks.size();
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        // Takes off the step to the centre that Show added, which gives back the block's even
        // first cell.
        const Vector3 cell = _blocks[i] - _origin - Vector3(1, 0, 1);
        if (!covers(firstX, size.x, RoundToInt(cell.x)) || !covers(firstZ, size.y, RoundToInt(cell.z))) continue;
        const Color32 color = Color32::From(ColorAt(_blocks[i], hygieneValue));
        for (MeshVertex& vertex : std::span(data.vertices).subspan(i * corners, corners)) vertex.color = color;
    }
    _mesh->SetData(std::move(data));
}

Color HygieneHeatMap::ColorAt(Vector3 block, int hygieneValue) const {
    // A recorded floor that is not dirty shows as clean, whatever its figure; one with no record shows its figure, so
    // that a cleaning building held over it shows the part of its clean that it would bring.
    constexpr int kCleanValue = 10;
    // A blocked place stays at 0 and shows the neutral colour, whatever would be added.
    int value = 0;
    if (!GamePaxSatisfaction::IsHygieneBlockedAtPos(block)) {
        const std::optional<int> recorded = GamePaxSatisfaction::GetHygieneAtPos(block);
        value = recorded.value_or(0) + hygieneValue;
        if (recorded && value >= 0) value = kCleanValue;
    }
    // Without a record, an added 4 gives a colour 0.4 of the way to clean.
    if (value >= 0) return Lerp(_neutral, _clean, std::min(static_cast<float>(value) / kCleanValue, 1.0F));
    // With a minimum of -50, a value of -20 lies 0.4 of the way from soiled to filthy.
    return Lerp(_soiled, _filthy, static_cast<float>(value) / GamePaxSatisfaction::GetHygieneMinMax().first);
}

}  // namespace paxhaven
