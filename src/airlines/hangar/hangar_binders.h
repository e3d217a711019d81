/*
 * Declares the three binders that hold the hangar's current lists as reactive properties. Views
 * read the properties, while the setters build and publish new values. AirlineHangarBinder's list
 * and AircraftHangarBinder's selected airline both feed LiveryHangarBinder, which therefore
 * depends on the other two.
 */
#pragma once

#include "airlines/hangar/hangar_list_models.h"
#include "app/startup/game_ready_binder.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class ShopOffer;

/// The aircraft models of the selected airline.
class AircraftHangarBinder final : public GameReadyBehaviourSingletonBinder<AircraftHangarBinder> {
    REFLECTED(AircraftHangarBinder, GameReadyBehaviourSingletonBinder);

public:
    // The type is written with its namespace because inside the class the bare name means this
    // method.
    ReadOnlyReactiveProperty<Ptr<paxhaven::SelectedAircraftListModelData>> SelectedAircraftListModelData() const {
        return _selectedAircraftListModelData;
    }
    /// Without empty values, the present one first.
    Observable<Ref<Airline>> ObserveSelectedAirline() const;
    // Needs an airline; the binder's own listening passes only non-empty ones.
    void SetSelectedAirlineFilterListModel(const Ref<Airline>& airline);

private:
    void OnEnable() override;
    // The listening lasts as long as the returned subscription, which OnEnable ties to the
    // disabling of the object.
    Subscription StartListening();

    Ref<SelectedAirline> _selectedAirline;
    ReactiveProperty<Ptr<paxhaven::SelectedAircraftListModelData>> _selectedAircraftListModelData;
};

/// The airlines that fly the selected aircraft model, and its card.
class AirlineHangarBinder final : public GameReadyBehaviourSingletonBinder<AirlineHangarBinder> {
    REFLECTED(AirlineHangarBinder, GameReadyBehaviourSingletonBinder);

public:
    ReadOnlyReactiveProperty<Ptr<AircraftHangarInfoModelData>> SelectedAircraftHangarInfoModelData() const {
        return _selectedAircraftHangarInfoModelData;
    }
    ReadOnlyReactiveProperty<Ptr<paxhaven::SelectedAirlineListModelData>> SelectedAirlineListModelData() const {
        return _selectedAirlineListModelData;
    }
    // Skips empty selections, so subscribers may dereference what they get.
    Observable<Ref<AircraftModel>> ObserveSelectedAircraft() const;
    // Publishes both properties below in one call, the card first.
    void SetSelectedAirlinesModelData(const Ref<AircraftModel>& model);

private:
    void OnEnable() override;
    Subscription StartListening();

    Ref<SelectedAircraft> _selectedAircraft;
    ReactiveProperty<Ptr<AircraftHangarInfoModelData>> _selectedAircraftHangarInfoModelData;
    ReactiveProperty<Ptr<paxhaven::SelectedAirlineListModelData>> _selectedAirlineListModelData;
};

/// The liveries of the selected aircraft model for the selected airline, and the offers that sell liveries.
class LiveryHangarBinder final : public GameReadyBehaviourSingletonBinder<LiveryHangarBinder> {
    REFLECTED(LiveryHangarBinder, GameReadyBehaviourSingletonBinder);

public:
    ReadOnlyReactiveProperty<Ptr<LiveryListModelData>> LiveryModelList() const { return _liveryModelList; }
    /// By livery id: the first offer seen that sells it.
    const std::map<std::string, std::vector<Ptr<ShopOffer>>>& LiveryToPurchaseBundle() const {
        return _liveryToPurchaseBundle;
    }
    // May be called again with the same offer: a livery id already known is left alone.
    void InitializeAircraftToLiveryBundle(const Ptr<ShopOffer>& offer);
    // Does nothing while there is no airline list or it has no aircraft model; the airline must
    // not be null.
    void SetSelectedLiveryModelData(const Ptr<paxhaven::SelectedAirlineListModelData>& selectedAirlineList,
                                    const Ref<Airline>& airline);

private:
    void OnEnable() override;
    Subscription StartListening();
    static Observable<Unit> ObserveLiveryAssignedList();

    ReactiveProperty<Ptr<LiveryListModelData>> _liveryModelList;
    // Keys are ids without the "Livery:" prefix, and each vector is created with exactly one
    // offer.
    std::map<std::string, std::vector<Ptr<ShopOffer>>> _liveryToPurchaseBundle;
};

}  // namespace paxhaven
