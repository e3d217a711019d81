/*
 * Defines the events about money and the shop: consumables earned and spent, expenses, missing
 * currency, failed shop fetches, recurring rewards, skipped time and auto-planning. Each
 * constructor passes a name and parameters on to its base, with AirportId() in the list for some
 * of them. The auto-planning preview and validation events share AutoPlanningEventBase, which lays
 * out one AutoPlanningEventFigures as parameters, so both carry the same keys and can be compared.
 */
#pragma once

#include "services/analytics/analytics_event.h"

namespace paxhaven {

// The event name itself depends on an argument: "spent" gives "consumable_spent". Nothing checks
// the text, so any other word would produce an event under a new name.
struct ConsumableTransactionEvent final : ListedEvent {
    /// `transaction` is "spent" or "earned".
    ConsumableTransactionEvent(const std::string& transaction, const std::string& type, std::int64_t amount,
                               const std::string& context)
        : ListedEvent("consumable_" + transaction, {{"type", type}, {"amount", amount}, {"context", context}}) {}
};

/// The operation is a FinancialOperationId. Outside a tutorial funnel its id is empty.
struct ExpenseOverflowEvent final : ListedEvent {
    // Goes out as "funnel_expense" even when funnelId is empty, so the empty id is what marks an
    // expense made outside a funnel.
    ExpenseOverflowEvent(const AnalyticsValue& financialOpId, const std::string& currencyId, std::int64_t purchaseCost,
                         const std::string& funnelId)
        : ListedEvent("funnel_expense", {{"financial_op_id", financialOpId},
                                         {"currency_id", currencyId},
                                         {"purchase_cost", purchaseCost},
                                         {"funnel_id", funnelId}}) {}
};

struct NotEnoughCurrencyEvent final : ListedEvent {
    explicit NotEnoughCurrencyEvent(const std::string& currencyId)
        : ListedEvent("not_enough_currency", {{"currency_id", currencyId}, AirportId()}) {}
};

struct IAPFetchFailedEvent final : ListedEvent {
    explicit IAPFetchFailedEvent(const std::string& shopError)
        : ListedEvent("iap_fetch_failed", {{"shop_error", shopError}}) {}
};

struct ShopRecurringCollectEvent final : ListedEvent {
    // The currency may be absent; the optional is handed over as it is, with no made-up currency
    // in its place. The numeric arguments convert into one another, so a swapped pair would still
    // compile.
    ShopRecurringCollectEvent(const std::string& recurringRewardId, int recurringRewardStreak,
                              float recurringRewardStreakMultiplier, int recurringRewardRemaining,
                              int recurringRewardDuration, const std::optional<std::string>& currencyId)
        : ListedEvent("shop_recurring_reward_collect",
                      {{"recurring_reward_id", recurringRewardId},
                       {"recurring_reward_streak", recurringRewardStreak},
                       {"recurring_reward_streak_multiplier", recurringRewardStreakMultiplier},
                       {"recurring_reward_remaining", recurringRewardRemaining},
                       {"recurring_reward_duration", recurringRewardDuration},
                       {"currency_id", currencyId}}) {}
};

struct AutoPlanningRecurringRewardCollectEvent final : ListedEvent {
    explicit AutoPlanningRecurringRewardCollectEvent(const std::string& recurringRewardId)
        : ListedEvent("auto_planning_recurring_reward_collect", {{"recurring_reward_id", recurringRewardId}}) {}
};

struct TimeSkippedEvent final : ListedEvent {
    TimeSkippedEvent(std::int64_t secondsSkipped, int skipTimeIndex, const std::string& skipTimeType)
        : ListedEvent("time_skipped", {{"seconds_skipped", secondsSkipped},
                                       {"skip_time_index", skipTimeIndex},
                                       {"skip_time_type", skipTimeType},
                                       AirportId()}) {}
};

// Names the skip by its shop id and the number remaining, where TimeSkippedEvent names it by index
// and type.
struct TimeSkippedShopEvent final : ListedEvent {
    TimeSkippedShopEvent(std::int64_t secondsSkipped, const std::string& skipTimeShopId, int skipTimeShopRemaining)
        : ListedEvent("time_skipped_shop", {{"seconds_skipped", secondsSkipped},
                                            {"skip_time_shop_id", skipTimeShopId},
                                            {"skip_time_shop_remaining", skipTimeShopRemaining},
                                            AirportId()}) {}
};

// Raised with either answer: a refusal is an event with accepted set to false, not a missing
// event.
struct OptinPopupChoiceEvent final : ListedEvent {
    explicit OptinPopupChoiceEvent(bool accepted) : ListedEvent("optin_popup_choice", {{"accepted", accepted}}) {}
};

struct SaveIndebtedPlayerEvent final : ListedEvent {
    SaveIndebtedPlayerEvent() : ListedEvent("save_indebted_player", {PlayerId(), AirportId()}) {}
};

/// What the final preview of an auto-planning holds.
struct AutoPlanningEventFigures {
    // Every figure starts at zero, so one that is left unset is sent as 0.
    int Price = 0;
    std::int64_t FreeTokenAmount = 0;
    int TotalRamps = 0, SelectedRamps = 0, TotalFlightPlaced = 0;
    int TotalRegularContractPlaced = 0, TotalCharterContractPlaced = 0, RemainingSlots = 0;
    // Compares every member, and a member added later is included by itself. To be sent, it must
    // also be added to the list in AutoPlanningEventBase.
    bool operator==(const AutoPlanningEventFigures&) const = default;
};

// The keys do not always follow the members: TotalFlightPlaced goes as "flight_placed", while
// TotalRamps goes as "total_ramps". The derived types supply nothing but the event name.
struct AutoPlanningEventBase : ListedEvent {
    AutoPlanningEventBase(std::string name, const AutoPlanningEventFigures& figures)
        : ListedEvent(std::move(name), {{"price", figures.Price},
                                        {"free_token_amount", figures.FreeTokenAmount},
                                        {"total_ramps", figures.TotalRamps},
                                        {"selected_ramps", figures.SelectedRamps},
                                        {"flight_placed", figures.TotalFlightPlaced},
                                        {"regular_contract_placed", figures.TotalRegularContractPlaced},
                                        {"charter_contract_placed", figures.TotalCharterContractPlaced},
                                        {"remaining_slots", figures.RemainingSlots}}) {}
};

struct AutoPlanningPreviewOpenEvent final : AutoPlanningEventBase {
    explicit AutoPlanningPreviewOpenEvent(const AutoPlanningEventFigures& figures)
        : AutoPlanningEventBase("auto_planning_preview_opened", figures) {}
};

struct AutoPlanningValidatedEvent final : AutoPlanningEventBase {
    explicit AutoPlanningValidatedEvent(const AutoPlanningEventFigures& figures)
        : AutoPlanningEventBase("auto_planning_validated", figures) {}
};

}  // namespace paxhaven
