#pragma once

#include "airport/buildables/airside/ramp.h"

namespace paxhaven {

class EngineGeneralAviationRamp;
struct GeneralAviationRampRow;

/// A stand beside the taxiway, to which light aircraft come by themselves.
class GeneralAviationRamp final : public BuildableKind<EngineGeneralAviationRamp, GeneralAviationRampRow, GenericRamp> {
    REFLECTED(GeneralAviationRamp, GenericRamp);

public:
    /// Takes the first of the taxiway's snap points that is near the cursor, and turns as that one does.
    bool NextToTaxiway(Vector3 cursorPosition);
    /// These two are empty when the last search found none.
    const std::optional<Vector3>& GetCurrentTaxiwaySnapPoint() const { return _nextToTaxiwaySnapPoint; }
    std::optional<Vector3> SnapToTaxiway(const Grid& grid) const;

    int GetFlightsCount() const override;
    /// The stand overlaps the taxiway's edge: with true, its wear is drawn again over what it covers.
    void EnableTaxiwayOverlap(bool enabled);
    /// Puts its aircraft's entry point and curves back as the stand was built, so that an airport fitting them to a
    /// new place starts from those and not from the fit of the place before.
    void RestoreBuiltPaths();
    void InitializeFromSave(BuilderStatus status) override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void Activate() override;
    bool IsMovable() override;
    void OnBeingMoved() override;
    void PlaceBuildable() override;
    void SetClosed(bool closed, std::int64_t toggleDate) override;
    bool TrySell() override;
    bool CanStash() override;
    void Select() override;

private:
    bool HasFlightsToCome() const;

    struct BuiltPaths {
        Vector3 entry, pushbackScale, aircraftPathScale;
    };

    std::optional<Vector3> _nextToTaxiwaySnapPoint;
    /// Taken before anything first changes them.
    std::optional<BuiltPaths> _builtPaths;
};

}  // namespace paxhaven
