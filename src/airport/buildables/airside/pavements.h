#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/equipment.h"
#include "app/config/aircraft/haul_type.h"

namespace paxhaven {

class BuildableWearView;
class EngineRunway;
class EngineTaxiway;
struct RunwayRow;
struct TaxiwayRow;

class Runway final : public BuildableKind<EngineRunway, RunwayRow, Equipment> {
    REFLECTED(Runway, Equipment);

public:
    bool IsHaulEligible(HaulType haul) const;
    bool HasMediumHaulUpgrade() const { return IsHaulEligible(HaulType::MediumHaul); }
    bool HasLongHaulUpgrade() const { return IsHaulEligible(HaulType::LongHaul); }

    void AddToGameEngine() override;

private:
    bool IsRefunded(const Upgrade& upgrade) const override;
    /// False when the level has no model of its own.
    bool UpdateModelOnUpgrade();

    Subscription _haulUpgrades;
};

/// Stands for all the taxiways of the airport.
class Taxiway final : public BuildableKind<EngineTaxiway, TaxiwayRow, Equipment> {
    REFLECTED(Taxiway, Equipment);

public:
    /// A place for a general-aviation ramp.
    struct SnapPoint {
        Vector3 Position, EulerAngles;
        bool IsOnTaxilane = false;
    };

    /// The airport's; empty before it is loaded.
    static Ref<Taxiway> First();

    const std::vector<SnapPoint>& GetGeneralAviationSnapPoints() const { return _generalAviationSnapPoints; }
    /// The apron calls it whenever it is built anew, with the snap points and the surfaces of its active chunks.
    void RefreshAfterChanges(std::vector<SnapPoint> snapPoints, std::vector<Ref<BuildableWearView>> wearViews);
    void DisplayGeneralAviationBuildableZones(bool show);
    /// `time` is a game time.
    void SaveExpansion(const std::string& expansionId, std::int64_t time) const;

    void ShowBuildableSelectionBounds(bool show) override;

private:
    std::vector<SnapPoint> _generalAviationSnapPoints;
    Ref<SceneObject> _generalAviationSnapPointVisualsHolder;
    Subscription _wearViews;
};

}  // namespace paxhaven
