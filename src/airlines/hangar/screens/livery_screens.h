#pragma once

#include "airlines/hangar/screens/airline_lists.h"
#include "airlines/hangar/unlock_conditions.h"
#include "economy/wallet/currency_type.h"
#include "foundation/helpers/ui/toggles.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class AircraftFilterAdapter;
class BooleanButton;
class CanvasGroup;
class Image;
class SoundEvent;
class Toggle;

// What the livery rows and the condition rows read.
VIEW_MODEL_INTERFACE(ILiveryName, std::string, LiveryName);
VIEW_MODEL_INTERFACE(ILiveryBanner, std::string, LiveryBannerUrl);
VIEW_MODEL_INTERFACE(ILiveryCount, int, LiveryCount);
VIEW_MODEL_INTERFACE(ILiveryProgressSlider, float, ProgressSlider);
VIEW_MODEL_INTERFACE(ILiveryType, AircraftLiveryType, LiveryType);
VIEW_MODEL_INTERFACE(ILiveryClickButton, Function<bool()>, ClickAction);
VIEW_MODEL_INTERFACE(ILiveryAssigned, bool, LiveryAssigned);

/// A livery that the player cannot wear yet: a tap selects it, to see it on the stand and what it asks.
struct LiveryLockedViewModel final : ViewModel,
                                     IStableId,
                                     ILiveryName,
                                     ILiveryBanner,
                                     ILiveryClickButton,
                                     IViewType,
                                     ILiveryType {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

/// A locked livery whose airline and model the player has: its progress shows, a tap selects it.
struct LiveryInProgressViewModel final : ViewModel,
                                         IStableId,
                                         ILiveryName,
                                         ILiveryBanner,
                                         ILiveryProgressSlider,
                                         ILiveryClickButton,
                                         IViewType,
                                         ILiveryType {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

/// An owned livery of the airline's own, or its default one: a tap selects it and puts it on the pair's aircraft.
struct LiveryUnlockedSpecificViewModel final : ViewModel,
                                               IStableId,
                                               ILiveryName,
                                               ILiveryBanner,
                                               ILiveryClickButton,
                                               ILiveryAssigned,
                                               IViewType,
                                               ILiveryType,
                                               ILiveryAircraftAirlineId {
    VIEW_MODEL(LiveryUnlockedSpecificViewModel);
    LiveryUnlockedSpecificViewModel();
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

/// An owned universal livery: as a specific one, with the copies left and the share of them in use.
struct LiveryUnlockedUniversalViewModel final : ViewModel,
                                                IStableId,
                                                ILiveryName,
                                                ILiveryBanner,
                                                ILiveryProgressSlider,
                                                ILiveryCount,
                                                ILiveryClickButton,
                                                ILiveryAssigned,
                                                IViewType,
                                                ILiveryType,
                                                ILiveryAircraftAirlineId {
    VIEW_MODEL(LiveryUnlockedUniversalViewModel);
    LiveryUnlockedUniversalViewModel();
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

namespace LiveryViewModelFactory {

LiveryLockedViewModel GetLocked(Action selectLivery, const LiveryModelData& model);
LiveryInProgressViewModel GetInProgress(Action selectLivery, const LiveryModelData& model, const Ref<Airline>& airline);
LiveryUnlockedSpecificViewModel GetUnlockedSpecific(Action selectLivery, const Ptr<LiveryModelData>& model,
                                                    const Ref<Airline>& airline);
LiveryUnlockedUniversalViewModel GetUnlockedUniversal(Action selectLivery, const Ptr<LiveryModelData>& model,
                                                      const Ref<Airline>& airline);
/// True only when the pair wears it, or now has it among its random liveries.
bool TryAssignLivery(const LiveryModelData& model, const Airline& airline, const AircraftModel& aircraftModel);
std::string GetCannotApplyLiveryMicroMessage(const std::string& airlineName, const std::string& aircraftName,
                                             const std::string& liveryName);

}  // namespace LiveryViewModelFactory

/// The liveries of the selected model for the selected airline.
class LiveryAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(LiveryAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t LiveryLockedViewType = 0, LiveryInProgressViewType = 1,
                                   LiveryUnlockedSpecificViewType = 2, LiveryUnlockedUniversalViewType = 3;

    void SetViewModels(const Ptr<LiveryListModelData>& list);
    static std::vector<Ptr<LiveryModelData>> FilterAndSortViewList(const LiveryListModelData& list);
    void SelectLivery(const Ref<Livery>& livery) const { _selectedLivery->SetSelection(livery); }
    void SelectOtherMultipleLivery() const;
    /// The entries on show, in their order.
    const std::vector<Ptr<LiveryModelData>>& FilteredList() const { return _filteredList; }

private:
    void OnCreate() override;
    void OnEnable() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    static Observable<Ptr<LiveryListModelData>> ObserveLiveryModelList();
    static Observable<Unit> ObserveLiveryUnlock();
    ViewTypeItem AddLiveryViewModel(const Ptr<LiveryModelData>& model, const Ref<Airline>& airline) const;
    void SelectFirstOrAssigned(const Ref<Airline>& airline) const;
    /// A livery is selected and the list on show holds it.
    bool HasValidSelectedLivery() const;
    /// A livery is selected and the airline wears it on the model, or has it among its random ones.
    bool IsSelectedLiveryAssignedInAirline(const std::string& airlineId) const;

    Ref<SelectedLivery> _selectedLivery;
    std::vector<Ptr<LiveryModelData>> _filteredList;
    std::optional<std::string> _lastSelectedAirlineId;
    /// The stand may wear another paint since the screen last showed, such as the aircraft screen's house colours.
    bool _repaintKeptSelection = false;
    Ref<ViewHolder> _liveryLocked, _liveryInProgress, _liveryUnlockedSpecific, _liveryUnlockedUniversal;
};

/// Random mode of the selected pair: each new flight draws among the pair's chosen liveries.
class RandomLiverySliderToggle final : public SliderToggle {
    REFLECTED(RandomLiverySliderToggle, SliderToggle);

public:
    void SetSlider(bool isOn) override;
    void RefreshToggleWithAircraftAirline(bool isOn);
    bool HasSelectedAircraftAndAirline() const;

private:
    void OnEnable() override;

    Ref<CompositeScreenElement> _liveryScreenElement;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<SelectedAirline> _selectedAirline;
    /// While the toggle reports its present value, which moves the slider only.
    bool _enabling = false;
};

/// The livery screens' photograph button, for a livery and a model that the player has.
class AircraftLiveryScreenshotButtonInteractable final : public Behaviour {
    REFLECTED(AircraftLiveryScreenshotButtonInteractable, Behaviour);

    void OnStart() override;
    void OnEnable() override;

    Ref<SelectedLivery> _selectedLivery;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<Button> _screenshotButton;
};

/// One toggle of the livery type switch.
class AircraftLiveryTypeFilter final : public Behaviour {
    REFLECTED(AircraftLiveryTypeFilter, Behaviour);

public:
    AircraftLiveryType LiveryType() const { return _liveryType; }

    Ref<paxhaven::Toggle> Toggle;

private:
    void OnStart() override;

    Ref<SelectedLiveryTypeFilter> _liveryTypeFilter;
    AircraftLiveryType _liveryType{};
};

/// Hides the livery type switch while the list has no universal livery, and then keeps to the airline's own ones.
/// It sits above the switch, so that hiding the switch leaves it listening.
class AircraftFilterVisibility final : public Behaviour {
    REFLECTED(AircraftFilterVisibility, Behaviour);

public:
    void SetUniversalFilterState(bool active) const;

private:
    void OnEnable() override;

    Ref<AircraftLiveryTypeFilter> _specificFilter;
    Ref<SceneObject> _liveryFilter;
};

/// The livery type switch takes the list to the first livery of the type switched on: the airline's own come first,
/// the universal ones last. It follows the switch of its own screen, whatever the other livery screen chose last.
class LiveryTypeListScroll final : public Behaviour {
    REFLECTED(LiveryTypeListScroll, Behaviour);

    void OnEnable() override;
    void ScrollTo(AircraftLiveryType type) const;

    std::vector<Ref<AircraftLiveryTypeFilter>> _filters;
    Ref<LiveryAdapter> _liveryAdapter;
};

/// What both livery screens have: the liveries with the random switch and what the selected one still needs. They
/// work only while the screen is open, and each opening recomputes them from the present choices.
class LiveryWindow : public UIWindow {
    REFLECTED(LiveryWindow, UIWindow);

public:
    virtual void SetAdapter(bool state) const;

private:
    void OnStart() override { SetAdapter(false); }
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

    Ref<LiveryAdapter> _liveryAdapter;
    Ref<class UnlockConditionAdapter> _unlockConditionAdapter;
    Ref<RandomLiverySliderToggle> _randomLiverySliderToggle;
    Ref<SelectedLiveryTypeFilter> _liveryTypeFilter;
    Ref<CanvasGroup> _canvasGroup;
};

/// The livery screen of a model, reached from the aircraft list: the airlines that fly it above.
class AircraftLiveryScreen final : public LiveryWindow {
    REFLECTED(AircraftLiveryScreen, LiveryWindow);

public:
    void SetAdapter(bool state) const override;

private:
    Ref<AirlineFilterAdapter> _airlineFilterAdapter;
};

/// The livery screen of an airline's fleet: the airline's models above.
class AirlineLiveryScreen final : public LiveryWindow {
    REFLECTED(AirlineLiveryScreen, LiveryWindow);

public:
    void SetAdapter(bool state) const override;

private:
    Ref<AircraftFilterAdapter> _aircraftFilterAdapter;
};

/// The highlight of the selected livery's row, which random mode hides.
class LiverySelectedView final : public Behaviour {
    REFLECTED(LiverySelectedView, Behaviour);

    void OnStart() override;
    void OnEnable() override;

    Ref<SelectedLivery> _selectedLivery;
    Ref<Image> _selectedHighlight;
};

/// The tick of an assigned livery, and the mark of one that random mode passes over.
class LiveryAssignedView final : public Behaviour {
    REFLECTED(LiveryAssignedView, Behaviour);

    void OnStart() override;
    void OnEnable() override;

    Ref<SceneObject> _checkBoxSceneObject, _lockedRandomLiverySceneObject;
};

/// The livery row's button reports whether the tap did what it meant.
class LiveryClickButtonView final : public Behaviour {
    REFLECTED(LiveryClickButtonView, Behaviour);

    void OnEnable() override;
};

/// Opens or folds a condition's card as its model says, until the player folds it otherwise.
class UnlockConditionExpandedView final : public Behaviour {
    REFLECTED(UnlockConditionExpandedView, Behaviour);

    void OnStart() override;
    void OnEnable() override;

    Ref<Toggle> _toggle;
    Ref<class UnlockConditionExpandButton> _expandButton;
};

/// The marks of a locked airline's card once the player has opened or folded it: none before that.
class AirlineLockedConditionExpandedView final : public Behaviour {
    REFLECTED(AirlineLockedConditionExpandedView, Behaviour);

    void OnStart() override;
    void OnEnable() override;

    Ref<Toggle> _toggle;
    Ref<Image> _expandedImage, _collapsedImage;
};

// What the condition rows read.
VIEW_MODEL_INTERFACE(ILiveryObjectiveDescription, std::string, ObjectiveDescription);
VIEW_MODEL_INTERFACE(ILiveryObjectiveLevel, int, LiveryObjectiveLevel);
VIEW_MODEL_INTERFACE(ILiveryObjectiveLevelText, std::string, LiveryObjectiveLevelText);
VIEW_MODEL_INTERFACE(ILiveryObjectiveGoal, int, LiveryObjectiveGoal);
VIEW_MODEL_INTERFACE(ILiveryObjectiveGoalText, std::string, LiveryObjectiveGoalText);
VIEW_MODEL_INTERFACE(ILiveryObjectiveSkipButton, Action, LiveryObjectiveSkip);
VIEW_MODEL_INTERFACE(ILiveryObjectiveSkippable, bool, Skippable);
VIEW_MODEL_INTERFACE(ILiveryObjectivePremium, bool, IsLiveryObjectivePremium);
VIEW_MODEL_INTERFACE(ILiveryObjectiveCollectClickButton, Action, CollectClickAction);
VIEW_MODEL_INTERFACE(ILiveryPurchasableClickButton, Action, PurchasableClickButton);
struct ILiveryObjectiveCurrency {
    int Price = 0;
    paxhaven::CurrencyType CurrencyType = CurrencyType::None;
    bool operator==(const ILiveryObjectiveCurrency&) const = default;
};

/// A livery objective on its way: how far it is, and its skip for a price when it has one.
struct LiveryObjectiveInProgressViewModel final : ViewModel,
                                                  IStableId,
                                                  ILiveryName,
                                                  ILiveryObjectiveCurrency,
                                                  ILiveryObjectiveDescription,
                                                  ILiveryObjectiveLevel,
                                                  ILiveryObjectiveLevelText,
                                                  ILiveryObjectiveGoal,
                                                  ILiveryObjectiveGoalText,
                                                  IUnlockConditionExpanded,
                                                  ILiveryObjectiveSkipButton,
                                                  ILiveryObjectiveSkippable,
                                                  ILiveryObjectivePremium,
                                                  IViewType {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

/// A livery objective that is reached: its livery waits to be collected.
struct LiveryObjectiveToCollectViewModel final : ViewModel,
                                                 IStableId,
                                                 ILiveryObjectiveDescription,
                                                 ILiveryObjectiveCollectClickButton,
                                                 ILiveryObjectiveLevel,
                                                 ILiveryObjectiveLevelText,
                                                 ILiveryObjectiveGoal,
                                                 ILiveryObjectiveGoalText,
                                                 IUnlockConditionExpanded,
                                                 IViewType {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

/// An offer of the shop that sells the livery: a tap opens the shop on it.
struct LiveryPurchasableViewModel final : ViewModel,
                                          IStableId,
                                          ILiveryPurchasableClickButton,
                                          IUnlockConditionExpanded,
                                          IViewType {
    std::string StableId() const override { return Id; }
    std::uint32_t GetViewType() const override;

    std::string Id;
};

namespace UnlockConditionViewModelFactory {

LiveryObjectiveInProgressViewModel GetLiveryObjectiveInProgress(std::string stableId,
                                                                const LiveryObjectiveModelData& model,
                                                                const Ref<Airline>& airline, bool conditionExpanded);
LiveryObjectiveToCollectViewModel GetLiveryObjectiveToCollect(std::string stableId,
                                                              const LiveryObjectiveModelData& model,
                                                              const Ref<Airline>& airline, bool conditionExpanded);
LiveryPurchasableViewModel GetLiveryPurchasable(std::string stableId, const ShopUnlockConditionModelData& model,
                                                bool conditionExpanded);

}  // namespace UnlockConditionViewModelFactory

/// What the selected livery still needs: its offer, its objectives, then the airlines on the way to it.
class UnlockConditionAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(UnlockConditionAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t LiveryPurchasableViewType = 1, LiveryObjectiveInProgressViewType = 2,
                                   LiveryObjectiveToCollectViewType = 3;

    void Initialize(const Ptr<UnlockConditionListModelData>& listModel);

private:
    void OnEnable() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void SetViewModels();
    void ClearViewModels();
    void AddAirlineViewModel(std::string stableId, const Ptr<AirlineModelData>& airlineModel,
                             std::vector<ViewTypeItem>& list, bool conditionExpanded) const;
    void AddAirlineRewardViewModel(std::string stableId, const Ptr<AirlineRewardModelData>& airlineRewardModel,
                                   std::vector<ViewTypeItem>& list, bool conditionExpanded) const;
    void AddLiveryObjectiveViewModel(std::string stableId, const LiveryObjectiveModelData& objective,
                                     std::vector<ViewTypeItem>& list, bool conditionExpanded) const;
    static void AddShopBundleViewModel(std::string stableId, const ShopUnlockConditionModelData& shop,
                                       std::vector<ViewTypeItem>& list, bool conditionExpanded);

    Ref<SelectedAirline> _selectedAirline;
    Ref<SceneObject> _unlockTitle;
    Ref<ViewHolder> _airlineLocked, _airlineInProgress, _airlineToCollect, _purchasableLivery,
        _liveryObjectiveInProgress, _liveryObjectiveToCollect;
    Ptr<UnlockConditionListModelData> _unlockConditionListModel;
};

/// Asks before an objective is skipped for its price.
class LiveryObjectiveSkipButtonView final : public Behaviour {
    REFLECTED(LiveryObjectiveSkipButtonView, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
    void OpenPopupConfirmation(const Action& skip, int price, CurrencyType currency, const std::string& liveryName);

    Ref<SoundEvent> _skipFailureSfx, _skipSuccessSfx, _skipPopupOpenSfx;
    /// What a click takes, from the latest model; one before the first model does nothing.
    std::string _liveryName;
    Action _skip;
    ILiveryObjectiveCurrency _price;
};

}  // namespace paxhaven
