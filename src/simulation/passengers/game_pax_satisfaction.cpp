/*
 * Keeps count of how dirty the terminal's floor is and how much of that is cleaned. Buildables add
 * their effect to the grid cells around them and take it back when removed, and those that block
 * the floor exclude the cells they stand on. The cells hold the current state, whereas the overall
 * share comes from two totals that change only in UpdateTotals, so it has to run after changes
 * before GetOverallHygiene reflects them.
 */
#include "simulation/passengers/game_pax_satisfaction.h"

#include <fmt/format.h>

#include "airport/buildables/buildable.h"
#include "airport/grid/engine_grid.h"
#include "airport/grid/grid_manager.h"
#include "app/config/equipment/equipment_info.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "simulation/equipment/engine_buildable.h"

namespace paxhaven {

namespace {

// Null without a grid, so callers have to check the result.
const EngineGridCell* CellAt(Vector3 position) {
    const Ptr<EngineTerminalGrid>& grid = GridManager::GetEngineTerminalGrid();
    return grid ? grid->GetCell(position) : nullptr;
}

/// A footprint takes one column more than its width.
std::vector<const EngineGridCell*> Footprint(Vector3 centre, int width, int depth, bool isPerpendicular) {
    // A turned building swaps its sides. The second component runs along z.
    const Vector2 half = (isPerpendicular ? Vector2(depth, width) : Vector2(width, depth)) / 2.0F;
    std::vector<const EngineGridCell*> cells;
    // The upper end is included for x but not for z: a centre at 10 with a width of 3 covers x
    // from 8 to 11, four columns, while a depth of 2 covers z 9 and 10. The extra column lies
    // along x whichever way the building is turned.
    for (int x = FloorToInt(centre.x - half.x); x <= FloorToInt(centre.x + half.x); ++x) {
        for (int z = FloorToInt(centre.z - half.y); z < FloorToInt(centre.z + half.y); ++z) {
            // At the whole point itself: half a cell on, the lookup rounds up into the next cell.
            if (const EngineGridCell* cell = CellAt(Vector3(x, 0, z))) cells.push_back(cell);
        }
    }
    return cells;
}

const EngineBuildableInfo& InfoOf(const Buildable& buildable) {
    return *buildable.GetEngineBuildable()->GetEngineBuildableInfo();
}

// Outdoor buildings never block, nor do those whose floor still counts underneath.
bool BlocksFloor(const Buildable& buildable) {
    return buildable.IsInterior() && !InfoOf(buildable).HygieneUnderneath();
}

}  // namespace

REFLECT(GamePaxSatisfaction, _config);

void GamePaxSatisfaction::OnStart() {
    // Restored buildings leave the totals to be counted once.
    GameInitializationStatus::GameStateLoaded().Subscribe([this] { UpdateTotals(); }).AddTo(this);
}

// UpdateTotals caps what is solved in each cell, so the share stays between 0 and 1.
float GamePaxSatisfaction::GetOverallHygiene() const {
    if (_totalDirtiness.Value() == 0) return 1;
    return static_cast<float>(_solvedDirtiness.Value()) / static_cast<float>(_totalDirtiness.Value());
}

void GamePaxSatisfaction::UpdateTotals() {
    // Without a grid the previous totals stand.
    if (!GridManager::GetEngineTerminalGrid()) return;
    int total = 0, solved = 0;
    for (const EngineGridCell& cell : GridManager::GetEngineTerminalGrid()->Cells()) {
        if (cell.Hygiene.Blocked || cell.Hygiene.Dirtiness <= 0) continue;
        total += cell.Hygiene.Dirtiness;
        // Surplus cleaning in one cell cannot make up for another. Cells with dirt 5 and cleaning
        // 8, and dirt 10 and cleaning 2, give 5 + 2 = 7 solved out of 15.
        solved += std::min(cell.Hygiene.Dirtiness, cell.Hygiene.Cleanliness);
    }
    _totalDirtiness.SetValue(total);
    _solvedDirtiness.SetValue(solved);
    Log::Info(fmt::format("Total dirtiness: {}", total));
    Log::Info(fmt::format("Solved dirtiness: {}", solved));
}

void GamePaxSatisfaction::OnBuildableChange(const Buildable& buildable, bool removed) {
    // Comes before the test for an effect, since a building without one can still block the floor.
    UpdateBlockedHygieneCell(buildable, removed);
    const EngineBuildableInfo& info = InfoOf(buildable);
    if (!info.HygieneEffect()) return;
    for (const EngineGridCell* cell : Footprint(buildable.GetTransform().Position(), info.HygieneAoeWidth(),
                                                info.HygieneAoeDepth(), buildable.IsPerpendicular()))
        cell->Hygiene.UpdateValues(info.HygieneValue(), removed);
}

void GamePaxSatisfaction::UpdateBlockedHygieneCell(const Buildable& buildable, bool removed) {
    if (!BlocksFloor(buildable)) return;
    for (const EngineGridCell* cell : Footprint(buildable.GetTransform().Position(), buildable.BuildableWidth(),
                                                buildable.BuildableDepth(), buildable.IsPerpendicular()))
        cell->Hygiene.Blocked = !removed;
}

void GamePaxSatisfaction::OnBuildableMoved(const Buildable& buildable, Vector3 previousPosition,
                                           Quaternion previousRotation) {
    if (!BlocksFloor(buildable)) return;
    // A new building comes from wherever it appeared, which may be on top of another.
    for (const EngineGridCell* cell :
         Footprint(previousPosition, buildable.BuildableWidth(), buildable.BuildableDepth(),
                   Buildable::IsPerpendicular(ToEuler(previousRotation)))) {
        if (!cell->Occupied) cell->Hygiene.Blocked = false;
    }
    // Blocking comes after freeing, so cells that the old and new footprints share end up blocked.
    UpdateBlockedHygieneCell(buildable, false);
}

bool GamePaxSatisfaction::IsValidHygiene(Vector3 position) {
    const EngineGridCell* cell = CellAt(position);
    return cell && cell->Usable();
}

// False as well where there is no cell.
bool GamePaxSatisfaction::IsHygieneBlockedAtPos(Vector3 position) {
    const EngineGridCell* cell = CellAt(position);
    return cell && cell->Hygiene.Blocked;
}

std::optional<int> GamePaxSatisfaction::GetHygieneAtPos(Vector3 position) {
    const EngineGridCell* cell = CellAt(position);
    const std::optional<int> hygiene = cell ? cell->Hygiene.GetTotalHygiene() : std::nullopt;
    if (!hygiene) return std::nullopt;
    // Only the result is limited, while the cell keeps its full sums: with limits of -10 and 10,
    // cleaning 14 and dirt 1 show as 10. Equal sums show as 0, which is not the same as nothing.
    return std::clamp(*hygiene, Config().MinimumHygiene(), Config().MaximumHygiene());
}

std::pair<float, float> GamePaxSatisfaction::GetHygieneMinMax() {
    return {static_cast<float>(Config().MinimumHygiene()), static_cast<float>(Config().MaximumHygiene())};
}

}  // namespace paxhaven
