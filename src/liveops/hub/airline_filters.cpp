/*
 * Fills the hub's bar of airline toggles and keeps it in step with the chosen airline. Refresh
 * gathers the airlines of the listed airports, without repeats, and turns them into toggles. A
 * click writes to the shared _selectedAirline, which the "all" toggle watches in turn. The airport
 * list must be filled before Refresh reads it.
 */
#include "liveops/hub/airline_filters.h"

#include "app/config/airlines/airline.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/hub/airports_list.h"
#include "ui/widgets/airline_filter_toggle.h"

namespace paxhaven {

REFLECT(HubAirlineFiltersAdapter, _airportsAdapter, _selectedAirport, _selectedAirline);
REFLECT(HubAirlineFilterView, _icon, OPTIONAL(_toggle));
REFLECT(HubAirlineFilterAll, _selectedAirline);

void HubAirlineFiltersAdapter::Refresh() {
    CreateAirlineViewList();
    SetAirlines(_airlineViewList);
}

void HubAirlineFiltersAdapter::CreateAirlineViewList() {
    _airlineViewList.clear();
    for (const Ptr<HubAirportModel>& airport : _airportsAdapter->GetAirportViewList()) {
        for (const Ref<Airline>& airline : airport->AvailableAirlines())
            AddAirlineFilterOnce(_airlineViewList, airline);
    }
}

void HubAirlineFiltersAdapter::SetAirlines(const std::vector<HubAirlineFilterModel>& airlines) {
    std::vector<HubAirlineFilterViewModel> toggles;
    for (const HubAirlineFilterModel& airline : airlines) toggles.push_back(GetAirlineFilterViewModel(airline));
    Replace(toggles, ReplacingMode::Override);
}

HubAirlineFilterViewModel HubAirlineFiltersAdapter::GetAirlineFilterViewModel(const HubAirlineFilterModel& model) {
    // The action captures the model by value, because it runs long after the list passed to
    // SetAirlines may be gone.
    return MakeAirlineFilter<HubAirlineFilterViewModel>(model.Airline, *_selectedAirline,
                                                        [this, model] { OnAirlineFilterClicked(model); });
}

void HubAirlineFiltersAdapter::OnAirlineFilterClicked(const HubAirlineFilterModel& model) {
    _selectedAirport->ClearSelection();
    _selectedAirline->SetSelection(model.Airline);
}

void HubAirlineFilterView::OnEnable() {
    // The toggle is optional in the reflected fields; without one, the component on the same
    // object is used.
    if (!_toggle) _toggle = GetComponent<Toggle>();
    ShowAirlineFilter<HubAirlineFilterViewModel>(*this, _icon, _toggle);
}

void HubAirlineFilterAll::OnStart() {
    GetComponent<Toggle>()->OnValueChangedAsObservable().Subscribe([this](bool isOn) { OnSelect(isOn); }).AddTo(this);
}

void HubAirlineFilterAll::OnEnable() {
    _selectedAirline->GetObservable()
        .Subscribe([this](const Ref<Airline>& airline) { OnAirlineSelected(airline); })
        .AddToOnDisable(this);
}

void HubAirlineFilterAll::OnSelect(bool isOn) {
    // Turning off needs no action: it is what happens when an airline gets chosen.
    if (isOn) _selectedAirline->ClearSelection();
}

void HubAirlineFilterAll::OnAirlineSelected(const Ref<Airline>& airline) {
    // Set without notifying, or OnSelect would answer a change of selection with another one.
    GetComponent<Toggle>()->SetIsOnWithoutNotify(!airline);
}

}  // namespace paxhaven
