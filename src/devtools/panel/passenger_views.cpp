// The debug panel's passenger lists: the departing passengers, and the thoughts of all or of the selected one.

#include "devtools/panel/passenger_views.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passengers_engine.h"
#include "app/config/airlines/airline.h"
#include "engine/core/statics.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/collection_streams.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

// The fields listed are the ones this code reads but does not assign; state that the code keeps
// itself, such as _passengerUniqueId or _dirty, is left out.
REFLECT(PaxListListenerDebug);
REFLECT(PaxSatisfactionEventListenerDebug);
REFLECT(PaxListDebugAdapter, _viewHolder);
REFLECT(PaxSatisfactionEventDebugAdapter, _viewHolder);
REFLECT(PaxListItemDebugView, _passengerUniqueIdText, _passengerFlight, _passengerCompanyFlight, _outline);
REFLECT(PaxSatisfactionEventDebugView, _passengerNameText, _eventTypeText, _valueText, _backgroundImage,
        _iconStateImage, _iconActionImage, _config);
REFLECT(SelectPaxItemDebugButton);
REFLECT(PaxSatisfactionClearEventButtonDebug);
REFLECT(PaxSatisfactionDebugFlightIdTitle, _title, _text);
REFLECT(PaxSatisfactionDebugPassengerIdTitle, _title, _text);
REFLECT(ShowDebugPaxFooter, _debugFooter);

namespace {

// They outlive the panel and its scenes: what they hold stays until something empties them.
Static<ReactiveCollection<Ref<Passenger>>> passengers;
// AddDebugInfo is the one place that fills this and Clear the one that empties it; the adapter
// only reads it, through EventInfos. Each entry holds a Ref to its passenger.
Static<ReactiveCollection<Ptr<PaxSatisfactionEventDebugInfo>>> eventInfos;

using passenger_views::TwinOf;

// The items bound to the row, one after another, as a recycled row is bound again and again.
// Subscribers must therefore overwrite what they took from the item before.
template <class T>
Observable<ModelHandle<T>> ObserveRow(const Behaviour& row) {
    const Ref<PXHReactiveViewHolder> holder = passenger_views::RowHolder(row);
    // A row with no holder above it gets a stream that ends without an item, so callers can
    // subscribe without a check of their own.
    return holder ? holder->ObserveBindData<T>() : Observable<ModelHandle<T>>::Empty();
}

}  // namespace

// Shared helpers.

const Ptr<EnginePassenger>* passenger_views::TwinOf(const Ref<Passenger>& passenger) {
    // The result points at the passenger's own handle, not at a copy. Use it at once and do not
    // store it: it means nothing once the passenger lets go of its twin.
    if (!passenger || !passenger->GetEngineObject()) return nullptr;
    return &passenger->GetEngineObject();
}

Ref<Passenger> passenger_views::FindScenePassenger(int uniqueId) {
    const Ref<PassengersEngine>& engine = PassengersEngine::Instance();
    if (!engine) return {};
    for (const Ref<Passenger>& passenger : engine->Passengers()) {
        // Passengers without a twin have no id to compare and are passed over. With no engine, or
        // no match, the result is an empty Ref.
        if (const Ptr<EnginePassenger>* twin = TwinOf(passenger); twin && (*twin)->UniqueId == uniqueId)
            return passenger;
    }
    return {};
}

Ref<PXHReactiveViewHolder> passenger_views::RowHolder(const Behaviour& row) {
    return row.GetSceneObject().GetComponentInParent<PXHReactiveViewHolder>();
}

void passenger_views::FollowHighlight(const Behaviour& row, const ReactiveProperty<int>& uniqueId,
                                      const Ref<Image>& image) {
    // Either side can change the answer: another object is selected, or the row is recycled and
    // its id property takes a new value. Combining both repaints the image in each case, and the
    // subscription ends with the row.
    CombineLatest(SceneObjectFocuser::ObjectSelected().AsObservable(), uniqueId.AsObservable())
        .Subscribe([image](const Ref<FocusableSceneObject>& selected, int id) {
            const Ptr<EnginePassenger>* twin = TwinOf(SelectedPassenger(selected));
            // With no passenger selected, or one without a twin, twin is null and the row is
            // painted plain, whatever its id.
            const bool highlighted = twin && (*twin)->UniqueId == id;
            if (image) image->SetColor(highlighted ? PaxListItemDebugView::Highlighted : PaxListItemDebugView::Plain);
        })
        .AddTo(&row);
}

Ref<Passenger> passenger_views::SelectedPassenger(const Ref<FocusableSceneObject>& selected) {
    return selected ? selected->GetComponent<Passenger>() : Ref<Passenger>();
}

std::string passenger_views::PassengerText(int uniqueId) {
    return fmt::format("Passenger index={}", uniqueId);
}

bool passenger_views::ComparePassengers(const SortKey& a, const SortKey& b) {
    // Two flights that take off together stay apart, by their ids, so that the order is one and the same each time.
    if (a.FlightId != b.FlightId) return a.TakeOff != b.TakeOff ? a.TakeOff < b.TakeOff : a.FlightId < b.FlightId;
    // Within one flight take-off is not compared at all, so the order is consistent only while
    // equal flight ids carry equal take-off times. Ids 7 and 12 on the same flight give 7 first.
    return a.UniqueId < b.UniqueId;
}

// The departing list.

const ReactiveCollection<Ref<Passenger>>& PaxListListenerDebug::Passengers() {
    return *passengers;
}

bool PaxListListenerDebug::WhereOnBoardingPax(const PassengerListChange& change) {
    // A Clear carries no passenger, so the twin test below would reject it and the list would
    // never be emptied.
    if (change.Kind == PassengerListChange::Operation::Clear) return true;
    const Ptr<EnginePassenger>* twin = TwinOf(change.Passenger);
    return twin && (*twin)->OnDeparture;
}

// Only touches the unsorted content; order is restored later by PrepareList. The result tells
// Apply whether the shown list has to be rebuilt.
bool PaxListListenerDebug::RefreshSortedList(const PassengerListChange& change) {
    switch (change.Kind) {
        case PassengerListChange::Operation::Clear: _sortedPassengerList.clear(); return true;
        // std::erase removes every equal entry and returns how many there were. For a passenger
        // who was never listed that is 0, so the result is false and the rows stay as they are.
        case PassengerListChange::Operation::Remove: return std::erase(_sortedPassengerList, change.Passenger) > 0;
        case PassengerListChange::Operation::Add: _sortedPassengerList.push_back(change.Passenger); return true;
        // The members stay the same, but their sort keys may not, so this still asks for a new
        // sort.
        case PassengerListChange::Operation::Update: return true;
    }
    return true;
}

void PaxListListenerDebug::PrepareList() {
    // Walking from the end keeps the erasing correct: removing index 1 of 3 moves the last entry
    // from 2 to 1, and that one was already checked. The condition tests i before lowering it, so
    // the unsigned index does not wrap inside the loop.
    for (std::size_t i = _sortedPassengerList.size(); i-- > 0;) {
        if (!TwinOf(_sortedPassengerList[i])) _sortedPassengerList.erase(_sortedPassengerList.begin() + i);
    }
    const auto key = [](const Ref<Passenger>& passenger) {
        // Dereferenced without a check, which is sound only because the loop above has just
        // dropped all entries without a twin. Keep the sort after that loop.
        const EnginePassenger& twin = *passenger->GetEngineObject();
        passenger_views::SortKey sortKey{.UniqueId = twin.UniqueId};
        // A passenger without a flight keeps the default take-off of 0 and so comes before flights
        // with a later one.
        if (twin.Flight) {
            sortKey.FlightId = twin.Flight->FlightId();
            sortKey.TakeOff = twin.Flight->TheoreticalTakeOffStartTime;
        }
        return sortKey;
    };
    std::ranges::stable_sort(_sortedPassengerList, [&](const Ref<Passenger>& a, const Ref<Passenger>& b) {
        return passenger_views::ComparePassengers(key(a), key(b));
    });
}

void PaxListListenerDebug::RefreshReactiveCollection() const {
    // The method can be const because it changes the shared static collection and not the
    // listener. Clearing first is needed, as the loop adds the whole sorted list again.
    passengers->Clear();
    for (const Ref<Passenger>& passenger : _sortedPassengerList) passengers->Add(passenger);
}

void PaxListListenerDebug::OnGameReady() {
    const Ref<PassengersEngine>& engine = PassengersEngine::Instance();
    if (!engine) return;
    const ReactiveCollection<Ref<Passenger>>& scene = engine->Passengers();
    // Starts from an empty list, so that the passengers already in the scene are added once. They
    // are added by hand because ObserveAdd reports later additions only.
    Apply({PassengerListChange::Operation::Clear, {}});
    for (const Ref<Passenger>& passenger : scene) Apply({PassengerListChange::Operation::Add, passenger});
    using Operation = PassengerListChange::Operation;
    scene.ObserveAdd().Subscribe([this](const auto& added) { Apply({Operation::Add, added.Value}); }).AddTo(this);
    scene.ObserveRemove()
        .Subscribe([this](const auto& removed) { Apply({Operation::Remove, removed.Value}); })
        .AddTo(this);
    scene.ObserveReplace()
        .Subscribe([this](const auto& replaced) {
            // A replacement is played as a removal and an addition, so the newcomer passes the
            // departure filter like anyone else. Both only mark the list dirty, so they cost one
            // rebuild, not two.
            Apply({Operation::Remove, replaced.OldValue});
            Apply({Operation::Add, replaced.NewValue});
        })
        .AddTo(this);
    scene.ObserveReset().Subscribe([this] { Apply({Operation::Clear, {}}); }).AddTo(this);
}

void PaxListListenerDebug::Apply(const PassengerListChange& change) {
    // A passenger who leaves has lost its twin already, so a removal always reaches the sorted list.
    if (!WhereOnBoardingPax(change) && change.Kind != PassengerListChange::Operation::Remove) return;
    // The list shown is made anew, and its rows with it, which loses a tap coming down on one of them: one who was not
    // on it, as an arrival, leaves it as it is.
    if (RefreshSortedList(change)) _dirty = true;
}

void PaxListListenerDebug::Update() {
    // A crowd that arrives in one frame sorts once.
    if (!_dirty) return;
    _dirty = false;
    // The order matters: PrepareList drops and sorts, then RefreshReactiveCollection publishes the
    // result. Swapped, the panel would show the list as it was before sorting.
    PrepareList();
    RefreshReactiveCollection();
}

void PaxListDebugAdapter::OnStart() {
    // The base call attaches the adapter to the collection; without it the list would not follow
    // its changes.
    StaticListDebugAdapter::OnStart();
    SceneObjectFocuser::ObjectSelected()
        .Subscribe([this](const Ref<FocusableSceneObject>& selected) {
            const Ref<Passenger> passenger = passenger_views::SelectedPassenger(selected);
            if (!passenger || !GetRecyclerView()) return;
            const ReactiveCollection<Ref<Passenger>>& list = Collection();
            for (int i = 0; i < list.Count(); ++i) {
                // The index in the collection is also the row position, since Count and GetItemAt
                // read that same collection. A selected passenger who is not departing is not
                // found, and the list stays where it is.
                if (list[i] == passenger) return GetRecyclerView()->ScrollToPosition(i);
            }
        })
        .AddTo(this);
}

void PaxListItemDebugView::OnCreate() {
    ObserveRow<Passenger>(*this).Subscribe([this](const Ref<Passenger>& passenger) { Refresh(passenger); }).AddTo(this);
    passenger_views::FollowHighlight(*this, _passengerUniqueId, _outline);
}

void PaxListItemDebugView::Refresh(const Ref<Passenger>& passenger) {
    const Ptr<EnginePassenger>* twin = TwinOf(passenger);
    if (!twin) return;
    const EnginePassenger& engine = **twin;
    _passengerUniqueIdText->SetText(fmt::format("{}", engine.UniqueId));
    // Flight, contract and airline may each be missing; the text that depends on a missing one is
    // blanked, so a recycled row does not keep the previous passenger's.
    const Ptr<ContractInfo> contract = engine.Flight ? engine.Flight->GetContractInfo() : nullptr;
    _passengerFlight->SetText(contract ? contract->GameId : std::string());
    _passengerCompanyFlight->SetText(contract && contract->GetAirline() ? contract->GetAirline()->Id() : std::string());
    // Setting the property makes FollowHighlight compare the new id with the selection, which
    // corrects the outline of a recycled row.
    _passengerUniqueId.SetValue(engine.UniqueId);
}

void SelectPaxItemDebugButton::OnCreate() {
    BaseButton::OnCreate();
    ObserveRow<Passenger>(*this)
        .Subscribe([this](const Ref<Passenger>& passenger) { _passenger = passenger; })
        .AddTo(this);
}

void SelectPaxItemDebugButton::OnClick() {
    // The passenger may have gone since the row was bound, hence the check. Selecting goes through
    // SceneObjectFocuser, whose ObjectSelected then drives the highlight, the scrolling, the
    // titles and the thoughts; nothing is updated directly here.
    if (_passenger && _passenger->Selectable()) SceneObjectFocuser::SetObjectSelected(_passenger->Selectable());
}

// The thoughts.

PaxSatisfactionEventDebugInfo::PaxSatisfactionEventDebugInfo(PaxSatisfactionEventInfo info) : _info(std::move(info)) {
    // The id is copied now because the passenger may lose its twin while the entry is still
    // listed. Without a twin it stays -1. Read _info here, as info has been moved from.
    if (const Ptr<EnginePassenger>* twin = TwinOf(_info.Passenger)) _passengerUniqueId = (*twin)->UniqueId;
}

std::string PaxSatisfactionEventDebugInfo::EventTypeText() const {
    return ToString(_info.Event.Event);
}

std::string PaxSatisfactionEventDebugInfo::EventValueText() const {
    return fmt::format("Value={}", _info.Event.Value);
}

const ReactiveCollection<Ptr<PaxSatisfactionEventDebugInfo>>& PaxSatisfactionEventListenerDebug::EventInfos() {
    return *eventInfos;
}

void PaxSatisfactionEventListenerDebug::Clear() {
    // Empties the log but leaves the current subscription running, so new thoughts keep arriving
    // after the clear button is pressed.
    eventInfos->Clear();
}

void PaxSatisfactionEventListenerDebug::AddDebugInfo(const PaxSatisfactionEventInfo& info) {
    if (!TwinOf(info.Passenger)) return;
    eventInfos->Add(Make<PaxSatisfactionEventDebugInfo>(info));
}

Observable<PaxSatisfactionEventInfo> PaxSatisfactionEventListenerDebug::SelectPassengerThought(
    const Ref<Passenger>& passenger) {
    const Ptr<EnginePassenger>* twin = TwinOf(passenger);
    const Ptr<PAXSatisfaction> satisfaction = twin ? (*twin)->Satisfaction() : nullptr;
    if (!satisfaction) return Observable<PaxSatisfactionEventInfo>::Empty();
    // Captures the passenger by value, as the lambda lives on in the returned stream. Thought
    // state and target are worked out when the event is converted.
    const auto toInfo = [passenger](const PAXSatisfactionEvent& event) {
        return PaxSatisfactionEventInfo{passenger, event, event.GetThoughtState(), event.GetThoughtTarget()};
    };
    // The past thoughts are copied when this method is called, not when the stream is subscribed
    // to. With three in the history, a subscriber gets those three and then the fourth when it is
    // added.
    std::vector<PaxSatisfactionEventInfo> current;
    for (const PAXSatisfactionEvent& event : satisfaction->EventsHistory()) current.push_back(toInfo(event));
    // The history lives with its passenger's satisfaction, which this keeps while it listens.
    return Observable<PaxSatisfactionEventInfo>::From(std::move(current))
        .Concat(satisfaction->EventsHistory().ObserveAdd().Select(
            [toInfo, satisfaction](const CollectionItemEvent<PAXSatisfactionEvent>& added) {
                return toInfo(added.Value);
            }));
}

Observable<PaxSatisfactionEventInfo> PaxSatisfactionEventListenerDebug::ObservePassengerThoughts() {
    const Ref<PassengersEngine>& engine = PassengersEngine::Instance();
    if (!engine) return Observable<PaxSatisfactionEventInfo>::Empty();
    const ReactiveCollection<Ref<Passenger>>& scene = engine->Passengers();
    // Three sources make up the passengers to follow: those already there, those added later and
    // those put in another's place. Leaving out the replacements would lose the thoughts of such
    // newcomers.
    const Observable<Ref<Passenger>> all = ObserveAddStartingWithCurrentItems(scene).Merge(
        scene.ObserveReplace().Select([](const auto& replaced) { return replaced.NewValue; }));
    // Merges one thought stream per passenger. A passenger without a twin or satisfaction at that
    // moment contributes an empty stream.
    return all.SelectMany([](const Ref<Passenger>& passenger) { return SelectPassengerThought(passenger); });
}

void PaxSatisfactionEventListenerDebug::SetAll() {
    // Defer runs its body on subscription, so the log is emptied right before the histories are
    // replayed into it, and the histories are read at that same moment. Clearing after the replay
    // would wipe the thoughts just listed.
    _disposable = Observable<PaxSatisfactionEventInfo>::Defer([] {
                      Clear();
                      return ObservePassengerThoughts();
                  }).Subscribe(&AddDebugInfo);
}

void PaxSatisfactionEventListenerDebug::SetObservePassengerThought(const Ref<Passenger>& passenger) {
    if (!passenger) {
        Clear();
        _disposable.Dispose();
        return;
    }
    _disposable = Observable<PaxSatisfactionEventInfo>::Defer([passenger] {
                      Clear();
                      return SelectPassengerThought(passenger);
                  }).Subscribe(&AddDebugInfo);
}

void PaxSatisfactionEventListenerDebug::OnGameReady() {
    // A passenger selected shows its own thoughts; anything else, everyone's.
    SceneObjectFocuser::ObjectSelected()
        .Select(&passenger_views::SelectedPassenger)
        .DistinctUntilChanged()
        .Subscribe([this](const Ref<Passenger>& passenger) {
            // Equal selections in a row are dropped before this point, so selecting the same
            // passenger again does not rebuild the log. Going from one object that is no passenger
            // to another does not either, as both become an empty Ref.
            if (passenger) return SetObservePassengerThought(passenger);
            SetAll();
        })
        .AddTo(this);
    // _disposable is replaced with each selection, so it is not tied to the listener directly.
    // This disposes whichever one is current when the listener ends.
    Subscription([this] { _disposable.Dispose(); }).AddTo(this);
}

void PaxSatisfactionEventDebugView::OnCreate() {
    ObserveRow<PaxSatisfactionEventDebugInfo>(*this)
        .Subscribe([this](const Ptr<PaxSatisfactionEventDebugInfo>& info) { Refresh(*info); })
        .AddTo(this);
}

void PaxSatisfactionEventDebugView::Refresh(const PaxSatisfactionEventDebugInfo& info) {
    _passengerNameText->SetText(info.PassengerText());
    _eventTypeText->SetText(info.EventTypeText());
    _valueText->SetText(info.EventValueText());
    const PaxSatisfactionEventInfo& event = info.Info();
    // The icon depends on the thought's value as well as its state. Without a config there is no
    // icon, and a null state also selects the white colour below, which keeps _config from being
    // dereferenced there.
    const Ref<Sprite> state = _config ? _config->GetThoughtStateIcon(event.ThoughtState, event.Event.Value) : nullptr;
    _iconStateImage->SetSprite(state);
    _iconActionImage->SetSprite(_config && event.ThoughtTarget ? _config->GetThoughtTargetIcon(*event.ThoughtTarget)
                                                               : Ref<Sprite>());
    // A thought without a target hides the whole action icon; the object is switched on again when
    // the row is reused for one that has a target.
    _iconActionImage->GetSceneObject().SetActive(event.ThoughtTarget.has_value());
    const Color color =
        state ? _config->GetThoughtIconStateColor(event.ThoughtState, event.Event.Value) : Color::White();
    _iconStateImage->SetColor(color);
    _backgroundImage->SetColor(color);
}

// Titles and footer.

std::string PaxSatisfactionDebugFlightIdTitle::TitleFor(const std::string& text, const Ref<Passenger>& passenger) {
    const Ptr<EnginePassenger>* twin = TwinOf(passenger);
    const Ptr<ContractInfo> contract = twin && (*twin)->Flight ? (*twin)->Flight->GetContractInfo() : nullptr;
    // Any missing link, from the passenger to its twin, flight or contract, ends here. With the
    // text "Thoughts" the title is "All Thoughts"; with airline AB and flight AB12 it is "Thoughts
    // of Airline=AB, Flight=AB12".
    if (!contract) return "All " + text;
    const std::string airline = contract->GetAirline() ? contract->GetAirline()->Id() : std::string();
    return text + " of Airline=" + airline + ", Flight=" + contract->GameId;
}

void PaxSatisfactionDebugFlightIdTitle::OnCreate() {
    SceneObjectFocuser::ObjectSelected()
        .Subscribe([this](const Ref<FocusableSceneObject>& selected) {
            _title->SetText(TitleFor(_text, passenger_views::SelectedPassenger(selected)));
        })
        .AddTo(this);
}

std::string PaxSatisfactionDebugPassengerIdTitle::TitleFor(const std::string& text, int passengerIndex) {
    // Only negative numbers mean everyone. Index 0 is a passenger like any other and gives
    // "Thoughts of PassengerId=0" for the text "Thoughts".
    if (passengerIndex < 0) return "All " + text;
    return fmt::format("{} of PassengerId={}", text, passengerIndex);
}

void PaxSatisfactionDebugPassengerIdTitle::OnCreate() {
    SceneObjectFocuser::ObjectSelected()
        .Subscribe([this](const Ref<FocusableSceneObject>& selected) {
            const Ptr<EnginePassenger>* twin = TwinOf(passenger_views::SelectedPassenger(selected));
            if (twin) _title->SetText(TitleFor(_text, (*twin)->PassengerIndex));
        })
        .AddTo(this);
}

void ShowDebugPaxFooter::OnCreate() {
    SceneObjectFocuser::ObjectSelected()
        .Subscribe([this](const Ref<FocusableSceneObject>& selected) {
            // Asks only for a passenger, not for its twin, so the footer can show while the titles
            // treat the same selection as having no passenger data.
            if (_debugFooter) _debugFooter->SetActive(passenger_views::SelectedPassenger(selected) != nullptr);
        })
        .AddTo(this);
}

}  // namespace paxhaven
