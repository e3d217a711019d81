/*
 * Clears obstacles from the airport, for a price and over a construction time. TryRemove checks,
 * pays and calls StartRemove, which either finishes at once or moves the site to the engine's
 * inactive buildables and starts its timer. Activate ends a timed clearing, and both ways meet in
 * FinishRemoveAll, which removes the sites first and opens their extensions last. Links between
 * worksites are looked up in the engine's lists each time, so a site must be in one of them to be
 * found.
 */
#include "airport/builder/worksite.h"

#include "airport/buildables/views/equipment_states.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/content/airport_extension_manager.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/locale/translations.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildings.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {

REFLECT(Worksite);

const EngineWorksiteInfo& Worksite::WorksiteInfo() const {
    return Twin().WorksiteInfo();
}

bool Worksite::IsExtension() const {
    return Twin().IsExtension();
}

int Worksite::ConstructionTime() const {
    return WorksiteInfo().DeliveryTimer();
}

int Worksite::WorkersNeeded() const {
    return WorksiteInfo().DeliveryAmount();
}

std::vector<Ref<Worksite>> Worksite::LinkedWorksites() const {
    const auto linksHere = [this](const Worksite& other) {
        // The link is held by the other site and matched by the address of the info. If B names A,
        // B is among A's linked worksites, but A is not among B's for that.
        return other.WorksiteInfo().LinkedToWorksite().Get() == &WorksiteInfo();
    };
    std::vector<Ref<Worksite>> linked;
    for (const Ref<Worksite>& standing : GameEngine::BuildableManager().All<Worksite>())
        if (standing && linksHere(*standing)) linked.push_back(standing);
    // Those whose clearing has begun are out of the engine's worksites, and are still linked.
    for (const Ref<Buildable>& inactive : GameEngine::BuildableManager().InactiveBuildables()) {
        const Ref<Worksite> other = inactive.As<Worksite>();
        if (other && linksHere(*other)) linked.push_back(other);
    }
    return linked;
}

std::vector<Ref<Worksite>> Worksite::Group() {
    std::vector<Ref<Worksite>> group{this};
    // Goes by index because the list grows during the walk. If B is linked to A and C to B, A's
    // group becomes A, B, C; the count check keeps links that form a circle from going round
    // forever.
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const Ref<Worksite>& linked : group[next]->LinkedWorksites()) {
            if (std::ranges::count(group, linked) == 0) group.push_back(linked);
        }
    }
    return group;
}

UnlockableState Worksite::GetUnlockableState() const {
    if (PlayerLevelManager::Instance()->CurrentLevel() < WorksiteInfo().UnlockLevel())
        return {WorksiteUnavailableReason::LevelTooLow};
    // A prerequisite stops blocking as soon as its clearing begins, since it has then left the
    // engine's worksites.
    for (const Ref<Worksite>& standing : GameEngine::BuildableManager().All<Worksite>()) {
        if (FindById(WorksiteInfo().Prerequisites(), standing->WorksiteInfo().Id()))
            return {WorksiteUnavailableReason::PrerequisiteWorksiteStillExists};
    }
    return {};
}

void Worksite::TryRemove() {
    const CurrencyType currency = WorksiteInfo().GetCurrencyType();
    if (!IsActive() || !GetUnlockableState().Unlockable()) return;
    // Hard currency skips this check on constructions. Payment comes after every check, so a
    // refusal costs nothing.
    if (currency != CurrencyType::HardCurrency && !BuilderEngine::CanAddBuildableInConstruction(*this)) return;
    const FinancialOperation price(FinancialOperationId::BuildablePurchase, currency, WorksiteInfo().CurrencyAmount(),
                                   FinancialOperationCategory::TerminalEquipments, true);
    if (!FinancialOperationUtils::TryExecute(price)) return;
    StartRemove(false, false);
    // Cleared at once, it has taken its linked worksites along.
    if (IsBeingDestroyed()) return;
    for (const Ref<Worksite>& linked : LinkedWorksites()) linked->StartRemove(false, false);
}

void Worksite::StartRemove(bool skipConstructionTime, bool instantUnlock) {
    // Stands before the check for an active site, so a clearing already under way can also be
    // finished at once.
    if (instantUnlock || ConstructionTime() == 0) {
        std::vector<Ref<Worksite>> sites{this};
        std::ranges::copy(LinkedWorksites(), std::back_inserter(sites));
        return FinishRemoveAll(sites);
    }
    if (!IsActive()) return;
    if (const auto state = GetEquipmentStateManager()) state->Construct(*this);
    // Passes from the standing list to the inactive one, where LinkedWorksites still finds it
    // while the timer runs.
    RemoveFromGameEngine();
    AddInactiveToGameEngine();
    SetBuilderStatus(BuilderStatus::BeingConstructed, true);
    StartConstructionTimer(skipConstructionTime ? 0 : ConstructionTime());
    UIWorldItemMicroInformationBuilderController::Instance()->Show(this);
}

void Worksite::Activate() {
    // The group is complete before the first site goes; looked up later, sites already removed
    // would break the chain of links.
    FinishRemoveAll(Group());
}

void Worksite::FinishRemoveAll(const std::vector<Ref<Worksite>>& sites) {
    std::vector<GameEngineExtensionEnum> extensions;
    for (const Ref<Worksite>& site : sites) {
        if (site->IsBeingDestroyed()) continue;
        if (site->IsExtension()) extensions.push_back(site->WorksiteInfo().ExtensionType());
        site->FinishRemove();
    }
    // An extension opens once all these worksites have left the grid: what listens for it finds its floor free.
    for (const GameEngineExtensionEnum extension : extensions)
        AirportExtensionManager::Instance()->GetExtension(extension).SetUnlocked();
}

void Worksite::FinishRemove() {
    // This takes its timer off the screen.
    SetBuilderStatus(BuilderStatus::Inactive, false);
    BuilderEngine::RemoveBuildableInConstruction(this);
    if (const auto state = GetEquipmentStateManager()) state->Sell(*this);
    RemoveFromSave();
    RemoveInactiveFromGameEngine();
    RemoveFromBuilderGrid();
    Dismantle();
    UIManager::Instance()->OpenGenericFeedbackPopup(
        Translations::Translate("GenericFeedback/BuildableIsActivated/Worksite"),
        SpriteLoader::LoadFromSheet("SP_Icon_Validate", SpriteLoader::SheetNames::Icons));
    // The site has left the grid by now, so what spawns can take its place. Other sites of the
    // same group may still stand.
    for (const BuildableToSpawn& entry : WorksiteInfo().BuildablesToSpawn())
        GameEngine::BuildableManager().SpawnBuildable(entry);
}

void Worksite::Select() {
    // Read before the base call, so that the checks below go by the status the site had when it
    // was selected.
    const BuilderStatus status = CurrentBuilderStatus().Value();
    Buildable::Select();
    if (status == BuilderStatus::ReadyToActivate) LogWorksiteRemoved(false);
    if (status != BuilderStatus::Active) return;
    UIManager& ui = *UIManager::Instance();
    // With 3 workers in total and 4 busy, the count shown is 0, not -1.
    IsInterior() ? ui.ShowDeliverersCount(
                       std::max(0, BuilderEngine::TotalInsideWorkers() - BuilderEngine::TotalInteriorWorkersBusy()))
                 : ui.ShowWorkersCount(
                       std::max(0, BuilderEngine::TotalOutsideWorkers() - BuilderEngine::TotalExteriorWorkersBusy()));
}

void Worksite::UnselectBuildable() {
    Equipment::UnselectBuildable();
    UIManager::Instance()->HideDeliverersCount();
    UIManager::Instance()->HideWorkersCount();
}

void Worksite::SpeedUp() {
    Equipment::SpeedUp();
    // A speed-up that only shortens the wait is not logged.
    if (IsBeingDestroyed()) LogWorksiteRemoved(true);
}

void Worksite::RemoveTimeFromSpeedUp(int seconds) {
    // The base method is named outright: the group contains this site, so a virtual call would
    // come back here without end.
    for (const Ref<Worksite>& site : Group()) site->Equipment::RemoveTimeFromSpeedUp(seconds);
}

void Worksite::LogWorksiteRemoved(bool speedupDone) const {
    // With 5 inside workers and interior constructions needing 2 and 1, 2 are available.
    int available = BuilderEngine::TotalInsideWorkers();
    for (const Ref<Buildable>& site : BuilderEngine::InteriorBuildablesInConstruction())
        available -= site ? site->WorkersNeeded() : 0;
    VelkorAnalytics::LogEvent("worksite_removed", true, true,
                              {{"worksite_id", BuildableId()},
                               {"player_deliveres_amount", BuilderEngine::TotalInsideWorkers()},
                               {"player_deliverers_available", available},
                               {"speedup_done", speedupDone},
                               {"airport_id", Airport::Current()->Id()}});
}

}  // namespace paxhaven
