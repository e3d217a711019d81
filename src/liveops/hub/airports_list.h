#pragma once

#include <map>

#include "engine/reactive/subject.h"
#include "liveops/hub/hub_airport_model.h"
#include "liveops/hub/planet_hub.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

struct AirportCardViewModel;
struct AirportUnlockedFinancesTooltipViewModel;
struct AirportUnlockedOverviewTooltipViewModel;
class AirportData;
class AirportPinsSetter;
class FinanceSourceConfiguration;
class HubAirlineFiltersAdapter;
class NotificationBadgeTreeElement;
class PlanetHubAirportAdapter;
class ScreenElement;
class SelectedAirport;

/// Builds a model for each airport of the content, keeps those that the hub's airline filter lets through, and gives
/// them to the cards, the pins and the filters.
class AirportListSetter final : public Behaviour {
    REFLECTED(AirportListSetter, Behaviour);

public:
    /// Anything may push into it to have the list built again.
    static Subject<Unit>& RefreshSubject();

    void Refresh(const Ref<Airline>& airline);
    bool IsVisibleOnPlanet(const HubAirportModel& model, const Ref<Airline>& airline) const;
    const std::vector<Ptr<HubAirportModel>>& Models() const { return _models; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<PlanetHubAirportAdapter> _adapter;
    Ref<HubAirlineFiltersAdapter> _filtersAdapter;
    Ref<SelectedAirline> _selectedAirline;
    Ref<FinanceSourceConfiguration> _airport, _services, _administration, _otherIncomes, _investments;
    std::vector<Ptr<HubAirportModel>> _models;
    std::map<int, std::vector<std::string>> _unlockedAirlinesByAirport;
    Ref<AirportPinsSetter> _pinSetter;
};

/// The cards of the airports: locked, unlocked or promotional, in the order of their names. At most one is unfolded:
/// that of the selected airport.
class PlanetHubAirportAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(PlanetHubAirportAdapter, MultipleViewTypeAdapter);

public:
    enum ViewType : std::uint32_t { AirportLocked = 0, AirportUnlocked = 1, AirportPromotional = 2 };

    void SetAirportModels(std::vector<Ptr<HubAirportModel>> models);
    const std::vector<Ptr<HubAirportModel>>& GetAirportViewList() const { return _models; }
    Observable<Unit> ModelsAvailable() const { return _modelsAvailableSubject; }
    void DisplayList(bool shown) { shown ? Open() : Close(); }
    void Open();
    void Close();
    /// The list's own back button: clearing the selection closes the list.
    void Back() { OnBackFromAirportListView(); }
    void RefreshAirport(const Ptr<HubAirportModel>& model) { RefreshFoldState(model); }
    void RefreshFoldState(const Ptr<HubAirportModel>& model);
    /// The card last built for the model, or none.
    AnyModel GetCorrespondingViewType(const Ptr<HubAirportModel>& model) const;
    void SetFoldState(const Ptr<HubAirportModel>& model, HubAirportModelFoldState state);
    void OnAirportSelectedFromPlanet(int databaseId);
    void OnAirportClicked(const Ptr<HubAirportModel>& model);
    void OnAirportSelectedFromList(const Ref<AirportData>& airport);
    void OnAirportUnlocked(const Ptr<HubAirportModel>& model);
    AnyModel ToViewModel(const Ptr<HubAirportModel>& model) const;
    /// Tooltips over the model's own streams, which follow its details while they show.
    static Ptr<AirportUnlockedOverviewTooltipViewModel> GetOverviewTooltipViewModel(const HubAirportModel& model);
    static Ptr<AirportUnlockedFinancesTooltipViewModel> GetFinancesTooltipViewModel(const HubAirportModel& model);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override { Close(); }
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void SetAirports(const std::vector<Ptr<HubAirportModel>>& models);
    void OnAirportSelectedValueChanged(const Ref<AirportData>& airport);
    bool OnBackFromAirportListView();
    void ClearActiveNotificationOnClose(const Ref<AirportData>& airport);
    void OnAirportReady(const Ptr<HubAirportModel>& model);
    /// The unfolded card in the middle of the list, or as far as its end allows.
    void CenterUnfolded();
    void Fill(AirportCardViewModel& card, const Ptr<HubAirportModel>& model, std::uint32_t type) const;
    AnyModel GetLockedViewModel(const Ptr<HubAirportModel>& model) const;
    AnyModel GetUnlockedViewModel(const Ptr<HubAirportModel>& model) const;
    AnyModel GetPromotionalViewModel(const Ptr<HubAirportModel>& model) const;

    Ref<ScreenElement> _screenElement;
    Ref<SelectedAirport> _selectedAirport;
    Ref<ViewHolder> _airportLockedTemplate, _airportUnlockedTemplate, _airportPromotionalTemplate;
    Ref<NotificationBadgeTreeElement> _airportIsUnlockableTreeElement;
    int _minUnvisitedDaysToShowNotification = 1;
    Subject<Unit> _modelsAvailableSubject;
    std::map<const HubAirportModel*, AnyModel> _airportDictionary;
    std::vector<Ptr<HubAirportModel>> _models;
};

}  // namespace paxhaven
