#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class BuildableConfiguration;
class Sprite;
class UpgradeInfo;

// Each condition has IsConditionFilled(variable), which looks at the airport as it is now.

/// The listed equipment serves that many passengers in an hour, open or closed.
struct ContractPrerequisiteCapacityCondition {
    REFLECTED(ContractPrerequisiteCapacityCondition);
    bool IsConditionFilled(int variable) const;

    std::vector<Ref<BuildableConfiguration>> _possibleEquipments;
};

/// The boarding desks of one ramp do.
struct ContractPrerequisiteCheckInCapacityCondition {
    REFLECTED(ContractPrerequisiteCheckInCapacityCondition);
    bool IsConditionFilled(int variable) const;
};

/// The open equipment of one kind does, counting each of its action points.
struct ContractPrerequisiteHaveEquipmentPaxSpeed {
    REFLECTED(ContractPrerequisiteHaveEquipmentPaxSpeed);
    bool IsConditionFilled(int variable) const;

    Ref<BuildableConfiguration> _buildable;
};

/// That many of the listed buildables stand in the airport.
struct ContractPrerequisiteOwnBuildablesInAreaCondition {
    REFLECTED(ContractPrerequisiteOwnBuildablesInAreaCondition);
    bool IsConditionFilled(int variable) const;

    std::vector<Ref<BuildableConfiguration>> _possibleBuildables;
};

/// One does, whatever the variable.
struct ContractPrerequisiteOwnBuildableOfLevelCondition {
    REFLECTED(ContractPrerequisiteOwnBuildableOfLevelCondition);
    bool IsConditionFilled(int variable) const;

    std::vector<Ref<BuildableConfiguration>> _possibleBuildables;
};

/// The listed upgrades have reached that level `_buildableCount` times.
struct ContractPrerequisiteUpgradeCondition {
    REFLECTED(ContractPrerequisiteUpgradeCondition);
    bool IsConditionFilled(int variable) const;

    std::vector<Ref<UpgradeInfo>> _possibleUpgrades;
    int _buildableCount = 0;
};

/// Something that the airport must have before a contract is signed. The contract says how much: the variable.
class ContractPrerequisite : public ServerUpdatableConfig {
    REFLECTED(ContractPrerequisite, ServerUpdatableConfig);

public:
    virtual bool IsPrerequisiteFilled(int variable) const = 0;
    std::string GetDescription(int variable) const;
    Ref<Sprite> GetIcon() const;

private:
    std::string _descriptionKey;
    std::string _iconName;
};

/// Filled when all of its conditions are.
template <class Condition>
class ContractPrerequisiteOf final : public ContractPrerequisite {
    REFLECTED(ContractPrerequisiteOf, ContractPrerequisite) REFLECT_HERE(_conditions);

public:
    bool IsPrerequisiteFilled(int variable) const override {
        return std::ranges::all_of(_conditions, [&](const auto& each) { return each.IsConditionFilled(variable); });
    }

private:
    std::vector<Condition> _conditions;
};

using CheckInCapacityContractPrerequisite = ContractPrerequisiteOf<ContractPrerequisiteCheckInCapacityCondition>;
using EquipmentCapacityContractPrerequisite = ContractPrerequisiteOf<ContractPrerequisiteCapacityCondition>;
using HaveBuildableWithUpgradePrerequisite = ContractPrerequisiteOf<ContractPrerequisiteUpgradeCondition>;
using HaveEquipmentPaxSpeedContractPrerequisite = ContractPrerequisiteOf<ContractPrerequisiteHaveEquipmentPaxSpeed>;
using OwnBuildableOfLevelContractPrerequisite =
    ContractPrerequisiteOf<ContractPrerequisiteOwnBuildableOfLevelCondition>;
using OwnBuildablesInAreaContractPrerequisite =
    ContractPrerequisiteOf<ContractPrerequisiteOwnBuildablesInAreaCondition>;

/// These two count only the vehicles that have their crew.
class OwnBeltLoadersContractPrerequisite final : public ContractPrerequisite {
    REFLECTED(OwnBeltLoadersContractPrerequisite, ContractPrerequisite);

public:
    bool IsPrerequisiteFilled(int variable) const override;
};

class OwnStairTrucksContractPrerequisite final : public ContractPrerequisite {
    REFLECTED(OwnStairTrucksContractPrerequisite, ContractPrerequisite);

public:
    bool IsPrerequisiteFilled(int variable) const override;
};

/// A prerequisite as one contract asks for it.
struct RequiredPrerequisite {
    REFLECTED(RequiredPrerequisite);

    bool IsPrerequisiteFilled() const { return Prerequisite->IsPrerequisiteFilled(Variable); }
    std::string GetDescription() const { return Prerequisite->GetDescription(Variable); }

    Ref<ContractPrerequisite> Prerequisite;
    int Variable = 0;
};

}  // namespace paxhaven
