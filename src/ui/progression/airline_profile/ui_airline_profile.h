#pragma once

#include "app/config/airlines/airline.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/tab_group.h"

namespace paxhaven {

class AircraftLiveryProfile;
class AirlinePassNextRankAdapter;
class AirlinePassRankItemModel;
class AircraftModel;
class Airline;
class ApplicationLinkData;
class ExternalApplicationLogo;
class AirlinePassAdapter;
class AirlinePassRewardModel;
class AirlinePassSegmentModel;
class BooleanButton;
class Button;
class CanvasGroup;
class GameScreen;
class Graph;
class Image;
class OverviewLockedTabBinder;
class OverviewUnlockedTabBinder;
class AircraftTabBinder;
class AircraftServiceBinder;
class PlayerAirline;
class RecyclerView;
class Text;
class TimeSlotIcon;
class UIAirlineProfileAircraftDetailsItem;
class UIAirlineProfileGeneral;
class UIContractServiceItem;
class UIAirlineProfile;
class UIAirlineProfileRelationshipItem;
class UIAirlineProfileRevenueItem;
class UIAirlineProfilePaxService;
class UIAirlineUnlockObjectiveItem;
template <class T>
class SelectedItem;

ENUM(AirlineProfileTab, Overview, Pax, AirlinePass, Relationship, Revenue, Aircraft);

/// Opens the profile of the airline that code gives it, on its overview.
class OpenAirlineProfileButton final : public BaseButton {
    REFLECTED(OpenAirlineProfileButton, BaseButton);

public:
    void Init(const Ref<Airline>& airline) { _airline = airline; }

private:
    void OnClick() override;

    Ref<Airline> _airline;
    bool _openInNewFlow = false;
};

/// A tab's page of the airline profile.
class UIAirlineProfileSubPanel : public Behaviour {
    REFLECTED(UIAirlineProfileSubPanel, Behaviour);

public:
    /// Whether the header's tabs show with it.
    virtual bool ShowHeader() const = 0;
    virtual void Initialize() = 0;
    virtual void Open(const Ptr<PlayerAirline>& airline);
    virtual void Clear();
    void SetTabGroupActive(bool active);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SceneObject> _tabGroup;
    Ref<GameScreen> _gameScreen;
    Ref<CanvasGroup> _tabGroupCanvasGroup;
};

class UIAirlineProfileTabGroup final : public TabGroup {
    REFLECTED(UIAirlineProfileTabGroup, TabGroup);

public:
    void Initialize(UIAirlineProfile& profile);

private:
    Ref<Button> _backButtonOverview;
    Subscription _back;
};

/// Above the tabs: the airline's logo and banner, and what unlocks it or, once it is a partner, its rank and
/// relationship.
class UIAirlineProfileHeader final : public Behaviour {
    REFLECTED(UIAirlineProfileHeader, Behaviour);

public:
    NESTED_ENUM(State, Locked, Unlocked, ReadyToUnlock, ConfirmUnlock);

    void Initialize(UIAirlineProfile& profile);
    void Refresh(const Ptr<PlayerAirline>& airline, std::optional<AirlineProfileTab> tab);
    const Ref<UIAirlineProfileTabGroup>& TabGroup() const { return _tabGroup; }
    ReadOnlyReactiveProperty<Ptr<PlayerAirline>> Airline() const { return _airline; }
    State CurrentState() const { return _state; }
    void OnClickAirlinePassPopup();
    /// Opens the other game whose progress unlocks the airline.
    void TryOpenExternalApplication();

    /// "Unlock" over the price with its currency's sprite.
    static std::string UnlockButtonPrice(const PlayerAirline& airline);
    static std::string UnlockPriceText(const PlayerAirline& airline);

private:
    void SetState(State state);
    void TryUnlock() { SetState(State::ConfirmUnlock); }
    void OnCancelUnlock() { SetState(State::ReadyToUnlock); }
    bool OnValidateUnlock();
    void ShowObjectives();
    void ShowRank();
    void ShowExternalApplication(const Ref<ApplicationLinkData>& application);

    Ref<UIAirlineProfileTabGroup> _tabGroup;
    Ref<Image> _logo, _banner;
    Ref<Text> _name, _rankingText, _relationshipText, _lockedPriceText, _unlockText, _unlockButtonText;
    Ref<SceneObject> _details, _objectiveSeparator, _confirmUnlockLayout, _relationshipGroup, _lockIcon,
        _backgroundDetails;
    std::vector<Ref<UIAirlineUnlockObjectiveItem>> _objectiveItems;
    Ref<Button> _unlockButton, _cancelUnlockButton, _airlinePassButton, _externalApplicationButton;
    Ref<BooleanButton> _validateUnlockButton;
    Ref<ExternalApplicationLogo> _externalApplicationLogo;
    Ref<ApplicationLinkData> _applicationLinkData;
    ReactiveProperty<Ptr<PlayerAirline>> _airline;
    State _state = State::Locked;
    Subscription _bannerLoad;
};

/// One airline of the current airport on six tabs.
class UIAirlineProfile final : public UIWindow {
    REFLECTED(UIAirlineProfile, UIWindow);

public:
    using Tab = AirlineProfileTab;

    void Open(const Ref<paxhaven::Airline>& airline, Tab tab, bool inNewFlow);
    void OpenAirlinePassScroll(const Ref<paxhaven::Airline>& airline, int rank, bool inNewFlow);

    void OnOverviewTabSelected(bool selected) { OnTab(Tab::Overview, selected); }
    void OnPaxTabSelected(bool selected) { OnTab(Tab::Pax, selected); }
    void OnAirlinePassTabSelected(bool selected) { OnTab(Tab::AirlinePass, selected); }
    void OnRelationshipTabSelected(bool selected) { OnTab(Tab::Relationship, selected); }
    void OnRevenueTabSelected(bool selected) { OnTab(Tab::Revenue, selected); }
    void OnAircraftTabSelected(bool selected) { OnTab(Tab::Aircraft, selected); }

    std::optional<Tab> CurrentTab() const { return _currentTab; }
    const Ptr<PlayerAirline>& PlayerAirlineData() const { return _playerAirlineData; }
    Ref<UIAirlineProfileSubPanel> GetPanelFromTab(Tab tab) const;

private:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

    void OnOpen(const Ref<paxhaven::Airline>& airline, bool inNewFlow);
    void OnTab(Tab tab, bool selected);
    void OnTabSelected(const Ref<UIAirlineProfileSubPanel>& panel, bool selected);
    void UnselectAllTabs();
    void OnAirlineUnlocked(bool unlocked);
    /// The header and the panels, once: before the window first shows, at the end of the frame, if a tab opens first.
    void InitializePanels();

    Ref<StringReactiveVariable> _notificationAirlinePassKey;
    Ref<UIAirlineProfileHeader> _header;
    Ref<UIAirlineProfileSubPanel> _overview, _pax, _airlinePass, _relationship, _revenues, _aircraft;
    Ref<TabToggle> _relationshipToggle;
    Ptr<PlayerAirline> _playerAirlineData;
    std::optional<Tab> _currentTab;
    /// The tab that the window was on when another, such as the plane hangar, hid it: it opens again with the window.
    std::optional<Tab> _tabWhenHidden;
    Subscription _unlockedDisposable;
    bool _panelsInitialized = false;
};

/// The airline at a glance: its kinds of contract, times and services, and its aircraft, each in the airline's
/// livery, with the figures of the one chosen. The overview opens it in its own place.
class UIAirlineProfileGeneral final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfileGeneral, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return true; }
    void Initialize() override {}
    void Open(const Ptr<PlayerAirline>& airline) override;
    void Clear() override;
    void SelectModel(const Ref<AircraftModel>& model);
    void ShowAircraftDetails();
    void HideAircraftDetails();

    /// "Charter 70%", or the one type when the airline flies no other.
    static std::string ContractTypesText(std::vector<AirlineContractTypeProbability> types);

private:
    void SetAircraftModel(const Ref<AircraftModel>& model, const paxhaven::Airline& airline);
    void SelectLivery();
    void SetTextColors(bool unlocked);

    Ref<Text> _aircraftTypes, _aircraftModelCount, _aircraftModelName, _skinName, _partnershipNeeded;
    Ref<SceneObject> _aircraftSkinParent, _aircraftDetailsParent;
    Ref<Image> _aircraftSkin;
    Ref<Transform> _timeSlotsLayout, _servicesLayout, _liveryList;
    Ref<CanvasGroup> _timeSlotsCanvasGroup, _servicesCanvasGroup;
    Ref<TimeSlotIcon> _timeSlotIcon;
    Ref<UIContractServiceItem> _serviceItem;
    Ref<AircraftLiveryProfile> _livery;
    Color _lockedColor{1, 1, 1, 0.5F};
    Ref<Button> _aircraftDetailsButton, _aircraftDetailsBackButton;
    Ref<UIAirlineProfileAircraftDetailsItem> _aircraftDetailsHaulType, _aircraftDetailsAircraftCharges,
        _aircraftDetailsSeats, _aircraftDetailsPaxCharges, _aircraftDetailsRequiredFuel, _aircraftDetailsRequiredDishes,
        _aircraftDetailsRequiredData, _aircraftDetailsRequiredLuggages, _aircraftDetailsRequiredCabinCleaning;
    std::vector<Ref<AircraftLiveryProfile>> _aircraftLiveries;
    Ptr<PlayerAirline> _airline;
    Ref<AircraftModel> _selectedModel;
    Subscription _detailsClick, _detailsBackClick;
};

class UIAirlineProfileOverview final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfileOverview, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return true; }
    void Initialize() override;
    void Open(const Ptr<PlayerAirline>& airline) override;
    void Clear() override;
    void OpenBuildableShowcasePopup();
    /// The reward to collect first, else the next one to reach; none once every reward is collected.
    static Ptr<AirlinePassRankItemModel> NextRank(const PlayerAirline& airline);

private:
    void SetAirlineUnlocked(bool unlocked);
    void ShowNextRank();
    void OpenGeneral();
    void CloseGeneral();

    Ref<ScreenElement> _airlineProfileScreenElement;
    Ref<Button> _buildableShowcaseButton, _generalButton, _generalBackButton;
    Ref<UIAirlineProfileGeneral> _general;
    Ref<AirlinePassNextRankAdapter> _nextRank;
    bool _generalOpen = false;
    Ref<OverviewLockedTabBinder> _overviewLocked;
    Ref<OverviewUnlockedTabBinder> _overviewUnlocked;
    Ref<SelectedItem<Ref<paxhaven::Airline>>> _selectedAirline;
    Ref<CanvasGroup> _lockedCanvasGroup, _unlockedCanvasGroup;
    Subscription _disposable, _nextRankCollected;
    Ptr<PlayerAirline> _playerAirlineRow;
};

class UIAirlineProfileAircraft final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfileAircraft, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return true; }
    void Initialize() override {}
    void Open(const Ptr<PlayerAirline>& airline) override;
    void Clear() override;
    void SetAircraftStatus(bool on);

private:
    void OnCreate() override;
    /// The airline shown, and the selected model when the airline flies it, else its first default model.
    void SelectAirlineAndModel();

    Ref<ScreenElement> _airlineProfileScreenElement;
    Ref<SelectedItem<Ref<paxhaven::Airline>>> _selectedAirline;
    Ref<SelectedItem<Ref<AircraftModel>>> _selectedAircraft;
    Ref<AircraftTabBinder> _aircraftTabBinder;
    Ref<AircraftServiceBinder> _aircraftServiceBinder;
    Ref<Behaviour> _aircraftFilterAdapter;
    Subscription _serialDisposable;
    Ref<paxhaven::Airline> _airline;
};

class UIAirlineProfilePax final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfilePax, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return true; }
    void Initialize() override {}
    void Open(const Ptr<PlayerAirline>& airline) override;
    void Clear() override;

private:
    Ref<Text> _signRanking, _delayRanking, _densityRanking;
    Ref<SceneObject> _stepRequired;
    Ref<UIAirlineProfilePaxService> _service;
    Ref<Transform> _terminalStepRequiredParent, _paxExpectationsStepRequiredParent, _paxExpectationsServicesParent;
};

class UIAirlineProfileRelationship final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfileRelationship, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return true; }
    void Initialize() override;
    void Open(const Ptr<PlayerAirline>& airline) override;
    void Clear() override;

    /// The contracts that the graph draws, by their index among the n finished ones: at most seven after the first.
    static std::vector<int> SampleIndices(int n);
    /// Where the marker of now stands across the graph; at its left edge while no contract has ended.
    static float IndicatorX(int finished, float width);

private:
    void UpdateGraph(const PlayerAirline& airline);

    Ref<Text> _goalRanking, _currentRelationship;
    Ref<UIAirlineProfileRelationshipItem> _item;
    Ref<Transform> _parent;
    Ref<Graph> _relationshipGraph;
    Ref<SceneObject> _relationshipIndicator;
    Ref<RectTransform> _container, _indicatorRectTransform;
    Ref<UIAirlineProfileRelationshipItem> _aircraftDelay, _condition, _fuel, _catering, _objective, _inspection,
        _luggage, _cabinCleaning;
};

class UIAirlineProfileRevenue final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfileRevenue, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return true; }
    void Initialize() override;
    void Open(const Ptr<PlayerAirline>& airline) override;

private:
    Ref<UIAirlineProfileRevenueItem> _item;
    Ref<Transform> _parent;
    Ref<Text> _minRevenueLabel, _maxRevenueLabel;
    Ref<UIAirlineProfileRevenueItem> _takeOffReward, _paxTickets, _cateringRevenues, _fuelRevenues, _luggageRevenues,
        _signingBonus;
};

/// The airline's pass: its ranks, and the segments still to open.
class UIAirlineProfileAirlinePass final : public UIAirlineProfileSubPanel {
    REFLECTED(UIAirlineProfileAirlinePass, UIAirlineProfileSubPanel);

public:
    bool ShowHeader() const override { return false; }
    void Initialize() override {}
    void Open(const Ptr<PlayerAirline>& airline) override;
    void Clear() override;
    void SetCurrentRankToScroll(int rank);

    /// The seconds that the list takes to glide to a position.
    static float ScrollDuration(int position);
    const std::vector<Ptr<AirlinePassRewardModel>>& Items() const { return _items; }

private:
    void OnCreate() override;
    void RefreshAdapter();
    void CreateAirlinePassItemRank();
    Observable<Unit> ScrollToPosition();

    Ref<AirlinePassAdapter> _airlinePassAdapter;
    std::vector<Ptr<AirlinePassRewardModel>> _items;
    std::vector<Ptr<AirlinePassSegmentModel>> _segmentModels;
    CompositeDisposable _collectDisposable;
    Subscription _refreshDisposable, _scrollDisposable;
    Ptr<PlayerAirline> _currentAirline;
    int _currentRank = -1;
    bool _scrollToRank = false;
    bool _rankRequested = false;
};

}  // namespace paxhaven
