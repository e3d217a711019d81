/*
 * Declares the popup's view models and the behaviours that show them. A view model is put together
 * from small interface structs, so a widget can bind to one part, such as the remaining time,
 * without knowing the rest. The listener base holds the subscription to the manager and passes the
 * model on, and its two subclasses split the work into opening and filling. The factory functions
 * sit between the reward classes and these models.
 */
#pragma once

#include "economy/recurring/recurring_reward.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/widgets/tooltip_type.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

// Declared only, as this header holds no more than references to them; the source file includes
// their definitions.
class ModelHolder;
class ScreenElement;

// The macro form names a single field. The two structs after it have two fields each and are
// written out, with their own comparison.
VIEW_MODEL_INTERFACE(ICharacterImageUrl, std::string, CharacterImageUrl);

struct IRemainingTime {
    std::string RemainingTime;
    // Stays false until a factory fills in the text, so a default model counts as having no time
    // to show.
    bool HasRemainingTime = false;
    // Defaulted, so a field added later takes part in the comparison without another edit.
    bool operator==(const IRemainingTime&) const = default;
};

struct IConsecutiveBonus {
    std::vector<ConsecutiveBonusEntry> ConsecutiveBonusList;
    // A position in ConsecutiveBonusList, counted from 0. Steps below it are drawn as passed and
    // those above it as still to come.
    int CurrentBonusIndex = 0;
    bool operator==(const IConsecutiveBonus&) const = default;
};

/// One subscription that the popup collects.
struct RecurringRewardPopupItemViewModel final : ViewModel, IText, IBackgroundImageUrl, IImage, IRemainingTime, IPrice {
    VIEW_MODEL(RecurringRewardPopupItemViewModel);
};

// Has to follow the item model, whose type it names.
VIEW_MODEL_INTERFACE(IRecurringRewardList, std::vector<RecurringRewardPopupItemViewModel>, RecurringRewardList);

/// The subscriptions that can be collected, over the steps of the streak's bonus.
struct RecurringRewardPopupViewModel final : ViewModel,
                                             IBackgroundImageUrl,
                                             ICharacterImageUrl,
                                             IRecurringRewardList,
                                             IConsecutiveBonus,
                                             IButtonAction {
    VIEW_MODEL(RecurringRewardPopupViewModel);
};

/// One step of the bonus.
struct ConsecutiveBonusViewModel final : ViewModel, IText, ITextColor, IColor, IOutlineColor, ITooltipContainer {
    VIEW_MODEL(ConsecutiveBonusViewModel);
};

// Carries no data: the type handed to the base is what tells one tooltip from another.
// GetConsecutiveBonus makes a new one for each step.
struct RecurringRewardStreakTooltipViewModel final : TooltipViewModel {
    TOOLTIP_MODEL(RecurringRewardStreakTooltipViewModel);
    RecurringRewardStreakTooltipViewModel() : TooltipViewModel(TooltipType::RecurringRewardStreak) {}
};

// Built like the streak tooltip, and differs from it only in the type that it passes on.
struct RecurringRewardDetailTooltipViewModel final : TooltipViewModel {
    TOOLTIP_MODEL(RecurringRewardDetailTooltipViewModel);
    RecurringRewardDetailTooltipViewModel() : TooltipViewModel(TooltipType::RecurringRewardDetail) {}
};

namespace RecurringRewardViewModelFactory {

// The collect action is stored as the button's action and runs long after this returns, so
// whatever it captures has to live as long as the model can be pressed.
RecurringRewardPopupViewModel GetRecurringRewardViewModel(const ShopRecurringRewardGlobal& global,
                                                          const std::vector<Ptr<RecurringReward>>& subscriptions,
                                                          Action collect);
// Counts the pending claim as already made, so it suits a subscription that is about to be
// collected.
RecurringRewardPopupItemViewModel GetRecurringRewardItemViewModel(const RecurringReward& subscription);
// Takes colours already chosen; which step is the current one is the list view's decision.
ConsecutiveBonusViewModel GetConsecutiveBonus(const ConsecutiveBonusEntry& entry, Color color, Color textColor,
                                              Color outlineColor);

}  // namespace RecurringRewardViewModelFactory

/// The steps of the bonus, one holder each, the current one picked out.
class ConsecutiveBonusListView final : public Behaviour {
    REFLECTED(ConsecutiveBonusListView, Behaviour);

public:
    // Expects as many bonuses as there are holders.
    void BindConsecutiveBonus(int currentIndex, const std::vector<ConsecutiveBonusEntry>& bonuses);

private:
    void OnStart() override;

    // Position decides the match: holder 0 shows the first step, so the order set here is the
    // order on screen.
    std::vector<Ref<ModelHolder>> _bonusViewHolders;
    Color _idleImageColor, _idleTextColor, _previousImageColor, _selectedImageColor, _selectedTextColor;
};

/// Reacts to each popup that the manager publishes.
class RecurringRewardPopupListener : public Behaviour {
    REFLECTED(RecurringRewardPopupListener, Behaviour);

protected:
    // Called with a model that exists. The reference is meant for the length of the call, so an
    // override that needs the data later has to copy it.
    virtual void OnRewardReceived(const RecurringRewardPopupViewModel& model) = 0;

private:
    // Does the subscribing for both subclasses, which supply only their reaction.
    void OnStart() override;
};

/// Opens the popup.
class RecurringRewardPopupOpener final : public RecurringRewardPopupListener {
    REFLECTED(RecurringRewardPopupOpener, RecurringRewardPopupListener);

    void OnRewardReceived(const RecurringRewardPopupViewModel& model) override;

    // Has to be assigned before the first popup comes, as the reaction opens it directly.
    Ref<ScreenElement> _popup;
};

/// Fills the popup: its model holder takes the view model, and its list the subscriptions.
class RecurringRewardPopupBinder final : public RecurringRewardPopupListener {
    REFLECTED(RecurringRewardPopupBinder, RecurringRewardPopupListener);

    void OnRewardReceived(const RecurringRewardPopupViewModel& model) override;

    Ref<ModelHolder> _modelHolder;
    // The word class declares the adapter on the spot, since its definition comes only further
    // down.
    Ref<class RecurringRewardPopupAdapter> _recurringRewardAdapter;
};

// All rows share one view type. SetItems is public so that the binder can reach the protected side
// of the list.
class RecurringRewardPopupAdapter final : public SingleViewTypeAdapter<RecurringRewardPopupItemViewModel> {
    REFLECTED(RecurringRewardPopupAdapter, SingleViewTypeAdapter);

public:
    void SetItems(const std::vector<RecurringRewardPopupItemViewModel>& items);
};

}  // namespace paxhaven
