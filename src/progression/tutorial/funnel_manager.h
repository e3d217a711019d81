#pragma once

#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class DatabaseUserSave;
class FTUEBlockInfo;
class FTUEFunnelInfo;
class FunnelManager;
class FunnelManagerConfig;
class MandatoryFunnels;
struct RelaynEntry;

/// Time spent in one block, on the wall clock.
class FunnelStopwatch {
public:
    void Restart();
    bool HasRun() const { return _started; }
    double ElapsedSeconds() const;

private:
    bool _started = false;
    std::int64_t _startMilliseconds = 0;
};

/// One running step of a funnel.
class FunnelBlock {
public:
    static constexpr std::string_view FunnelBlockCompletedEvent = "funnel_block_id_completed";
    static constexpr std::string_view BlockIdParam = "block_id";
    static constexpr std::string_view BlockIdDuration = "time_spent_in_block";

    explicit FunnelBlock(Ref<FTUEBlockInfo> config);
    ~FunnelBlock() { Dispose(); }

    const std::string& Id() const;
    const Ref<FTUEBlockInfo>& Config() const { return _config; }
    /// Subscribed before the actions run, so that an action which reaches the goal ends the block.
    void CreateCompletionEvents(const Ptr<class Funnel>& funnel);
    void ExecuteActions(class Funnel& funnel);
    /// Completes it without a word to the analytics.
    void Dispose();

    ReactiveProperty<bool> BlockIsCompleted;

private:
    Ref<FTUEBlockInfo> _config;
    Subscription _completionEvents;
};

/// One tutorial of the loaded airport: armed until it starts, then played block by block.
class Funnel final : public std::enable_shared_from_this<Funnel> {
public:
    static constexpr std::string_view FunnelIdParam = "funnel_id";
    static constexpr std::string_view FunnelTutorialStartedEvent = "funnel_tutorial_id_started";
    static constexpr std::string_view FunnelBlockStartedEvent = "funnel_block_id_started";

    Funnel(FunnelManager& manager, Ref<FTUEFunnelInfo> config);
    ~Funnel() { Dispose(); }

    const std::string& Id() const;
    const Ref<FTUEFunnelInfo>& Config() const { return _config; }
    const Ptr<FunnelBlock>& CurrentBlock() const { return _currentBlock; }
    int CurrentStep() const { return _currentStep; }
    bool IsMandatory() const;
    /// Whether its steps offer the skip button, a while after each begins: neither mandatory nor made unskippable.
    bool IsSkippable() const;

    /// Arms its start and its auto-completion.
    void Initialize();
    void Trigger();
    void ExecuteNextBlock(int index);
    /// Ends it at once, without a next block: a skip or a kill.
    void EndFromOutside();
    /// Replays the actions of every block up to the saved one, then waits in that block.
    void GoToCheckpoint(const std::string& blockId);
    std::vector<std::string> GetFunnelIdsToAutoCompleteWhenSkipped() const;
    void Dispose();

    /// True once it has ended: last block done, skipped, killed or auto-completed.
    ReactiveProperty<bool> Completed;
    /// Once, when it goes with its scene before it has ended: what its actions hold in the scene goes with it, but
    /// what they hold in shared assets is theirs to let go.
    Observable<Unit> TornDown() const { return _tornDown; }

private:
    friend class FunnelManager;

    Observable<Unit> ForceTriggerObservable(const Observable<bool>& isValid) const;
    void SubscribeToAutocompletion();
    void SubscribeToFunnelCompletion();
    void SubscribeToBlockCompletion();
    void SubscribeToTimeSpentInBlock();
    void EndFunnel();

    FunnelManager& _manager;
    Ref<FTUEFunnelInfo> _config;
    int _currentStep = 0;
    Ptr<FunnelBlock> _currentBlock;
    Subscription _trigger, _autocompletion, _completion, _blockCompletion, _timeInBlock;
    FunnelStopwatch _stopwatch;
    Subject<> _tornDown;
};

/// Runs the tutorial funnels of the loaded airport, one at a time. There is one for each loaded airport.
class FunnelManager final : public BehaviourSingleton<FunnelManager> {
    REFLECTED(FunnelManager, BehaviourSingleton);

public:
    static constexpr std::string_view TutorialEndFunnelId = "funnel_tutorial_01_planning_flow_invisible";
    static constexpr std::string_view FunnelTutorialCompletedEvent = "funnel_tutorial_id_completed";
    static constexpr std::string_view FunnelTutorialSkippedEvent = "funnel_tutorial_id_skipped";
    static constexpr int CheckpointPriority = 2000;
    static constexpr int TriggeredStartPriority = 1995;

    /// False outside an airport.
    static bool IsInProgress() { return Instance() && Instance()->_aFunnelIsInProgress.Value(); }
    const ReadOnlyReactiveProperty<bool>& AFunnelIsInProgress() const { return _aFunnelIsInProgress; }
    /// A forced start has been decided and its funnel has not started yet.
    const ReadOnlyReactiveProperty<bool>& AFunnelIsBeingForced() const { return _aFunnelIsBeingForced; }
    const ReactiveCollection<std::string>& CompletedFunnelIds() const { return _completedFunnelIds; }
    const ReactiveCollection<std::string>& SkippedFunnelIds() const { return _skippedFunnelIds; }
    /// Empty while none runs.
    const std::string& CurrentFunnelId() const { return _currentFunnelId; }
    const Ptr<Funnel>& CurrentFunnel() const { return _currentFunnel; }
    /// The funnels of this airport, in the order they were made.
    const std::vector<Ptr<Funnel>>& Funnels() const { return _funnels; }
    /// Empty for an unknown id.
    Ref<FTUEFunnelInfo> GetFunnel(std::string_view id) const;
    bool IsMandatoryFunnel(const FTUEFunnelInfo& funnel) const;
    /// True while a checkpoint is being replayed.
    bool GoingBackToCheckpoint = false;
    bool LogEnabled = true;
    float TimeInSecondsBeforeSkipButtonAppears() const;
    /// Whether the overlay offers its skip button now.
    const ReadOnlyReactiveProperty<bool>& SkipFunnelButtonDisplayed() const { return _skipFunnelButtonDisplayed; }

    /// No funnel starts while the triggers are frozen.
    const ReadOnlyReactiveProperty<bool>& TriggersFrozen() const { return _triggersFrozen; }
    void FreezeTriggers() { _triggersFrozen.SetValue(true); }
    void UnfreezeTriggers() { _triggersFrozen.SetValue(false); }

    void Restore(DatabaseUserSave& save);
    bool AllMandatoryFunnelsCompleted() const;
    /// Set when a save is loaded. Nothing is caught up while it is false.
    bool MandatoryFunnelsDone = true;

    /// The skip button: asks the player to confirm.
    void SkipCurrentFunnel();
    /// The kill switch: ends the running funnel at once, recorded as completed.
    void KillCurrentFunnel();
    bool TryToSkipCurrentFunnel();
    void OnClickConfirmSkipFunnel();
    void OnCancelSkipFunnel();

    /// Makes the funnels of the loaded airport. The start does it once the game state is loaded.
    void Initialize();
    /// Records a funnel that is not running as completed.
    void TagFunnelAsCompleted(const Funnel& funnel, bool refreshEngineDate);

private:
    friend class Funnel;

    void OnCreate() override;
    void OnDestroy() override;
    std::vector<Ptr<Funnel>> GetUncompletedFunnelsForCurrentAirport();
    void TagFunnelAsStarted(Funnel& funnel);
    void TagCurrentFunnelAsCompleted();
    /// Keeps every lesson from starting for the configured rest; those whose triggers fire meanwhile start after it.
    void Rest();
    void DisplaySkipFunnelButton(bool enable);
    void DisplaySkipFunnelButton(bool enable, const FunnelStopwatch& currentBlockStopwatch);
    RelaynEntry GetFunnelNotification(Action action, int priority) const;
    void SetAFunnelIsBeingForced(bool forced) { _aFunnelIsBeingForced.SetValue(forced); }
    void Log(const std::string& message) const;

    Ref<MandatoryFunnels> _mandatoryFunnels;
    Ref<FunnelManagerConfig> _config;
    ReactiveProperty<bool> _aFunnelIsInProgress, _aFunnelIsBeingForced, _triggersFrozen, _skipFunnelButtonDisplayed;
    /// Raised for a while after a skip, or after a lesson's goodbye: no lesson starts meanwhile, and those whose
    /// triggers fired then start after.
    ReactiveProperty<bool> _restingAfterSkip;
    ReactiveCollection<std::string> _completedFunnelIds, _skippedFunnelIds;
    std::vector<Ptr<Funnel>> _funnels;
    Ptr<Funnel> _currentFunnel;
    std::string _currentFunnelId;
    const FunnelStopwatch* _currentBlockStopwatch = nullptr;
    Subscription _start, _rest;
    bool _skipPopupOpen = false;
};

/// True while the stream is and no funnel runs.
Observable<bool> AndNoFunnelIsInProgress(const Observable<bool>& stream);

}  // namespace paxhaven
