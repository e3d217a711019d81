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
    constexpr float kExteriorSnap = 4;
    check.Require(IsMultiple(terrain.Min(), kExteriorSnap), "the terrain starts on a multiple of 4");
    taxiways.CheckLegs(check);
    std::vector<Rect> taken;
    for (const LayoutArea& area : areas) {
        check.Require(!area.floors.empty(), area.tag + " has no floor");
        const float step = area.inside ? 1 : kExteriorSnap;
        const Rect range = area.inside ? TerminalExtent() : terrain;
        for (const LayoutFloor& floor : area.floors) {
            const Rect& extent = floor.extent;
            check.Require(IsMultiple(extent.Min(), step) && IsMultiple(extent.Max(), step),
                          area.tag + " is off the grid");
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
