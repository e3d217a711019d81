#pragma once

#include "airport/buildables/buildable_with_engine_equivalent.h"
#include "save/tables/ranking.h"

namespace paxhaven {

class EngineEquipment;
class EquipmentInfo;
class Service;
class Upgrade;
struct EquipmentRow;
struct EquipmentUpgradeRow;

/// A building that costs money every day, and may be closed, upgraded, graded and worn out. Its costs and upgrades are
/// read from its twin.
class Equipment : public BuildableWithEngineEquivalent {
    REFLECTED(Equipment, BuildableWithEngineEquivalent);

public:
    EngineEquipment& Twin() const;
    const EquipmentInfo& Info() const;
    bool IsRelatedToService() const;
    const Ref<Service>& GetService() const;
    virtual bool IsOperative() const { return true; }
    /// Whether passengers, aircraft or vehicles depend on it now.
    virtual bool IsUsed() const { return false; }

    /// Its number among those of its kind, from 1.
    int Index() const { return _index; }
    /// Below 1 it keeps the number that it has, or takes the lowest free one if it has none yet.
    void SetIndex(int index);
    /// The working ones, itself included.
    std::vector<Ref<Equipment>> GetListOfSameEquipments() const;

    /// `toggleDate` is a game time.
    virtual bool TrySetClosed(bool closed, std::int64_t toggleDate);
    /// Asks nothing.
    virtual void SetClosed(bool closed, std::int64_t toggleDate);

    bool CanWearOut() const;
    /// From 0 to 1. Ask CanWearOut first.
    float WearPercentage() const;
    void SetWearPercentage(float wear, bool save);
    /// In dollars.
    int RepairCost() const;
    /// Takes the money even if the player has none. False when there is nothing to repair.
    bool RepairEquipment();
    /// Shows the wear on the view, as soon as there is one.
    void UpdateWearMaterial();

    bool HasPerformanceRating() const;
    /// The grade of the last game hour.
    Ranking GetPerformanceRating() const;
    void SetPerformanceRating(Ranking rating);
    virtual std::string GetFormattedPerformanceDetail() const { return {}; }

    Vector3 GetBuildablePosition() const final;
    void SetActivationDate(std::int64_t gameTime) final;
    void Initialize() override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void AddToGameEngine() override;
    std::int64_t GetRefundValue() const final;
    bool CanDismantle() const final { return Buildable::CanDismantle() && !IsUsed(); }
    void Dismantle() override;
    void Unstash() override;

    using Buildable::FillRow;
    void FillRow(EquipmentRow& row) const;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const;

protected:
    void OnCreate() override;
    void OnGameReady() override;
    void ActivateInSave() const override;
    virtual void OnUpgrade(int /*level*/) {}
    virtual bool CanClose();
    /// Whether a sale pays for the levels of this upgrade.
    virtual bool IsRefunded(const Upgrade& upgrade) const;
    /// It is the last open one, and its configuration wants one open.
    bool MustStayOpen() const;

private:
    EquipmentRow Row() const;
    void InitIndex();
    void InitializeUpgrades();
    void UpdateRating();

    int _index = -1;
    Ranking _performanceRating{};
    Subscription _wearUpdate, _hourlyRating;
};

}  // namespace paxhaven
