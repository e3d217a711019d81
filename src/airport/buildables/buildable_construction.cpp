// A buildable's construction, sale and stash.
#include "airport/buildables/buildable.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/buildables/views/equipment_states.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/settings/speed_up_info.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "foundation/helpers/time/times.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "services/notifications/local_notification_scheduler.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/equipmentpopups/buildable_speed_up_popup.h"
#include "ui/shell/ui_manager.h"
#include "ui/worlditems/controllers/buildable_controllers.h"

namespace paxhaven {

// EnterConstruction comes first because it sets BeingConstructed; a kind with a construction time
// of 0 is then activated at once. That path starts no timer, saves no times and adds nothing to
// the BuilderEngine.
void Buildable::StartConstruction() {
    EnterConstruction();
    ConstructionTime() == 0 ? Activate() : StartConstructionTimer(ConstructionTime());
    VelkorAnalytics::LogEvent(
        "element_built", true, false,
        {{"element_name", BuildableId()},
         {"element_amount", GameEngine::BuildableManager().GetActiveBuildableCount(BuildableId(), true)},
         {"active", "active"},
         {"airport_id", Airport::Current()->Id()}});
    UIWorldItemMicroInformationBuilderController::Instance()->Show(this);
}

void Buildable::StartConstructionTimer(int seconds) {
    // Both ends come from one clock reading, so they lie exactly the construction time apart: 120
    // seconds begun at 10:00:00 end at 10:02:00. They are set before the row is saved and the
    // scheduler is told.
    _constructionStart = WallClock::UtcNow();
    _constructionEnd = _constructionStart.AddSeconds(seconds);
    Saved<BuildableTables>().SetConstructionTimes(GetTableName(), Row());
    TellNotificationScheduler();
    BuilderEngine::AddBuildableInConstruction(this, false);
}

void Buildable::TellNotificationScheduler() const {
    // The notifications read the end from the save, so it is written first.
    if (const auto& scheduler = LocalNotificationScheduler::Instance())
        scheduler->OnBuildableConstructionModified(_constructionEnd.ToLocalTime());
}

void Buildable::EnterConstruction() {
    // The construction look waits for the first time the skin is ready, while the status below
    // changes at once. The subscription is tied to this buildable, because the callback captures
    // it and must not outlive it.
    ViewController()
        .SkinReady()
        .WhereTrueOnce()
        .Subscribe([this] {
            if (const auto state = GetEquipmentStateManager()) state->Construct(*this);
        })
        .AddTo(this);
    SetBuilderStatus(BuilderStatus::BeingConstructed, true);
}

void Buildable::ResumeConstruction() {
    EnterConstruction();
    // The flag is true for a construction taken up again from the save and false for a fresh one.
    BuilderEngine::AddBuildableInConstruction(this, true);
}

void Buildable::UpdateConstructionTimerFromSave(const BuildableRow& row) {
    // The times are restored before the early return, so stashed and finished buildables get them
    // too.
    _constructionStart = DateTime::FromUnixSeconds(row.ConstructionIrlStartTime);
    _constructionEnd = DateTime::FromUnixSeconds(row.ConstructionIrlEndTime);
    if (row.IsStashed || row.BuilderStatus.Value() != BuilderStatus::BeingConstructed) return;
    // A construction that ended while the game was closed goes straight to ReadyToActivate. The
    // test is strict: an end equal to now still resumes, and the next timer update finds nothing
    // left and finishes it.
    WallClock::UtcNow() > _constructionEnd ? SetBuilderStatus(BuilderStatus::ReadyToActivate, true)
                                           : ResumeConstruction();
}

void Buildable::UpdateBuildableConstructionTimer() {
    // The text, the gauge and the speed-up cost all read this stored value, so they are as fresh
    // as the last update. At zero or below the construction is over.
    _constructionTimeLeft = _constructionEnd - WallClock::UtcNow();
    if (_constructionTimeLeft > TimeSpan()) return ShowConstructionTimer();
    SetBuilderStatus(BuilderStatus::ReadyToActivate, true);
    UIManager& ui = *UIManager::Instance();
    // The popup is closed only if it shows this buildable; one opened for another stays.
    if (ui.Get<BuildableSpeedUpPopup>()->CurrentBuildable().Get() == this) ui.CloseBuildableSpeedUpPopup();
}

std::string Buildable::ConstructionTimeLeftAsString() const {
    return Utils::ToSmartTimeDisplay(_constructionTimeLeft);
}

float Buildable::ConstructionTimeLeftAsFill() const {
    // Guards the division below: a kind that takes no time counts as full. Otherwise 30 seconds
    // left of 120 give 1 - 0.25 = 0.75.
    if (ConstructionTime() == 0) return 1;
    return 1 - static_cast<float>(_constructionTimeLeft.TotalSeconds() / ConstructionTime());
}

int Buildable::GetSpeedUpCost() const {
    return Utils::GetSpeedUpCost(_constructionTimeLeft.TotalSeconds());
}

bool Buildable::CanSpeedUp() const {
    return _status.Value() == BuilderStatus::BeingConstructed &&
           CurrencyManager::CanAfford(CurrencyType::HardCurrency, GetSpeedUpCost());
}

bool Buildable::TrySpeedUp() {
    if (!CanSpeedUp()) return false;
    SpeedUp();
    return true;
}

void Buildable::SpeedUp() {
    // Checked again here, so a direct call neither charges nor activates when the construction is
    // over or the player cannot pay.
    if (!CanSpeedUp()) return;
    // The price depends on the time left, so it is charged before anything below changes the
    // state.
    CurrencyManager::Remove({FinancialOperationId::SpeedUp, CurrencyType::HardCurrency, GetSpeedUpCost(),
                             FinancialOperationCategory::SpeedUpBuildable, true});
    Activate();
    // The end moves to now, in memory and in the save, before the scheduler is told; otherwise the
    // save would keep an end in the future for a buildable already active.
    _constructionEnd = WallClock::UtcNow();
    Saved<BuildableTables>().SetConstructionEndTime(GetTableName(), _uid, _constructionEnd.ToUnixSeconds());
    TellNotificationScheduler();
}

void Buildable::RemoveTimeFromSpeedUp(int seconds) {
    const TimeSpan gain = TimeSpan::FromSeconds(seconds);
    if (_constructionTimeLeft <= gain) {
        _constructionEnd = WallClock::UtcNow();
        _constructionTimeLeft = {};
        return;
    }
    // Read before the time is cut, so that the gauge can run from the old fill to the new one.
    // With 60 of 120 seconds left and 30 removed, it goes from 0.5 to 0.75.
    const float fillBefore = ConstructionTimeLeftAsFill();
    // The end and the time left shrink together, so the fill and the cost are right before the
    // next timer update.
    _constructionEnd -= gain;
    _constructionTimeLeft = _constructionTimeLeft - gain;
    Saved<BuildableTables>().SetConstructionTimes(GetTableName(), Row());
    TellNotificationScheduler();
    UIWorldItemConstructionTimerController::Instance()->PlayAdGaugeAnimation(this, fillBefore,
                                                                             ConstructionTimeLeftAsFill());
}

std::int64_t Buildable::GetRefundValue() const {
    return CurrencyManager::ConvertToDollar(_configuration->Price());
}

FinancialOperation Buildable::GetRefundOperation() const {
    // The percentage is used as a plain factor and the result is rounded down: 0.5 of 1001 dollars
    // refunds 500.
    const int dollars = FloorToInt(_configuration->SellPercentage() * static_cast<float>(GetRefundValue()));
    return {FinancialOperationId::Dismantling, CurrencyType::Dollar, dollars,
            FinancialOperationUtils::BuildableFinancialCategory(*this), true};
}

bool Buildable::IsLast(bool includeClosed) const {
    return GameEngine::BuildableManager().GetActiveBuildableCount(BuildableId(), includeClosed) == 1;
}

bool Buildable::CanDismantle() const {
    // An uneditable kind can never go. A kind that must keep its last one can go while the count,
    // closed ones included, is not 1.
    return !_configuration->Uneditable() && !(_configuration->CantSellLast() && IsLast(true));
}

bool Buildable::TrySell() {
    // These two cases fail without a message. Dismantle sets _isBeingDestroyed, which stops a
    // second sale, and a second refund, while the object waits to be destroyed.
    if (_configuration->Uneditable() || _isBeingDestroyed) return false;
    if (!CanDismantle() || _configuration->CantSell()) return Refuse("FloatingText/Equipment/LastEquipmentError");
    _isBeingSold = true;
    Sell();
    return true;
}

void Buildable::Sell() {
    if (const auto state = GetEquipmentStateManager()) state->Sell(*this);
    // One that is not active may still be under construction, so it also leaves the
    // BuilderEngine's list.
    if (!IsActive()) {
        RemoveInactiveFromGameEngine();
        BuilderEngine::RemoveBuildableInConstruction(this);
    }
    CurrencyManager::AddAmount(GetRefundOperation());
    VelkorAnalytics::LogEvent("builder_element_sold", false, true, {{"element_id", BuildableId()}});
    RemoveFromSave();
    RemoveFromBuilderGrid();
    Dismantle();
    // The object can still be named here because Dismantle destroys it with a delay.
    Log::Info("Sell and destroy - " + GetSceneObject().Name());
}

void Buildable::Dismantle() {
    RemoveFromGameEngine();
    DisplayGreyModeInfoBubble(false);
    HideAoeOutline();
    HidePlacementSurfaceVisual();
    _isBeingDestroyed = true;
    Destroy(&GetSceneObject(), 0.3F);
}

bool Buildable::CanStash() {
    // Unlike TrySell, this does not look at CantSell, so a kind that cannot be sold may still be
    // stashed.
    return CanDismantle() || Refuse("FloatingText/Equipment/LastEquipmentError");
}

void Buildable::Stash() {
    // The flag, the save and the inventory change together, and Unstash reverses all three. The
    // stash date is in game time, not the wall clock used for construction. The builder grid is
    // not touched here.
    _isStashed = true;
    Saved<BuildableTables>().SetStashed(GetTableName(), _uid, true);
    Saved<BuildableTables>().SetStashDate(GetTableName(), _uid, GameEngine::GetTime());
    PlayerInventory::Get().Buildables->Add(*_configuration);
    DisplayGreyModeInfoBubble(false);
}

void Buildable::Unstash() {
    _isStashed = false;
    Saved<BuildableTables>().SetStashed(GetTableName(), _uid, false);
    PlayerInventory::Get().Buildables->Remove(*_configuration);
}

}  // namespace paxhaven
