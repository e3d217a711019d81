/*
 * Shows the time left of a running order and lets the player end it with hard currency or shorten
 * it with an ad. Follow stores the terms and observes Remaining, whose changes make Show redraw
 * the texts and the gauge. Both buttons act on the order only through the callbacks in the terms,
 * so the display catches up by observing the new delivery time.
 */
#include "ui/equipmentpopups/kinds/order_countdown.h"

#include "app/config/settings/speed_up_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "services/ads/ad_buttons.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(OrderCountdown, _timeLeft, _speedUpCost, _gauge, _adGauge, _speedUpButton, _adButton);

std::string OrderCountdown::DescribeRemaining(std::int64_t seconds) {
    // 3725 seconds give 1 hour and 62 % 60 = 2 minutes, shown as "1h 2m"; seconds appear only
    // below an hour.
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
    return hours == 0 ? fmt::format("{}m {}s", minutes, seconds % 60) : fmt::format("{}h {}m", hours, minutes);
}

// Both handlers call into the terms, so Follow must have run before a button is used.
void OrderCountdown::OnCreate() {
    _speedUpButton->OnClick().Subscribe([this] { DeliverAtOnce(); }).AddTo(this);
    _adButton->RewardedAdSeen().Subscribe([this] { ShortenByAd(); }).AddTo(this);
}

Subscription OrderCountdown::Follow(Terms terms) {
    _terms = std::move(terms);
    _adGauge->SetFillAmount(0);
    return ObserveEveryValueChanged([this] { return Remaining(); }).Subscribe([this] { Show(); });
}

std::optional<std::int64_t> OrderCountdown::Remaining() const {
    const std::optional<std::int64_t> time = _terms.DeliveryTime();
    if (!time) return std::nullopt;
    // An overdue order counts as 0 and stays distinct from no order at all, which returns nothing.
    return std::max<std::int64_t>(*time - Times::GetCurrentIrlTimestamp(), 0);
}

float OrderCountdown::ShareOf(std::int64_t seconds) const {
    // The lower bound of 1 prevents a division by zero when no duration is set.
    return static_cast<float>(seconds) / static_cast<float>(std::max<std::int64_t>(_terms.Duration, 1));
}

void OrderCountdown::Show() {
    const std::int64_t remaining = Remaining().value_or(0);
    const int cost = Utils::GetSpeedUpCost(static_cast<double>(remaining));
    _timeLeft->SetText(remaining > 0 ? DescribeRemaining(remaining) : "");
    _speedUpCost->SetText(cost == 0 ? Translations::Translate("BaseTranslation/Free")
                                    : std::to_string(cost) + TextIconSheet::GetHardCurrencySpriteTag());
    _gauge->SetFillAmount(ShareOf(remaining));
}

void OrderCountdown::DeliverAtOnce() {
    const std::optional<std::int64_t> remaining = Remaining();
    if (!remaining) return;
    // The cost is computed again at the click, from the time left now.
    const int cost = Utils::GetSpeedUpCost(static_cast<double>(*remaining));
    if (!CurrencyManager::CanAfford(CurrencyType::HardCurrency, cost)) {
        if (!_terms.UnaffordableLog.empty()) Log::Info(_terms.UnaffordableLog);
        return;
    }
    if (cost > 0)
        CurrencyManager::RemoveAmount(FinancialOperation(FinancialOperationId::SpeedUp, CurrencyType::HardCurrency,
                                                         cost, _terms.SpeedUpCategory, true));
    _terms.Deliver();
}

void OrderCountdown::ShortenByAd() {
    // The order may have arrived while the ad played.
    const std::optional<std::int64_t> remaining = Remaining();
    if (!remaining) return;
    const int reduction = _adButton->CurrentSecondsReduced();
    // An ad worth 1800 seconds delivers an order with 1200 left directly.
    if (reduction >= *remaining) return _terms.Deliver();
    _terms.SpeedUp(reduction);
    // The remaining time was read before SpeedUp, so the ad gauge runs from the old share to the
    // new one. With 3000 of 3600 seconds left and 1800 taken off, it falls from 0.83 to 0.33.
    Tween::Value(this, ShareOf(*remaining), ShareOf(*remaining - reduction), 1,
                 [this](float share) { _adGauge->SetFillAmount(share); })
        .SetEase(Ease::OutQuint)
        .OnComplete([this] { _adGauge->SetFillAmount(0); });
}

}  // namespace paxhaven
