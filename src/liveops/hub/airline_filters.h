#pragma once

#include "liveops/hub/planet_hub.h"
#include "planning/shop/contract_shop_view_models.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class Image;
class PlanetHubAirportAdapter;
class Toggle;

struct HubAirlineFilterModel {
    Ref<paxhaven::Airline> Airline;

    static HubAirlineFilterModel FromAirline(const Ref<paxhaven::Airline>& airline) { return {airline}; }
};

VIEW_MODEL_INTERFACE(IHubAirlineFilterAirline, Ref<paxhaven::Airline>, Airline);
VIEW_MODEL_INTERFACE(IHubAirlineFilterPressed, bool, Pressed);

struct HubAirlineFilterViewModel final : ViewModel,
                                         IStableId,
                                         IHubAirlineFilterAirline,
                                         IHubAirlineFilterPressed,
                                         IItemButtonAction {
    VIEW_MODEL(HubAirlineFilterViewModel);
    std::string StableId() const override { return Id; }

    std::string Id;
};

/// The bar of airline toggles over the hub's list: each airline that one of the listed airports has, once.
class HubAirlineFiltersAdapter final : public SingleViewTypeAdapter<HubAirlineFilterViewModel> {
    REFLECTED(HubAirlineFiltersAdapter, SingleViewTypeAdapter);

public:
    void Refresh();
    void CreateAirlineViewList();
    void SetAirlines(const std::vector<HubAirlineFilterModel>& airlines);
    HubAirlineFilterViewModel GetAirlineFilterViewModel(const HubAirlineFilterModel& model);
    /// Clears the selected airport first.
    void OnAirlineFilterClicked(const HubAirlineFilterModel& model);

private:
    bool HasStableIds() const override { return true; }

    Ref<PlanetHubAirportAdapter> _airportsAdapter;
    Ref<SelectedAirport> _selectedAirport;
    Ref<SelectedAirline> _selectedAirline;
    std::vector<HubAirlineFilterModel> _airlineViewList;
};

/// One airline's toggle: its logo, pressed while it is the chosen airline.
class HubAirlineFilterView final : public Behaviour {
    REFLECTED(HubAirlineFilterView, Behaviour);

    void OnEnable() override;

    Ref<Image> _icon;
    Ref<Toggle> _toggle;
};

/// On exactly while no airline is chosen; turning it on clears the choice.
class HubAirlineFilterAll final : public Behaviour {
    REFLECTED(HubAirlineFilterAll, Behaviour);

public:
    void OnSelect(bool isOn);
    void OnAirlineSelected(const Ref<Airline>& airline);

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<SelectedAirline> _selectedAirline;
};

}  // namespace paxhaven
