#pragma once

#include "airport/apron/taxiway_plan.h"
#include "airport/builder/builder_area.h"
#include "airport/grid/area_type.h"
#include "engine/art/model_parameters.h"
#include "engine/assets/asset.h"

namespace paxhaven {

class Model;

// Rectangles are [x, z, width, depth] from their low corner, and points are [x, z].

struct LayoutFloor {
    REFLECTED(LayoutFloor);

    Rect extent;
    GameEngineExtensionEnum extension{};
};

/// Where the buildables of one area tag stand.
struct LayoutArea {
    REFLECTED(LayoutArea);

    std::string tag;
    bool inside = true;
    AreaType type = AreaType::None;
    /// The first is there from the start, and the camera goes to its middle.
    std::vector<LayoutFloor> floors;
    /// Drawn on each floor, with the parameters `width` and `depth` besides these.
    Ref<Model> model;
    ModelParameters with;
    /// The classes of buildable that may stand anywhere on the floors.
    std::vector<std::string> allows;
    /// Buildables snap to the middle line of a floor; with a slot width, to one of its slots.
    bool snaps = false;
    float slotWidth = 0;
    /// The way that its buildables face: passengers come from there.
    BuildableZoneWallOrientation facing = BuildableZoneWallOrientation::Forward;
};

/// A run of bays of the outer wall. Seen from outside, it goes from left to right.
struct LayoutWall {
    REFLECTED(LayoutWall);

    static constexpr float kBayLength = 20;

    Vector2 from{0}, to{0};
    /// Along X, with the outside towards -Z. With the parameter `cut` it is low enough to look over.
    Ref<Model> model;
    ModelParameters with;
};

/// The plan of an airport. Its floors, walls, grids, zones, colliders, navigation mesh and taxiways all derive from it.
class AirportLayout final : public Asset {
    REFLECTED(AirportLayout, Asset);

public:
    /// Around the walls.
    Rect TerminalExtent() const;

    /// The outside grid, within which the middle of the view also stays.
    Rect terrain;
    /// The corners of the view stay within this.
    Rect cameraBounds;
    std::vector<LayoutArea> areas;
    std::vector<LayoutWall> walls;
    /// Also walkable, on the level of the terminal.
    std::vector<Rect> pavements;
    /// Passengers walk around these.
    std::vector<Rect> partitions;
    TaxiwayPlan taxiways;

private:
    void CheckContent(ContentCheck& check) const override;
};

}  // namespace paxhaven
