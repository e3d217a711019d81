/*
 * Declares the parts of a list of airlines and their aircraft: a window, the adapter that turns
 * airlines and a haul filter into rows, and the views that sit on a row. The window holds the
 * adapter and switches it through SetAdapter. The strip view is given an airline with its
 * aircraft, pages through them and keeps its item views in one list for each aircraft state,
 * matching the three pools of the singleton. Adapter and strip both hold Refs to a selected
 * airline and a selected aircraft.
 */
#pragma once

#include <set>

#include "airlines/hangar/screens/airline_lists.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/core/pools/object_pool.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class CanvasGroup;
class ModelHolder;
class Toggle;

/// The row views of the airline screen take their items from these pools, one for each state of an aircraft.
class AircraftModelDataObjectPool final : public BehaviourSingleton<AircraftModelDataObjectPool> {
    REFLECTED(AircraftModelDataObjectPool, BehaviourSingleton);

public:
    using Pool = ObjectPool<Ref<ModelHolder>>;

    // Dereferences without a test, as do the two accessors below, so the pools must be set before
    // the first call.
    Pool& AircraftLiveryLockedPool() { return *_locked; }
    Pool& AircraftLiveryUnlockedPool() { return *_unlocked; }
    Pool& AircraftLiveryToCollectPool() { return *_toCollect; }
    /// A view given back twice is refused with an error.
    void Release(Pool& pool, const Ref<ModelHolder>& view);

private:
    void OnCreate() override;
    Ptr<Pool> MakePool(const Ref<ModelHolder>& itemTemplate);

    Ref<Transform> _poolParent;
    Ref<ModelHolder> _aircraftLiveryLocked, _aircraftLiveryUnlocked, _aircraftLiveryToCollect;
    Ptr<Pool> _locked, _toCollect, _unlocked;
    // Raw pointers identify the views here and do not keep them alive.
    std::set<ModelHolder*> _released;
};

/// The airlines of the airport, favourites and unlocked ones first, each with its fleet.
class AirlineAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(AirlineAdapter, MultipleViewTypeAdapter);

public:
    // Row types are keys of the template map, so the two values must differ.
    static constexpr std::uint32_t AirlineUnlockedViewType = 1, AirlineLockedViewType = 2;

    void Initialize(const std::vector<Ref<Airline>>& airlineList);
    void SetViewModels(HaulTypeFilter filter);
    // Works on its arguments alone: it is static and reads the given list through a const
    // reference, so the caller's list keeps its contents and order and the result is a new vector.
    static std::vector<Ptr<AirlineModelData>> FilterByHaulType(HaulTypeFilter filter,
                                                               const std::vector<Ptr<AirlineModelData>>& airlines);
    void SelectAirline(const AirlineModelData& airlineData) const;
    void SetAirlineFavourite(const std::string& airlineId, bool isFavourite);
    void OpenAirlineFleetWithAircraft(const Ref<Airline>& airline, const Ref<AircraftModel>& model) const;

private:
    void OnEnable() override;
    // A promise to the list that an item's id stays the same when rows are made again, so ids must
    // come from the data and not from the row's position.
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    void AddAirlineViewModel(const Ptr<AirlineModelData>& model, HaulTypeFilter filter,
                             std::vector<ViewTypeItem>& items);
    void ScrollToSelectedElement() const;

    Ref<Toggle> _favouriteToggle, _allToggle;
    Ref<ScreenElement> _airlineLiveryScreen;
    Ref<SelectedAirline> _selectedAirline;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<SelectedHaulTypeFilter> _selectedHaulType;
    std::vector<Ptr<AirlineModelData>> _airlineFilteredList, _airlineModelList;
    Subject<> _onFavouriteUpdate;
    Ref<ViewHolder> _airlineLocked, _airlineUnlocked;
};

/// The hangar's list of airlines.
class AirlineHangarScreen final : public UIWindow {
    REFLECTED(AirlineHangarScreen, UIWindow);

public:
    void SetAdapter(bool state) const;

private:
    void OnStart() override { SetAdapter(false); }
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

    Ref<SelectedHaulTypeFilter> _selectedHaulTypeFilter;
    Ref<CanvasGroup> _canvasGroup;
    Ref<AirlineAdapter> _airlineAdapter;
};

/// The paged strip of an airline's aircraft on its row.
class AirlineAircraftListView final : public Behaviour {
    REFLECTED(AirlineAircraftListView, Behaviour);

public:
    void SetAircraftViewModel(const std::vector<Ptr<AircraftLiveryModelData>>& aircraft, const Ref<Airline>& airline);
    void IncrementPage(int pageIncrement);
    void Clear();

private:
    void OnCreate() override;
    void OnEnable() override;
    // Clear runs here as well as on a direct call, so it must cope with a strip that holds
    // nothing.
    void OnDisable() override { Clear(); }
    void CreateAircraftView();
    void SetButtonVisibility() const;
    void SelectAircraft(const AircraftLiveryModelData& model, const Ref<Airline>& airline);

    Ref<ScreenElement> _airlineLiveryScreen;
    Ref<SelectedAirline> _selectedAirline;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<Transform> _transformParent;
    Ref<Button> _previousButton, _nextButton;
    int _maxDisplayElements = 5;
    std::vector<Ref<ModelHolder>> _itemLocked, _itemToCollect, _itemUnlocked;
    Subscription _liveryScreenSceneDisposable;
    std::vector<Ptr<AircraftLiveryModelData>> _aircraftSortList;
    Ref<Airline> _airline;
    // Both start at zero, so a strip that has been given no aircraft has no page to move to.
    int _maxPage = 0, _pageIndex = 0;
};

/// An airline row's favourite star: shows the flag and sets it.
class AirlineFavouriteActionView final : public Behaviour {
    REFLECTED(AirlineFavouriteActionView, Behaviour);

    void OnEnable() override;

    Ptr<AirlineFleetViewModel> _latest;
};

}  // namespace paxhaven
