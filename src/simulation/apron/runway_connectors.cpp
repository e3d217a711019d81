#include "simulation/apron/runway_connectors.h"

#include <algorithm>

#include "engine/reflect/reflect.h"
#include "simulation/apron/aircraft_tracker.h"

namespace paxhaven {

REFLECT(EngineRunwayConnectors);
REFLECT(FaroRunwayConnectors, MediumHaul, Start, StartForMediumHaul, End, EndWhenMediumHaulUnlocked, EndForMediumHaul);

namespace {

using Chunk = EngineRunwayConnectors::Chunk;

constexpr int kMediumHaulIndex = 2;

}  // namespace

Chunk FaroRunwayConnectors::DefaultStart() const {
    return Start->GetApronChunk();
}

Chunk FaroRunwayConnectors::GetClosestExit(Vector3, HaulType haul, int upgradeIndex) const {
    if (haul == HaulType::MediumHaul) return EndForMediumHaul->GetApronChunk();
    return (upgradeIndex < kMediumHaulIndex ? End : EndWhenMediumHaulUnlocked)->GetApronChunk();
}

Chunk FaroRunwayConnectors::GetClosestEnter(HaulType haul, Vector3, int) const {
    if (haul == HaulType::LongHaul) throw std::out_of_range("aircraftHaulType");
    return (haul == HaulType::MediumHaul ? StartForMediumHaul : Start)->GetApronChunk();
}

Vector3 FaroRunwayConnectors::GetEnteringPositionFromLanding(HaulType, int upgradeIndex) const {
    return (upgradeIndex < kMediumHaulIndex ? Start : StartForMediumHaul)->GetApronChunk()->Position();
}

Vector3 FaroRunwayConnectors::GetExitingPositionToTakeOff(HaulType, int upgradeIndex) const {
    return (upgradeIndex < kMediumHaulIndex ? End : EndForMediumHaul)->GetApronChunk()->Position();
}

void FaroRunwayConnectors::ResetTrackers() const {
    for (const auto& holder : {Start, StartForMediumHaul, EndForMediumHaul, EndWhenMediumHaulUnlocked, End}) {
        ApronChunkAircraftTracker::ClearOn(*holder->GetApronChunk());
    }
}

std::vector<Chunk> FaroRunwayConnectors::GetActiveConnectors(const std::vector<std::string>& expansions) const {
    if (std::ranges::find(expansions, MediumHaul) == expansions.end()) return {DefaultStart(), End->GetApronChunk()};
    return {DefaultStart(), StartForMediumHaul->GetApronChunk(), EndForMediumHaul->GetApronChunk(),
            EndWhenMediumHaulUnlocked->GetApronChunk()};
}

}  // namespace paxhaven
