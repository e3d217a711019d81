#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/aircraft/service.h"
#include "progression/tutorial/completion_events.h"
#include "progression/tutorial/funnel_config.h"

namespace paxhaven {

class ContractInfo;
class PinClickedEvents;
class PinFlowConfig;
class Service;
class UpgradeInfo;

// What starts a funnel among the airlines, the contracts on offer, the pins and the upgrades.

/// As soon as some airline of the airport can be partnered.
class AirlineUnlockableTrigger final : public FTUETrigger {
    REFLECTED(AirlineUnlockableTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;
};

/// At each contract put on offer, while an available one needs the service.
class AirlinesContractWithServiceTrigger final : public FTUETrigger {
    REFLECTED(AirlinesContractWithServiceTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<Service> serviceId;
};

/// A tap on a pin of its flow.
class PinClickedTrigger final : public FTUETrigger {
    REFLECTED(PinClickedTrigger, FTUETrigger);

public:
    Observable<Unit> CreateTriggerEvent() override;

private:
    Ref<PinFlowConfig> config;
    Ref<PinClickedEvents> pinClickedEvents;
};

/// The contracts put on offer in one frame, once one of them needs those services and has that haul.
class ContractTypeInShopTrigger final : public FTUETrigger {
    REFLECTED(ContractTypeInShopTrigger, FTUETrigger);

public:
    NESTED_ENUM(ServiceComparison, Ignore, AtLeastOne, ContainsAll);

    Observable<Unit> CreateTriggerEvent() override;
    static bool ContractHasService(const ContractInfo& contract, ServiceType service, ServiceComparison comparison);
    /// The services' flags as such, for contracts whose services are already known.
    static bool HasServices(ServiceType services, ServiceType service, ServiceComparison comparison);
    bool IsValidContract(const std::vector<Ptr<ContractInfo>>& batch) const;

private:
    ServiceComparison serviceComparison = ServiceComparison::AtLeastOne;
    ServiceType service = ServiceType::None;
    HaulType haulType = HaulType::ShortHaul;
};

/// The save holds that upgrade at that level, or one is bought at that level or above.
class BuildableUpgradeLevelUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(BuildableUpgradeLevelUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<UpgradeInfo> upgrade;
    int level = 1;
};

/// The game-wide level of a vehicle upgrade is on the wanted side of a level.
class ServiceVehicleLevelUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(ServiceVehicleLevelUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;
    static bool IsValidUprade(int current, UpgradeLevelMode mode, int level);

private:
    Ref<UpgradeInfo> uppgrade;
    UpgradeLevelMode mode = UpgradeLevelMode::HigherOrEqual;
    int level = 1;
};

}  // namespace paxhaven
