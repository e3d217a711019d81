#pragma once

#include "airport/buildables/buildable.h"

namespace paxhaven {

/// A buildable that the simulation runs. All that the simulation knows of it is in its twin, which it keeps in step.
class BuildableWithEngineEquivalent : public Buildable {
    REFLECTED(BuildableWithEngineEquivalent, Buildable);

public:
    Ptr<EngineBuildable> GetEngineBuildable() const final { return _engineBuildable; }
    bool IsClosed() const;
    /// Forgets every passenger and vehicle that is at it.
    virtual void Reset();
    /// Copies its pose to the twin.
    virtual void SetEngineEquipmentPositionAndRotation();

    void InitializeFromSave(BuilderStatus status) override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void Activate() override;
    void AddToGameEngine() override;
    void RemoveFromGameEngine() override;
    void UpdateHygieneAdd(bool refresh) override;
    void UpdateHygieneRemove() override;
    void AddToBuilderGrid() override;
    void RemoveFromBuilderGrid() override;
    bool ShowBuildableZoneVisibility() const override { return !CleansAround(); }
    bool IsMovable() override;
    void InitializeForPlacement() override;
    void OnBeingMoved() override;
    void OnMoved(Vector3 previousPosition, Vector3 newPosition) override;
    void OnPlacementCancelled() override;
    void PlaceBuildable() override;
    bool TrySell() override;
    void Dismantle() override;
    void Select() override;
    void UnselectBuildable() override;

protected:
    void OnCreate() override;
    void OnGameReady() override;
    void SetUniqueID(const std::string& uid) final;
    void Sell() override;
    virtual bool ShouldUpdateHygieneOnRemove() const;
    bool MustBeClosedToSell() const;

private:
    bool CleansAround() const;
    void RefreshHygiene() const;
    /// On the heat map, as if it stood there with that value.
    void PreviewHygiene(Vector3 position, int value) const;
    void UpdateAccessibilityAfter(TimeSpan delay);

    Ptr<EngineBuildable> _engineBuildable;
    Subscription _accessibilityIcon;
};

}  // namespace paxhaven
