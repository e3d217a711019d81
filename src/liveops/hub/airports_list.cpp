/*
 * Turns the airports of the content into the hub's list of cards. A change of airline or a push
 * into the refresh subject rebuilds the models, filters them by airline and hands them to the card
 * adapter and the pins. The adapter sorts them by name, builds a card for each and remembers it,
 * so that a later change replaces just that one item. Opening and closing run through the shared
 * airport selection: choosing an airport opens the list and unfolds its card, and an empty
 * selection closes it.
 */
#include "liveops/hub/airports_list.h"

#include "app/config/airlines/airline.h"
#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "datastores/badges/notification_badge_storage.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/finance/finance_configuration.h"
#include "engine/core/statics.h"
#include "engine/locale/culture.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "liveops/airports/airports_holder.h"
#include "liveops/hub/airline_filters.h"
#include "liveops/hub/airport_card_view_models.h"
#include "liveops/hub/planet_hub.h"
#include "save/tables/airline_tables.h"
#include "save/tables/date_table.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/framework/lists/holders/view_holder.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(AirportListSetter, _adapter, OPTIONAL(_filtersAdapter), _selectedAirline, _airport, _services, _administration,
        _otherIncomes, _investments);
REFLECT(PlanetHubAirportAdapter, _screenElement, _selectedAirport, _airportLockedTemplate, _airportUnlockedTemplate,
        _airportPromotionalTemplate, OPTIONAL(_airportIsUnlockableTreeElement), _minUnvisitedDaysToShowNotification,
        METHOD(Back));

namespace {

// One subject shared by all setters, so a caller needs no reference to a particular list.
Static<Subject<Unit>> refresh;

}  // namespace

// The list.

Subject<Unit>& AirportListSetter::RefreshSubject() {
    return *refresh;
}

void AirportListSetter::OnCreate() {
    // The pin setter may be missing from this object, which is why Refresh checks it before use.
    _pinSetter = GetComponent<AirportPinsSetter>();
}

void AirportListSetter::OnEnable() {
    _selectedAirline->GetObservable()
        .Subscribe([this](const Ref<Airline>& airline) { Refresh(airline); })
        .AddToOnDisable(this);
    // The refresh signal carries no airline, so the current selection is read again when it
    // arrives.
    RefreshSubject().Subscribe([this] { Refresh(_selectedAirline->Value()); }).AddToOnDisable(this);
}

// Rebuilds everything from the content and the save; no model is carried over from the previous
// run. _models keeps the airports that the filter hides as well, while the adapter and the pins
// get only the visible ones.
void AirportListSetter::Refresh(const Ref<Airline>& airline) {
    _models.clear();
    const std::vector<Ref<AirportData>> unlocked = AirportsHolder::Instance()->UnlockedAirports().ToList();
    // Read once for all airports and then split by airport below, instead of one request per
    // airport.
    const std::vector<PlayerAirlineRow> rows = Saved<AirlineTables>().RequestAirlinesForAllAirports();
    const HubFinanceSources sources{_airport, _services, _administration, _otherIncomes, _investments};
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
        const bool promotional = airport->IsPromotional();
        // A promotional airport is only ever announced, whatever the save holds.
        const bool isUnlocked = !promotional && std::ranges::find(unlocked, airport) != unlocked.end();
        _models.push_back(Make<HubAirportModel>(airport, isUnlocked, sources));
        if (promotional) continue;
        // The entry survives from one refresh to the next, so it is emptied before it is filled;
        // otherwise each refresh would add the same airlines again. Promotional airports have left
        // the loop by now and get no entry.
        std::vector<std::string>& airlines = _unlockedAirlinesByAirport[airport->DatabaseId()];
        airlines.clear();
        for (const PlayerAirlineRow& row : rows) {
            if (row.AirportId == airport->DatabaseId() && row.Unlocked) airlines.push_back(row.AirlineId);
        }
    }
    // Filtering comes after the loop above because IsVisibleOnPlanet reads the airline lists that
    // it fills.
    std::vector<Ptr<HubAirportModel>> visible;
    for (const Ptr<HubAirportModel>& model : _models) {
        if (IsVisibleOnPlanet(*model, airline)) visible.push_back(model);
    }
    _adapter->SetAirportModels(visible);
    if (_pinSetter) {
        // The old pins go first, or each refresh would put a second set on top of them.
        _pinSetter->ClearPins();
        _pinSetter->InstantiatePins(visible);
    }
    if (_filtersAdapter) _filtersAdapter->Refresh();
}

// Without a selected airline everything is visible. Otherwise an airport passes if the airline is
// among its available ones or if the save has it unlocked there, so an airline that is unlocked
// but no longer listed as available still keeps its airport in view. Airlines are compared by id.
bool AirportListSetter::IsVisibleOnPlanet(const HubAirportModel& model, const Ref<Airline>& airline) const {
    if (!_selectedAirline->Value() || !airline) return true;
    const auto same = [&](const Ref<Airline>& available) { return available->Id() == airline->Id(); };
    if (std::ranges::any_of(model.AvailableAirlines(), same)) return true;
    // Uses find because a promotional airport has no entry, and a lookup in this const method must
    // not create one.
    const auto found = _unlockedAirlinesByAirport.find(model.Airport()->DatabaseId());
    return found != _unlockedAirlinesByAirport.end() &&
           std::ranges::find(found->second, airline->Id()) != found->second.end();
}

// The cards.

void PlanetHubAirportAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
}

void PlanetHubAirportAdapter::OnEnable() {
    _selectedAirport->GetObservable()
        .Subscribe([this](const Ref<AirportData>& airport) { OnAirportSelectedValueChanged(airport); })
        .AddToOnDisable(this);
    // A new screen lays the cards out again from where the list stood: the unfolded one would be left cut at an edge.
    RectTransform::Of(this)->SizeChanged().Subscribe([this] { CenterUnfolded(); }).AddToOnDisable(this);
    Close();
}

// Fill writes one of these types into each card, so a new kind of card needs an entry here as well
// as a branch in ToViewModel.
PlanetHubAirportAdapter::TemplateMap PlanetHubAirportAdapter::GetViewHolderByType() const {
    return {{AirportLocked, _airportLockedTemplate},
            {AirportUnlocked, _airportUnlockedTemplate},
            {AirportPromotional, _airportPromotionalTemplate}};
}

// Takes the models by value, so clearing _models below cannot empty the input, even if a caller
// passes the adapter's own list.
void PlanetHubAirportAdapter::SetAirportModels(std::vector<Ptr<HubAirportModel>> models) {
    std::vector<std::string> names;
    for (const Ptr<HubAirportModel>& model : models) names.push_back(model->Airport()->DisplayedName());
    // Sorts indices instead of models, so each displayed name is fetched only once. Oslo, Lima,
    // Rome gives the order 1, 0, 2, that is Lima, Oslo, Rome. The stable sort leaves airports with
    // equal names in the order they came in.
    std::vector<int> order(models.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
    std::ranges::stable_sort(order, [&](int a, int b) { return CultureLess()(names[a], names[b]); });
    _models.clear();
    for (const int i : order) _models.push_back(models[i]);
    // A folded card shows its airport's airlines too, so none waits for its first unfolding to read them.
    for (const Ptr<HubAirportModel>& model : _models)
        if (!model->DetailsLoaded && !model->Airport()->IsPromotional()) model->LoadDetails({});
    SetAirports(_models);
    // Sent last, so that a subscriber finds the sorted models and their cards already in place.
    _modelsAvailableSubject.OnNext({});
}

void PlanetHubAirportAdapter::SetAirports(const std::vector<Ptr<HubAirportModel>>& models) {
    std::vector<ViewTypeItem> cards;
    for (const Ptr<HubAirportModel>& model : models) {
        AnyModel card = ToViewModel(model);
        // The dictionary and the list get the same card. RefreshFoldState relies on this, as it
        // finds the item to replace by comparing it with the remembered card.
        _airportDictionary[model.get()] = card;
        cards.emplace_back(card);
    }
    Replace(std::move(cards), ReplacingMode::Override);
}

// The promotional check comes first, so the unlocked flag has no say for such an airport. For the
// others the flag is read at each call, which lets one model change from a locked to an unlocked
// card.
AnyModel PlanetHubAirportAdapter::ToViewModel(const Ptr<HubAirportModel>& model) const {
    if (model->Airport()->IsPromotional()) return GetPromotionalViewModel(model);
    return model->Unlocked().Value() ? GetUnlockedViewModel(model) : GetLockedViewModel(model);
}

// Sets what the three kinds of card have in common; the callers add the rest.
void PlanetHubAirportAdapter::Fill(AirportCardViewModel& card, const Ptr<HubAirportModel>& model,
                                   std::uint32_t type) const {
    const AirportData& airport = *model->Airport();
    card.Id = airport.Id();
    card.Type = type;
    card.Model = model;
    card.AirportId = airport.DatabaseId();
    card.Name = airport.DisplayedName();
    card.IataCode = airport.Location()->IATA();
    card.Banner = airport.Banner();
    // A copy of the state at this moment. A later change of the model shows only once a new card
    // is built, which is the job of RefreshFoldState.
    card.FoldState = model->CurrentFoldState;
    // The callback holds the model weakly, so it does not keep the model alive by itself and does
    // nothing once the model is gone.
    const Weak<HubAirportModel> weak = model;
    // The builders are const, but the callbacks stored in the card later call methods that change
    // the adapter.
    const Ref<PlanetHubAirportAdapter> self = const_cast<PlanetHubAirportAdapter*>(this);
    card.SetFoldState = [self, weak](HubAirportModelFoldState state) {
        if (const Ptr<HubAirportModel> held = weak.lock(); held && self) self->SetFoldState(held, state);
    };
    // Captures the airport and not the model, so picking the card does not depend on the model
    // still being there.
    card.Action = [self, airport = model->Airport()] {
        if (self) self->OnAirportSelectedFromList(airport);
    };
}

AnyModel PlanetHubAirportAdapter::GetLockedViewModel(const Ptr<HubAirportModel>& model) const {
    AirportLockedViewModel card;
    Fill(card, model, AirportLocked);
    // The card stores pointers here, not copies, so what they point to has to live as long as the
    // card uses it.
    card.Airlines = &model->Airlines();
    card.HaulTypes = &model->HaulTypes();
    card.Conditions = model->UnlockConditions();
    card.Currency = model->Airport()->UnlockCurrencyType();
    card.Cost = model->Airport()->UnlockCurrencyCost();
    const Weak<HubAirportModel> weak = model;
    const Ref<PlanetHubAirportAdapter> self = const_cast<PlanetHubAirportAdapter*>(this);
    // The unlock panel calls this after the purchase, so it only updates the model and the card
    // and takes no payment.
    card.UnlockAction = [self, weak] {
        if (const Ptr<HubAirportModel> held = weak.lock(); held && self) self->OnAirportUnlocked(held);
    };
    return card;
}

AnyModel PlanetHubAirportAdapter::GetUnlockedViewModel(const Ptr<HubAirportModel>& model) const {
    AirportUnlockedViewModel card;
    Fill(card, model, AirportUnlocked);
    card.AirportImage = model->Airport()->Miniature();
    card.Airlines = &model->Airlines();
    card.HaulTypes = &model->HaulTypes();
    card.Cash = model->Cash();
    card.Worth = model->Worth();
    card.OverviewDetailsAirport = model->OverviewDetails();
    card.FinanceDetailsAirport = model->FinanceDetails();
    // Dividing the difference by 3600 makes hours, so both timestamps count seconds. A visit
    // 180000 seconds ago gives 50 hours, which is more than the default limit of one day, and the
    // text then says 2 days. Exactly 24 hours is not enough, because the comparison is strict.
    const std::int64_t saved = Saved<DateTable>().IrlSavedDateForAirport(model->Airport()->DatabaseId());
    const double hours = static_cast<double>(Times::GetCurrentIrlTimestamp() - saved) / 3600;
    const TimeSpan elapsed = TimeSpan::FromMilliseconds(std::trunc(hours * 3600 * 1000));
    card.LastDateIsVisible = elapsed > TimeSpan::FromDays(_minUnvisitedDaysToShowNotification);
    if (card.LastDateIsVisible) {
        card.LastDateValue =
            LocalizedString::FromKey("PlanetHub/LastVisiteDate").Replace("#VALUE", std::to_string(elapsed.Days()));
    }
    return card;
}

// The texts in the airport's data are localisation keys and are resolved here, when the card is
// built.
AnyModel PlanetHubAirportAdapter::GetPromotionalViewModel(const Ptr<HubAirportModel>& model) const {
    AirportPromotionalViewModel card;
    Fill(card, model, AirportPromotional);
    const AirportData& airport = *model->Airport();
    auto headers = Make<HubHeaderSprites>();
    for (const Ref<Sprite>& sprite : airport.PromotionalHeaderSprites()) headers->Add(sprite);
    card.HeaderSprites = std::move(headers);
    card.Description = LocalizedString::FromKey(airport.PromotionalDescription());
    card.Feature1Sprite = airport.PromotionalFeature1Sprite();
    card.Feature1Title = LocalizedString::FromKey(airport.PromotionalFeature1Title());
    card.Feature1Description = LocalizedString::FromKey(airport.PromotionalFeature1Description());
    card.Feature2Sprite = airport.PromotionalFeature2Sprite();
    card.Feature2Title = LocalizedString::FromKey(airport.PromotionalFeature2Title());
    card.Feature2Description = LocalizedString::FromKey(airport.PromotionalFeature2Description());
    return card;
}

// The model changes first, because the new card copies its fold state from it.
void PlanetHubAirportAdapter::SetFoldState(const Ptr<HubAirportModel>& model, HubAirportModelFoldState state) {
    model->SetFoldState(state);
    RefreshFoldState(model);
}

AnyModel PlanetHubAirportAdapter::GetCorrespondingViewType(const Ptr<HubAirportModel>& model) const {
    const auto found = _airportDictionary.find(model.get());
    return found == _airportDictionary.end() ? AnyModel() : found->second;
}

Ptr<AirportUnlockedOverviewTooltipViewModel> PlanetHubAirportAdapter::GetOverviewTooltipViewModel(
    const HubAirportModel& model) {
    return Make<AirportUnlockedOverviewTooltipViewModel>(model.OverviewDetails());
}

Ptr<AirportUnlockedFinancesTooltipViewModel> PlanetHubAirportAdapter::GetFinancesTooltipViewModel(
    const HubAirportModel& model) {
    return Make<AirportUnlockedFinancesTooltipViewModel>(model.FinanceDetails());
}

// Builds a new card for the model and puts it in the old one's place, leaving the other items
// alone. The old card has to be read before the dictionary entry is overwritten, since it is the
// key for finding the item.
void PlanetHubAirportAdapter::RefreshFoldState(const Ptr<HubAirportModel>& model) {
    const AnyModel old = GetCorrespondingViewType(model);
    AnyModel card = ToViewModel(model);
    _airportDictionary[model.get()] = card;
    // No card was remembered for this model, so the list has nothing to replace.
    if (!old) return;
    for (int i = 0; i < Items().Count(); ++i) {
        if (Items()[i].Item == old) return Set(i, ViewTypeItem(card));
    }
}

// The loop only writes the log. The selection is set even when no model matches, and its observer
// then opens the list and unfolds the card.
void PlanetHubAirportAdapter::OnAirportSelectedFromList(const Ref<AirportData>& airport) {
    for (const Ptr<HubAirportModel>& model : _models) {
        if (model->Airport() != airport) continue;
        if (const auto card = GetCorrespondingViewType(model).As<AirportCardViewModel>())
            Logs::Planet.Write("Picked from the list: " + card->ToString());
    }
    _selectedAirport->SetSelection(airport);
}

void PlanetHubAirportAdapter::OnAirportSelectedValueChanged(const Ref<AirportData>& airport) {
    if (!airport) return Close();
    OnAirportSelectedFromPlanet(airport->DatabaseId());
}

// The list opens even when no card has this id, for example because the airline filter hides the
// airport. OnAirportClicked then receives null and ignores it.
void PlanetHubAirportAdapter::OnAirportSelectedFromPlanet(int databaseId) {
    Open();
    const auto found = std::ranges::find_if(_models, [databaseId](const Ptr<HubAirportModel>& model) {
        return model->Airport()->DatabaseId() == databaseId;
    });
    OnAirportClicked(found == _models.end() ? Ptr<HubAirportModel>() : *found);
}

// Does nothing for a card that is already unfolded, so selecting the same airport again neither
// reloads its details nor reports another click.
void PlanetHubAirportAdapter::OnAirportClicked(const Ptr<HubAirportModel>& model) {
    if (!model || model->CurrentFoldState == HubAirportModelFoldState::Unfolded) return;
    _selectedAirport->SetSelection(model->Airport());
    for (const Ptr<HubAirportModel>& other : _models) {
        if (other == model || other->CurrentFoldState != HubAirportModelFoldState::Unfolded) continue;
        ClearActiveNotificationOnClose(other->Airport());
        SetFoldState(other, HubAirportModelFoldState::Folded);
    }
    // Set on the model directly, not through the adapter's SetFoldState, so that the card is
    // rebuilt once, by the RefreshFoldState below.
    model->SetFoldState(HubAirportModelFoldState::Unfolded);
    // OnAirportReady runs at once for loaded details and otherwise as the callback of LoadDetails,
    // so the click is reported on either path.
    if (model->DetailsLoaded) {
        OnAirportReady(model);
    } else {
        model->LoadDetails([this, model] { OnAirportReady(model); });
    }
    RefreshFoldState(model);
    // Comes last, when the list already holds the unfolded card.
    CenterUnfolded();
}

void PlanetHubAirportAdapter::CenterUnfolded() {
    const auto unfolded =
        std::ranges::find(_models, HubAirportModelFoldState::Unfolded, &HubAirportModel::CurrentFoldState);
    if (unfolded == _models.end()) return;
    // A position in _models is also a position in the list, because SetAirports adds the cards in
    // that order and later changes replace them in place.
    const int index = static_cast<int>(unfolded - _models.begin());
    if (const Ref<RecyclerView> view = GetComponent<RecyclerView>())
        view->GetScroller().AnimateToCenteredPosition(index, 0, 0).Subscribe().AddTo(this);
}

// Writes an entry for an airport only if the tree has a leaf for it and the storage has no entry
// yet, so an existing value is left as it is. The tree element is optional.
void PlanetHubAirportAdapter::ClearActiveNotificationOnClose(const Ref<AirportData>& airport) {
    if (!_airportIsUnlockableTreeElement) return;
    const Ref<NotificationBadgeStorage>& storage = _airportIsUnlockableTreeElement->Storage();
    if (_airportIsUnlockableTreeElement->ContainsLeaf(airport->Id()) && storage && !storage->Contains(airport->Id()))
        storage->Set(airport->Id(), true);
}

void PlanetHubAirportAdapter::OnAirportReady(const Ptr<HubAirportModel>& model) {
    VelkorAnalytics::LogEvent(PlanetHubAirportClickedEvent(model->Airport()->Id()));
}

// The model must be marked as unlocked before the refresh, or ToViewModel would build the locked
// card again. Details are then requested even if they were loaded while the airport was locked.
void PlanetHubAirportAdapter::OnAirportUnlocked(const Ptr<HubAirportModel>& model) {
    model->SetUnlocked();
    HubAirportRewardManager::SetModel(model->Airport());
    RefreshFoldState(model);
    model->LoadDetails([this, model] { OnAirportReady(model); });
}

void PlanetHubAirportAdapter::Open() {
    _screenElement->Open(ScreenLayer::SubWindow, [this] { return OnBackFromAirportListView(); });
}

void PlanetHubAirportAdapter::Close() {
    _screenElement->Close();
}

// Does not close the screen itself: the empty selection reaches OnAirportSelectedValueChanged,
// which calls Close. Other observers of the selection learn of it the same way.
bool PlanetHubAirportAdapter::OnBackFromAirportListView() {
    _selectedAirport->ClearSelection();
    return false;
}

}  // namespace paxhaven
