/*
 * Tests the taxiways that different sets of expansions produce. FindApronFaults goes through the
 * sets, drops those that can't be owned, and builds a PlannedApron for each of the rest. That lays
 * the active pieces into one map of chunks, keyed by centre, and follows their exits and entries
 * as a directed graph. It looks for loops, and for places that landing aircraft can't reach or
 * that can't reach a take-off through a hold. An empty result means that no fault was found.
 */
#include "airport/apron/apron_check.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "airport/apron/apron_expansion.h"
#include "airport/apron/taxiway_chunks.h"
#include "airport/grounds/airport_layout.h"
#include "app/config/settings/progression_settings.h"

namespace paxhaven {
namespace {

constexpr float kStep = PlannedChunk::kSize;

/// The chunks of one set of expansions.
class PlannedApron {
public:
    PlannedApron(const ApronConfig& config, const ApronExpansionIdentifiers& unlocked) {
        for (const ApronExpansionData& data : config.Expansions) {
            if (data.IsActive(unlocked)) Lay(data);
        }
        // Overrides come after the expansions, because a chunk laid later replaces the one with
        // the same centre.
        for (const ApronExpansionOverride& piece : config.Overrides) {
            if (piece.IsActive(unlocked)) Lay(piece);
        }
    }

    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const auto& [key, chunk] : _chunks) {
            // The search starts from the neighbours, so it finds the chunk itself only if some
            // path leads back. A loop is then the only fault returned, even if others were
            // collected.
            if (Reach(Next(chunk), true).contains(&chunk)) return {fmt::format("the taxiway at {} is a loop", key)};
            if (chunk.HasLightAircraftPlace) CheckPlace(chunk.Center, faults);
        }
        for (const Vector2& front : _rampFronts) CheckPlace(front, faults);
        return faults;
    }

private:
    using Chunks = std::vector<const PlannedChunk*>;

    // Floats are compared exactly, so chunks meet only if their centres come out precisely equal.
    static std::pair<float, float> Key(Vector2 center) { return {center.x, center.y}; }

    void Lay(const IApronExpansionData& piece) {
        const Ref<TaxiwayChunks> taxiway = piece.Expansion ? piece.Expansion->GetComponent<TaxiwayChunks>() : nullptr;
        if (!taxiway || !taxiway->Layout()) return;
        for (PlannedChunk chunk : taxiway->Plan()) {
            chunk.Center += Vector2(piece.LocalPosition.x, piece.LocalPosition.z);
            _chunks[Key(chunk.Center)] = chunk;
        }
        _rampFronts = RampFronts(*taxiway->Layout());
    }

    /// The centres of the chunks from which aircraft turn onto the commercial ramps.
    static std::vector<Vector2> RampFronts(const AirportLayout& layout) {
        std::vector<Vector2> fronts;
        for (const LayoutArea& area : layout.areas) {
            if (area.type != AreaType::CommercialRamps || area.slotWidth <= 0) continue;
            for (const LayoutFloor& floor : area.floors) {
                // Half a slot in, and half a chunk below the floor's lower edge. A floor from x =
                // 0 that is 120 wide, with slots of 40, gives fronts at x = 20, 60 and 100.
                const Vector2 first = floor.extent.Min() + Vector2(area.slotWidth, -kStep) / 2.0F;
                for (int slot = 0; slot < ToInt(floor.extent.width / area.slotWidth); ++slot)
                    fronts.emplace_back(first.x + static_cast<float>(slot) * area.slotWidth, first.y);
            }
        }
        return fronts;
    }

    const PlannedChunk* At(Vector2 center) const {
        const auto found = _chunks.find(Key(center));
        return found == _chunks.end() ? nullptr : &found->second;
    }

    Chunks Next(const PlannedChunk& chunk) const {
        Chunks next;
        for (const Vector2& exit : chunk.Exits) {
            const PlannedChunk* other = At(chunk.Center + exit * kStep);
            // Entries hold directions of travel, not sides: an exit of (1, 0) leads to the chunk
            // one step along x, which must itself list (1, 0).
            if (other && std::ranges::count(other->Entries, exit) > 0) next.push_back(other);
        }
        return next;
    }

    std::set<const PlannedChunk*> Reach(Chunks open, bool passHolds) const {
        std::set<const PlannedChunk*> reached;
        while (!open.empty()) {
            const PlannedChunk* chunk = open.back();
            open.pop_back();
            // A chunk is expanded once, so the search ends even on a loop. A hold counts as
            // reached, but without passHolds the search goes no further through it.
            if (!reached.insert(chunk).second || (chunk->IsRunwayHold && !passHolds)) continue;
            std::ranges::copy(Next(*chunk), std::back_inserter(open));
        }
        return reached;
    }

    /// A ramp lies to the right of the chunk in front of it, and aircraft leave it in the direction that they came.
    void CheckPlace(Vector2 center, std::vector<std::string>& faults) const {
        const auto fail = [&](std::string_view fault) {
            faults.push_back(fmt::format("the ramp at {} {}", Key(center), fault));
        };
        const PlannedChunk* front = At(center);
        if (!front) return fail("is on no taxiway");
        // A light aircraft's heading is the first entry of its chunk, which must have one;
        // commercial ramps are passed towards negative x.
        const Vector2 heading = front->HasLightAircraftPlace ? front->Entries.front() : Vector2(-1, 0);
        if (std::ranges::count(front->Entries, heading) == 0 || std::ranges::count(front->Exits, heading) == 0)
            return fail("is not on a taxiway that passes it");
        const PlannedChunk *before = At(center - heading * kStep), *after = At(center + heading * kStep);
        if (!before || !after) return fail("is at a dead end");

        bool canLand = false, canTakeOff = false;
        for (const auto& [key, end] : _chunks) {
            if (!end.IsOnRunway) continue;
            // A runway chunk with a way onward is where landings leave; one without is where
            // departures end.
            if (!Next(end).empty()) {
                canLand = true;
                if (!Reach({&end}, false).contains(before)) fail(fmt::format("has no arrival path from {}", key));
            } else {
                canTakeOff = true;
                if (!Reach({after}, true).contains(&end)) fail(fmt::format("has no departure path to {}", key));
                // Reached when holds may be passed, but not otherwise, means that each route
                // crosses a hold.
                if (Reach({after}, false).contains(&end)) fail(fmt::format("reaches {} without holding", key));
            }
        }
        if (!canLand || !canTakeOff) fail("has no runway");
    }

    std::map<std::pair<float, float>, PlannedChunk> _chunks;
    std::vector<Vector2> _rampFronts;
};

bool CanBeOwned(const ApronConfig& config, const ApronExpansionIdentifiers& unlocked) {
    // An empty name, for the default or a requirement, counts as owned.
    const auto has = [&](const std::string& name) { return name.empty() || std::ranges::count(unlocked, name) > 0; };
    return has(config.DefaultIdentifier) && std::ranges::all_of(unlocked, [&](const std::string& name) {
               const Ref<EquipmentExpansionInfo>& info = config.Get(name)->EquipmentExpansion;
               return !info || std::ranges::all_of(info->RequiredExpansions(), has);
           });
}

}  // namespace

std::vector<std::string> FindApronFaults(const ApronConfig& config) {
    std::vector<std::string> faults;
    // Each bit of owned stands for one expansion: with three, it runs from 1 to 7, and 5 (binary
    // 101) takes the first and third. The empty set is left out. The number of expansions must
    // stay below the bits in an unsigned, and each one more doubles the work.
    for (unsigned owned = 1; owned < 1U << config.Expansions.size(); ++owned) {
        ApronExpansionIdentifiers unlocked;
        for (std::size_t i = 0; i < config.Expansions.size(); ++i) {
            if ((owned >> i & 1U) != 0) unlocked.push_back(config.Expansions[i].Identifier);
        }
        if (!CanBeOwned(config, unlocked)) continue;
        for (const std::string& fault : PlannedApron(config, unlocked).Faults())
            faults.push_back(fmt::format("with {}, {}", fmt::join(unlocked, " and "), fault));
    }
    return faults;
}

}  // namespace paxhaven
