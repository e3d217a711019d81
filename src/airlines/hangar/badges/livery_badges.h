#pragma once

#include <optional>
#include <string>
#include <vector>

#include "airlines/hangar/hangar_selection.h"
#include "datastores/badges/path_holders.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class IUnlockCondition;
class LiveryObjective;
class NotificationBadgeTreeElement;
class WindowConfig;

/// What a badge of the hangar stands for, from the widest to the narrowest: the aircraft model, then "Specific" and
/// the airline for an airline's own livery or "Universal" for one that any airline may wear, then the livery, then
/// one of the livery's unlock conditions. Only those two kinds of livery are earned, so only they have badges.
namespace LiveryBadgeHelper {

inline constexpr char UniversalKey[] = "Universal";
inline constexpr char SpecificKey[] = "Specific";

using Key = std::optional<std::string>;
using BadgePath = std::optional<std::string>;

/// Throws std::logic_error, with the type's name, for a standard or hangar livery.
std::string GetLiveryTypeKey(AircraftLiveryType type);
/// No path when any key is missing.
BadgePath GetPath(const std::vector<Key>& keys);
bool IsUnlockableLivery(const Livery& livery);
std::string GetAircraftModelKey(const Livery& livery);
std::string GetLiveryKey(const Livery& livery);
std::string GetUnlockConditionKey(const IUnlockCondition& condition);
/// Logs and throws std::out_of_range for a livery that cannot be earned.
std::string GetAirlineKey(const Livery& livery);

struct LiveryKeys {
    Key Aircraft, Airline, Livery;
};
/// All missing for no livery.
LiveryKeys SelectLiveryKeys(const Ref<Livery>& livery);
BadgePath SelectAircraftUniversalPath(const Key& aircraftId);
/// A missing id joins as an empty key.
std::string SelectAircraftSpecificPath(const Key& aircraftId, const Key& airlineId);
BadgePath GetPathFromUnlockCondition(const Livery& livery, const Key& conditionKey);

}  // namespace LiveryBadgeHelper

/// The badge paths that the hangar's rows follow, made from the shared choices and the rows' models.
namespace ObservableLiveryBadge {

using Key = LiveryBadgeHelper::Key;
using BadgePath = LiveryBadgeHelper::BadgePath;

Observable<Key> ObserveId(const SelectedAirline& selection);
Observable<Key> ObserveId(const SelectedAircraft& selection);
/// The stable id of each model of the nearest model holder.
Observable<Key> ObserveStableIdNotNull(const Component& component);
/// The aircraft's universal node and its node in the airline, once both are known and at each change of either.
Observable<std::vector<std::string>> ObserveAircraftFromAirlinePathList(const Observable<Key>& aircraftIds,
                                                                        const Observable<Key>& airlineIds);
Observable<BadgePath> ObserveUniversalLiveryPath(const Observable<Key>& aircraftIds, const Observable<Key>& liveryIds);
Observable<BadgePath> ObserveSpecificLiveryPath(const Observable<Key>& aircraftIds, const Observable<Key>& airlineIds,
                                                const Observable<Key>& liveryIds);
/// No path for a standard or hangar livery; a type out of range fails the stream with std::invalid_argument.
Observable<BadgePath> ObserveLiveryPath(const Observable<AircraftLiveryType>& liveryTypes,
                                        const Observable<Key>& aircraftIds, const Observable<Key>& airlineIds,
                                        const Observable<Key>& liveryIds);

}  // namespace ObservableLiveryBadge

/// A row's one badge path: it publishes while enabled, and has none while disabled.
class BaseNotificationBadgePathHolder : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(BaseNotificationBadgePathHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const final { return _path; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Observable<std::optional<std::string>> ObservePath() = 0;

private:
    ReactiveProperty<std::optional<std::string>> _path;
};

/// A row that adds up several badge paths.
class BaseNotificationBadgePathListHolder : public Behaviour, public INotificationBadgePathListHolder {
    REFLECTED(BaseNotificationBadgePathListHolder, Behaviour);

public:
    ReadOnlyReactiveProperty<std::vector<std::string>> PathList() const final { return _pathList; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Observable<std::vector<std::string>> ObservePaths() = 0;

private:
    ReactiveProperty<std::vector<std::string>> _pathList;
};

/// An aircraft row of the hangar's model list.
class AircraftModelNotificationBadgePathHolder final : public BaseNotificationBadgePathHolder {
    REFLECTED(AircraftModelNotificationBadgePathHolder, BaseNotificationBadgePathHolder);

    Observable<std::optional<std::string>> ObservePath() override;
};

/// The model on the stand, such as on the button that opens its liveries.
class SelectedAircraftModelNotificationBadgePathHolder final : public BaseNotificationBadgePathHolder {
    REFLECTED(SelectedAircraftModelNotificationBadgePathHolder, BaseNotificationBadgePathHolder);

    Observable<std::optional<std::string>> ObservePath() override;

    Ref<SelectedAircraft> _selectedAircraft;
};

/// A livery row, for the selected model and airline.
class LiveryNotificationBadgePathHolder final : public BaseNotificationBadgePathHolder {
    REFLECTED(LiveryNotificationBadgePathHolder, BaseNotificationBadgePathHolder);

    Observable<std::optional<std::string>> ObservePath() override;

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<SelectedAirline> _selectedAirline;
};

/// A condition row of the selected livery. Outside a list of conditions it has no badge at all.
class UnlockConditionNotificationBadgePathHolder final : public BaseNotificationBadgePathHolder {
    REFLECTED(UnlockConditionNotificationBadgePathHolder, BaseNotificationBadgePathHolder);

public:
    bool Disabled() const { return _disabled; }
    /// None for a standard or a hangar livery, whose rows show no conditions worth a badge.
    static LiveryBadgeHelper::BadgePath GetPath(const Ref<Livery>& selectedLivery, const LiveryBadgeHelper::Key& rowId);

private:
    void OnStart() override;
    Observable<std::optional<std::string>> ObservePath() override;

    Ref<SelectedLivery> _selectedLivery;
    bool _disabled = false;
};

/// A model of the selected airline's row: its liveries for any airline and those of that airline.
class AircraftFilterFromSelectedAirlineBaseNotificationBadgePathHolder final
    : public BaseNotificationBadgePathListHolder {
    REFLECTED(AircraftFilterFromSelectedAirlineBaseNotificationBadgePathHolder, BaseNotificationBadgePathListHolder);

    Observable<std::vector<std::string>> ObservePaths() override;

    Ref<SelectedAirline> _selectedAirline;
};

/// A model of an airline's fleet in the airline list, for the airline of its row.
class AircraftFleetItemBaseNotificationBadgePathHolder final : public BaseNotificationBadgePathListHolder {
    REFLECTED(AircraftFleetItemBaseNotificationBadgePathHolder, BaseNotificationBadgePathListHolder);

    Observable<std::vector<std::string>> ObservePaths() override;

    Ref<SceneObject> _modelHolderParent;
};

/// An airline of the model's livery screen: the model's liveries for any airline and those of the row's airline.
class AirlineFilterNotificationBadgePathHolder final : public BaseNotificationBadgePathListHolder {
    REFLECTED(AirlineFilterNotificationBadgePathHolder, BaseNotificationBadgePathListHolder);

    Observable<std::vector<std::string>> ObservePaths() override;

    Ref<SelectedAircraft> _selectedAircraft;
};

/// What the badge managers share: once the game is ready and the window is open to the player's level, and again
/// whenever it opens.
class LiveryBadgeNotificationManager : public Behaviour {
    REFLECTED(LiveryBadgeNotificationManager, Behaviour);

protected:
    virtual void Initialize() = 0;

private:
    void OnStart() override;

    Ref<WindowConfig> _windowConfig;
};

/// Every livery to earn is new once, on its aircraft, its airline or the universal group, and its row; on the
/// device's first run none is.
class NewLiveryBadgeNotificationManager final : public LiveryBadgeNotificationManager {
    REFLECTED(NewLiveryBadgeNotificationManager, LiveryBadgeNotificationManager);

public:
    static LiveryBadgeHelper::BadgePath GetPathFromLivery(const Livery& livery);
    void Initialize() override;

private:
    Ref<NotificationBadgeTreeElement> _aircraftTreeElement;
};

/// Each condition of a livery to earn is new once.
class NewUnlockConditionNotificationManager final : public LiveryBadgeNotificationManager {
    REFLECTED(NewUnlockConditionNotificationManager, LiveryBadgeNotificationManager);

public:
    void Initialize() override;

private:
    Ref<NotificationBadgeTreeElement> _aircraftTreeElement;
};

/// A livery with an objective or a pass reward waiting to be collected, for as long as it waits.
class ReadyToCollectUnlockConditionNotificationManager final : public LiveryBadgeNotificationManager {
    REFLECTED(ReadyToCollectUnlockConditionNotificationManager, LiveryBadgeNotificationManager);

public:
    using Update = std::pair<bool, LiveryBadgeHelper::BadgePath>;

    void Initialize() override;
    static LiveryBadgeHelper::BadgePath SelectAirlinePassRewardPath(const AircraftHangarRewardModel& reward);
    static LiveryBadgeHelper::BadgePath SelectLiveryObjectivePath(const LiveryObjective& objective);

private:
    Subscription ListenToLiveryObjectives();
    Subscription ListenToAirlinePassRewards();
    Subscription ListenToLiveryUnlocked();
    static Observable<Update> RefreshLiveryObjectives(const std::vector<Ptr<LiveryObjective>>& objectives);
    void UpdateTree(const Update& update) const;

    Ref<NotificationBadgeTreeElement> _treeElement;
    /// The listeners of the latest start; a new start ends them.
    CompositeDisposable _listeners;
};

}  // namespace paxhaven
