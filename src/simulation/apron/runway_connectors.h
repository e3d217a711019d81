#pragma once

#include "app/config/aircraft/haul_type.h"
#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

/// Where aircraft touch down on the runway of one airport, leave it, enter it and lift off. An airport's scene has one.
/// `upgradeIndex` is the level of the runway's haul upgrade: 2 takes medium haul, and 3 long haul.
class EngineRunwayConnectors : public Component {
    REFLECTED(EngineRunwayConnectors, Component);

public:
    using Chunk = Ptr<ApronChunkNavigation>;

    virtual Chunk DefaultStart() const = 0;
    /// Its first entry is where the landing roll ends. `destination` is the entry of the aircraft's ramp.
    virtual Chunk GetClosestExit(Vector3 destination, HaulType haul, int upgradeIndex) const = 0;
    /// Its first exit is where the take-off run starts. Throws std::out_of_range for a haul that the airport refuses.
    virtual Chunk GetClosestEnter(HaulType haul, Vector3 position, int upgradeIndex) const = 0;
    virtual Vector3 GetEnteringPositionFromLanding(HaulType haul, int upgradeIndex) const = 0;
    virtual Vector3 GetExitingPositionToTakeOff(HaulType haul, int upgradeIndex) const = 0;
    virtual void ResetTrackers() const = 0;
    /// Those that belong in the apron's graph with these expansions.
    virtual std::vector<Chunk> GetActiveConnectors(const std::vector<std::string>& expansions) const = 0;
};

class FaroRunwayConnectors final : public EngineRunwayConnectors {
    REFLECTED(FaroRunwayConnectors, EngineRunwayConnectors);

public:
    Chunk DefaultStart() const override;
    Chunk GetClosestExit(Vector3 destination, HaulType haul, int upgradeIndex) const override;
    Chunk GetClosestEnter(HaulType haul, Vector3 position, int upgradeIndex) const override;
    Vector3 GetEnteringPositionFromLanding(HaulType haul, int upgradeIndex) const override;
    Vector3 GetExitingPositionToTakeOff(HaulType haul, int upgradeIndex) const override;
    void ResetTrackers() const override;
    std::vector<Chunk> GetActiveConnectors(const std::vector<std::string>& expansions) const override;

    /// The name of the expansion that comes with the medium-haul upgrade.
    std::string MediumHaul;
    Ref<ApronChunkNavigationHolder> Start, StartForMediumHaul;
    Ref<ApronChunkNavigationHolder> End, EndWhenMediumHaulUnlocked, EndForMediumHaul;
};

/// For a runway with two rapid exits to buy, which landings take when their ramp lies within 120 of the exit on Z, and
/// an entry for light aircraft to buy.
class BeauvaisRunwayConnectors final : public EngineRunwayConnectors {
    REFLECTED(BeauvaisRunwayConnectors, EngineRunwayConnectors);

public:
    Chunk DefaultStart() const override;
    Chunk GetClosestExit(Vector3 destination, HaulType haul, int upgradeIndex) const override;
    Chunk GetClosestEnter(HaulType haul, Vector3 position, int upgradeIndex) const override;
    Vector3 GetEnteringPositionFromLanding(HaulType haul, int upgradeIndex) const override;
    Vector3 GetExitingPositionToTakeOff(HaulType haul, int upgradeIndex) const override;
    void ResetTrackers() const override;
    std::vector<Chunk> GetActiveConnectors(const std::vector<std::string>& expansions) const override;

    /// The names of expansions.
    std::string GeneralAviationHolding, RapidExit, RapidExit2, MediumHaul, LongHaul;
    Ref<ApronChunkNavigationHolder> Start, StartForMediumHaul, StartForHoldingGeneralAviation;
    Ref<ApronChunkNavigationHolder> End, EndWhenLongHaulUnlocked, EndForLongHaul, EndForRapidExit, EndForRapidExit2;
};

/// For a runway that takes no short haul, and grows at its start.
class MadeiraRunwayConnectors final : public EngineRunwayConnectors {
    REFLECTED(MadeiraRunwayConnectors, EngineRunwayConnectors);

public:
    Chunk DefaultStart() const override;
    Chunk GetClosestExit(Vector3 destination, HaulType haul, int upgradeIndex) const override;
    Chunk GetClosestEnter(HaulType haul, Vector3 position, int upgradeIndex) const override;
    Vector3 GetEnteringPositionFromLanding(HaulType haul, int upgradeIndex) const override;
    Vector3 GetExitingPositionToTakeOff(HaulType haul, int upgradeIndex) const override;
    void ResetTrackers() const override;
    std::vector<Chunk> GetActiveConnectors(const std::vector<std::string>& expansions) const override;

    /// The name of the expansion that comes with the long-haul upgrade.
    std::string LongHaul;
    Ref<ApronChunkNavigationHolder> Start, StartForLongHaul, End;
};

}  // namespace paxhaven
