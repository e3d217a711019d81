/*
 * Works out from the routes of a layout which squares of taxiway to build and which ways lead
 * through each. ChunksOf traces the piece's own routes, adds the ways of the pieces it joins, sets
 * the flags, lets the runway supply a missing way and at last drops the squares that lead nowhere.
 * Positions are compared exactly throughout, so pieces, holds and the runway line have to give the
 * same coordinates for the same chunk. CheckLegs verifies the shape of the routes that the tracing
 * depends on.
 */
#include "airport/apron/taxiway_plan.h"

#include <algorithm>

#include "engine/assets/content_check.h"

namespace paxhaven {
namespace {

// Routes may overlap. A direction listed twice would give the chunk duplicate trajectories and
// paving.
void AddOnce(std::vector<Vector2>& directions, Vector2 direction) {
    if (std::ranges::count(directions, direction) == 0) directions.push_back(direction);
}

/// Every square that the routes touch, with the ways in and out that they give it.
std::vector<PlannedChunk> Trace(const LayoutTaxiway& piece) {
    std::vector<PlannedChunk> chunks;
    // The reference holds only until the next call, which may grow the vector and move its
    // elements. The callers below use it at once.
    const auto at = [&](Vector2 center) -> PlannedChunk& {
        const auto found = std::ranges::find(chunks, center, &PlannedChunk::Center);
        return found != chunks.end() ? *found : chunks.emplace_back(PlannedChunk{.Center = center});
    };
    for (const std::vector<Vector2>& route : piece.routes) {
        // Throws for an empty route. The first corner is the start itself, so its leg has no
        // steps.
        Vector2 center = route.at(0);
        at(center);
        for (const Vector2& corner : route) {
            const Vector2 direction = glm::sign(corner - center);
            // Each step gives an exit to the square it leaves and an entry to the one it reaches.
            // A route from (0, 0) to (0, 80) takes two steps: (0, 0) gets only an exit, (0, 40)
            // gets both, and (0, 80) gets only an entry.
            for (int steps = RoundToInt(glm::distance(center, corner) / PlannedChunk::kSize); steps > 0; --steps) {
                AddOnce(at(center).Exits, direction);
                center += direction * PlannedChunk::kSize;
                AddOnce(at(center).Entries, direction);
            }
        }
    }
    return chunks;
}

// Widens only the squares that the piece already has. The rest of the other piece is skipped, so
// it is not built twice.
void Join(std::vector<PlannedChunk>& chunks, const LayoutTaxiway& other) {
    for (const PlannedChunk& shared : Trace(other)) {
        const auto own = std::ranges::find(chunks, shared.Center, &PlannedChunk::Center);
        if (own == chunks.end()) continue;
        for (const Vector2& entry : shared.Entries) AddOnce(own->Entries, entry);
        for (const Vector2& exit : shared.Exits) AddOnce(own->Exits, exit);
    }
}

}  // namespace

REFLECT(LayoutTaxiway, name, routes, joins, holds, lightAircraft, OPTIONAL(taxilaneHolds), OPTIONAL(taxilaneEnds));
REFLECT(TaxiwayPlan, runwayZ, pieces);

const LayoutTaxiway& TaxiwayPlan::Piece(std::string_view name) const {
    const auto found = std::ranges::find(pieces, name, &LayoutTaxiway::name);
    if (found == pieces.end()) throw std::out_of_range(fmt::format("the layout has no taxiway \"{}\"", name));
    return *found;
}

std::vector<PlannedChunk> TaxiwayPlan::ChunksOf(std::string_view name) const {
    constexpr Vector2 kAlongRunway{1, 0};
    const LayoutTaxiway& piece = Piece(name);
    std::vector<PlannedChunk> chunks = Trace(piece);
    // Joins the bare trace of the other piece and not its ChunksOf, so two pieces can name each
    // other without endless recursion.
    for (const std::string& other : piece.joins) Join(chunks, Piece(other));
    for (PlannedChunk& chunk : chunks) {
        chunk.IsRunwayHold = std::ranges::count(piece.holds, chunk.Center) > 0;
        chunk.HasLightAircraftPlace = std::ranges::count(piece.lightAircraft, chunk.Center) > 0;
        chunk.IsTaxilaneHold = std::ranges::count(piece.taxilaneHolds, chunk.Center) > 0;
        chunk.IsTaxilaneEnd = std::ranges::count(piece.taxilaneEnds, chunk.Center) > 0;
        chunk.IsOnRunway = chunk.Center.y == runwayZ;
        // The runway supplies the side that the taxiway lacks: an entry along +X where a route
        // starts on it, otherwise an exit along +X. This has to happen before the erasure below,
        // which would remove the chunk as a dead end.
        if (chunk.IsOnRunway) (chunk.Entries.empty() ? chunk.Entries : chunk.Exits).push_back(kAlongRunway);
    }
    // Drops route ends that neither a joined piece nor the runway continues, as no aircraft could
    // pass through them.
    std::erase_if(chunks, [](const PlannedChunk& chunk) { return chunk.Entries.empty() || chunk.Exits.empty(); });
    return chunks;
}

void TaxiwayPlan::CheckLegs(ContentCheck& check) const {
    for (const LayoutTaxiway& piece : pieces) {
        for (const std::vector<Vector2>& route : piece.routes) {
            for (std::size_t i = 1; i < route.size(); ++i) {
                const Vector2 leg = route[i] - route[i - 1];
                // A leg of (80, 0) passes. (40, 40) fails because its product is not 0, and (0,
                // 60) fails because it leaves a remainder of 20. Trace steps by sign and whole
                // chunks, so it would miss the corner of such a leg.
                check.Require(leg.x * leg.y == 0 && glm::mod(leg, PlannedChunk::kSize) == Vector2(0),
                              piece.name + " has a leg that is not whole chunks along X or Z");
            }
        }
    }
}

}  // namespace paxhaven
