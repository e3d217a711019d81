#include "airport/grounds/airport_layout.h"

#include "engine/art/model.h"

namespace paxhaven {
namespace {

bool IsMultiple(Vector2 point, float step) {
    return glm::mod(point, step) == Vector2(0);
}

}  // namespace

REFLECT(LayoutFloor, extent, extension);
REFLECT(LayoutArea, tag, inside, type, floors, OPTIONAL(model), with, allows, snaps, slotWidth, facing);
REFLECT(LayoutWall, from, to, model, with);
REFLECT(AirportLayout, terrain, cameraBounds, areas, walls, pavements, partitions, taxiways);

Rect AirportLayout::TerminalExtent() const {
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const LayoutWall& wall : walls) {
        min = glm::min(min, wall.from);
        max = glm::max(max, wall.from);
    }
    return Rect::FromMinMax(min, max);
}

void AirportLayout::CheckContent(ContentCheck& check) const {
    // Outside, the cells and the steps of a drag count from the terrain's corner: that corner sets where the apron's
    // lines are drawn, and every floor lies on whole cells of it.
    constexpr float kExteriorCell = 2, kExteriorSnap = 4;
    check.Require(IsMultiple(terrain.Min(), 1), "the terrain starts on a whole metre");
    taxiways.CheckLegs(check);
    std::vector<Rect> taken;
    for (const LayoutArea& area : areas) {
        check.Require(!area.floors.empty(), area.tag + " has no floor");
        const Vector2 lattice = area.inside ? Vector2(0) : terrain.Min();
        const float step = area.inside ? 1 : kExteriorCell;
        const Rect range = area.inside ? TerminalExtent() : terrain;
        for (const LayoutFloor& floor : area.floors) {
            const Rect& extent = floor.extent;
            check.Require(IsMultiple(extent.Min() - lattice, step) && IsMultiple(extent.Max() - lattice, step),
                          area.tag + " is off the grid");
            // Buildables are dragged over it in steps, so its edges are where a step ends. Slots set their own.
            check.Require(area.inside || area.snaps ||
                              (IsMultiple(extent.Min() - lattice, kExteriorSnap) &&
                               IsMultiple(extent.Max() - lattice, kExteriorSnap)),
                          area.tag + " does not end where a step of a drag does");
            check.Require(glm::max(extent.Min(), range.Min()) == extent.Min() &&
                              glm::min(extent.Max(), range.Max()) == extent.Max(),
                          area.tag + " reaches beyond the walls or the terrain");
            check.Require(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(extent); }),
                          area.tag + " overlaps another floor");
            taken.push_back(extent);
        }
    }
    check.Require(std::ranges::count(areas, AreaType::Gate, &LayoutArea::type) > 0, "the terminal needs a gate area");
    for (const LayoutWall& wall : walls) {
        check.Require(IsMultiple(wall.to - wall.from, LayoutWall::kBayLength), "a wall is made of whole bays of 20");
    }
}

}  // namespace paxhaven
