/*
 * Counts and grants time skips: free, ad and paid ones limited per period, and shop ones held as a
 * stock. A skip is first consumed, which saves and logs the new count, and then its seconds join a
 * queue that Update hands to the game engine one at a time. The first limited skip starts a period
 * in real time, at whose end the three counters return to zero. Restore only loads the counts, so
 * InitializeDefaultSkipTimeReset has to follow it to watch for that end again.
 */
#include "liveops/skip_time/skip_time_manager.h"

#include "app/config/settings/game_engine_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/reactive/timers.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

REFLECT(SkipTimeManager, _skipTimeConfig, _skipTimeColorThresholds);

int SkipTimeManager::RemainingFreeSkips() const {
    // Can exceed the configured number after a gift: with 3 free skips and a counter of -2 it
    // gives 5.
    return _skipTimeConfig->SkipTimeFree() - _default.CounterFree;
}

int SkipTimeManager::RemainingAdSkips() const {
    return _skipTimeConfig->SkipTimeAd() - _default.CounterAd;
}

SkipTimeManager::PaidSkips SkipTimeManager::RemainingPaidSkipsWithPrice() const {
    const SkipTimeInfo& config = *_skipTimeConfig;
    // The empty result has 0 remaining and no price, and the missing price is what stops
    // RequestSkipTime from charging.
    if (_default.CounterPaid >= config.SkipTimePaid()) return {};
    // Each paid skip of the period raises the next price: with a first price of 10, a step of 5
    // and 2 taken, the next costs 20.
    return {config.SkipTimePaid() - _default.CounterPaid,
            config.SkipTimeInitialPrice() + _default.CounterPaid * config.SkipTimePriceIncrement()};
}

const SkipTimeInfoColorThreshold* SkipTimeManager::GetSkipTimeColorThreshold(std::int64_t seconds) const {
    const SkipTimeInfoColorThreshold* best = nullptr;
    for (const SkipTimeInfoColorThreshold& threshold : _skipTimeColorThresholds->Thresholds()) {
        const int minimum = threshold.MinimumSkipTimeMinutes();
        // Finds the highest minimum that is reached, whatever the order of the list; among equal
        // ones the first stays. Minutes round down, so 1799 seconds count as 29 and miss a
        // threshold of 30.
        if (minimum <= seconds / 60 && (!best || minimum > best->MinimumSkipTimeMinutes())) best = &threshold;
    }
    return best;
}

void SkipTimeManager::RequestSkipTime(SkipTimeType type, const std::string& shopId) {
    if (type == SkipTimeType::Free || type == SkipTimeType::Shop) return ProceedSkipTime(type, shopId);
    if (type != SkipTimeType::Paid) return;
    // Read before the skip is consumed, since that raises the counter and with it the price. A
    // price exists only while a paid skip remains, so the charge below has a skip to pay for.
    const std::optional<int> price = RemainingPaidSkipsWithPrice().Price;
    if (!price || !CurrencyManager::CanAfford(CurrencyType::HardCurrency, *price)) return;
    CurrencyManager::RemoveAmount({FinancialOperationId::SpeedUp, CurrencyType::HardCurrency, *price,
                                   FinancialOperationCategory::SpeedUpSkipTime, true});
    ProceedSkipTime(type);
}

void SkipTimeManager::ProceedSkipTime(SkipTimeType type, const std::string& shopId) {
    const std::optional<int> seconds =
        type == SkipTimeType::Shop ? ConsumeSkipTimeShop(shopId) : ConsumeDefaultSkip(type);
    if (!seconds) return;
    _updated.Trigger();
    _waitingSkips.push_back(*seconds);
    // Tries to run the skip at once instead of in the next frame; if the engine is busy, it stays
    // in the queue.
    Update();
}

void SkipTimeManager::Update() {
    if (_waitingSkips.empty() || !GameEngine::Instance()) return;
    if (LightSimulation::SimulationIsRunning().Value() || GameEngine::TimeManager().SkippingTime.Value()) return;
    const int seconds = _waitingSkips.front();
    // One entry leaves per call, and before the engine is called, so nothing that happens during
    // the skip can find it again.
    _waitingSkips.pop_front();
    GameEngine::SkipTime(seconds);
}

std::optional<int> SkipTimeManager::ConsumeDefaultSkip(SkipTimeType type) {
    // Comes before the remaining number is worked out and the counter rises, so the skip counts in
    // the period that it opens.
    StartCooldownIfNeeded();
    const auto consume = [&](int& counter, int remaining, std::string_view kind) -> std::optional<int> {
        // The number was taken before the increment, so 1 still allows the last skip.
        if (remaining < 1) {
            Logs::SkipTime.Error().Write("Trying to do {} skip time but none remaining", kind);
            return std::nullopt;
        }
        ++counter;
        SaveDefault();
        VelkorAnalytics::LogEvent(
            TimeSkippedEvent(_skipTimeConfig->SkipTimeDurationInSeconds(), counter, ToString(type)));
        return _skipTimeConfig->SkipTimeDurationInSeconds();
    };
    switch (type) {
        case SkipTimeType::Free: return consume(_default.CounterFree, RemainingFreeSkips(), "free");
        case SkipTimeType::Ad: return consume(_default.CounterAd, RemainingAdSkips(), "ad");
        case SkipTimeType::Paid: return consume(_default.CounterPaid, RemainingPaidSkipsWithPrice().Remaining, "paid");
        default: throw std::invalid_argument("Unknown skip time time: " + ToString(type));
    }
}

std::optional<int> SkipTimeManager::ConsumeSkipTimeShop(const std::string& id) {
    const auto item = std::ranges::find(_shop, id, &SkipTimeShop::Id);
    if (item == _shop.end()) {
        Logs::SkipTime.Error().Write("Skip time shop not found: {}", id);
        return std::nullopt;
    }
    item->RemoveRemaining(1);
    Saved<SkipTimeTable>().AddOrUpdateSkipTimeShop(item->Save());
    VelkorAnalytics::LogEvent(TimeSkippedShopEvent(item->Duration(), id, item->Remaining()));
    // Copied first, because erasing a used-up item leaves the iterator invalid.
    const int seconds = item->Duration();
    if (item->Remaining() < 1) _shop.erase(item);
    return seconds;
}

void SkipTimeManager::AddSkipTimeShop(const std::string& id, int amount, int duration, int order) {
    auto item = std::ranges::find(_shop, id, &SkipTimeShop::Id);
    if (item == _shop.end()) {
        // Insertion can move the vector's storage, so the iterator it returns is the one to use
        // for the save below.
        item = _shop.insert(item, SkipTimeShop(id, duration, amount, order));
    } else {
        item->AddRemaining(amount);
    }
    Saved<SkipTimeTable>().AddOrUpdateSkipTimeShop(item->Save());
}

void SkipTimeManager::StartCooldownIfNeeded() {
    // A running period keeps its end: if a skip at second 1000 sets the end to 4600, another at
    // 2000 leaves it there.
    if (_default.IrlResetDate != 0) return;
    _default.IrlResetDate = Times::GetCurrentIrlTimestamp() + _skipTimeConfig->SkipTimeResetDurationInSeconds();
    SaveDefault();
    InitializeDefaultSkipTimeReset();
}

void SkipTimeManager::InitializeDefaultSkipTimeReset() {
    if (_default.IrlResetDate == 0) return _reset.Dispose();
    const auto isOver = [this] { return Times::GetCurrentIrlTimestamp() >= _default.IrlResetDate; };
    // A period that ran out while the game was closed ends here, without a wait.
    if (isOver()) return ResetDefaultSkipTimeCounter();
    // By the wall clock: a timer would stand still while the game is minimised.
    _reset = WaitUntil(isOver).Subscribe([this] { ResetDefaultSkipTimeCounter(); });
}

void SkipTimeManager::ResetDefaultSkipTimeCounter() {
    // Clears the end date too, so the next limited skip opens a new period. Gifted free skips that
    // are left go with the counter.
    _default = {};
    SaveDefault();
    _updated.Trigger();
}

void SkipTimeManager::GiveFreeSkips(int amount) {
    _default.CounterFree -= amount;
    SaveDefault();
    _updated.Trigger();
}

void SkipTimeManager::SaveDefault() const {
    SkipTimeTable& table = Saved<SkipTimeTable>();
    table.UpdateSkipTimeCounterFree(_default.CounterFree);
    table.UpdateSkipTimeCounterAd(_default.CounterAd);
    table.UpdateSkipTimeCounterPaid(_default.CounterPaid);
    table.UpdateSkipTimeResetTime(_default.IrlResetDate);
}

void SkipTimeManager::Restore(const std::vector<SkipTimeShopRow>& rows) {
    SkipTimeTable& table = Saved<SkipTimeTable>();
    _shop.clear();
    for (const SkipTimeShopRow& row : rows) _shop.emplace_back(row);
    // The order has to match the fields of SkipTimeDefault: free, ad, paid, end date.
    _default = {table.SkipTimeCounterFree(), table.SkipTimeCounterAd(), table.SkipTimeCounterPaid(),
                table.SkipTimeResetDate()};
}

}  // namespace paxhaven
