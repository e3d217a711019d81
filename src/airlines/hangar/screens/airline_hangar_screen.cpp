/*
 * Builds the hangar's list of airlines, each row with a paged fleet of aircraft, and opens the
 * livery screen for a chosen aircraft. AirlineAdapter filters and sorts the airlines and gives
 * each row its fleet; AirlineAircraftListView reads the row's model and pages through that fleet
 * with views borrowed from the shared pools of AircraftModelDataObjectPool. A favourite toggle
 * goes back through the row's action to the adapter, which stores the choice and refills the list.
 * The chosen airline and aircraft travel in shared holders, which are set before the scene is
 * loaded.
 */
#include "airlines/hangar/screens/airline_hangar_screen.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/hangar/plane_hangar_scene.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "engine/art/sprite.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/binding/selector.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/ui_utils.h"

namespace paxhaven {

REFLECT(AircraftModelDataObjectPool, _poolParent, _aircraftLiveryLocked, _aircraftLiveryUnlocked,
        _aircraftLiveryToCollect);
REFLECT(AirlineAdapter, _favouriteToggle, _allToggle, _airlineLiveryScreen, _selectedAirline, _selectedAircraft,
        _selectedHaulType, _airlineLocked, _airlineUnlocked);
REFLECT(AirlineHangarScreen, _selectedHaulTypeFilter, _canvasGroup, _airlineAdapter);
REFLECT(AirlineAircraftListView, _airlineLiveryScreen, _selectedAirline, _selectedAircraft, _transformParent,
        _previousButton, _nextButton, _maxDisplayElements);
REFLECT(AirlineFavouriteActionView);

SELECTOR(BoolSelector, IAirlineFavourite, AirlineFavourite);

namespace {

bool UnlockedHere(const Airline& airline) {
    return AirlineExtensions::IsAvailableInCurrentAirport(airline) &&
           AirlineExtensions::IsUnlockedInCurrentAirport(airline);
}

// Favourite picks airlines, not aircraft, so a favourite airline shows its whole fleet. The haul
// filters are matched to haul types by number, which needs the two enums to keep equal values.
bool PassesHaul(HaulType haul, HaulTypeFilter filter) {
    return filter == HaulTypeFilter::All || filter == HaulTypeFilter::Favourite ||
           static_cast<int>(filter) == static_cast<int>(haul);
}

// Runs a load that may be absent and takes only its first result. The slot holds the subscription,
// which is also tied to the owner being disabled.
void Subscribe(std::optional<Observable<Unit>> load, Subscription& slot, const Object* owner) {
    if (!load) return;
    slot = load->Take(1).Subscribe();
    slot.Share().AddToOnDisable(owner);
}

}  // namespace

void AircraftModelDataObjectPool::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base class settles in its OnCreate whether this object lives on; if it does not, no
    // pools are made.
    if (!IsAlive()) return;
    _locked = MakePool(_aircraftLiveryLocked);
    _unlocked = MakePool(_aircraftLiveryUnlocked);
    _toCollect = MakePool(_aircraftLiveryToCollect);
}

// _released holds the views now lying in a pool: Release adds them and OnGet takes them out. Views
// are inactive both when created and when returned, so a borrower has to activate them itself.
Ptr<AircraftModelDataObjectPool::Pool> AircraftModelDataObjectPool::MakePool(const Ref<ModelHolder>& itemTemplate) {
    Pool::Options options{
        .DefaultCapacity = 10,
        .MaxSize = 10'000,
        .Create =
            [this, itemTemplate] {
                const Ref<ModelHolder> view = Instantiate(itemTemplate, _poolParent);
                view->GetSceneObject().SetActive(false);
                return view;
            },
        .OnGet = [this](Ref<ModelHolder>& view) { _released.erase(view.Get()); },
        .OnRelease =
            [this](Ref<ModelHolder>& view) {
                view->GetSceneObject().SetActive(false);
                view->GetSceneObject().SetParent(_poolParent, false);
            },
    };
    return Make<Pool>(std::move(options));
}

void AircraftModelDataObjectPool::Release(Pool& pool, const Ref<ModelHolder>& view) {
    if (!view) return;
    // The insert fails when the view is already lying in a pool. Freeing it again could hand the
    // same view to two borrowers, so the second return is only logged.
    if (!_released.insert(view.Get()).second)
        return Logs::Livery.Error().Write("An aircraft view went back to its pool twice");
    pool.Free(view);
}

MultipleViewTypeAdapter::TemplateMap AirlineAdapter::GetViewHolderByType() const {
    return {{AirlineLockedViewType, _airlineLocked}, {AirlineUnlockedViewType, _airlineUnlocked}};
}

void AirlineAdapter::Initialize(const std::vector<Ref<Airline>>& airlineList) {
    // Unlike AircraftAdapter::Initialize, this replaces the entries, and it fills the list at once
    // with the current filter.
    _airlineModelList.clear();
    for (const Ref<Airline>& airline : airlineList) _airlineModelList.push_back(Make<AirlineModelData>(airline));
    SetViewModels(_selectedHaulType->Value());
}

void AirlineAdapter::OnEnable() {
    MultipleViewTypeAdapter::OnEnable();
    // A favourite change refills with the filter as it stands, so an airline dropped from the
    // favourites also leaves a list that shows only favourites.
    _selectedHaulType->GetObservable()
        .Merge(_onFavouriteUpdate.AsObservable().Select([this] { return _selectedHaulType->Value(); }))
        .Subscribe([this](HaulTypeFilter filter) { SetViewModels(filter); })
        .AddToOnDisable(this);
}

std::vector<Ptr<AirlineModelData>> AirlineAdapter::FilterByHaulType(
    HaulTypeFilter filter, const std::vector<Ptr<AirlineModelData>>& airlines) {
    std::vector<Ptr<AirlineModelData>> kept;
    for (const Ptr<AirlineModelData>& entry : airlines) {
        // An airline can fly several hauls, so flags are tested here: one with Short and Long
        // passes both the ShortHaul and the LongHaul filter. All matches none of the tests and
        // keeps everything.
        const HaulTypeFlags hauls = entry->Airline()->HaulTypes();
        bool keep = true;
        if (filter == HaulTypeFilter::ShortHaul) keep = HasFlag(hauls, HaulTypeFlags::Short);
        if (filter == HaulTypeFilter::MediumHaul) keep = HasFlag(hauls, HaulTypeFlags::Medium);
        if (filter == HaulTypeFilter::LongHaul) keep = HasFlag(hauls, HaulTypeFlags::Long);
        if (filter == HaulTypeFilter::Favourite) keep = entry->AirlineFavourite();
        if (keep) kept.push_back(entry);
    }
    return kept;
}

void AirlineAdapter::SetViewModels(HaulTypeFilter filter) {
    const bool anyFavourite = std::ranges::any_of(
        _airlineModelList, [](const Ptr<AirlineModelData>& entry) { return entry->AirlineFavourite(); });
    _favouriteToggle->SetInteractable(anyFavourite);
    // With the last favourite gone, the Favourite list would be empty. The _allToggle is switched
    // on instead and this refill stops; the list is built again when the filter changes.
    if (filter == HaulTypeFilter::Favourite && !anyFavourite) return _allToggle->SetIsOn(true);
    _airlineFilteredList = FilterByHaulType(filter, _airlineModelList);
    // Lower weights come first, and airlines of equal weight keep the order given to Initialize.
    std::ranges::stable_sort(_airlineFilteredList, std::less<>(),
                             [](const Ptr<AirlineModelData>& entry) { return entry->GetWeight(); });
    std::vector<ViewTypeItem> items;
    for (const Ptr<AirlineModelData>& entry : _airlineFilteredList) AddAirlineViewModel(entry, filter, items);
    const Ref<AirlineAdapter> self(this);
    GetRecyclerView()->AddPostUpdateViewsCall([self] {
        if (self) self->ScrollToSelectedElement();
    });
    Replace(std::move(items), ReplacingMode::Queue);
}

void AirlineAdapter::AddAirlineViewModel(const Ptr<AirlineModelData>& model, HaulTypeFilter filter,
                                         std::vector<ViewTypeItem>& items) {
    const AircraftLiveryHangarBinder& directory = *AircraftLiveryHangarBinder::Instance();
    const Ref<Airline>& airline = model->Airline();
    const bool unlocked = UnlockedHere(*airline);
    std::vector<Ptr<AircraftLiveryModelData>> fleet;
    if (const auto models = directory.AirlineToAircraft().find(airline->Id());
        models != directory.AirlineToAircraft().end()) {
        for (const Ref<AircraftModel>& aircraft : models->second) {
            if (!PassesHaul(aircraft->GetHaulType(), filter)) continue;
            // A locked airline makes its whole fleet locked, whatever the state of the single
            // aircraft.
            const AircraftRewardState state = unlocked
                                                  ? directory.GetAircraftUnlockedStateByAirline(*aircraft, *airline)
                                                  : AircraftRewardState::Locked;
            fleet.push_back(Make<AircraftLiveryModelData>(
                aircraft, PlayerLiveryManager::Instance().GetLiveryWithoutFlight({airline->Id(), aircraft->Id()}),
                state));
        }
    }
    // The descending order puts true before false, so unlocked aircraft lead. The front one is
    // what the row's open action selects below, so this sort also decides which aircraft the
    // livery screen starts with.
    std::ranges::stable_sort(fleet, std::greater<>(), [&](const Ptr<AircraftLiveryModelData>& each) {
        return each->IsUnlockedInAirline(*airline);
    });
    // Must stay ahead of fleet.front(), which needs at least one aircraft. A fleet is empty when
    // the airline has no entry in the directory or the haul filter drops all its aircraft.
    if (fleet.empty()) {
        Logs::Livery.Error().Write("There is no aircraft in airline {0}! Not displaying airline in Airline Fleet!",
                                   airline->Id());
        return;
    }
    const Ref<AirlineAdapter> self(this);
    items.emplace_back(Make<AirlineFleetViewModel>(AirlineViewModelFactory::GetAirlineFleet(
        *model, fleet,
        [self, id = airline->Id()](bool isFavourite) {
            if (self) self->SetAirlineFavourite(id, isFavourite);
        },
        [self, model] {
            if (self) self->SelectAirline(*model);
        },
        [self, airline, first = fleet.front()->AircraftModel] {
            if (self) self->OpenAirlineFleetWithAircraft(airline, first);
        },
        unlocked ? AirlineUnlockedViewType : AirlineLockedViewType)));
}

void AirlineAdapter::SelectAirline(const AirlineModelData& airlineData) const {
    _selectedAirline->SetSelection(airlineData.Airline());
}

void AirlineAdapter::SetAirlineFavourite(const std::string& airlineId, bool isFavourite) {
    const Ptr<PlayerAirline> airline =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airlineId);
    if (!airline)
        return Logs::Livery.Error().Write("There is no player airline {0} in this airport to make a favourite",
                                          airlineId);
    // Stored before the signal, because the refill that follows reads the favourites again.
    airline->SetFavorite(isFavourite);
    _onFavouriteUpdate.Trigger();
}

void AirlineAdapter::OpenAirlineFleetWithAircraft(const Ref<Airline>& airline, const Ref<AircraftModel>& model) const {
    _selectedAirline->SetSelection(airline);
    _selectedAircraft->SetSelection(model);
    // LoadScene may give nothing to wait for. Detach leaves the load independent of this adapter,
    // which may be disabled as the screens change.
    if (auto load = PlaneHangarScene::Instance()->LoadScene(_airlineLiveryScreen)) load->Take(1).Subscribe().Detach();
}

// The selected airline serves one scroll and is then cleared, whether it was found or not; the
// next refill without a new selection goes back to the start.
void AirlineAdapter::ScrollToSelectedElement() const {
    const Ref<Airline>& selected = _selectedAirline->Value();
    if (!selected) return GetRecyclerView()->ScrollToExtremity(Layout::Direction::Start);
    for (int i = 0; i < Items().Count(); ++i) {
        const IStableId* id = Items()[i].Item.Get<IStableId>();
        if (id && id->StableId() == selected->Id()) {
            GetRecyclerView()->GetScroller().JumpToCenteredPosition(i);
            break;
        }
    }
    _selectedAirline->ClearSelection();
}

void AirlineHangarScreen::SetAdapter(bool state) const {
    _airlineAdapter->SetEnabled(state);
}

void AirlineHangarScreen::InitializeActions() {
    UIWindow::InitializeActions();
    _selectedHaulTypeFilter->SetSelection(HaulTypeFilter::All);
    _airlineAdapter->Initialize(GameData::GetPlayableAirlines());
}

void AirlineHangarScreen::OpenActions() {
    UIWindow::OpenActions();
    Canvases::SetActive(_canvasGroup, true);
    SetAdapter(true);
}

void AirlineHangarScreen::CloseActions() {
    UIWindow::CloseActions();
    Canvases::SetActive(_canvasGroup, false);
    SetAdapter(false);
}

void AirlineAircraftListView::OnCreate() {
    _nextButton->OnClick().Subscribe([this] { IncrementPage(1); }).AddTo(this);
    _previousButton->OnClick().Subscribe([this] { IncrementPage(-1); }).AddTo(this);
}

void AirlineAircraftListView::OnEnable() {
    // Fleet and airline come as two models of the same row. When a row is reused both change, and
    // waiting for the end of the frame keeps one airline's fleet from being drawn with another's
    // data.
    CombineLatest(GetModelObservableNotNull<IAirlineAircraftList>(this), GetModelObservableNotNull<IAirlineData>(this))
        .ThrottleToEndOfFrame()
        .Subscribe([this](const Ptr<IAirlineAircraftList>& fleet, const Ptr<IAirlineData>& airline) {
            SetAircraftViewModel(fleet->AircraftList, airline->Airline());
        })
        .AddToOnDisable(this);
}

void AirlineAircraftListView::SetAircraftViewModel(const std::vector<Ptr<AircraftLiveryModelData>>& aircraft,
                                                   const Ref<Airline>& airline) {
    _aircraftSortList = aircraft;
    // Sorts a copy, so the row's own list keeps its order. Higher numbers of AircraftRewardState
    // come first, so renumbering that enum would reorder the pages; within one state the airline's
    // default models lead.
    std::ranges::stable_sort(_aircraftSortList, [&](const auto& a, const auto& b) {
        if (a->RewardStateInAirline != b->RewardStateInAirline)
            return static_cast<int>(a->RewardStateInAirline) > static_cast<int>(b->RewardStateInAirline);
        return a->IsAircraftDefaultInAirline(*airline) && !b->IsAircraftDefaultInAirline(*airline);
    });
    // A new fleet starts at its first page; an index kept from a longer fleet could point past the
    // end.
    _pageIndex = 0;
    _airline = airline;
    _maxPage = static_cast<int>(std::floor(static_cast<double>(_aircraftSortList.size()) / _maxDisplayElements));
    CreateAircraftView();
}

void AirlineAircraftListView::IncrementPage(int pageIncrement) {
    _pageIndex = std::clamp(_pageIndex + pageIncrement, 0, _maxPage);
    CreateAircraftView();
}

// Three lists are kept because a view has to go back to the pool it came from. They are emptied
// afterwards, so that the next Clear does not return the same views again.
void AirlineAircraftListView::Clear() {
    const Ref<AircraftModelDataObjectPool>& pools = AircraftModelDataObjectPool::Instance();
    if (!pools) return;
    for (const Ref<ModelHolder>& view : _itemLocked) pools->Release(pools->AircraftLiveryLockedPool(), view);
    for (const Ref<ModelHolder>& view : _itemUnlocked) pools->Release(pools->AircraftLiveryUnlockedPool(), view);
    for (const Ref<ModelHolder>& view : _itemToCollect) pools->Release(pools->AircraftLiveryToCollectPool(), view);
    _itemLocked.clear();
    _itemUnlocked.clear();
    _itemToCollect.clear();
}

void AirlineAircraftListView::CreateAircraftView() {
    Clear();
    AircraftModelDataObjectPool& pools = *AircraftModelDataObjectPool::Instance();
    const int count = static_cast<int>(_aircraftSortList.size());
    // With 12 entries and 5 a page, page 2 shows min(12 - 10, 5) = 2 views, for entries 10 and 11.
    // An empty fleet gives no views.
    for (int i = 0; i < std::min(count - _pageIndex * _maxDisplayElements, _maxDisplayElements); ++i) {
        const Ptr<AircraftLiveryModelData>& entry = _aircraftSortList[i + _pageIndex * _maxDisplayElements];
        Ref<ModelHolder> view;
        std::uint32_t viewType = 0;
        // The view types 0, 1 and 2 match AircraftAdapter's numbers for to collect, unlocked and
        // locked. Each view is also noted in the list of its own pool, which Clear relies on.
        switch (entry->RewardStateInAirline) {
            case AircraftRewardState::ToCollect:
                view = pools.AircraftLiveryToCollectPool().Get();
                _itemToCollect.push_back(view);
                break;
            case AircraftRewardState::Collected:
                view = pools.AircraftLiveryUnlockedPool().Get();
                _itemUnlocked.push_back(view);
                viewType = 1;
                break;
            case AircraftRewardState::Locked:
                view = pools.AircraftLiveryLockedPool().Get();
                _itemLocked.push_back(view);
                viewType = 2;
                break;
            default: throw std::out_of_range("RewardStateInAirline");
        }
        view->GetSceneObject().SetParent(_transformParent, false);
        const Ref<AirlineAircraftListView> self(this);
        view->SetModel(Make<AircraftAirlineLiveryViewModel>(AircraftViewModelFactory::GetAircraftLivery(
            [self, entry] {
                if (self) self->SelectAircraft(*entry, self->_airline);
            },
            *entry, FleetPair{_airline->Id(), entry->Id()}.Key(), viewType)));
        // Switched on only after the model is set, so a reused view does not show its previous
        // aircraft.
        view->GetSceneObject().SetActive(true);
    }
    SetButtonVisibility();
}

void AirlineAircraftListView::SetButtonVisibility() const {
    const int count = static_cast<int>(_aircraftSortList.size());
    // With 12 entries and 5 a page, page 1 gives 5 + 5 = 10 < 12, so the next button shows; page 2
    // gives 15 and hides it.
    _nextButton->GetSceneObject().SetActive(_maxDisplayElements + _pageIndex * _maxDisplayElements < count);
    _previousButton->GetSceneObject().SetActive(_pageIndex > 0);
}

void AirlineAircraftListView::SelectAircraft(const AircraftLiveryModelData& model, const Ref<Airline>& airline) {
    // Both holders are written before the load, so that the livery screen finds the pair when it
    // opens. Unlike the adapter's detached load, this one is tied to the view being disabled.
    _selectedAirline->SetSelection(airline);
    _selectedAircraft->SetSelection(model.AircraftModel);
    Subscribe(PlaneHangarScene::Instance()->LoadScene(_airlineLiveryScreen), _liveryScreenSceneDisposable, this);
}

void AirlineFavouriteActionView::OnEnable() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    GetModelObservableNotNull<AirlineFleetViewModel>(this)
        .Subscribe([this, toggle](const ModelHandle<AirlineFleetViewModel>& row) {
            // The row is copied because the toggle's handler needs its action later, outside this
            // callback.
            _latest = Make<AirlineFleetViewModel>(*row);
            // Filling in a reused row is not a choice by the player: a notification here would
            // call AirlineFavouriteAction and refill the list.
            toggle->SetIsOnWithoutNotify(row->AirlineFavourite);
        })
        .AddToOnDisable(this);
    toggle->OnValueChanged()
        .Subscribe([this](bool isOn) {
            if (_latest) _latest->AirlineFavouriteAction(isOn);
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
