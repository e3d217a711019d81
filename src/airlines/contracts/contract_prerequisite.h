#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class BuildableConfiguration;
class RedirectionAction;
class Sprite;
class UpgradeInfo;

/// One test of a prerequisite against the airport as it is now, given the number that the contract asks for.
class ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteCondition);

public:
    virtual ~ContractPrerequisiteCondition() = default;
    virtual bool IsConditionFilled(int variable) const = 0;
};

/// The listed equipment serves at least that many passengers in an hour, open or closed.
class ContractPrerequisiteCapacityCondition : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteCapacityCondition, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const final { return GetCapacity() >= variable; }
    /// Passengers an hour, each equipment rounded on its own.
    virtual int GetCapacity() const;

private:
    std::vector<Ref<BuildableConfiguration>> _possibleEquipments;
};

/// The boarding desks of the best ramp do.
class ContractPrerequisiteCheckInCapacityCondition final : public ContractPrerequisiteCapacityCondition {
    REFLECTED(ContractPrerequisiteCheckInCapacityCondition, ContractPrerequisiteCapacityCondition);

public:
    int GetCapacity() const override;
};

/// Security counts nothing yet, so only a variable of 0 or less is met.
class ContractPrerequisiteSecurityCapacityCondition final : public ContractPrerequisiteCapacityCondition {
    REFLECTED(ContractPrerequisiteSecurityCapacityCondition, ContractPrerequisiteCapacityCondition);

public:
    int GetCapacity() const override { return 0; }
};

/// The open equipment of one kind does, counting each of its action points.
class ContractPrerequisiteHaveEquipmentPaxSpeed final : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteHaveEquipmentPaxSpeed, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const override;

private:
    Ref<BuildableConfiguration> _buildable;
};

/// That many of the listed buildables stand in the airport.
class ContractPrerequisiteOwnBuildablesInAreaCondition final : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteOwnBuildablesInAreaCondition, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const override;

private:
    std::vector<Ref<BuildableConfiguration>> _possibleBuildables;
};

/// One does, whatever the variable.
class ContractPrerequisiteOwnBuildableOfLevelCondition final : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteOwnBuildableOfLevelCondition, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const override;

private:
    std::vector<Ref<BuildableConfiguration>> _possibleBuildables;
};

/// The listed upgrades have reached the variable's level on `_buildableCount` (buildable, upgrade) pairs.
class ContractPrerequisiteUpgradeCondition final : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteUpgradeCondition, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const override;

private:
    std::vector<Ref<UpgradeInfo>> _possibleUpgrades;
    int _buildableCount = 0;
};

/// These two count only the vehicles that have their crew.
class ContractPrerequisiteOwnBeltLoadersCondition final : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteOwnBeltLoadersCondition, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const override;
};

class ContractPrerequisiteOwnStairTrucksCondition final : public ContractPrerequisiteCondition {
    REFLECTED(ContractPrerequisiteOwnStairTrucksCondition, ContractPrerequisiteCondition);

public:
    bool IsConditionFilled(int variable) const override;
};

/// Something that the airport must have before a contract is signed. The contract says how much: the variable.
class ContractPrerequisite : public ServerUpdatableConfig {
    REFLECTED(ContractPrerequisite, ServerUpdatableConfig);

public:
    virtual bool IsPrerequisiteFilled(int variable) const = 0;
    std::string GetDescription(int variable) const;
    Ref<Sprite> GetIcon() const;
    /// Where the player can meet it, if anywhere, as a licence's condition of the same thing leads there; then the
    /// key of that place's name.
    const Ref<RedirectionAction>& Redirection() const { return _redirection; }
    const std::string& RedirectionButtonTarget() const { return _redirectionButtonTarget; }

private:
    std::string _descriptionKey;
    std::string _iconName;
    Ref<RedirectionAction> _redirection;
    std::string _redirectionButtonTarget;
};

/// Filled when all of its conditions are, and so when it has none. A list may mix the subclasses of
/// `Condition`: its entries name theirs with `type:`.
template <class Condition>
class ContractPrerequisiteOf final : public ContractPrerequisite {
    REFLECTED(ContractPrerequisiteOf, ContractPrerequisite) REFLECT_HERE(_conditions);

public:
    bool IsPrerequisiteFilled(int variable) const override {
        return std::ranges::all_of(_conditions, [&](const auto& each) { return each->IsConditionFilled(variable); });
    }

private:
    std::vector<Ptr<Condition>> _conditions;
};

using CheckInCapacityContractPrerequisite = ContractPrerequisiteOf<ContractPrerequisiteCheckInCapacityCondition>;
using EquipmentCapacityContractPrerequisite = ContractPrerequisiteOf<ContractPrerequisiteCapacityCondition>;
using HaveBuildableWithUpgradePrerequisite = ContractPrerequisiteOf<ContractPrerequisiteUpgradeCondition>;
using HaveEquipmentPaxSpeedContractPrerequisite = ContractPrerequisiteOf<ContractPrerequisiteHaveEquipmentPaxSpeed>;
using OwnBuildableOfLevelContractPrerequisite =
    ContractPrerequisiteOf<ContractPrerequisiteOwnBuildableOfLevelCondition>;
using OwnBuildablesInAreaContractPrerequisite =
    ContractPrerequisiteOf<ContractPrerequisiteOwnBuildablesInAreaCondition>;

/// Filled when its one condition is.
template <class Condition>
class ContractPrerequisiteWith final : public ContractPrerequisite {
    REFLECTED(ContractPrerequisiteWith, ContractPrerequisite) REFLECT_HERE(_condition);

public:
    bool IsPrerequisiteFilled(int variable) const override { return _condition.IsConditionFilled(variable); }

private:
    Condition _condition;
};

using OwnBeltLoadersContractPrerequisite = ContractPrerequisiteWith<ContractPrerequisiteOwnBeltLoadersCondition>;
using OwnStairTrucksContractPrerequisite = ContractPrerequisiteWith<ContractPrerequisiteOwnStairTrucksCondition>;

/// A prerequisite as one contract asks for it.
struct RequiredPrerequisite {
    REFLECTED(RequiredPrerequisite);

    bool IsPrerequisiteFilled() const { return Prerequisite->IsPrerequisiteFilled(Variable); }
    std::string GetDescription() const { return Prerequisite->GetDescription(Variable); }

    Ref<ContractPrerequisite> Prerequisite;
    int Variable = 0;
};

}  // namespace paxhaven
