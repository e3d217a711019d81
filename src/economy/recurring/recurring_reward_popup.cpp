/*
 * Builds the popup's view models out of the rewards and the streak, and brings them to the screen.
 * The factory functions copy what they read, so a model is a snapshot that does not follow later
 * changes. Two listeners wait on the manager's popup property: one opens the screen, the other
 * hands the model to the holder and the rows to the list. The bonus steps have no listener of
 * their own; they watch for a model that carries IConsecutiveBonus.
 */
#include "economy/recurring/recurring_reward_popup.h"

#include "economy/recurring/recurring_reward_manager.h"
#include "economy/wallet/currency_info.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/screen_layer.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {

SELECTOR(StringSelector, ICharacterImageUrl, CharacterImageUrl);
// The text and its flag are bound separately, so one interface needs two selectors.
SELECTOR(StringSelector, IRemainingTime, RemainingTime);
SELECTOR(BoolSelector, IRemainingTime, HasRemainingTime);

REFLECT(ConsecutiveBonusListView, _bonusViewHolders, _idleImageColor, _idleTextColor, _previousImageColor,
        _selectedImageColor, _selectedTextColor);
REFLECT(RecurringRewardPopupListener);
REFLECT(RecurringRewardPopupOpener, _popup);
REFLECT(RecurringRewardPopupBinder, _modelHolder, _recurringRewardAdapter);
REFLECT(RecurringRewardPopupAdapter);

namespace RecurringRewardViewModelFactory {

RecurringRewardPopupViewModel GetRecurringRewardViewModel(const ShopRecurringRewardGlobal& global,
                                                          const std::vector<Ptr<RecurringReward>>& subscriptions,
                                                          Action collect) {
    RecurringRewardPopupViewModel model;
    model.CharacterImageUrl = global.PopupCharacterUrl();
    model.BackgroundImageUrl = global.PopupBackgroundUrl();
    // Keeps the order given, which from the manager is fewest remaining first.
    for (const Ptr<RecurringReward>& subscription : subscriptions)
        model.RecurringRewardList.push_back(GetRecurringRewardItemViewModel(*subscription));
    model.ConsecutiveBonusList = global.ConsecutiveBonusList();
    // The manager moves the streak on before it calls this, so the index already counts the claim
    // about to be made.
    model.CurrentBonusIndex = global.GetStreakIndex();
    model.ButtonAction = std::move(collect);
    return model;
}

RecurringRewardPopupItemViewModel GetRecurringRewardItemViewModel(const RecurringReward& subscription) {
    RecurringRewardPopupItemViewModel item;
    item.Text = subscription.Title();
    const Ref<CurrencyInfo> currency = subscription.GetRecurringRewardCurrencyInfo();
    // Without a currency both images keep their defaults, and the price below is the bare amount
    // with no sprite.
    if (currency) {
        item.BackgroundImageUrl = currency->S3BackgroundUrl();
        item.Image = currency->OfferBigIcon();
    }
    // What is left after the claim that this popup collects, counted in the reward's own periods: three weeks left are
    // not three days.
    const int left = subscription.TotalRewardCount - subscription.ClaimedRewardCount - 1;
    // With 7 in total and 4 claimed, 2 are left and the text is 2 followed by the period's label.
    // With 6 claimed none is left, and the last-day text takes its place.
    item.RemainingTime = left > 0 ? fmt::format("{}{}", left, subscription.PeriodLabel().ToString())
                                  : LocalizedString::FromKey("Menus/Shop/Popup/RecurringReward/LastDay").ToString();
    item.HasRemainingTime = true;

    const std::string amount =
        AbbreviationUtility::Format(subscription.GetRecurringRewardCurrencyMultipliedAmount(), AbbreviationMode::Short);
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    // The conditional yields a pointer by value, and binding it to a const reference keeps it
    // alive to the end of the function.
    const auto& global = manager ? manager->GetShopRecurringRewardGlobal() : nullptr;
    // Index 0 is the first step of the streak and stays white; the highlight starts at the second.
    const Color color = global && global->GetStreakIndex() >= 1 ? manager->SelectedTextColor() : Color::White();
    // Only the first six digits go into the tag, which drops an alpha part: FF8800FF becomes
    // FF8800.
    item.Price = fmt::format("<color=#{}>{}</color>{}", color.ToHex().substr(0, 6), amount,
                             currency ? TextIconSheetExtensions::ToSpriteTag(currency->SpriteAtlasIndex(), true) : "");
    return item;
}

// The outline has its own colour because a step already passed differs from a coming one in
// nothing else.
ConsecutiveBonusViewModel GetConsecutiveBonus(const ConsecutiveBonusEntry& entry, Color color, Color textColor,
                                              Color outlineColor) {
    ConsecutiveBonusViewModel model;
    // The shortest digits that read back as the same single-precision value: x1.5, x2.
    model.Text = fmt::format("x{}", entry.Multiplier());
    model.Color = color;
    model.TextColor = textColor;
    model.OutlineColor = outlineColor;
    model.Tooltip = Make<RecurringRewardStreakTooltipViewModel>();
    return model;
}

}  // namespace RecurringRewardViewModelFactory

// Binds again for each model that arrives, so a popup shown later refreshes the same holders.
void ConsecutiveBonusListView::OnStart() {
    GetModelObservableNotNull<IConsecutiveBonus>(this)
        .Subscribe(
            [this](const auto& model) { BindConsecutiveBonus(model->CurrentBonusIndex, model->ConsecutiveBonusList); })
        .AddTo(this);
}

void ConsecutiveBonusListView::BindConsecutiveBonus(int currentIndex,
                                                    const std::vector<ConsecutiveBonusEntry>& bonuses) {
    // Checked before any holder is touched: on a mismatch the steps keep what they showed, and the
    // loop below can index both lists with one counter.
    if (_bonusViewHolders.size() != bonuses.size()) {
        Logs::RecurringReward.Error().Write(
            fmt::format("There is a mismatch between holders [{}] and bonus amount [{}]", _bonusViewHolders.size(),
                        bonuses.size()));
        return;
    }
    for (int i = 0; i < std::ssize(bonuses); ++i) {
        const bool current = i == currentIndex;
        // At index 2 of four steps, 0 and 1 get the previous outline, 2 the selected one and 3 the
        // idle one. Image and text know only selected and idle, so 0, 1 and 3 look alike there.
        const Color outline = current ? _selectedImageColor : i < currentIndex ? _previousImageColor : _idleImageColor;
        _bonusViewHolders[i]->SetModel(RecurringRewardViewModelFactory::GetConsecutiveBonus(
            bonuses[i], current ? _selectedImageColor : _idleImageColor, current ? _selectedTextColor : _idleTextColor,
            outline));
    }
}

void RecurringRewardPopupListener::OnStart() {
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    // Without a manager there is no subscription, and this listener stays idle from then on.
    if (!manager) return Logs::RecurringReward.Error().Write("There is no recurring reward manager to listen to.");
    // Closing the popup sets the property to null; the filter keeps that from reaching the
    // subclasses, which take a reference.
    Observable<Ptr<RecurringRewardPopupViewModel>>(manager->RecurringRewardSubscriptionPopupViewModel())
        .NotNull()
        .Subscribe([this](const Ptr<RecurringRewardPopupViewModel>& model) { OnRewardReceived(*model); })
        .AddTo(this);
}

// Leaves the model alone, as the binder receives the same one through its own subscription.
void RecurringRewardPopupOpener::OnRewardReceived(const RecurringRewardPopupViewModel&) {
    _popup->Open(ScreenLayer::Popup);
}

void RecurringRewardPopupBinder::OnRewardReceived(const RecurringRewardPopupViewModel& model) {
    _modelHolder->SetModel(model);
    // The rows go to the adapter directly, since it takes items and not a whole model.
    _recurringRewardAdapter->SetItems(model.RecurringRewardList);
}

// Overrides the former rows, so those of an earlier popup do not stay among the new ones.
void RecurringRewardPopupAdapter::SetItems(const std::vector<RecurringRewardPopupItemViewModel>& items) {
    Replace(items, ReplacingMode::Override);
}

}  // namespace paxhaven
