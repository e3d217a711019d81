#pragma once

#include "airport/buildables/buildable_kind.h"
#include "airport/buildables/equipment.h"

namespace paxhaven {

class EngineAdministrativeBuilding;
class EngineATC;
class EnginePlaneHangar;
struct AdministrativeBuildingRow;
struct ATCRow;
struct PlaneHangarRow;

/// The control tower.
class ATC final : public BuildableKind<EngineATC, ATCRow, Equipment> {
    REFLECTED(ATC, Equipment);
};

class PlaneHangar final : public BuildableKind<EnginePlaneHangar, PlaneHangarRow, Equipment> {
    REFLECTED(PlaneHangar, Equipment);
};

/// The contract office: it brings more offers, sooner, and lets more contracts run at once.
class AdministrativeBuilding final
    : public BuildableKind<EngineAdministrativeBuilding, AdministrativeBuildingRow, Equipment> {
    REFLECTED(AdministrativeBuilding, Equipment);

public:
    Ref<Sprite> GetCurrentMiniature() const override;
    void Activate() override;
    /// Hands the contract side this office's levels: its extra offers, its refresh timer and its sign limit.
    void ApplyToContracts() const;
    void AddToGameEngine() override;
    void Dismantle() override;

private:
    void UpdateModel();
    void UpdateSignLimit() const;

    CompositeDisposable _upgrades;
};

}  // namespace paxhaven
