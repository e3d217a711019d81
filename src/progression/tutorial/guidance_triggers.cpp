/*
 * Turns what happens to airlines, contracts on offer, pins and upgrades into the streams that
 * start a funnel or allow it. A trigger yields a Unit for each match, while an unlock condition
 * yields a bool that follows the game. Two sources feed them: values polled for a change, which
 * also work when their manager appears later, and events such as an added contract, a clicked pin
 * or a purchase. The contract triggers look their manager up once, as the stream is created, so
 * that manager has to exist by then.
 */
#include "progression/tutorial/guidance_triggers.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/content/service_manager.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/player/player_data.h"
#include "progression/pins/pin_flows.h"
#include "progression/pins/pin_views.h"
#include "save/gateway/save_table.h"
#include "save/player.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/upgrades/upgrade.h"

namespace paxhaven {

REFLECT(AirlineUnlockableTrigger);
REFLECT(AirlinesContractWithServiceTrigger, serviceId);
REFLECT(PinClickedTrigger, config, pinClickedEvents);
REFLECT(ContractTypeInShopTrigger, serviceComparison, service, haulType);
REFLECT(BuildableUpgradeLevelUnlockCondition, upgrade, level);
REFLECT(ServiceVehicleLevelUnlockCondition, uppgrade, mode, level);

Observable<Unit> AirlineUnlockableTrigger::CreateTriggerEvent() {
    // One bool stands for all airlines and only its changes come through, so a second airline that
    // turns unlockable while the first still is fires nothing. Without a manager the value is
    // false and the polling goes on.
    return ObserveEveryValueChanged([] {
               const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
               return airlines && std::ranges::any_of(airlines->AllAirlines(), [](const Ptr<PlayerAirline>& airline) {
                          return airline->IsUnlockable().Value();
                      });
           })
        .WhereTrue()
        .AsUnit();
}

Observable<Unit> AirlinesContractWithServiceTrigger::CreateTriggerEvent() {
    const Ref<ContractManager>& contracts = ContractManager::Instance();
    if (!contracts) return Observable<Unit>::Never();
    // The wanted id is copied here, so serviceId must be set before the stream is created. Adding
    // a contract that lacks the service still fires if an older available one needs it.
    return contracts->GeneratedContracts.ObserveAdd()
        .Where([contracts, wanted = serviceId->Id()](const auto&) {
            // Any contract on offer counts, not only the one just added.
            for (const auto& [id, contract] : contracts->GeneratedContracts) {
                const auto& needs = contract->NecessaryServicesIds();
                if (ContractManager::IsAvailable(*contract) && std::ranges::find(needs, wanted) != needs.end())
                    return true;
            }
            return false;
        })
        .AsUnit();
}

Observable<Unit> PinClickedTrigger::CreateTriggerEvent() {
    // A click names its flow by the priority number of the flow's config, so flows need different
    // priorities for this trigger to tell them apart.
    return pinClickedEvents->ClickedPinObservable()
        .Where([priority = config->Priority()](const PinClick& click) { return click.flowId == priority; })
        .AsUnit();
}

// Both values are bit sets. With have 6 (110) and want 3 (011) they share 2, so AtLeastOne passes
// and ContainsAll does not, as 2 is not 3. A want of 0 fails AtLeastOne and passes ContainsAll.
bool ContractTypeInShopTrigger::HasServices(ServiceType services, ServiceType service, ServiceComparison comparison) {
    const auto have = static_cast<int>(services), want = static_cast<int>(service);
    switch (comparison) {
        case ServiceComparison::Ignore: return true;
        case ServiceComparison::AtLeastOne: return (have & want) != 0;
        case ServiceComparison::ContainsAll: return (have & want) == want;
    }
    throw std::out_of_range("comparison");
}

bool ContractTypeInShopTrigger::ContractHasService(const ContractInfo& contract, ServiceType service,
                                                   ServiceComparison comparison) {
    // The flags of all needed services are merged into one set first, so ContainsAll can be met by
    // several services together. An id that the manager does not know adds no flag.
    int services = 0;
    const Ref<ServiceManager>& known = ServiceManager::Instance();
    for (const std::string& id : contract.NecessaryServicesIds())
        if (const Ref<Service> each = known ? known->Get(id) : nullptr) services |= static_cast<int>(each->Type());
    return HasServices(static_cast<ServiceType>(services), service, comparison);
}

bool ContractTypeInShopTrigger::IsValidContract(const std::vector<Ptr<ContractInfo>>& batch) const {
    // The same contract has to pass both tests: one with the service and another with the haul do
    // not add up. An empty batch gives false.
    return std::ranges::any_of(batch, [this](const Ptr<ContractInfo>& contract) {
        return ContractHasService(*contract, service, serviceComparison) && contract->IsOfHaulType(haulType);
    });
}

Observable<Unit> ContractTypeInShopTrigger::CreateTriggerEvent() {
    const Ref<ContractManager>& contracts = ContractManager::Instance();
    if (!contracts) return Observable<Unit>::Never();
    // Contracts added in one frame arrive as one batch and fire at most once together. The filter
    // reads this trigger's fields at each batch, so the trigger must outlive the subscription.
    return contracts->GeneratedContracts.ObserveAdd()
        .Select([](const auto& added) { return added.Value; })
        .BatchFrame()
        .Where([this](const std::vector<Ptr<ContractInfo>>& batch) { return IsValidContract(batch); })
        .AsUnit();
}

Observable<bool> BuildableUpgradeLevelUnlockCondition::IsValid() {
    // Deferred so that the save is read at each subscription, not when the stream is built; that
    // answer comes first. Purchases of the same upgrade follow: with level 3 wanted, buying level
    // 2 yields false and level 3 yields true.
    return Observable<bool>::Defer([this] {
        const bool saved = !Saved<UpgradeTables>().RequestEquipmentUpgrades(level, {upgrade->Id()}).empty();
        return Player::Data()
            .OnUpgradePurchased()
            .Where([id = upgrade->Id()](const UpgradePurchaseInfo& purchase) {
                return purchase.upgradeInfo && purchase.upgradeInfo->Id() == id;
            })
            .Select([wanted = level](const UpgradePurchaseInfo& purchase) { return purchase.level >= wanted; })
            .StartWith(saved);
    });
}

bool ServiceVehicleLevelUnlockCondition::IsValidUprade(int current, UpgradeLevelMode mode, int level) {
    // Both modes include the level itself: a current level of 3 against 3 passes either way.
    switch (mode) {
        case UpgradeLevelMode::HigherOrEqual: return current >= level;
        case UpgradeLevelMode::LowerOrEqual: return current <= level;
    }
    throw std::out_of_range("mode");
}

Observable<bool> ServiceVehicleLevelUnlockCondition::IsValid() {
    // The poll holds copies of the id, mode and level, so it does not reach back into this object.
    return ObserveEveryValueChanged(
        [id = uppgrade->Id(), mode = mode, level = level] { return GlobalUpgradeLevelHolds(id, mode, level); });
}

}  // namespace paxhaven
