#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

/// The one-way taxiways that are built together. Points are the [x, z] of chunks' centres.
struct LayoutTaxiway {
    REFLECTED(LayoutTaxiway);

    std::string name;
    /// Each runs along X and Z in the direction of travel. Its two ends make chunks only where they join something.
    std::vector<std::vector<Vector2>> routes;
    /// A chunk that it shares with one of these is a junction with the ways of both.
    std::vector<std::string> joins;
    /// Departures wait at the entry of these for the runway.
    std::vector<Vector2> holds;
    /// A ramp for light aircraft fits on the right of these.
    std::vector<Vector2> lightAircraft;
    /// Where the ramps stand on a taxilane, which is used one way at a time: arrivals wait at the entry of
    /// `taxilaneHolds` for it, and every aircraft leaves it at `taxilaneEnds`.
    std::vector<Vector2> taxilaneHolds, taxilaneEnds;
};

/// One square of taxiway. Aircraft may go from each of its entries to each of its exits.
struct PlannedChunk {
    static constexpr float kSize = 40;

    Vector2 Center{0};
    /// The directions of travel, of length 1.
    std::vector<Vector2> Entries, Exits;
    bool IsRunwayHold = false, HasLightAircraftPlace = false, IsTaxilaneHold = false, IsTaxilaneEnd = false;
    /// The runway's connectors own such a chunk; the taxiway only paints it.
    bool IsOnRunway = false;
};

/// The taxiways of an airport's layout.
struct TaxiwayPlan {
    REFLECTED(TaxiwayPlan);

    /// These two throw std::out_of_range for an unknown name.
    const LayoutTaxiway& Piece(std::string_view name) const;
    std::vector<PlannedChunk> ChunksOf(std::string_view name) const;
    void CheckLegs(ContentCheck& check) const;

    /// The centre line of the runway, which is used towards +X.
    float runwayZ = 0;
    std::vector<LayoutTaxiway> pieces;
};

}  // namespace paxhaven
