#include "airport/buildables/terminal/shop.h"

#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/buildable_tables.h"
#include "simulation/core/light_simulation.h"
#include "simulation/equipment/engine_pax_services.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/tap_to_collect.h"

namespace paxhaven {
namespace {

bool IsLive() {
    return UserSaveManager::UserSave() && GameInitializationStatus::GameReady().Value() &&
           !LightSimulation::SimulationIsRunning().Value();
}

void Increase(ReactiveProperty<std::int64_t>& total, std::int64_t amount) {
    total.SetValue(total.Value() + amount);
}

/// What a tap on the coin pays for the takings in the till: each customer's spending, and 35 cents more a customer,
/// rounded down.
std::int64_t TillPayment(std::int64_t earnings, std::int64_t income) {
    constexpr float kGainsOnCollectBonusPercentage = 0.35F;
    const std::int64_t customers = income == 0 ? 0 : earnings / income;
    return earnings + ToInt64(kGainsOnCollectBonusPercentage * static_cast<float>(customers));
}

}  // namespace

REFLECT(Shop);

void Shop::OnCreate() {
    EquipmentWithQueue::OnCreate();
    // What a restore sets is no news, and one out of the stash is restored while the game is live.
    const auto isNews = [this] { return IsLive() && IsActive() && !IsStashed(); };
    Twin()
        .DailyCustomers.Where(isNews)
        .Subscribe([this](std::int64_t customers) { OnDailyCustomersChanged(customers); })
        .AddTo(this);
    Twin()
        .TotalRentEarned.Where(isNews)
        .Subscribe([this] { Saved<BuildableTables>().UpdateShopRent(SaveRow()); })
        .AddTo(this);
}

int Shop::RentEarnings() const {
    return Twin().RentEarnings();
}

void Shop::OnDailyCustomersChanged(std::int64_t customers) {
    if (customers == 0) return Saved<BuildableTables>().UpdateShop(SaveRow());
    if (!_collectTimer.IsActive() && !_readyToCollectGains) StartCollectTimer();
    Increase(Twin().UncollectedEarnings, Twin().GetShopInfo().IncomeByPax().Value());
    if (EnableUiFeedback() && !LightSimulation::SimulationIsRunning().Value())
        UIWorldItemMoneyEarningPaxController::Instance()->DisplayNewEarning(0, GetTransform().Position());
}

void Shop::StartCollectTimer() {
    StartCollectTimer(TimeSpan::FromMinutes(Configuration()->TapGameplayCooldown()));
}

void Shop::StartCollectTimer(TimeSpan wait) {
    _collectTimer = GameDate::Current().ObserveGameDateIn(wait).Subscribe([this] { SetReadyToCollect(true); });
}

void Shop::SetReadyToCollect(bool ready) {
    _readyToCollectGains = ready;
    UIWorldItemShopTapToCollectController::Instance()->ShopEarningsTapToCollect(this, ready);
}

void Shop::CollectAccumulatedGains() {
    if (!_readyToCollectGains) return;
    GetComponentInChildren<TapToCollect>()->Collect();
    SetReadyToCollect(false);

    EngineShop& shop = Twin();
    const std::int64_t amount = TillPayment(shop.UncollectedEarnings.Value(), shop.GetShopInfo().IncomeByPax().Value());
    CurrencyManager::AddAmount(
        {FinancialOperationId::ShopSales, CurrencyType::Dollar, amount, FinancialOperationCategory::Default, true});
    UIWorldItemMicroInformationBuilderController::Instance()->Show(GetTransform().Position(), amount);
    Increase(shop.TotalCashEarned, amount);
    Increase(shop.DailyCashEarned, amount);
    shop.UncollectedEarnings.SetValue(0);
    Saved<BuildableTables>().UpdateShop(SaveRow());
    _onTap.OnNext(amount);
}

void Shop::RestoreInfoFromSave(const BuildableRow& saved) {
    EquipmentWithQueue::RestoreInfoFromSave(saved);
    const auto& row = static_cast<const ShopRow&>(saved);
    EngineShop& shop = Twin();
    shop.TotalCashEarned.SetValue(row.TotalCashEarned);
    shop.TotalRentEarned.SetValue(row.RentEarnings);
    shop.DailyCustomers.SetValue(row.DailyCustomers);
    // The save keeps the day's customers and the till, not what the taps paid. Today's customers whose money has left
    // the till were paid by its rule, extra and all, as the day's accounts booked it; those whose money is still in
    // it are counted when it is collected.
    const std::int64_t income = shop.GetShopInfo().IncomeByPax().Value();
    const std::int64_t waiting = income == 0 ? 0 : row.UncollectedEarnings / income;
    const std::int64_t collected = std::max<std::int64_t>(row.DailyCustomers - waiting, 0);
    shop.DailyCashEarned.SetValue(TillPayment(collected * income, income));
    shop.UncollectedEarnings.SetValue(row.UncollectedEarnings);
    // The takings in the till have waited since before the save, however long: the coin for them shows as the clock
    // goes on, rather than after the whole wait again. A till ready when the player left for the globe took two more
    // hours of the game to show its coin on the return.
    if (row.UncollectedEarnings > 0) StartCollectTimer(TimeSpan::Zero());
}

bool Shop::TrySell() {
    if (MustBeClosedToSell()) return Refuse("FloatingText/Equipment/NotClosedError");
    return EquipmentWithQueue::TrySell();
}

void Shop::Dismantle() {
    _collectTimer.Dispose();
    SetReadyToCollect(false);
    EquipmentWithQueue::Dismantle();
}

void Shop::Stash() {
    CollectAccumulatedGains();
    Saved<BuildableTables>().UpdateShop(SaveRow());
    EquipmentWithQueue::Stash();
}

void Shop::Select() {
    IsActive() && !IsClosed() && _readyToCollectGains ? CollectAccumulatedGains() : EquipmentWithQueue::Select();
}

void Shop::FillOwnColumns(ShopRow& row) const {
    const EngineShop& shop = Twin();
    row.TotalCashEarned = shop.TotalCashEarned.Value();
    row.RentEarnings = shop.TotalRentEarned.Value();
    row.DailyCustomers = shop.DailyCustomers.Value();
    row.UncollectedEarnings = shop.UncollectedEarnings.Value();
}

}  // namespace paxhaven
