/*
 * Describes what an upgrade offers, level by level. An UpgradeInfo holds the text keys and an
 * optional live event; the UpgradeInfoOf template adds the levels of one concrete type and chooses
 * between the ordinary list and the event's at every call. Code that knows just the base class
 * goes through LevelCount() and LevelAt() and shows GetFormattedValue(), while code that holds a
 * concrete info gets typed levels with their raw numbers. A new kind of upgrade takes a level
 * class, an info class derived from the template, and an entry for both in the .cpp.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "economy/wallet/currency_operation_info.h"

namespace paxhaven {

class BuildableSkin;
class LiveEventData;
class VehicleUpgrade;

/// One step of an upgrade: what it costs, and the value that it gives.
class UpgradeLevel {
    REFLECTED(UpgradeLevel);

public:
    const std::string& SpriteName() const { return _modelSprite; }
    std::int64_t AdditionalDailyCost() const { return _additionalDailyCost; }

    // Levels are handled through this base class, so deleting one through a base pointer must
    // reach the derived destructor.
    virtual ~UpgradeLevel() = default;
    /// The value as the player reads it.
    virtual std::string GetFormattedValue() const = 0;
    // Optional in the configuration, unlike the daily cost, which has to be listed.
    const CurrencyOperationInfo& PurchasePrice() const { return _purchasePrice; }
    /// How its building looks from this level on. It may be empty.
    const Ref<BuildableSkin>& UpgradeSkin() const { return _upgradeSkin; }

private:
    std::string _modelSprite;
    Ref<BuildableSkin> _upgradeSkin;
    std::int64_t _additionalDailyCost = 0;
    CurrencyOperationInfo _purchasePrice;
};

/// One upgradable property of an equipment or of the fleet.
class UpgradeInfo : public ServerUpdatableConfig {
    REFLECTED(UpgradeInfo, ServerUpdatableConfig);

public:
    const std::string& TitleKey() const { return _titleKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    const std::string& UpgradeDescriptionKey() const { return _upgradeDescriptionKey; }

    // Counts the levels now in force; valid indexes for LevelAt() run from 0 to one less than
    // this.
    virtual int LevelCount() const = 0;
    /// Throws for an index out of range.
    virtual const UpgradeLevel& LevelAt(int index) const = 0;

protected:
    // For the template below, which asks it at each access; the result can change while the game
    // runs.
    bool IsEventInProgress() const;

private:
    void CheckContent(ContentCheck& check) const override {
        // Calls the virtual count, so this one check serves every upgrade type and rejects a
        // configuration with an empty level list.
        check.Require(LevelCount() > 0, "an upgrade needs a level");
    }

    std::string _titleKey;
    std::string _descriptionKey;
    std::string _upgradeDescriptionKey;
    Ref<LiveEventData> _liveEventData;
};

// Level must derive from UpgradeLevel and be fully defined before an info class uses it, since
// LevelAt() narrows the return type of the base method.
template <class Level>
class UpgradeInfoOf : public UpgradeInfo {
    // The template reflects its fields in place, so the concrete infos need not repeat them in the
    // .cpp.
    REFLECTED(UpgradeInfoOf, UpgradeInfo) REFLECT_HERE(_upgradeLevels, _eventUpgradeLevels);

public:
    using LevelType = Level;

    /// In the order of purchase. While its event runs they are the event's, if those are as many.
    const std::vector<Level>& UpgradeLevels() const {
        // Equal sizes keep the level count the same when an event starts or ends, so an index that
        // was valid before stays valid. With 5 ordinary levels and 4 event levels the ordinary
        // ones stay in force, event or not. The reference may point to the other list at the next
        // call, so fetch it anew instead of keeping it.
        return _eventUpgradeLevels.size() == _upgradeLevels.size() && IsEventInProgress() ? _eventUpgradeLevels
                                                                                          : _upgradeLevels;
    }
    int LevelCount() const final { return static_cast<int>(UpgradeLevels().size()); }
    // The checked at() gives the promised exception. A negative index throws too, as it turns into
    // a huge unsigned number.
    const Level& LevelAt(int index) const final { return UpgradeLevels().at(index); }

private:
    std::vector<Level> _upgradeLevels, _eventUpgradeLevels;
};

// Set once for a whole upgrade, in FlowUpgradeInfo; a single level does not tell it.
ENUM(FlowType, FixedTimeInSeconds, UnitPerSeconds);

class AoEUpgradeLevel final : public UpgradeLevel {
    REFLECTED(AoEUpgradeLevel, UpgradeLevel);

public:
    int AoERadius() const { return _aoeRadius; }

    std::string GetFormattedValue() const override { return std::to_string(_aoeRadius); }

private:
    int _aoeRadius = 0;
};

// Carries two bonuses, of which the player's text shows the resistance alone.
class AsphaltUpgradeLevel final : public UpgradeLevel {
    REFLECTED(AsphaltUpgradeLevel, UpgradeLevel);

public:
    float SpeedBonus() const { return _speedBonus; }
    int ResistanceBonus() const { return _resistanceBonus; }

    std::string GetFormattedValue() const override { return std::to_string(_resistanceBonus); }

private:
    float _speedBonus = 0;
    int _resistanceBonus = 0;
};

// The text groups the digits of the number, unlike the plain integer levels that use
// std::to_string.
class CapacityUpgradeLevel final : public UpgradeLevel {
    REFLECTED(CapacityUpgradeLevel, UpgradeLevel);

public:
    int Capacity() const { return _capacity; }

    std::string GetFormattedValue() const override;

private:
    int _capacity = 0;
};

class ContractRefreshUpgradeLevel final : public UpgradeLevel {
    REFLECTED(ContractRefreshUpgradeLevel, UpgradeLevel);

public:
    /// In minutes.
    float ContractRefreshTimer() const { return _contractRefreshTimerInMinutes; }

    std::string GetFormattedValue() const override;

private:
    // A float, so fractions of a minute count for the timer even though the text shows whole
    // minutes.
    float _contractRefreshTimerInMinutes = 0;
};

// The number is an addition and not a total; the class below holds a limit instead.
class ContractsToGenerateUpgradeLevel final : public UpgradeLevel {
    REFLECTED(ContractsToGenerateUpgradeLevel, UpgradeLevel);

public:
    int AdditionalContracts() const { return _additionalContracts; }

    std::string GetFormattedValue() const override { return std::to_string(_additionalContracts); }

private:
    int _additionalContracts = 0;
};

class ContractsToSignLimitUpgradeLevel final : public UpgradeLevel {
    REFLECTED(ContractsToSignLimitUpgradeLevel, UpgradeLevel);

public:
    int ContractsToSignLimit() const { return contractsToSignLimit; }

    std::string GetFormattedValue() const override { return std::to_string(contractsToSignLimit); }

private:
    int contractsToSignLimit = 0;
};

class FlowUpgradeLevel final : public UpgradeLevel {
    REFLECTED(FlowUpgradeLevel, UpgradeLevel);

public:
    // The raw value; the text shows it multiplied by 60.
    float Flow() const { return _flow; }

    std::string GetFormattedValue() const override;

private:
    float _flow = 0;
};

class ItemProductionUpgradeLevel final : public UpgradeLevel {
    REFLECTED(ItemProductionUpgradeLevel, UpgradeLevel);

public:
    /// Items in a second. The player reads those of a day.
    float ProductionSpeed() const { return _productionSpeed; }

    std::string GetFormattedValue() const override;

private:
    float _productionSpeed = 0;
};

// Shows its speed bonus as it is stored, without a factor or a unit, whereas AsphaltUpgradeLevel
// leaves its own speed bonus out of the text.
class RoadMarkingsUpgradeLevel final : public UpgradeLevel {
    REFLECTED(RoadMarkingsUpgradeLevel, UpgradeLevel);

public:
    float SpeedBonus() const { return _speedBonus; }

    std::string GetFormattedValue() const override;

private:
    float _speedBonus = 0;
};

class SpeedUpgradeLevel final : public UpgradeLevel {
    REFLECTED(SpeedUpgradeLevel, UpgradeLevel);

public:
    /// Passengers in a minute at each point. The player reads those of an hour at all points.
    float Speed() const { return _speedInMin; }
    int ActionPoints() const { return _actionPoints; }

    std::string GetFormattedValue() const override;

private:
    float _speedInMin = 0;
    // Starts at one because it is a factor; zero would wipe out the speed in the text.
    int _actionPoints = 1;
};

class TimerUpgradeLevel final : public UpgradeLevel {
    REFLECTED(TimerUpgradeLevel, UpgradeLevel);

public:
    int Timer() const { return _timerInMinutes; }

    // Bare minutes, with no unit and no split into hours: 90 reads "90", where
    // ContractRefreshUpgradeLevel would give "1h 30 min".
    std::string GetFormattedValue() const override { return std::to_string(_timerInMinutes); }

private:
    int _timerInMinutes = 0;
};

class TruckCountUpgradeLevel final : public UpgradeLevel {
    REFLECTED(TruckCountUpgradeLevel, UpgradeLevel);

public:
    int TruckCount() const { return _truckCount; }

    std::string GetFormattedValue() const override { return std::to_string(_truckCount); }

private:
    int _truckCount = 0;
};

// Joins a level number to the vehicle statistics that it stands for. The text gives the number
// alone; the figures themselves are read through GetVehicleUpgrade().
class TruckLevelUpgradeLevel final : public UpgradeLevel {
    REFLECTED(TruckLevelUpgradeLevel, UpgradeLevel);

public:
    const Ref<VehicleUpgrade>& GetVehicleUpgrade() const { return _vehicleUpgrade; }
    int Level() const { return _level; }

    std::string GetFormattedValue() const override { return std::to_string(_level); }

private:
    Ref<VehicleUpgrade> _vehicleUpgrade;
    int _level = 0;
};

class WearReductionUpgradeLevel final : public UpgradeLevel {
    REFLECTED(WearReductionUpgradeLevel, UpgradeLevel);

public:
    /// From 0 to 1.
    float ReductionPercentage() const { return _reductionPercentage; }

    std::string GetFormattedValue() const override;

private:
    // A fraction in spite of its name; the factor of 100 is applied only when the text is made.
    float _reductionPercentage = 0;
};

// The infos from here on mostly just bind the template to one level type. Each is still a class of
// its own, so that reflection and casts can tell the upgrades apart.
class AoEInfo final : public UpgradeInfoOf<AoEUpgradeLevel> {
    REFLECTED(AoEInfo, UpgradeInfoOf<AoEUpgradeLevel>);
};

class AsphaltInfo final : public UpgradeInfoOf<AsphaltUpgradeLevel> {
    REFLECTED(AsphaltInfo, UpgradeInfoOf<AsphaltUpgradeLevel>);
};

class CapacityInfo final : public UpgradeInfoOf<CapacityUpgradeLevel> {
    REFLECTED(CapacityInfo, UpgradeInfoOf<CapacityUpgradeLevel>);
};

class ContractRefreshInfo final : public UpgradeInfoOf<ContractRefreshUpgradeLevel> {
    REFLECTED(ContractRefreshInfo, UpgradeInfoOf<ContractRefreshUpgradeLevel>);
};

class ContractsToGenerateInfo final : public UpgradeInfoOf<ContractsToGenerateUpgradeLevel> {
    REFLECTED(ContractsToGenerateInfo, UpgradeInfoOf<ContractsToGenerateUpgradeLevel>);
};

class ContractsToSignLimitInfo final : public UpgradeInfoOf<ContractsToSignLimitUpgradeLevel> {
    REFLECTED(ContractsToSignLimitInfo, UpgradeInfoOf<ContractsToSignLimitUpgradeLevel>);
};

class FlowUpgradeInfo final : public UpgradeInfoOf<FlowUpgradeLevel> {
    REFLECTED(FlowUpgradeInfo, UpgradeInfoOf<FlowUpgradeLevel>);

public:
    // Applies to the levels of the event as well, since it belongs to the info and not to a list.
    FlowType GetFlowType() const { return _type; }

private:
    FlowType _type = FlowType::UnitPerSeconds;
};

class ItemProductionInfo final : public UpgradeInfoOf<ItemProductionUpgradeLevel> {
    REFLECTED(ItemProductionInfo, UpgradeInfoOf<ItemProductionUpgradeLevel>);
};

class RoadMarkingsInfo final : public UpgradeInfoOf<RoadMarkingsUpgradeLevel> {
    REFLECTED(RoadMarkingsInfo, UpgradeInfoOf<RoadMarkingsUpgradeLevel>);
};

class SpeedInfo final : public UpgradeInfoOf<SpeedUpgradeLevel> {
    REFLECTED(SpeedInfo, UpgradeInfoOf<SpeedUpgradeLevel>);
};

class TimerUpgradeInfo final : public UpgradeInfoOf<TimerUpgradeLevel> {
    REFLECTED(TimerUpgradeInfo, UpgradeInfoOf<TimerUpgradeLevel>);
};

class TruckCountUpgradeInfo final : public UpgradeInfoOf<TruckCountUpgradeLevel> {
    REFLECTED(TruckCountUpgradeInfo, UpgradeInfoOf<TruckCountUpgradeLevel>);
};

class TruckLevelUpgradeInfo final : public UpgradeInfoOf<TruckLevelUpgradeLevel> {
    REFLECTED(TruckLevelUpgradeInfo, UpgradeInfoOf<TruckLevelUpgradeLevel>);
};

class WearReductionInfo final : public UpgradeInfoOf<WearReductionUpgradeLevel> {
    REFLECTED(WearReductionInfo, UpgradeInfoOf<WearReductionUpgradeLevel>);
};

}  // namespace paxhaven
