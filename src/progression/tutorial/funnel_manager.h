#pragma once

#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class DatabaseUserSave;
class FTUEFunnelInfo;
class FunnelManagerConfig;
class MandatoryFunnels;

/// Knows which tutorial funnels are done, and whether one is running. There is one for each loaded airport.
class FunnelManager final : public BehaviourSingleton<FunnelManager> {
    REFLECTED(FunnelManager, BehaviourSingleton);

public:
    static constexpr std::string_view TutorialEndFunnelId = "funnel_tutorial_01_planning_flow_invisible";

    /// False outside an airport.
    static bool IsInProgress() { return Instance() && Instance()->_aFunnelIsInProgress.Value(); }
    const ReadOnlyReactiveProperty<bool>& AFunnelIsInProgress() const { return _aFunnelIsInProgress; }
    const ReadOnlyReactiveProperty<bool>& AFunnelIsBeingForced() const { return _aFunnelIsBeingForced; }
    const ReactiveCollection<std::string>& CompletedFunnelIds() const { return _completedFunnelIds; }
    const ReactiveCollection<std::string>& SkippedFunnelIds() const { return _skippedFunnelIds; }
    /// Empty for an unknown id.
    Ref<FTUEFunnelInfo> GetFunnel(std::string_view id) const;

    /// No funnel starts while the triggers are frozen.
    const ReadOnlyReactiveProperty<bool>& TriggersFrozen() const { return _triggersFrozen; }
    void FreezeTriggers() { _triggersFrozen.SetValue(true); }
    void UnfreezeTriggers() { _triggersFrozen.SetValue(false); }

    void Restore(DatabaseUserSave& save);
    bool AllMandatoryFunnelsCompleted() const;
    /// Set when a save is loaded. Nothing is caught up while it is false.
    bool MandatoryFunnelsDone = true;

    // TODO(tutorial): arm, run, skip and kill the funnels, with FTUEPlayerPref and each airport's list of funnels.

private:
    Ref<MandatoryFunnels> _mandatoryFunnels;
    Ref<FunnelManagerConfig> _config;
    ReactiveProperty<bool> _aFunnelIsInProgress, _aFunnelIsBeingForced, _triggersFrozen;
    ReactiveCollection<std::string> _completedFunnelIds, _skippedFunnelIds;
};

/// True while the stream is and no funnel runs.
Observable<bool> AndNoFunnelIsInProgress(const Observable<bool>& stream);

}  // namespace paxhaven
