// The debug panel's scoring grids: how the selected passenger, and those of its flight, judge the terminal's areas
// and the services they wished for.

#include "devtools/panel/passenger_scoring_views.h"

#include <algorithm>

#include <fmt/format.h>
#include "airlines/flights/commercial_flight.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passengers_engine.h"
#include "app/config/content_lists.h"
#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

REFLECT(PaxSatisfactionEquipmentView, Sprite, Area);
REFLECT(PaxSatisfactionEquipmentScoringCategoryDebugView::CategoryView, Icon, Type);
REFLECT(PaxSatisfactionScoringListenerDebug, _equipmentViews);
REFLECT(PaxSatisfactionEquipmentScoringDebugAdapter, _viewHolder);
REFLECT(PaxSatisfactionServiceScoringDebugAdapter, _viewHolder);
REFLECT(PaxSatisfactionEquipmentScoringCategoryItemDebugView, _text, _background, _config, _icon);
REFLECT(PaxSatisfactionEquipmentScoringCategoryDebugView, _itemView, _root, _image);
REFLECT(PaxSatisfactionEquipmentScoringDebugView, _passengerIndexText, _background, _model, _root, _categoryViews);
REFLECT(PaxSatisfactionServiceScoringCategoryItemDebugView, _text, _background, _config);
REFLECT(PaxSatisfactionServiceScoringCategoryDebugView, _itemView, _root, _image);
REFLECT(PaxSatisfactionServiceScoringDebugView, _passengerIndexText, _background, _model, _root, _gamePaxServices);
REFLECT(SelectPaxEquipmentDebugButton);
REFLECT(SelectPaxServiceDebugButton);

namespace {

// One entry per shown passenger in each list. The listener writes both together, and the two
// adapters read them through its accessors, so one selection feeds both grids.
Static<ReactiveCollection<Ptr<PaxSatisfactionServiceScoringDebugInfo>>> serviceScoringInfos;
Static<ReactiveCollection<Ptr<PaxSatisfactionEquipmentScoringDebugInfo>>> equipmentScoringInfos;

using passenger_views::TwinOf;
using Change = PaxSatisfactionEquipmentScoringDebugInfo::Change;

template <class T>
Observable<ModelHandle<T>> ObserveRow(const Behaviour& row) {
    const Ref<PXHReactiveViewHolder> holder = passenger_views::RowHolder(row);
    // A row without a holder gets a stream that gives nothing, so callers subscribe without a
    // check and the row just stays unfilled.
    return holder ? holder->ObserveBindData<T>() : Observable<ModelHandle<T>>::Empty();
}

/// One area's judgement as it changes, its removals left out.
Observable<Change> FollowArea(const Ptr<PAXSatisfaction>& satisfaction, const PAXSatisfaction::Judgements& judgements,
                              Area area, int (*measure)(std::int64_t)) {
    // The satisfaction, held here, owns the judgements.
    return Observable<Change>::Defer([satisfaction, &judgements, area, measure] {
        const auto toChange = [measure](const PAXSatisfaction::Judgement& judgement) {
            return Change{measure(judgement.Measure), judgement.Satisfaction};
        };
        const Observable<Change> changes =
            judgements.ObserveSet()
                .Where([area](const PAXSatisfaction::Judgements::Entry& entry) { return entry.first == area; })
                .Select([toChange](const PAXSatisfaction::Judgements::Entry& entry) { return toChange(entry.second); });
        // Defer runs this at subscription, so the first value is the judgement held at that
        // moment. An area not judged yet gives nothing until its first judgement is set.
        return judgements.ContainsKey(area) ? changes.StartWith(toChange(judgements[area])) : changes;
    });
}

int AsCount(std::int64_t value) {
    return static_cast<int>(value);
}

/// Destroys at once what an earlier binding made.
template <class T>
void DestroyAll(std::vector<Ref<T>>& made) {
    // A reference may already be empty if its object went first. Destroying at once keeps the old
    // objects from sharing the parent with the new ones that the caller makes next.
    for (const Ref<T>& one : made)
        if (one) DestroyImmediate(&one->GetSceneObject());
    made.clear();
}

}  // namespace

// The records.

PaxSatisfactionEquipmentScoringDebugInfo::PaxSatisfactionEquipmentScoringDebugInfo(
    int passengerUniqueId, std::vector<PaxSatisfactionEquipmentView> views)
    : PassengerUniqueId(passengerUniqueId),
      Passenger(passenger_views::FindScenePassenger(passengerUniqueId)),
      EquipmentView(std::move(views)) {}

// Asks the passenger's twin anew at each call and keeps nothing, so the answer is null when there
// is no twin. The three observers below then give an empty stream, and their cells stay hidden.
Ptr<PAXSatisfaction> PaxSatisfactionEquipmentScoringDebugInfo::Satisfaction() const {
    const Ptr<EnginePassenger>* twin = TwinOf(Passenger);
    return twin ? (*twin)->Satisfaction() : nullptr;
}

int PaxSatisfactionEquipmentScoringDebugInfo::WaitingMinutes(std::int64_t seconds) {
    // Adding 59 before the whole division rounds up: 0 stays 0, 1 and 60 give 1, and 61 gives 2.
    // So even a one-second wait reaches the 1 below which a cell is hidden.
    return static_cast<int>((seconds + 59) / 60);
}

Observable<Change> PaxSatisfactionEquipmentScoringDebugInfo::ObserveSpeedSatisfactionChange(Area area) const {
    const Ptr<PAXSatisfaction> satisfaction = Satisfaction();
    if (!satisfaction) return Observable<Change>::Empty();
    return FollowArea(satisfaction, satisfaction->AreaSpeedSatisfaction(), area, &WaitingMinutes);
}

Observable<Change> PaxSatisfactionEquipmentScoringDebugInfo::ObserveDensitySatisfactionChange(Area area) const {
    const Ptr<PAXSatisfaction> satisfaction = Satisfaction();
    if (!satisfaction) return Observable<Change>::Empty();
    return FollowArea(satisfaction, satisfaction->AreaDensitySatisfaction(), area, &AsCount);
}

Observable<Change> PaxSatisfactionEquipmentScoringDebugInfo::ObservePathfindingSatisfactionChange(Area area) const {
    const Ptr<PAXSatisfaction> satisfaction = Satisfaction();
    if (!satisfaction) return Observable<Change>::Empty();
    return FollowArea(satisfaction, satisfaction->AreaPathfindingSatisfaction(), area, &AsCount);
}

PaxSatisfactionServiceScoringDebugInfo::PaxSatisfactionServiceScoringDebugInfo(int passengerUniqueId,
                                                                               Ptr<PAXSatisfaction> satisfaction)
    : PassengerUniqueId(passengerUniqueId), _satisfaction(std::move(satisfaction)) {}

// The span points into the satisfaction that this record holds, so keep the record while using it.
// Without a satisfaction it is empty, and the grid gets no service rows.
std::span<const PAXSatisfactionRoll> PaxSatisfactionServiceScoringDebugInfo::RollList() const {
    return _satisfaction ? _satisfaction->ServiceRolls() : std::span<const PAXSatisfactionRoll>();
}

Observable<const PAXSatisfactionRoll*> PaxSatisfactionServiceScoringDebugInfo::ObserveRollChange(
    const PAXSatisfactionRoll& roll) {
    // Several changes within one frame come out as one, at the end of it. The stream keeps only a
    // reference, so the roll must outlive the subscription.
    return roll.ObserveChange().ThrottleToEndOfFrame().Select([&roll] { return &roll; });
}

// The listener.

const ReactiveCollection<Ptr<PaxSatisfactionServiceScoringDebugInfo>>&
PaxSatisfactionScoringListenerDebug::ServiceScoringInfos() {
    return *serviceScoringInfos;
}

const ReactiveCollection<Ptr<PaxSatisfactionEquipmentScoringDebugInfo>>&
PaxSatisfactionScoringListenerDebug::EquipmentScoringInfos() {
    return *equipmentScoringInfos;
}

void PaxSatisfactionScoringListenerDebug::Clear() {
    serviceScoringInfos->Clear();
    equipmentScoringInfos->Clear();
}

std::vector<Ref<Passenger>> PaxSatisfactionScoringListenerDebug::OrderPassengers(std::vector<Ref<Passenger>> passengers,
                                                                                 const Ref<Passenger>& target) {
    const auto spawn = [](const Ref<Passenger>& passenger) {
        const Ptr<EnginePassenger>* twin = TwinOf(passenger);
        // A passenger without a twin counts as spawned at 0, so it sorts ahead of those with later
        // times but still behind the target.
        return twin ? (*twin)->SpawnTime : std::int64_t{0};
    };
    std::ranges::stable_sort(passengers, [&](const Ref<Passenger>& a, const Ref<Passenger>& b) {
        // With no target both flags are false and only time decides. For example, spawn times 300,
        // 100 and 200 with the 300 as target give 300, 100, 200; without a target they give 100,
        // 200, 300.
        const bool aFirst = target && a == target, bFirst = target && b == target;
        if (aFirst != bFirst) return aFirst;
        return spawn(a) < spawn(b);
    });
    return passengers;
}

std::vector<Ref<Passenger>> PaxSatisfactionScoringListenerDebug::SelectPassengerInSameFlight(
    const Ref<Passenger>& target) {
    const Ptr<EnginePassenger>* targetTwin = TwinOf(target);
    const Ref<PassengersEngine>& engine = PassengersEngine::Instance();
    // A target that has no flight gives an empty list, not the target alone.
    if (!targetTwin || !(*targetTwin)->Flight || !engine) return {};
    const std::string& flightId = (*targetTwin)->Flight->FlightId();
    std::vector<Ref<Passenger>> same;
    for (const Ref<Passenger>& passenger : engine->Passengers()) {
        const Ptr<EnginePassenger>* twin = TwinOf(passenger);
        // Flights are matched by id. The target passes the same test, so when the engine lists it,
        // it is kept here and OrderPassengers moves it to the front.
        if (twin && (*twin)->Flight && (*twin)->Flight->FlightId() == flightId) same.push_back(passenger);
    }
    return OrderPassengers(std::move(same), target);
}

Observable<Ref<Passenger>> PaxSatisfactionScoringListenerDebug::ObserveTargetPassengers() {
    return SceneObjectFocuser::ObjectSelected()
        .AsObservable()
        .Select([](const Ref<FocusableSceneObject>& selected) {
            // Clearing before the null filter matters: a deselection must still empty the lists,
            // though it then adds nothing. As a side effect in the stream it runs once per
            // subscriber, so a second subscriber could clear what the first had filled.
            Clear();
            return selected;
        })
        .Where([](const Ref<FocusableSceneObject>& selected) { return selected != nullptr; })
        .SelectMany([](const Ref<FocusableSceneObject>& selected) {
            const Ref<Passenger> target = passenger_views::SelectedPassenger(selected);
            std::vector<Ref<Passenger>> shown;
            // Selecting something that is not a passenger shows everyone, by spawn time. Selecting
            // a passenger shows its flight, which gives nobody when it has none.
            if (target) {
                shown = SelectPassengerInSameFlight(target);
            } else if (const Ref<PassengersEngine>& engine = PassengersEngine::Instance()) {
                shown = OrderPassengers({engine->Passengers().begin(), engine->Passengers().end()}, {});
            }
            return Observable<Ref<Passenger>>::From(std::move(shown));
        });
}

void PaxSatisfactionScoringListenerDebug::AddDebugInfo(const Ref<Passenger>& passenger) const {
    const Ptr<EnginePassenger>* twin = TwinOf(passenger);
    // Skipping both lists together keeps them in step: entries at the same position are about the
    // same passenger.
    if (!twin) return;
    serviceScoringInfos->Add(Make<PaxSatisfactionServiceScoringDebugInfo>((*twin)->UniqueId, (*twin)->Satisfaction()));
    equipmentScoringInfos->Add(Make<PaxSatisfactionEquipmentScoringDebugInfo>((*twin)->UniqueId, _equipmentViews));
}

void PaxSatisfactionScoringListenerDebug::OnRemovePassenger(const Ref<Passenger>& passenger) {
    const Ptr<EnginePassenger>* twin = TwinOf(passenger);
    if (!twin) return;
    const int id = (*twin)->UniqueId;
    const auto removeFirst = [id](auto& infos) {
        for (int i = 0; i < infos.Count(); ++i) {
            // Stops at the first match, since AddDebugInfo adds a passenger once to each list per
            // selection and the later positions shift after a removal. An id that is not shown
            // matches nothing.
            if (infos[i]->PassengerUniqueId == id) return infos.RemoveAt(i);
        }
    };
    removeFirst(*serviceScoringInfos);
    removeFirst(*equipmentScoringInfos);
}

void PaxSatisfactionScoringListenerDebug::OnGameReady() {
    _disposable =
        ObserveTargetPassengers().Subscribe([this](const Ref<Passenger>& passenger) { AddDebugInfo(passenger); });
    // The rows of a passenger that leaves go if it still has its twin as it leaves.
    if (const Ref<PassengersEngine>& engine = PassengersEngine::Instance()) {
        // Leaving passengers are followed only if the engine exists by now; the selection is
        // followed either way.
        engine->Passengers()
            .ObserveRemove()
            .Subscribe([](const auto& removed) { OnRemovePassenger(removed.Value); })
            .AddTo(this);
    }
    // Ties the selection's subscription to this object's life, since its callback uses this
    // object.
    Subscription([this] { _disposable.Dispose(); }).AddTo(this);
}

// The terminal's grid.

void PaxSatisfactionEquipmentScoringDebugView::OnCreate() {
    ObserveRow<PaxSatisfactionEquipmentScoringDebugInfo>(*this)
        .Subscribe([this](const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info) { Refresh(info); })
        .AddTo(this);
    passenger_views::FollowHighlight(*this, _passengerUniqueId, _background);
}

void PaxSatisfactionEquipmentScoringDebugView::Refresh(const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info) {
    DestroyAll(_categories);
    _passengerUniqueId.SetValue(info->PassengerUniqueId);
    _passengerIndexText->SetText(info->PassengerText());
    // Rows come from this view's own list and columns from the record, so 3 categories and 5 areas
    // make 15 cells.
    for (const auto& category : _categoryViews) {
        const Ref<PaxSatisfactionEquipmentScoringCategoryDebugView> made = Instantiate(_model, _root);
        made->GetSceneObject().SetActive(true);
        made->Init(info, category);
        _categories.push_back(made);
    }
}

void PaxSatisfactionEquipmentScoringCategoryDebugView::Init(const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info,
                                                            const CategoryView& category) {
    DestroyAll(_items);
    _type = category.Type;
    _image->SetSprite(category.Icon);
    for (const PaxSatisfactionEquipmentView& view : info->EquipmentView) {
        const Ref<PaxSatisfactionEquipmentScoringCategoryItemDebugView> made = Instantiate(_itemView, _root);
        made->GetSceneObject().SetActive(true);
        made->Init(info, view, _type);
        _items.push_back(made);
    }
}

void PaxSatisfactionEquipmentScoringCategoryItemDebugView::Init(
    const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info, const PaxSatisfactionEquipmentView& view,
    SatisfactionEvent type) {
    _icon->SetSprite(view.Sprite);
    // Starts hidden, because the stream may have nothing to give yet, or ever.
    Refresh(0, 0);
    Observable<Change> changes = Observable<Change>::Empty();
    switch (type) {
        case SatisfactionEvent::PathfindingResult: changes = ObservePathfindingSatisfaction(*info, view.Area); break;
        case SatisfactionEvent::SpeedResult: changes = ObserveSpeedSatisfaction(*info, view.Area); break;
        case SatisfactionEvent::DensityResult: changes = ObserveDensitySatisfaction(*info, view.Area); break;
        // Another kind of event keeps the empty stream, so its cell stays hidden.
        default: break;
    }
    // It lasts while both the passenger and the cell are there.
    _subscription = changes.Subscribe([this](int value, float satisfaction) { Refresh(value, satisfaction); });
    // The record may have found no passenger in the scene; then only the cell's own end stops the
    // updates. Sharing lets whichever of the two goes first end the one subscription.
    if (info->Passenger) _subscription.Share().AddTo(info->Passenger.Get());
    _subscription.Share().AddTo(this);
}

void PaxSatisfactionEquipmentScoringCategoryItemDebugView::Refresh(int value, float satisfaction) const {
    // The count decides whether the text shows, and the satisfaction only the background's colour:
    // 61 seconds of waiting come in as 2 and show as "2".
    _text->GetSceneObject().SetActive(value >= 1);
    if (value < 1) return;
    if (_config) _background->SetColor(_config->GetGenericIconStateColor(satisfaction));
    _text->SetText(fmt::format("{}", value));
}

// The services' grid.

void PaxSatisfactionServiceScoringDebugView::OnCreate() {
    ObserveRow<PaxSatisfactionServiceScoringDebugInfo>(*this)
        .Subscribe([this](const Ptr<PaxSatisfactionServiceScoringDebugInfo>& info) { Refresh(info); })
        .AddTo(this);
    passenger_views::FollowHighlight(*this, _passengerUniqueId, _background);
}

void PaxSatisfactionServiceScoringDebugView::Refresh(const Ptr<PaxSatisfactionServiceScoringDebugInfo>& info) {
    DestroyAll(_categories);
    _passengerUniqueId.SetValue(info->PassengerUniqueId);
    _passengerIndexText->SetText(info->PassengerText());
    // The passenger's text and id are set by now, so without the services' list the row still says
    // whose it is.
    if (!_gamePaxServices) return;
    // The configured services set the order of the rows, not the rolls. Rolls for A, B and A again
    // make a row for A with two cells and one for B with a single cell.
    for (const Ref<PaxServiceConfig>& service : _gamePaxServices->PaxServices()) {
        if (!service) continue;
        std::vector<const PAXSatisfactionRoll*> rolls;
        for (const PAXSatisfactionRoll& roll : info->RollList()) {
            // Services are matched by id. A roll without a target, or for a service that is not in
            // the list, shows nowhere. The pointers lead into the satisfaction that info holds.
            if (roll.TargetPaxService && roll.TargetPaxService->Id() == service->Id()) rolls.push_back(&roll);
        }
        if (rolls.empty()) continue;
        const Ref<PaxSatisfactionServiceScoringCategoryDebugView> made = Instantiate(_model, _root);
        made->GetSceneObject().SetActive(true);
        made->Init(*service, rolls);
        _categories.push_back(made);
    }
}

void PaxSatisfactionServiceScoringCategoryDebugView::Init(const PaxServiceConfig& service,
                                                          std::span<const PAXSatisfactionRoll* const> rolls) {
    DestroyAll(_items);
    _image->SetSprite(service.GetServiceIcon());
    // The span is read only during this call, but each cell keeps following its roll, so the rolls
    // must outlive the cells' subscriptions.
    for (const PAXSatisfactionRoll* roll : rolls) {
        const Ref<PaxSatisfactionServiceScoringCategoryItemDebugView> made = Instantiate(_itemView, _root);
        made->GetSceneObject().SetActive(true);
        made->Init(*roll);
        _items.push_back(made);
    }
}

void PaxSatisfactionServiceScoringCategoryItemDebugView::Init(const PAXSatisfactionRoll& roll) {
    // Draws the present score first, as the stream below reports changes and the roll may already
    // be played.
    Refresh(roll);
    PaxSatisfactionServiceScoringDebugInfo::ObserveRollChange(roll)
        .Subscribe([this](const PAXSatisfactionRoll* changed) { Refresh(*changed); })
        .AddTo(this);
}

void PaxSatisfactionServiceScoringCategoryItemDebugView::Refresh(const PAXSatisfactionRoll& roll) const {
    // The state decides, not the score, so a played roll that scored 0 shows its 0, while a count
    // of 0 in the terminal's grid is hidden.
    const bool played = roll.State != RollState::NotTriggered;
    _text->GetSceneObject().SetActive(played);
    if (!played) return;
    if (_config) _background->SetColor(_config->GetGenericIconStateColor(roll.Score));
    _text->SetText(fmt::format("{}", roll.Score));
}

// Selecting from a grid.

void SelectPaxEquipmentDebugButton::OnCreate() {
    BaseButton::OnCreate();
    ObserveRow<PaxSatisfactionEquipmentScoringDebugInfo>(*this)
        .Subscribe([this](const Ptr<PaxSatisfactionEquipmentScoringDebugInfo>& info) {
            // Keeps the id alone and leaves finding the passenger to the click, so one that has
            // left by then is simply not found.
            _passengerUniqueId = info->PassengerUniqueId;
        })
        .AddTo(this);
}

void SelectPaxEquipmentDebugButton::OnClick() {
    const Ref<Passenger> passenger = passenger_views::FindScenePassenger(_passengerUniqueId);
    // The listener follows this selection: it clears both lists and fills them anew, with this
    // passenger first and the others of its flight after it.
    if (passenger && passenger->Selectable()) SceneObjectFocuser::SetObjectSelected(passenger->Selectable());
}

void SelectPaxServiceDebugButton::OnCreate() {
    BaseButton::OnCreate();
    ObserveRow<PaxSatisfactionServiceScoringDebugInfo>(*this)
        .Subscribe([this](const Ptr<PaxSatisfactionServiceScoringDebugInfo>& info) {
            _passengerUniqueId = info->PassengerUniqueId;
        })
        .AddTo(this);
}

void SelectPaxServiceDebugButton::OnClick() {
    // Needs both a passenger still in the scene and something selectable on it; otherwise the
    // click changes nothing.
    const Ref<Passenger> passenger = passenger_views::FindScenePassenger(_passengerUniqueId);
    if (passenger && passenger->Selectable()) SceneObjectFocuser::SetObjectSelected(passenger->Selectable());
}

}  // namespace paxhaven
