/*
 * Fills the list of time skips and acts on a tap. GetOptions builds the options anew from
 * SkipTimeManager, and RefreshSkipTimes turns them into rows, on each update the manager announces
 * and whenever the panel opens. The selectors expose the fields of a row to its template. A tap
 * goes back to the manager, or to a message when that option has run out, while a rewarded ad
 * takes its skip through its own button.
 */
#include "ui/catch_up/skip_times_adapter.h"

#include "app/config/config_images.h"
#include "app/config/settings/game_engine_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/art/sprite.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "services/ads/ad_buttons.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/binding/appliers.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

// Holds texts ready for display, so a template needs no knowledge of the option behind its row.
struct SkipTimeViewModel final : ViewModel, IStableId {
    VIEW_MODEL(SkipTimeViewModel);
    std::string StableId() const override { return Id; }

    std::string Id, Duration, ImageUrl, Remaining, Cost;
    bool ShowCost = false;
    Action UseSkipTimeAction;
};
SELECTOR(StringSelector, SkipTimeViewModel, Duration);
SELECTOR(StringSelector, SkipTimeViewModel, ImageUrl);
SELECTOR(StringSelector, SkipTimeViewModel, Remaining);
SELECTOR(StringSelector, SkipTimeViewModel, Cost);
SELECTOR(BoolSelector, SkipTimeViewModel, ShowCost);
SELECTOR(EngineActionSelector, SkipTimeViewModel, UseSkipTimeAction);

namespace {

// The greatest order comes first, and these values leave the middle to the shop's items: one of
// order 5 falls after the ad and before the paid skip.
constexpr int kOrderFreeAvailable = 1000, kOrderAd = 999, kOrderPaid = -999, kOrderFreeNotAvailable = -1000;
constexpr int kHour = 3600;

// Only a paid skip shows an amount: a cost of 50 with a sprite index of 3 gives "50 <sprite=3>".
// At a cost of 0 the sprite stands without a number. Ads, shop items and the filler get an empty
// text.
std::string CostOf(const SkipTimeModel& option) {
    if (option.Type == SkipTimeType::Free) return Translations::Translate("BaseTranslation/Free");
    if (option.Type != SkipTimeType::Paid) return {};
    return fmt::format("{} <sprite={}>", option.Cost > 0 ? std::to_string(option.Cost) : "",
                       CurrencyManager::GetInfo(CurrencyType::HardCurrency)->SpriteAtlasIndex());
}

SkipTimeViewModel ViewModelOf(const SkipTimeModel& option, Action use) {
    SkipTimeViewModel row;
    // The id must be unique in the list and the same from one refresh to the next, as the adapter
    // declares stable ids. Shop items share a type, so their shop id tells them apart; the other
    // types appear at most once.
    row.Id = ToString(option.Type) + option.ShopId;
    // Whole hours only: 7200 seconds give 2, and 5400 give 1.
    row.Duration = LocalizedString::FromKey("Homepage/SkipTime/AmountHours")
                       .Replace("#AMOUNT", std::to_string(option.DurationInSeconds / kHour));
    // A duration without a threshold leaves the image address empty.
    if (const auto* threshold = SkipTimeManager::Instance()->GetSkipTimeColorThreshold(option.DurationInSeconds))
        row.ImageUrl = BucketImageUrl("skiptime", threshold->ImageUrl());
    row.Remaining = std::to_string(option.Remaining);
    row.ShowCost = option.Type != SkipTimeType::Shop;
    row.Cost = CostOf(option);
    row.UseSkipTimeAction = std::move(use);
    return row;
}

}  // namespace

REFLECT(SkipTimesAdapter, _availableTemplate, _availableAdTemplate, _onCooldownTemplate, _redirectionFillerTemplate,
        _redirectionShop, _skipTimeIcon);

void SkipTimesAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    SkipTimeManager::Instance()->SkipTimesUpdatedSubject().Subscribe([this] { RefreshSkipTimes(); }).AddTo(this);
    // An option that comes or goes moves the others: the list starts again from its first.
    Items()
        .ObserveCountChanged()
        .ThrottleToEndOfFrame()
        .Subscribe([this] { GetRecyclerView()->GetScroller().JumpToPosition(0); })
        .AddTo(this);
}

SkipTimesAdapter::TemplateMap SkipTimesAdapter::GetViewHolderByType() const {
    return {{Available, _availableTemplate},
            {AvailableAd, _availableAdTemplate},
            {OnCooldown, _onCooldownTemplate},
            {RedirectionFiller, _redirectionFillerTemplate}};
}

std::vector<SkipTimeModel> SkipTimesAdapter::GetOptions() {
    const SkipTimeManager& skips = *SkipTimeManager::Instance();
    const int duration = skips.SkipTimeConfig().SkipTimeDurationInSeconds();
    // The price is optional, and without one no paid option is offered, whatever the count.
    const auto [paid, price] = skips.RemainingPaidSkipsWithPrice();
    std::vector<SkipTimeModel> options;
    if (skips.RemainingFreeSkips() > 0) {
        options.push_back({SkipTimeType::Free, skips.RemainingFreeSkips(), kOrderFreeAvailable, duration});
    } else {
        if (skips.RemainingAdSkips() > 0)
            options.push_back({SkipTimeType::Ad, skips.RemainingAdSkips(), kOrderAd, duration});
        if (price) options.push_back({SkipTimeType::Paid, paid, kOrderPaid, duration, *price});
        // This is decided before the shop's items are added, so having items to use does not
        // remove the countdown.
        if (options.empty()) options.push_back({SkipTimeType::Free, 0, kOrderFreeNotAvailable, duration});
    }
    for (const SkipTimeShop& item : skips.SkipTimesShop())
        if (item.Remaining() > 0)
            options.push_back({SkipTimeType::Shop, item.Remaining(), item.Order(), item.Duration(), 0, item.Id()});
    // Stable, so that items of equal order stay in the sequence in which they were added.
    std::ranges::stable_sort(options, std::greater(), &SkipTimeModel::Order);
    return options;
}

void SkipTimesAdapter::RefreshSkipTimes() {
    std::vector<ViewTypeItem> rows;
    for (const SkipTimeModel& option : GetOptions()) {
        // The count is tested before the type, so a paid skip that has a price but none remaining
        // also takes the cooldown template.
        const ViewType type = option.Remaining < 1              ? OnCooldown
                              : option.Type == SkipTimeType::Ad ? AvailableAd
                                                                : Available;
        // The action captures a copy of the option, since the list that GetOptions returned is
        // gone by the time of a tap.
        rows.emplace_back(type, ViewModelOf(option, [this, option] { OnSkipTimeClicked(option); }));
    }
    // The filler is added after the sorted options, so it is always last. GetOptions does not
    // include it, which is why RowCount adds one for it.
    if (_redirectionShop)
        rows.emplace_back(RedirectionFiller, ViewModelOf({SkipTimeType::RedirectionFiller}, OpenShop()));
    ReplaceImmediate(std::move(rows));
}

void SkipTimesAdapter::OnSkipTimeClicked(const SkipTimeModel& option) const {
    // The count is the one copied at the last refresh.
    if (option.Remaining > 0) return SkipTimeManager::Instance()->RequestSkipTime(option.Type, option.ShopId);
    MicroMessageOpener::OpenGenericFeedbackMicroMessage(
        Translations::Translate("Homepage/SkipTime/NoSkipTimeLeft"),
        Translations::Translate("Homepage/SkipTime/NoSkipTimeLeftRedirection"), _skipTimeIcon, OpenShop());
}

Action SkipTimesAdapter::OpenShop() const {
    // The action holds the shop itself and not this adapter, so it can be handed to a row or a
    // message on its own.
    return _redirectionShop ? Action([shop = _redirectionShop] { shop->Execute(); }) : Action();
}

/// How many skips of its kind a row has left, in words: a bare count on its picture, beside a price, read as another.
class SkipTimeRemainingApplier final : public TextApplier {
    REFLECTED(SkipTimeRemainingApplier, TextApplier);

    void ApplyDataOnView(const std::optional<std::string>& value) override {
        View()->SetText(
            value ? LocalizedString::FromKey("Homepage/SkipTime/Amount").Replace("#AMOUNT", *value).ToString() : "");
    }
};
REFLECT(SkipTimeRemainingApplier);

/// Counts down to the next free skips.
class SkipTimeCooldownTimerView final : public Behaviour {
    REFLECTED(SkipTimeCooldownTimerView, Behaviour);

    void OnEnable() override {
        // StartWith shows the time at once instead of after the first second. The ticking ends
        // when the object is disabled and starts again here when it is enabled.
        Interval(TimeSpan::FromSeconds(1)).StartWith(Unit()).Subscribe([this] { Show(); }).AddToOnDisable(this);
    }

    void Show() const {
        const std::int64_t reset = SkipTimeManager::Instance()->GetSkipTimeDefault().IrlResetDate;
        // Held at zero once the reset has passed, so the timer never counts below it.
        const std::int64_t seconds = std::max<std::int64_t>(reset - Times::GetCurrentIrlTimestamp(), 0);
        // From one hour up it shows hours and minutes, below that minutes and seconds: 5400 gives
        // 01h30m, and 3599 gives 59m59s.
        GetComponent<Text>()->SetText(ToText(TimeSpan::FromSeconds(static_cast<double>(seconds)),
                                             seconds >= kHour ? "hh'h'mm'm'" : "mm'm'ss's'"));
    }
};
REFLECT(SkipTimeCooldownTimerView);

class SkipTimeWithAdButton final : public ShowRewardedAdButton {
    REFLECTED(SkipTimeWithAdButton, ShowRewardedAdButton);

    void Initialize() override { _origin = AdOrigin::SkipTime; }

    void GrantReward() override {
        ShowRewardedAdButton::GrantReward();
        // The reward is being granted at this point, so the skip goes through ProceedSkipTime and
        // not through RequestSkipTime, which a tapped row uses.
        SkipTimeManager::Instance()->ProceedSkipTime(SkipTimeType::Ad);
    }
};
REFLECT(SkipTimeWithAdButton);

}  // namespace paxhaven
