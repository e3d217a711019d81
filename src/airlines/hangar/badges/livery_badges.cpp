/*
 * Turns liveries and their unlock conditions into slash-separated badge paths, and uses those
 * paths both to look badges up and to set them. Path holders on the interface publish the path of
 * what they show, worked out from the shared selections and the row's own model. Managers write
 * paths into the badge trees: two of them seed a tree once and destroy themselves, while the third
 * keeps its tree in step with objectives and pass rewards. Both sides have to build the same
 * string for a badge to be found, so the levels run in a fixed order: aircraft, airline part,
 * livery, condition.
 */
#include "airlines/hangar/badges/livery_badges.h"

#include <set>
#include <stdexcept>

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/hangar/screens/livery_screens.h"
#include "airlines/hangar/unlock_conditions.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/startup/game_initialization_status.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/models/model_holder.h"
#include "progression/badges/notification_badge_fade_animation_view.h"
#include "ui/shell/screen_block_manager.h"

namespace paxhaven {

REFLECT(BaseNotificationBadgePathHolder);
REFLECT(BaseNotificationBadgePathListHolder);
REFLECT(AircraftModelNotificationBadgePathHolder);
REFLECT(SelectedAircraftModelNotificationBadgePathHolder, _selectedAircraft);
REFLECT(LiveryNotificationBadgePathHolder, _selectedAircraft, _selectedAirline);
REFLECT(UnlockConditionNotificationBadgePathHolder, _selectedLivery, OPTIONAL(_disabled));
REFLECT(AircraftFilterFromSelectedAirlineBaseNotificationBadgePathHolder, _selectedAirline);
REFLECT(AircraftFleetItemBaseNotificationBadgePathHolder);
REFLECT(AirlineFilterNotificationBadgePathHolder, _selectedAircraft);
REFLECT(LiveryBadgeNotificationManager, _windowConfig);
REFLECT(NewLiveryBadgeNotificationManager, _aircraftTreeElement);
REFLECT(NewUnlockConditionNotificationManager, _aircraftTreeElement);
REFLECT(ReadyToCollectUnlockConditionNotificationManager, _treeElement);

namespace LiveryBadgeHelper {

// Default and Hangar liveries have no badge branch and throw, so callers have to rule them out
// first.
std::string GetLiveryTypeKey(AircraftLiveryType type) {
    switch (type) {
        case AircraftLiveryType::Universal: return UniversalKey;
        case AircraftLiveryType::Specific: return SpecificKey;
        default: throw std::logic_error(std::string(ToString(type)));
    }
}

// One absent key cancels the whole path. A shortened path would name a parent or a wrong branch:
// "a", "b" and "c" give "a/b/c", but "a", nothing and "c" give no path instead of "a/c". Keys may
// contain slashes themselves, which is how an already joined path is extended.
BadgePath GetPath(const std::vector<Key>& keys) {
    std::string path;
    for (const Key& key : keys) {
        if (!key) return std::nullopt;
        if (!path.empty()) path += '/';
        path += *key;
    }
    return path;
}

// The gate for the path functions: GetAirlineKey throws for the types this rejects, so a livery
// should pass here before its keys are asked for.
bool IsUnlockableLivery(const Livery& livery) {
    return livery.IsLiveryType(AircraftLiveryType::Specific) || livery.IsLiveryType(AircraftLiveryType::Universal);
}

// A livery without a model gives an empty key and not an absent one, so GetPath does not reject
// it.
std::string GetAircraftModelKey(const Livery& livery) {
    const Ref<AircraftModel> model = livery.GetAircraftModel();
    return model ? model->Id() : std::string();
}

std::string GetLiveryKey(const Livery& livery) {
    return livery.Id();
}

std::string GetUnlockConditionKey(const IUnlockCondition& condition) {
    return condition.UniqueId();
}

// The specific key holds a slash and so fills two levels, the kind and the airline, while the
// universal key fills one. A livery "l" of airline "b" on aircraft "a" sits at "a", SpecificKey,
// "b", "l"; a universal one sits directly below UniversalKey.
std::string GetAirlineKey(const Livery& livery) {
    switch (livery.GetLiveryType()) {
        case AircraftLiveryType::Specific: return std::string(SpecificKey) + "/" + livery.AirlineId();
        case AircraftLiveryType::Universal: return UniversalKey;
        case AircraftLiveryType::Default:
        case AircraftLiveryType::Hangar:
            Logs::Livery.Error().Write(
                "Trying to get the NotificationBadge key for a livery of type Default.This shouldn't happen.");
            throw std::out_of_range("livery type");
    }
    // Reached just by a value outside the enumeration, since the cases above return or throw.
    throw std::out_of_range("livery type");
}

// For no livery the three keys are absent, so a path built from them is absent too. A Default or
// Hangar livery throws instead.
LiveryKeys SelectLiveryKeys(const Ref<Livery>& livery) {
    if (!livery) return {};
    return {GetAircraftModelKey(*livery), GetAirlineKey(*livery), GetLiveryKey(*livery)};
}

// The branch shared by the aircraft's universal liveries, whichever airline is selected. Without
// an aircraft there is no path.
BadgePath SelectAircraftUniversalPath(const Key& aircraftId) {
    return GetPath({aircraftId, UniversalKey});
}

// Unlike the universal path this gives a string in any case: an absent id leaves its level blank.
// Aircraft "a" without an airline gives "a/", SpecificKey and a closing slash. The levels must
// stay the same as those GetAirlineKey produces.
std::string SelectAircraftSpecificPath(const Key& aircraftId, const Key& airlineId) {
    return aircraftId.value_or("") + "/" + SpecificKey + "/" + airlineId.value_or("");
}

// Puts the condition one level below its livery, so the livery's own path is the parent of its
// conditions.
BadgePath GetPathFromUnlockCondition(const Livery& livery, const Key& conditionKey) {
    return GetPath({GetAircraftModelKey(livery), GetAirlineKey(livery), GetLiveryKey(livery), conditionKey});
}

}  // namespace LiveryBadgeHelper

namespace ObservableLiveryBadge {

namespace {

// A cleared selection is passed on as an absent key and not swallowed, so the combined streams
// recompute and a path for the old selection does not linger.
template <class T>
Observable<Key> IdOf(const SelectedItem<Ref<T>>& selection) {
    return selection.GetObservable().Select([](const Ref<T>& item) { return item ? Key(item->Id()) : Key(); });
}

}  // namespace

Observable<Key> ObserveId(const SelectedAirline& selection) {
    return IdOf(selection);
}
Observable<Key> ObserveId(const SelectedAircraft& selection) {
    return IdOf(selection);
}

// Sends nothing until the row has a model, and a combined stream built on it waits as well.
Observable<Key> ObserveStableIdNotNull(const Component& component) {
    return GetModelObservableNotNull<IStableId>(component).Select(
        [](const Ptr<IStableId>& model) { return Key(model->StableId()); });
}

// Gives the paths that count for an aircraft seen together with an airline: the universal branch,
// left out when there is no aircraft, and then that airline's specific branch. For "a" and "b"
// these are "a" with UniversalKey, and "a", SpecificKey, "b". The order of the arguments matters,
// as both streams have the same type.
Observable<std::vector<std::string>> ObserveAircraftFromAirlinePathList(const Observable<Key>& aircraftIds,
                                                                        const Observable<Key>& airlineIds) {
    return CombineLatest(aircraftIds, airlineIds).Select([](const Key& aircraft, const Key& airline) {
        std::vector<std::string> paths;
        if (auto universal = LiveryBadgeHelper::SelectAircraftUniversalPath(aircraft)) paths.push_back(*universal);
        paths.push_back(LiveryBadgeHelper::SelectAircraftSpecificPath(aircraft, airline));
        return paths;
    });
}

Observable<BadgePath> ObserveUniversalLiveryPath(const Observable<Key>& aircraftIds, const Observable<Key>& liveryIds) {
    return CombineLatest(aircraftIds, liveryIds).Select([](const Key& aircraft, const Key& livery) {
        // The joined prefix is used as a single key, so an absent prefix also cancels the outer
        // path.
        return LiveryBadgeHelper::GetPath({LiveryBadgeHelper::SelectAircraftUniversalPath(aircraft), livery});
    });
}

Observable<BadgePath> ObserveSpecificLiveryPath(const Observable<Key>& aircraftIds, const Observable<Key>& airlineIds,
                                                const Observable<Key>& liveryIds) {
    return CombineLatest(aircraftIds, airlineIds, liveryIds)
        .Select([](const Key& aircraft, const Key& airline, const Key& livery) {
            // The prefix is present even without a selection, so an absent livery id is the one
            // thing that cancels this path.
            return LiveryBadgeHelper::GetPath(
                {LiveryBadgeHelper::SelectAircraftSpecificPath(aircraft, airline), livery});
        });
}

Observable<BadgePath> ObserveLiveryPath(const Observable<AircraftLiveryType>& liveryTypes,
                                        const Observable<Key>& aircraftIds, const Observable<Key>& airlineIds,
                                        const Observable<Key>& liveryIds) {
    // Switching drops the stream of the previous type, so a row that is reused for another kind of
    // livery gets no more paths from the old one. Default and Hangar rows send one absent path,
    // which clears what the row had before.
    return liveryTypes.SelectSwitch([=](AircraftLiveryType type) {
        switch (type) {
            case AircraftLiveryType::Default:
            case AircraftLiveryType::Hangar: return Observable<BadgePath>::Return(std::nullopt);
            case AircraftLiveryType::Specific: return ObserveSpecificLiveryPath(aircraftIds, airlineIds, liveryIds);
            case AircraftLiveryType::Universal: return ObserveUniversalLiveryPath(aircraftIds, liveryIds);
        }
        // An unknown type travels as an error in the stream, and the path holder answers it by
        // clearing its path.
        return Observable<BadgePath>::Throw(std::invalid_argument("livery type"));
    });
}

}  // namespace ObservableLiveryBadge

// Path holders

void BaseNotificationBadgePathHolder::OnEnable() {
    // An error and a completed stream both clear the path, so a holder whose source has ended does
    // not go on showing a badge. The subscription lasts until the holder is disabled and is made
    // anew at the next enable.
    ObservePath()
        .Subscribe([this](const std::optional<std::string>& path) { _path.SetValue(path); },
                   [this](const auto&) { _path.SetValue(std::nullopt); }, [this] { _path.SetValue(std::nullopt); })
        .AddToOnDisable(this);
}

// Ending a subscription calls none of its handlers, so the path has to be cleared here.
void BaseNotificationBadgePathHolder::OnDisable() {
    _path.SetValue(std::nullopt);
}

void BaseNotificationBadgePathListHolder::OnEnable() {
    // Listeners are notified even when the new list equals the old one; the clearing calls go
    // without that force.
    ObservePaths()
        .Subscribe([this](const std::vector<std::string>& paths) { _pathList.SetValueAndForceNotify(paths); },
                   [this](const auto&) { _pathList.SetValue({}); }, [this] { _pathList.SetValue({}); })
        .AddToOnDisable(this);
}

void BaseNotificationBadgePathListHolder::OnDisable() {
    _pathList.SetValue({});
}

Observable<std::optional<std::string>> AircraftModelNotificationBadgePathHolder::ObservePath() {
    return ObservableLiveryBadge::ObserveStableIdNotNull(*this);
}

Observable<std::optional<std::string>> SelectedAircraftModelNotificationBadgePathHolder::ObservePath() {
    return ObservableLiveryBadge::ObserveId(*_selectedAircraft);
}

// The row supplies its livery type and its livery id, while the aircraft and the airline come from
// the shared selections. A change in any of them gives a new path.
Observable<std::optional<std::string>> LiveryNotificationBadgePathHolder::ObservePath() {
    const auto types = GetModelObservableNotNull<ILiveryType>(*this).Select(
        [](const Ptr<ILiveryType>& row) { return row->LiveryType; });
    return ObservableLiveryBadge::ObserveLiveryPath(types, ObservableLiveryBadge::ObserveId(*_selectedAircraft),
                                                    ObservableLiveryBadge::ObserveId(*_selectedAirline),
                                                    ObservableLiveryBadge::ObserveStableIdNotNull(*this));
}

void UnlockConditionNotificationBadgePathHolder::OnStart() {
    // The flag may already be set from outside; this lookup can turn it on but not off.
    if (!GetComponentInParent<UnlockConditionAdapter>()) _disabled = true;
    if (!_disabled) return;
    // Such a row has nothing to fade, nor anything to mark as seen.
    for (const auto& item : GetComponents<Behaviour>()) {
        // The list item is private to the badge package, so it is known by its class's name.
        if (item->GetType().Name() == "NotificationBadgeViewableRVItem" ||
            item.Is<NotificationBadgeFadeAnimationView>()) {
            // Switched off before it is destroyed, so it does nothing more even if the destruction
            // is carried out later.
            item->SetEnabled(false);
            Destroy(item);
        }
    }
    SetEnabled(false);
}

// The type is tested before the keys are read, because reading them for a Default or Hangar livery
// throws, and inside the stream that would end the updates.
LiveryBadgeHelper::BadgePath UnlockConditionNotificationBadgePathHolder::GetPath(const Ref<Livery>& selectedLivery,
                                                                                 const LiveryBadgeHelper::Key& rowId) {
    if (!selectedLivery || !LiveryBadgeHelper::IsUnlockableLivery(*selectedLivery)) return std::nullopt;
    const LiveryBadgeHelper::LiveryKeys keys = LiveryBadgeHelper::SelectLiveryKeys(selectedLivery);
    return LiveryBadgeHelper::GetPath({keys.Aircraft, keys.Airline, keys.Livery, rowId});
}

// The empty stream completes without a value, and the base class then leaves the path cleared.
// Otherwise a cleared selection is filtered out, so the path keeps to the last livery until
// another is selected or the holder is disabled.
Observable<std::optional<std::string>> UnlockConditionNotificationBadgePathHolder::ObservePath() {
    if (_disabled) return Observable<std::optional<std::string>>::Empty();
    return CombineLatest(_selectedLivery->GetObservable().NotNull(),
                         ObservableLiveryBadge::ObserveStableIdNotNull(*this))
        .Select(&GetPath);
}

// Here the row is the aircraft and the selection gives the airline; the airline filter below is
// the mirror image, with the row as the airline.
Observable<std::vector<std::string>> AircraftFilterFromSelectedAirlineBaseNotificationBadgePathHolder::ObservePaths() {
    return ObservableLiveryBadge::ObserveAircraftFromAirlinePathList(
        ObservableLiveryBadge::ObserveStableIdNotNull(*this), ObservableLiveryBadge::ObserveId(*_selectedAirline));
}

// Takes both ids from the hierarchy and none from a selection: the nearest model holder gives the
// aircraft, and the next one further up gives the airline.
Observable<std::vector<std::string>> AircraftFleetItemBaseNotificationBadgePathHolder::ObservePaths() {
    const ModelHolder& own = ModelHolder::Above(*this);
    // The search begins above the row's own holder. Starting at the holder itself would find it
    // again and use the aircraft's id as the airline's.
    const SceneObject* above = own.GetSceneObject().Parent();
    // Forgets the parent found at an earlier enable, because the loop stops as soon as one is set.
    _modelHolderParent = nullptr;
    for (const SceneObject* object = above; object && !_modelHolderParent; object = object->Parent())
        if (object->GetComponent<ModelHolder>()) _modelHolderParent = const_cast<SceneObject*>(object);
    // Without an outer holder there is no airline to combine with; the stream completes and the
    // list stays empty.
    if (!_modelHolderParent) return Observable<std::vector<std::string>>::Empty();
    const auto airlineIds =
        GetModelObservableNotNull<IStableId>(*_modelHolderParent).Select([](const Ptr<IStableId>& row) {
            return LiveryBadgeHelper::Key(row->StableId());
        });
    return ObservableLiveryBadge::ObserveAircraftFromAirlinePathList(
        ObservableLiveryBadge::ObserveStableIdNotNull(*this), airlineIds);
}

Observable<std::vector<std::string>> AirlineFilterNotificationBadgePathHolder::ObservePaths() {
    return ObservableLiveryBadge::ObserveAircraftFromAirlinePathList(
        ObservableLiveryBadge::ObserveId(*_selectedAircraft), ObservableLiveryBadge::ObserveStableIdNotNull(*this));
}

// Managers

void LiveryBadgeNotificationManager::OnStart() {
    // The extra frame gives AircraftLiveryHangarBinder, which builds its tables on the same ready
    // signal, time to fill them. Initialize then runs whenever the window's stream reports true,
    // so a manager that stays alive has to bear repeated calls.
    GameInitializationStatus::ObserveGameReady()
        .SelectMany([] { return NextFrame(); })
        .SelectSwitch([this] { return UIScreenBlockManager::Instance()->ObserveScreenBlocked(_windowConfig); })
        .WhereTrue()
        .Subscribe([this](bool) { Initialize(); })
        .AddTo(this);
}

namespace {

/// Every livery of the directory that can be earned, each once.
std::vector<Ref<Livery>> UnlockableLiveries() {
    std::vector<Ref<Livery>> liveries;
    // Liveries are told apart by object and not by id. The insertion is the last test in the
    // condition, so just those that pass the others are recorded.
    std::set<const Livery*> seen;
    for (const auto& [aircraftId, list] : AircraftLiveryHangarBinder::Instance()->AircraftToLivery())
        for (const Ref<Livery>& livery : list)
            if (livery && LiveryBadgeHelper::IsUnlockableLivery(*livery) && seen.insert(livery.Get()).second)
                liveries.push_back(livery);
    return liveries;
}

}  // namespace

LiveryBadgeHelper::BadgePath NewLiveryBadgeNotificationManager::GetPathFromLivery(const Livery& livery) {
    return LiveryBadgeHelper::GetPath({LiveryBadgeHelper::GetAircraftModelKey(livery),
                                       LiveryBadgeHelper::GetAirlineKey(livery),
                                       LiveryBadgeHelper::GetLiveryKey(livery)});
}

// The path is read without a check because its three keys are plain strings, so GetPath has no
// absent key to stop at.
void NewLiveryBadgeNotificationManager::Initialize() {
    _aircraftTreeElement->Clear();
    for (const Ref<Livery>& livery : UnlockableLiveries())
        _aircraftTreeElement->AddOrUpdate(*GetPathFromLivery(*livery), 1);
    // Comes after the loop, so the initial values are applied to the full set of paths.
    _aircraftTreeElement->FillWithInitialValues();
    // Destroying the object also ends the subscription from OnStart, so the tree is seeded once
    // and not cleared again when the window's stream next reports true.
    Destroy(&GetSceneObject());
}

// Adds one leaf per condition, and nothing for a livery without conditions. The leaf ends with the
// condition's UniqueId and the row's holder ends its path with the model's StableId, so the two
// must be equal for the row to find it.
void NewUnlockConditionNotificationManager::Initialize() {
    _aircraftTreeElement->Clear();
    const Ref<UnlockConditionHangarBinder>& binder = UnlockConditionHangarBinder::Instance();
    for (const Ref<Livery>& livery : UnlockableLiveries()) {
        for (const Ptr<IUnlockCondition>& condition :
             binder->GetUnlockConditionForLivery(livery->GetAircraftModel(), livery->GetAirline(), livery))
            _aircraftTreeElement->AddOrUpdate(
                *LiveryBadgeHelper::GetPathFromUnlockCondition(*livery, condition->UniqueId()), 1);
    }
    _aircraftTreeElement->FillWithInitialValues();
    Destroy(&GetSceneObject());
}

namespace {

/// A specific livery that the player owns has nothing left to collect; a universal one may be won again.
bool IsSpecificUnlocked(const Livery& livery) {
    return livery.IsUnlockedInInventory() && livery.IsLiveryType(AircraftLiveryType::Specific);
}

bool IsUnlockable(const Ref<Livery>& livery) {
    return livery && LiveryBadgeHelper::IsUnlockableLivery(*livery);
}

}  // namespace

// The condition key is computed from the livery's id, so no condition object is needed. Rewards
// that bring the same livery share one leaf. The livery must be set and unlockable, which the
// listener checks beforehand.
LiveryBadgeHelper::BadgePath ReadyToCollectUnlockConditionNotificationManager::SelectAirlinePassRewardPath(
    const AircraftHangarRewardModel& reward) {
    return LiveryBadgeHelper::GetPathFromUnlockCondition(
        *reward.Livery, AirlineRewardUnlockConditionModelData::GetUniqueId(reward.Livery->Id()));
}

// Works like the reward path with the objective's own key, so an objective and a pass reward for
// one livery have separate leaves.
LiveryBadgeHelper::BadgePath ReadyToCollectUnlockConditionNotificationManager::SelectLiveryObjectivePath(
    const LiveryObjective& objective) {
    const Ref<Livery>& livery = objective.GetLivery();
    return LiveryBadgeHelper::GetPathFromUnlockCondition(*livery, LiveryObjectiveModelData::GetUniqueId(livery->Id()));
}

void ReadyToCollectUnlockConditionNotificationManager::Initialize() {
    // Every level that keeps the window open starts the listeners again: those of the previous start would
    // otherwise run beside the new ones, one more set at each level.
    _listeners.Clear();
    // Has to come before the listeners start, because they may write to the tree as soon as they
    // subscribe.
    _treeElement->Clear();
    // Each listener belongs to this component and to _listeners at once: the first ends it when
    // the component goes away, the second at the next Initialize.
    const auto keep = [this](Subscription listener) {
        listener.Share().AddTo(this);
        _listeners.Add(std::move(listener));
    };
    keep(ListenToLiveryObjectives());
    keep(ListenToAirlinePassRewards());
    keep(ListenToLiveryUnlocked());
}

// Gives one stream of changes for the whole list. Ownership is read again at each change: a ready
// objective of a specific livery the player owns gives false and takes the badge away, while one
// of an owned universal livery still gives true. Entries that are null or have no unlockable
// livery are skipped, since their path could not be built.
Observable<ReadyToCollectUnlockConditionNotificationManager::Update>
ReadyToCollectUnlockConditionNotificationManager::RefreshLiveryObjectives(
    const std::vector<Ptr<LiveryObjective>>& objectives) {
    std::vector<Observable<Update>> flags;
    for (const Ptr<LiveryObjective>& objective : objectives) {
        if (!objective || !IsUnlockable(objective->GetLivery())) continue;
        flags.push_back(objective->ReadyToCollect().AsObservable().Select([objective](bool ready) {
            return Update(ready && !IsSpecificUnlocked(*objective->GetLivery()), SelectLiveryObjectivePath(*objective));
        }));
    }
    return Merge(flags);
}

// Several changes to the list within one frame lead to one rebuild at its end. The switch then
// drops the flags of the former list, so an objective that stays in the list is not observed
// twice.
Subscription ReadyToCollectUnlockConditionNotificationManager::ListenToLiveryObjectives() {
    return ObserveCollectionChanges(PlayerLiveryManager::Instance().AvailableLiveryObjectives())
        .ThrottleToEndOfFrame()
        .SelectSwitch(&RefreshLiveryObjectives)
        .Subscribe([this](const Update& update) { UpdateTree(update); });
}

// The binder's table is read once, at the call, so rewards filed later are picked up at the next
// Initialize. Each reward object is observed once, and its false values matter as much as the true
// ones, since they remove the leaf.
Subscription ReadyToCollectUnlockConditionNotificationManager::ListenToAirlinePassRewards() {
    std::vector<Observable<Update>> flags;
    std::set<const AircraftHangarRewardModel*> seen;
    for (const auto& [aircraftId, rewards] : AircraftLiveryHangarBinder::Instance()->AircraftToReward()) {
        for (const Ptr<AircraftHangarRewardModel>& reward : rewards) {
            if (!reward || !reward->AirlinePassReward || !IsUnlockable(reward->Livery)) continue;
            if (!seen.insert(reward.get()).second) continue;
            flags.push_back(reward->AirlinePassReward->ToCollect().AsObservable().Select([reward](bool toCollect) {
                return Update(toCollect && !IsSpecificUnlocked(*reward->Livery), SelectAirlinePassRewardPath(*reward));
            }));
        }
    }
    return Merge(flags).Subscribe([this](const Update& update) { UpdateTree(update); });
}

// Liveries owned at the start are handled like those unlocked later. An objective that has left
// the observed list sends no further updates, so its leaf is removed from this side.
Subscription ReadyToCollectUnlockConditionNotificationManager::ListenToLiveryUnlocked() {
    return ObserveAddStartingWithCurrentItems(PlayerLiveryManager::Instance().UnlockedLiveryList)
        .Where([](const Ref<Livery>& livery) { return livery && livery->IsLiveryType(AircraftLiveryType::Specific); })
        .Subscribe([this](const Ref<Livery>& livery) {
            for (int index = 0; index < livery->AvailableLiveryObjectives.Count(); ++index)
                UpdateTree({false, SelectLiveryObjectivePath(*livery->AvailableLiveryObjectives[index])});
        });
}

// A false update may name a path that was not added before, for instance the first value of an
// objective that is not ready, so Remove has to accept unknown paths.
void ReadyToCollectUnlockConditionNotificationManager::UpdateTree(const Update& update) const {
    const auto& [show, path] = update;
    if (!path) return;
    if (show)
        _treeElement->AddOrUpdate(*path, 1);
    else
        _treeElement->Remove(*path);
}

}  // namespace paxhaven
