/*
 * Picks, for the runways of three airports, the apron chunks by which aircraft enter and leave.
 * The choice depends on the haul type and on how far the airport has been upgraded, which is known
 * in two ways: an upgrade index compared with fixed thresholds, and expansions looked up by name.
 * Each role is a holder set in the scene, and one chunk may fill several roles.
 * GetActiveConnectors lists the chunks in use for a given set of expansions, while ResetTrackers
 * clears those of all the roles, in use or not.
 */
#include "simulation/apron/runway_connectors.h"

#include <algorithm>

#include "engine/reflect/reflect.h"
#include "simulation/apron/aircraft_tracker.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

REFLECT(EngineRunwayConnectors);
REFLECT(FaroRunwayConnectors, MediumHaul, Start, StartForMediumHaul, End, EndWhenMediumHaulUnlocked, EndForMediumHaul);
REFLECT(BeauvaisRunwayConnectors, GeneralAviationHolding, RapidExit, RapidExit2, MediumHaul, LongHaul, Start,
        StartForMediumHaul, StartForHoldingGeneralAviation, End, EndWhenLongHaulUnlocked, EndForLongHaul,
        EndForRapidExit, EndForRapidExit2);
REFLECT(MadeiraRunwayConnectors, LongHaul, Start, StartForLongHaul, End);

namespace {

using Chunk = EngineRunwayConnectors::Chunk;

using Holder = Ref<ApronChunkNavigationHolder>;

// An upgrade index equal to or above the threshold takes the upgraded chunk: index 1 is still
// before medium haul, index 2 is not.
constexpr int kMediumHaulIndex = 2, kLongHaulIndex = 3;

Vector3 PositionOf(const Holder& holder) {
    return holder->GetApronChunk()->Position();
}

bool Has(const std::vector<std::string>& expansions, const std::string& name) {
    return std::ranges::count(expansions, name) > 0;
}

// Asks the first taxiway of the running simulation, so the simulation data must hold at least one.
// GetActiveConnectors uses the list it is given instead.
bool IsUnlocked(const std::string& expansion) {
    return SimulationEngineData::Instance().EngineTaxiways[0]->ExpansionIsUnlocked(expansion);
}

/// Each chunk once: an airport may give two of its roles to one chunk, as the runway's end that stays the same when an
/// upgrade comes.
void ClearTrackers(std::initializer_list<Holder> holders) {
    // Compared by chunk and not by holder, so two holders that give the same chunk clear it once.
    // The lists are short enough for a linear search.
    std::vector<Chunk> cleared;
    for (const Holder& holder : holders) {
        Chunk chunk = holder->GetApronChunk();
        if (std::ranges::count(cleared, chunk) > 0) continue;
        ApronChunkAircraftTracker::ClearOn(*chunk);
        cleared.push_back(std::move(chunk));
    }
}

}  // namespace

Chunk FaroRunwayConnectors::DefaultStart() const {
    return Start->GetApronChunk();
}

// Medium haul gets its own end whatever the index. Every other haul type shares an end, which
// changes once the index reaches 2.
Chunk FaroRunwayConnectors::GetClosestExit(Vector3, HaulType haul, int upgradeIndex) const {
    if (haul == HaulType::MediumHaul) return EndForMediumHaul->GetApronChunk();
    return (upgradeIndex < kMediumHaulIndex ? End : EndWhenMediumHaulUnlocked)->GetApronChunk();
}

// Long haul has no entry here and throws, whereas GetClosestExit gives it the common end.
Chunk FaroRunwayConnectors::GetClosestEnter(HaulType haul, Vector3, int) const {
    if (haul == HaulType::MediumHaul) return StartForMediumHaul->GetApronChunk();
    if (haul != HaulType::ShortHaul && haul != HaulType::GeneralAviation) throw std::out_of_range("aircraftHaulType");
    return DefaultStart();
}

// The haul type plays no part: from index 2 on, all aircraft get the medium-haul position, even
// those whose entry chunk is still Start.
Vector3 FaroRunwayConnectors::GetEnteringPositionFromLanding(HaulType, int upgradeIndex) const {
    return PositionOf(upgradeIndex < kMediumHaulIndex ? Start : StartForMediumHaul);
}

Vector3 FaroRunwayConnectors::GetExitingPositionToTakeOff(HaulType, int upgradeIndex) const {
    return PositionOf(upgradeIndex < kMediumHaulIndex ? End : EndForMediumHaul);
}

// Every holder is dereferenced, so all the roles must be filled in even before the upgrade that
// uses them.
void FaroRunwayConnectors::ResetTrackers() const {
    ClearTrackers({Start, StartForMediumHaul, EndForMediumHaul, EndWhenMediumHaulUnlocked, End});
}

// Without the expansion there are two connectors. With it there are four, and the plain end gives
// way to the one for the upgraded runway.
std::vector<Chunk> FaroRunwayConnectors::GetActiveConnectors(const std::vector<std::string>& expansions) const {
    if (!Has(expansions, MediumHaul)) return {DefaultStart(), End->GetApronChunk()};
    return {DefaultStart(), StartForMediumHaul->GetApronChunk(), EndForMediumHaul->GetApronChunk(),
            EndWhenMediumHaulUnlocked->GetApronChunk()};
}

Chunk BeauvaisRunwayConnectors::DefaultStart() const {
    return Start->GetApronChunk();
}

// Tries the narrowest choice first. Light aircraft try the second rapid exit and then the first,
// short haul tries only the first, and whoever is not served falls through to the ordinary ends.
Chunk BeauvaisRunwayConnectors::GetClosestExit(Vector3 destination, HaulType haul, int upgradeIndex) const {
    // A rapid exit serves destinations up to this far beyond it along z: one at z 500 takes a
    // destination at 619 but not one at 620.
    constexpr float kReach = 120;
    const auto serves = [&](const std::string& expansion, const Holder& exit) {
        return IsUnlocked(expansion) && destination.z < PositionOf(exit).z + kReach;
    };
    const bool isLight = haul == HaulType::GeneralAviation;
    if (isLight && serves(RapidExit2, EndForRapidExit2)) return EndForRapidExit2->GetApronChunk();
    if ((isLight || haul == HaulType::ShortHaul) && serves(RapidExit, EndForRapidExit))
        return EndForRapidExit->GetApronChunk();
    if (haul == HaulType::LongHaul) return EndForLongHaul->GetApronChunk();
    return (upgradeIndex < kLongHaulIndex ? End : EndWhenLongHaulUnlocked)->GetApronChunk();
}

// Medium and long haul share one entry. Light aircraft use their own holding entry only when it is
// unlocked and strictly nearer than Start, so a tie goes to Start.
Chunk BeauvaisRunwayConnectors::GetClosestEnter(HaulType haul, Vector3 position, int) const {
    if (haul == HaulType::MediumHaul || haul == HaulType::LongHaul) return StartForMediumHaul->GetApronChunk();
    if (haul != HaulType::ShortHaul && haul != HaulType::GeneralAviation) throw std::out_of_range("aircraftHaulType");
    const bool takesOwnEntry = haul == HaulType::GeneralAviation && IsUnlocked(GeneralAviationHolding) &&
                               glm::distance(position, PositionOf(StartForHoldingGeneralAviation)) <
                                   glm::distance(position, PositionOf(Start));
    return (takesOwnEntry ? StartForHoldingGeneralAviation : Start)->GetApronChunk();
}

// The start moves with the medium-haul upgrade at index 2, but the end below only with long haul
// at index 3. At index 2 the runway thus has a new start and its old end.
Vector3 BeauvaisRunwayConnectors::GetEnteringPositionFromLanding(HaulType, int upgradeIndex) const {
    return PositionOf(upgradeIndex < kMediumHaulIndex ? Start : StartForMediumHaul);
}

Vector3 BeauvaisRunwayConnectors::GetExitingPositionToTakeOff(HaulType, int upgradeIndex) const {
    return PositionOf(upgradeIndex < kLongHaulIndex ? End : EndForLongHaul);
}

void BeauvaisRunwayConnectors::ResetTrackers() const {
    ClearTrackers({Start, StartForMediumHaul, EndForLongHaul, StartForHoldingGeneralAviation, EndForRapidExit,
                   EndForRapidExit2, EndWhenLongHaulUnlocked, End});
}

// Start and one ordinary end are always in the list, and the rest join with their expansions. Long
// haul does two things: it adds its own end and swaps the ordinary one.
std::vector<Chunk> BeauvaisRunwayConnectors::GetActiveConnectors(const std::vector<std::string>& expansions) const {
    std::vector<Chunk> chunks{DefaultStart()};
    const auto addWith = [&](const std::string& expansion, const Holder& holder) {
        if (Has(expansions, expansion)) chunks.push_back(holder->GetApronChunk());
    };
    addWith(RapidExit, EndForRapidExit);
    addWith(RapidExit2, EndForRapidExit2);
    addWith(MediumHaul, StartForMediumHaul);
    addWith(LongHaul, EndForLongHaul);
    chunks.push_back((Has(expansions, LongHaul) ? EndWhenLongHaulUnlocked : End)->GetApronChunk());
    addWith(GeneralAviationHolding, StartForHoldingGeneralAviation);
    return chunks;
}

Chunk MadeiraRunwayConnectors::DefaultStart() const {
    return Start->GetApronChunk();
}

Chunk MadeiraRunwayConnectors::GetClosestExit(Vector3, HaulType, int) const {
    return End->GetApronChunk();
}

// Here medium haul and light aircraft share the plain start, and short haul is the type that
// throws.
Chunk MadeiraRunwayConnectors::GetClosestEnter(HaulType haul, Vector3, int) const {
    if (haul == HaulType::LongHaul) return StartForLongHaul->GetApronChunk();
    if (haul != HaulType::MediumHaul && haul != HaulType::GeneralAviation) throw std::out_of_range("aircraftHaulType");
    return DefaultStart();
}

// Only the start moves at this airport, at index 3. The end is the same chunk for every haul type
// and index.
Vector3 MadeiraRunwayConnectors::GetEnteringPositionFromLanding(HaulType, int upgradeIndex) const {
    return PositionOf(upgradeIndex < kLongHaulIndex ? Start : StartForLongHaul);
}

Vector3 MadeiraRunwayConnectors::GetExitingPositionToTakeOff(HaulType, int) const {
    return PositionOf(End);
}

void MadeiraRunwayConnectors::ResetTrackers() const {
    ClearTrackers({Start, StartForLongHaul, End});
}

// Long haul adds a second start and replaces nothing, so the list has two or three entries.
std::vector<Chunk> MadeiraRunwayConnectors::GetActiveConnectors(const std::vector<std::string>& expansions) const {
    std::vector<Chunk> chunks{DefaultStart(), End->GetApronChunk()};
    if (Has(expansions, LongHaul)) chunks.push_back(StartForLongHaul->GetApronChunk());
    return chunks;
}

}  // namespace paxhaven
