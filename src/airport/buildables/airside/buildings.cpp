/*
 * Passes the levels of the administrative building's three upgrades on to contract generation and
 * the sign limit. Activate applies all three, the subscriptions made in AddToGameEngine pass on
 * later upgrades one by one, and Dismantle returns to the configured values. The refresh timer
 * travels as a difference, so whoever changes it must know the old value as well as the new one.
 */
#include "airport/buildables/airside/buildings.h"

#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/liveries/buildable_skin.h"
#include "simulation/equipment/engine_buildings.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {
namespace {

void UpdateOffers() {
    ContractGeneration::Instance()->UpdateContractsToGenerateFromAdministrativeBuilding();
}

// A shorter timer gives a negative number: going from 30 to 20 minutes passes -10.
void ChangeRefreshTimer(float fromMinutes, float toMinutes) {
    ContractGeneration::Instance()->ReduceContractRefreshCooldown(toMinutes - fromMinutes);
}

}  // namespace

REFLECT(ATC);
REFLECT(PlaneHangar);
REFLECT(AdministrativeBuilding);

// The general miniature is used both when there is no offers upgrade and when loading its sprite
// gives nothing.
Ref<Sprite> AdministrativeBuilding::GetCurrentMiniature() const {
    const auto& offers = Twin().EngineGenerateContractUpgrade();
    const Ref<Sprite> sprite = offers ? SpriteLoader::Load(offers->GetCurrentLevel().SpriteName()) : nullptr;
    return sprite ? sprite : Equipment::GetCurrentMiniature();
}

void AdministrativeBuilding::UpdateModel() {
    if (const auto skin = Twin().EngineGenerateContractUpgrade()->GetCurrentLevel().UpgradeSkin())
        SetSkinAndApply(skin, false);
}

void AdministrativeBuilding::Activate() {
    Equipment::Activate();
    ApplyToContracts();
}

void AdministrativeBuilding::ApplyToContracts() const {
    UpdateOffers();
    // Counts from the configured timer, not from an earlier level, so the whole effect of the
    // office is passed in one step.
    ChangeRefreshTimer(ContractGeneration::Config().ContractsGenerationTimerInMinutes(),
                       Twin().EngineContractRefreshUpgrade()->GetContractRefreshTimer());
    UpdateSignLimit();
}

void AdministrativeBuilding::UpdateSignLimit() const {
    PlayerContractManager::Instance().SetContractsToSignLimit(
        Twin().EngineContractSignLimitUpgrade()->GetContractSignLimit());
}

void AdministrativeBuilding::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // Without this, adding the office again would leave the old handlers beside the new ones, and
    // one upgrade would change the timer twice.
    _upgrades.Clear();
    Twin()
        .EngineGenerateContractUpgrade()
        ->OnUpgraded()
        .Subscribe([this] {
            UpdateModel();
            UpdateOffers();
        })
        .AddTo(_upgrades);
    Twin()
        .EngineContractRefreshUpgrade()
        ->OnUpgraded()
        .Subscribe([this](int level) {
            const Ref<ContractRefreshInfo> timers =
                Twin().EngineContractRefreshUpgrade()->Info().As<ContractRefreshInfo>();
            // The new level counts from 1 but LevelAt from 0: reaching level 3 goes from
            // LevelAt(1) to LevelAt(2). The handler needs a level of at least 2.
            ChangeRefreshTimer(timers->LevelAt(level - 2).ContractRefreshTimer(),
                               timers->LevelAt(level - 1).ContractRefreshTimer());
        })
        .AddTo(_upgrades);
    Twin().EngineContractSignLimitUpgrade()->OnUpgraded().Subscribe([this] { UpdateSignLimit(); }).AddTo(_upgrades);
    UpdateModel();
}

void AdministrativeBuilding::Dismantle() {
    Equipment::Dismantle();
    UpdateOffers();
    // The reverse of ApplyToContracts: an office that took 30 minutes down to 20 now passes +10.
    ChangeRefreshTimer(Twin().EngineContractRefreshUpgrade()->GetContractRefreshTimer(),
                       ContractGeneration::Config().ContractsGenerationTimerInMinutes());
    PlayerContractManager::Instance().SetContractsToSignLimit(ContractManager::Settings().InitialSignedContractLimit());
}

}  // namespace paxhaven
