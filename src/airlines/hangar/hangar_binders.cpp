/*
 * Fills the hangar's aircraft, airline and livery lists from the shared selections. Each binder
 * starts listening once the game is ready and stops when disabled. A selected airline yields its
 * aircraft list, and a selected aircraft yields its card and airline list. The livery binder joins
 * that airline list with the selected airline and rebuilds on each change, or when a livery is
 * assigned or deselected. All three read AircraftLiveryHangarBinder for what belongs together, and
 * publish a newly made list instead of editing the last one.
 */
#include "airlines/hangar/hangar_binders.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reactive/combine.h"
#include "shop/model/shop_offer.h"
#include "shop/shop_manager.h"

namespace paxhaven {

REFLECT(AircraftHangarBinder, _selectedAirline);
REFLECT(AirlineHangarBinder, _selectedAircraft);
REFLECT(LiveryHangarBinder);

namespace {

// Drops empty selections, so the handlers behind it can dereference the value without a check.
template <class T>
Observable<Ref<T>> NonEmpty(const Ref<SelectedItem<Ref<T>>>& holder) {
    return holder->GetObservable().Where([](const Ref<T>& value) { return static_cast<bool>(value); });
}

}  // namespace

Observable<Ref<Airline>> AircraftHangarBinder::ObserveSelectedAirline() const {
    return NonEmpty(_selectedAirline);
}

void AircraftHangarBinder::OnEnable() {
    // The inner subscription is made only when the game is ready, and both are tied to OnDisable.
    // Disabling before that moment cancels the wait, and enabling again starts afresh.
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] { StartListening().AddToOnDisable(this); })
        .AddToOnDisable(this);
}

Subscription AircraftHangarBinder::StartListening() {
    return ObserveSelectedAirline().Subscribe(
        [this](const Ref<Airline>& airline) { SetSelectedAirlineFilterListModel(airline); });
}

void AircraftHangarBinder::SetSelectedAirlineFilterListModel(const Ref<Airline>& airline) {
    const AircraftLiveryHangarBinder& directory = *AircraftLiveryHangarBinder::Instance();
    auto list = Make<paxhaven::SelectedAircraftListModelData>();
    list->Airline = airline;
    // An airline without an entry still gets a list, only an empty one, so the previous airline's
    // models do not stay on show.
    if (const auto models = directory.AirlineToAircraft().find(airline->Id());
        models != directory.AirlineToAircraft().end()) {
        for (const Ref<AircraftModel>& model : models->second) {
            list->AircraftModelList.push_back(
                Make<AircraftModelData>(model, directory.GetAircraftUnlockedStateByAirline(*model, *airline)));
        }
    }
    _selectedAircraftListModelData.SetValue(list);
}

Observable<Ref<AircraftModel>> AirlineHangarBinder::ObserveSelectedAircraft() const {
    return NonEmpty(_selectedAircraft);
}

void AirlineHangarBinder::OnEnable() {
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] { StartListening().AddToOnDisable(this); })
        .AddToOnDisable(this);
}

Subscription AirlineHangarBinder::StartListening() {
    return ObserveSelectedAircraft().Subscribe(
        [this](const Ref<AircraftModel>& model) { SetSelectedAirlinesModelData(model); });
}

// Splits the model's airlines in two: those whose pass gives this aircraft as a reward, and the
// rest. With three airlines, one unavailable at this airport and one with a reward, each list gets
// one row.
void AirlineHangarBinder::SetSelectedAirlinesModelData(const Ref<AircraftModel>& model) {
    const AircraftLiveryHangarBinder& directory = *AircraftLiveryHangarBinder::Instance();
    auto lists = Make<paxhaven::SelectedAirlineListModelData>();
    lists->AircraftModel = model;
    if (const auto airlines = directory.AircraftToAirline().find(model->Id());
        airlines != directory.AircraftToAirline().end()) {
        for (const Ref<Airline>& airline : airlines->second) {
            // Checked before the reward lookup, so an unavailable airline lands in neither list.
            if (!AirlineExtensions::IsAvailableInCurrentAirport(*airline)) continue;
            if (const auto reward = directory.TryGetAircraftRewardInAirline(model->Id(), airline->Id()))
                lists->AirlineRewardModelList.push_back(
                    Make<AirlineRewardModelData>(airline, reward->AirlinePassReward));
            else
                lists->AirlineModelList.push_back(Make<AirlineModelData>(airline));
        }
    }
    // The card goes out before the airline list, so whoever reacts to the list already finds the
    // card of the same model.
    _selectedAircraftHangarInfoModelData.SetValue(Make<AircraftHangarInfoModelData>(model));
    _selectedAirlineListModelData.SetValue(lists);
}

void LiveryHangarBinder::OnEnable() {
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] { StartListening().AddToOnDisable(this); })
        .AddToOnDisable(this);
}

// Which livery changed does not matter to the listener, so both events become one bare signal, at
// most one a frame. Replacing a livery, with a deselect and an assign together, then causes one
// rebuild.
Observable<Unit> LiveryHangarBinder::ObserveLiveryAssignedList() {
    const PlayerLiveryManager& liveries = PlayerLiveryManager::Instance();
    return liveries.OnAssign.AsObservable().Merge(liveries.OnDeselect.AsObservable()).ThrottleToEndOfFrame();
}

// Needs the instances of both other binders, as it takes its inputs from them.
Subscription LiveryHangarBinder::StartListening() {
    const Ref<AirlineHangarBinder>& airlines = AirlineHangarBinder::Instance();
    const Ref<AircraftHangarBinder>& aircraft = AircraftHangarBinder::Instance();
    // CombineLatest waits for a value from every source. StartWith supplies the first signal,
    // without which no livery list would appear until the player assigned something. The throttle
    // folds a change of aircraft and airline in one frame into a single rebuild.
    Subscription lists =
        CombineLatest(airlines->SelectedAirlineListModelData().AsObservable(), aircraft->ObserveSelectedAirline(),
                      ObserveLiveryAssignedList().StartWith(Unit()))
            .ThrottleToEndOfFrame()
            .Subscribe([this](const Ptr<paxhaven::SelectedAirlineListModelData>& list, const Ref<Airline>& airline,
                              Unit) { SetSelectedLiveryModelData(list, airline); });
    Subscription offers =
        ShopManager::ObservePlayerOffersUpdated().Subscribe([this](const std::vector<Ptr<ShopOffer>>& all) {
            for (const Ptr<ShopOffer>& offer : all) InitializeAircraftToLiveryBundle(offer);
        });
    // Joins the two subscriptions in one handle, so the caller ends both by dropping one. The
    // shared pointer keeps them alive for as long as the handle's callback exists.
    auto both = std::make_shared<CompositeDisposable>();
    both->Add(std::move(lists));
    both->Add(std::move(offers));
    return Subscription([both] { both->Dispose(); });
}

void LiveryHangarBinder::InitializeAircraftToLiveryBundle(const Ptr<ShopOffer>& offer) {
    if (!offer->Content()) return;
    for (const ShopOfferContent& content : *offer->Content()) {
        if (content.Type() != ShopOfferContentType::Livery) continue;
        // The map is keyed by the bare livery id: "Livery:abc" becomes "abc", and an id without
        // the prefix stays as it is.
        const std::string id = ReplaceAll(content.Id, "Livery:", "");
        // Every offer update runs through all offers again; this check keeps the first offer and
        // makes repeats harmless.
        if (_liveryToPurchaseBundle.contains(id)) continue;
        // An unknown livery is logged and passed over, and the offer's other contents are still
        // read.
        if (!GameData::GetAircraftLivery(id)) {
            Log::Error("There is no livery " + id + " in livery list when load purchasable bundle");
            continue;
        }
        _liveryToPurchaseBundle.emplace(id, std::vector{offer});
    }
}

void LiveryHangarBinder::SetSelectedLiveryModelData(
    const Ptr<paxhaven::SelectedAirlineListModelData>& selectedAirlineList, const Ref<Airline>& airline) {
    // The airline list may not be there yet when an airline is selected first.
    if (!selectedAirlineList || !selectedAirlineList->AircraftModel) return;
    const AircraftLiveryHangarBinder& directory = *AircraftLiveryHangarBinder::Instance();
    auto list = Make<LiveryListModelData>();
    list->Airline = airline;
    const auto liveries = directory.AircraftToLivery().find(selectedAirlineList->AircraftModel->Id());
    if (liveries != directory.AircraftToLivery().end()) {
        for (const Ref<Livery>& livery : liveries->second) {
            // A livery without an airline fits every airline. With airline A selected, liveries of
            // no airline and of A are kept and one of B is left out.
            if (livery->GetAirline() && livery->GetAirline()->Id() != airline->Id()) continue;
            // The last argument is a plain bool taken now, so the row reflects the offers read
            // before this build.
            list->LiveryModelList.push_back(Make<LiveryModelData>(livery, airline,
                                                                  selectedAirlineList->AirlineRewardModelList,
                                                                  _liveryToPurchaseBundle.contains(livery->Id())));
        }
    }
    _liveryModelList.SetValue(list);
}

}  // namespace paxhaven
