/*
 * Runs the tutorials of the current airport, one at a time. Once the game state is loaded, the
 * manager makes a Funnel for each uncompleted id and arms it, or queues the one that a checkpoint
 * names. A funnel that starts marks itself as current, waits for its turn in the RelaynScheduler,
 * then plays its blocks one after another. Its Completed flag leads, a frame later, to the
 * manager's recording it and reopening the gate for the others. The completed ids must have been
 * restored before Initialize, which filters by them.
 */
#include "progression/tutorial/funnel_manager.h"

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/android_back_manager.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/currency_manager.h"
#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/stream_extensions.h"
#include "progression/tutorial/dialog_panel.h"
#include "progression/tutorial/ftue_controller.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "progression/tutorial/funnel_config.h"
#include "save/gateway/database_user_save.h"
#include "save/tables/funnel_tables.h"
#include "services/analytics/crash_report_custom_keys.h"
#include "services/analytics/velkor_analytics.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/framework/navigation/relayn.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(FunnelManager, _mandatoryFunnels, _config);

namespace {

void LogFunnelEvent(std::string_view name, AnalyticsParameters parameters) {
    VelkorAnalytics::LogEvent(std::string(name), true, false, std::move(parameters));
}

void SetBackButtonEnabled(bool enabled) {
    if (const Ref<AndroidBackManager>& back = AndroidBackManager::Instance()) back->Enabled = enabled;
}

// A window that stays open under the back key reads as a broken key, unless something says why; over the airport
// alone, where the key asks whether to quit, the notice says where the game is quit meanwhile.
const StartHook explainBackKeyOff([] {
    // The answer is true whenever a funnel runs, even if there is no UIManager to show the notice.
    AndroidBackManager::SetOffExplanation([](bool overAirport) {
        if (!FunnelManager::IsInProgress()) return false;
        if (const auto& ui = UIManager::Instance())
            ui->OpenGenericFeedbackAnswer(
                Translations::Translate(overAirport ? "Menus/FTUE/BackKeyOffOverAirport" : "Menus/FTUE/BackKeyOff"));
        return true;
    });
});

/// Whether every condition has said something, and its latest word is true. With none, at once.
Observable<bool> AllHold(const std::vector<Ref<FTUEUnlockCondition>>& conditions) {
    // Dropping repeated values means that a condition which says true twice passes nothing new on
    // to the trigger streams switched by this.
    return ToBoolean(
               conditions, [](const Ref<FTUEUnlockCondition>& condition) { return condition->IsValid(); }, true)
        .DistinctUntilChanged();
}

// 75 seconds give 00:01:15.
std::string FormatTimeInBlock(double seconds) {
    return ToInvariantText(TimeSpan::FromSeconds(seconds), R"(hh\:mm\:ss)");
}

}  // namespace

void FunnelStopwatch::Restart() {
    _started = true;
    // Cut to whole milliseconds, so the stored start is never later than the real one and the
    // elapsed time does not come out negative: a start at 12.3456 s is kept as 12345, and a
    // reading at 15 s gives 2.655.
    _startMilliseconds = static_cast<std::int64_t>(Time::RealtimeSinceStartup() * 1000);
}

double FunnelStopwatch::ElapsedSeconds() const {
    // Before the first Restart there is no start to count from.
    if (!_started) return 0;
    return (Time::RealtimeSinceStartup() * 1000 - static_cast<double>(_startMilliseconds)) / 1000;
}

// The block.

FunnelBlock::FunnelBlock(Ref<FTUEBlockInfo> config) : _config(std::move(config)) {}

const std::string& FunnelBlock::Id() const {
    return _config->Id();
}

// Makes a fresh stream from each event and lets the first that fires end the block; Take(1) keeps
// a second event from logging the completion again. The callback uses the block itself, so the
// subscription must not outlive it.
void FunnelBlock::CreateCompletionEvents(const Ptr<Funnel>& funnel) {
    std::vector<Observable<Unit>> events;
    for (const Ref<FTUECompletionEvent>& event : _config->CompletionEvents)
        events.push_back(event->CreateCompletionEvent());
    const std::string funnelId = funnel->Id();
    _completionEvents = Merge(events).Take(1).Subscribe(
        [this, funnelId] {
            LogFunnelEvent(FunnelBlockCompletedEvent,
                           {{std::string(BlockIdParam), Id()}, {std::string(Funnel::FunnelIdParam), funnelId}});
            BlockIsCompleted.SetValue(true);
        },
        [this] { Logs::Funnel.Write("Block completed " + Id()); });
}

void FunnelBlock::ExecuteActions(Funnel& funnel) {
    for (const Ref<FTUEAction>& action : _config->Actions) action->Execute(funnel);
}

// Marks the block as completed without the analytics event, as no completion event fired. Both
// callers drop the funnel's _blockCompletion first; otherwise setting the flag would move the
// funnel on to its next block.
void FunnelBlock::Dispose() {
    BlockIsCompleted.SetValue(true);
    _completionEvents.Dispose();
}

// The funnel.

Funnel::Funnel(FunnelManager& manager, Ref<FTUEFunnelInfo> config) : _manager(manager), _config(std::move(config)) {}

const std::string& Funnel::Id() const {
    return _config->Id();
}

// Asks the manager, since being mandatory is a matter of its list and not of the funnel's own
// config.
bool Funnel::IsMandatory() const {
    return _manager.IsMandatoryFunnel(*_config);
}

// A mandatory funnel can't be skipped whatever its Unskippable says.
bool Funnel::IsSkippable() const {
    return !IsMandatory() && !_config->Unskippable;
}

// Arms the start behind two switches. The outer gate is open while no funnel runs, no rest is on
// and the scheduler is ready; the inner one lets the triggers through while all unlock conditions
// hold. A forced start passes the outer gate only, with its own conditions in place of the unlock
// conditions.
void Funnel::Initialize() {
    // Before the start is armed: a trigger that fires at once starts the funnel, and the start drops this again.
    if (!_config->AutocompletionEvents.empty() && !_manager.CompletedFunnelIds().Contains(Id()))
        SubscribeToAutocompletion();
    // The funnel holds these subscriptions, so a strong pointer in their callbacks would keep it
    // alive through itself.
    const Weak<Funnel> weak = weak_from_this();
    FunnelManager* const manager = &_manager;
    // A mandatory funnel doesn't wait for the scheduler's list to empty. For the others, starting
    // with false gives CombineLatest a value at once and keeps the gate shut until the list has
    // reported.
    const Observable<bool> readiness =
        IsMandatory() ? Observable<bool>::Return(true)
                      : RelaynScheduler::Instance().EmptyListObservable().DelayFrame(1).StartWith(false);
    // A lesson that the end of a skipped one would start at once waits out the rest after the skip: its trigger is
    // subscribed afresh as the gate reopens, and fires then.
    const Observable<bool> gate =
        CombineLatest(_manager.AFunnelIsInProgress().AsObservable(), readiness,
                      _manager._restingAfterSkip.AsObservable())
            .Select([](bool inProgress, bool ready, bool resting) { return ready && !inProgress && !resting; })
            .DistinctUntilChanged();

    // Each stream is made once, and subscribed afresh whenever the gate reopens.
    std::vector<Observable<Unit>> triggers;
    for (const Ref<FTUETrigger>& trigger : _config->Triggers) triggers.push_back(trigger->CreateTriggerEvent());
    // The progress is asked again as the trigger fires: when two funnels wait for the same event,
    // the first to start sets the flag, and the second is turned away here. The values tell the
    // starts apart below, false for a trigger and true for a forced one.
    const Observable<bool> triggered = SwitchWhenTrue(AllHold(_config->UnlockConditions), Merge(triggers))
                                           .Where([manager] { return !manager->AFunnelIsInProgress().Value(); })
                                           .Select([] { return false; });
    const Observable<bool> forced =
        ForceTriggerObservable(AllHold(_config->ForceTriggerConditions)).Select([] { return true; });

    // The freeze is checked before Take(1), so that a trigger dropped by it does not use up the
    // funnel's single start and the funnel stays armed.
    _trigger = SwitchWhenTrue(gate, Merge(triggered, forced))
                   .Where([manager](bool isForced) {
                       if (!manager->TriggersFrozen().Value()) return true;
                       // A forced start that the freeze drops must not keep every other forced start waiting.
                       if (isForced) manager->SetAFunnelIsBeingForced(false);
                       return false;
                   })
                   .Take(1)
                   .Subscribe([weak] {
                       if (const Ptr<Funnel> funnel = weak.Lock()) funnel->Trigger();
                   });
}

Observable<Unit> Funnel::ForceTriggerObservable(const Observable<bool>& isValid) const {
    // Without conditions AllHold is true at once, so a funnel that lists none would be forced as
    // soon as the gate opened.
    if (!_config->CanBeForced || _config->ForceTriggerConditions.empty()) return Observable<Unit>::Never();
    FunnelManager* const manager = &_manager;
    const Ref<FTUETrigger> first = _config->Triggers.empty() ? nullptr : _config->Triggers.front();
    return isValid
        .Where([manager](bool valid) {
            return valid && !manager->AFunnelIsInProgress().Value() && !manager->AFunnelIsBeingForced().Value();
        })
        .Take(1)
        .Do([manager, first] {
            // Set before the game is moved, so that another funnel whose conditions come true
            // during the move is held back by the filter above. The move itself runs before the
            // value goes downstream, and thus before the funnel starts.
            manager->SetAFunnelIsBeingForced(true);
            if (first) first->ActionsToPerformBeforeForcingFunnel();
        })
        .AsUnit();
}

// Covers the time before the start only, as Trigger drops this subscription. The running funnel's
// completion is not subscribed yet, so setting Completed records nothing by itself, and the
// manager is told directly. The trigger is dropped so that a finished lesson can't start.
void Funnel::SubscribeToAutocompletion() {
    std::vector<Observable<Unit>> events;
    for (const Ref<FTUEAutocompletionEvent>& event : _config->AutocompletionEvents)
        events.push_back(event->CreateAutoCompletionEvent());
    const Weak<Funnel> weak = weak_from_this();
    _autocompletion = Merge(events).Take(1).ThrottleToEndOfFrame().Subscribe([weak] {
        const Ptr<Funnel> funnel = weak.Lock();
        if (!funnel) return;
        funnel->Completed.SetValue(true);
        funnel->_trigger.Dispose();
        funnel->_manager.TagFunnelAsCompleted(*funnel, true);
    });
}

// Claims the place of the running funnel at once but plays nothing yet: the first block waits
// until the scheduler runs the entry. With the tutorials switched off, or the funnel already
// completed, it returns with its trigger gone.
void Funnel::Trigger() {
    _trigger.Dispose();
    if (!FTUEPlayerPref::GetFunnelsToggledPlayerPref(true)) return;
    if (_manager.CompletedFunnelIds().Contains(Id())) return;
    // Tagged before registering, so that the gates of the other funnels shut while this one still
    // waits in the queue.
    _manager.TagFunnelAsStarted(*this);
    _autocompletion.Dispose();
    SubscribeToFunnelCompletion();
    const Weak<Funnel> weak = weak_from_this();
    RelaynEntry entry = _manager.GetFunnelNotification(
        [weak] {
            const Ptr<Funnel> funnel = weak.Lock();
            // A funnel that was ended from outside while it waited must not play its first block.
            if (!funnel || funnel->Completed.Value()) return;
            LogFunnelEvent(FunnelTutorialStartedEvent, {{std::string(FunnelIdParam), funnel->Id()}});
            funnel->ExecuteNextBlock(0);
        },
        FunnelManager::TriggeredStartPriority);
    entry.Method = "FunnelManager.Trigger";
    RelaynScheduler::Instance().Register(std::move(entry));
}

void Funnel::SubscribeToFunnelCompletion() {
    FunnelManager* const manager = &_manager;
    // SkipFirst passes over the value that Completed has at subscription, so only a later change
    // to true counts. The extra frame lets whatever ended the funnel finish before the manager
    // clears it as the current one.
    _completion = Completed.AsObservable().SkipFirst().WhereTrue().Take(1).DelayFrame(1).Subscribe(
        [manager] { manager->TagCurrentFunnelAsCompleted(); });
}

// The completion events are made before the actions run, so that an event set off by an action
// counts. The flag itself is watched only afterwards, which loses nothing: its stream starts with
// the current value, so a block completed during its actions is still seen.
void Funnel::ExecuteNextBlock(int index) {
    _manager.Log(fmt::format("Executing block {} for funnel {}", _currentStep, Id()));
    // For index 0 this relies on the content check, which refuses a funnel without blocks.
    _currentBlock = Make<FunnelBlock>(_config->Blocks.at(static_cast<std::size_t>(index)));
    LogFunnelEvent(FunnelBlockStartedEvent,
                   {{std::string(FunnelBlock::BlockIdParam), _currentBlock->Id()}, {std::string(FunnelIdParam), Id()}});
    CrashReportCustomKeys::SetFunnelBlockKey(_currentBlock->Id());
    const Ptr<FunnelBlock> block = _currentBlock;
    block->CreateCompletionEvents(shared_from_this());
    block->ExecuteActions(*this);
    if (block != _currentBlock) return;  // an action ended the funnel
    SubscribeToBlockCompletion();
    SubscribeToTimeSpentInBlock();
}

// Moves on a frame after the block completes. With three blocks the step goes from 0 to 1 and 2,
// which are played, and then to 3, which equals the count and ends the funnel.
void Funnel::SubscribeToBlockCompletion() {
    const Weak<Funnel> weak = weak_from_this();
    _blockCompletion =
        _currentBlock->BlockIsCompleted.AsObservable().WhereTrue().Take(1).DelayFrame(1).Subscribe([weak] {
            const Ptr<Funnel> funnel = weak.Lock();
            if (!funnel) return;
            ++funnel->_currentStep;
            if (funnel->_currentStep == std::ssize(funnel->_config->Blocks))
                funnel->EndFunnel();
            else
                funnel->ExecuteNextBlock(funnel->_currentStep);
        });
}

// Starts the count afresh for each block and hides the button that the last one may have shown. A
// funnel that can't be skipped gets no timer, so the button stays hidden.
void Funnel::SubscribeToTimeSpentInBlock() {
    _stopwatch.Restart();
    _manager.DisplaySkipFunnelButton(false);
    _timeInBlock.Dispose();
    if (!IsSkippable()) return;
    const Weak<Funnel> weak = weak_from_this();
    // Looks once a second, on the same real clock as the stopwatch, so the button comes at the
    // first tick past the delay: with a delay of 4.5 seconds, at about 5.
    _timeInBlock =
        Interval(TimeSpan::FromSeconds(1), TimeBase::Real)
            .TakeUntil(Completed.AsObservable().WhereTrue())
            .Subscribe([weak] {
                const Ptr<Funnel> funnel = weak.Lock();
                if (!funnel) return;
                if (funnel->_stopwatch.ElapsedSeconds() < funnel->_manager.TimeInSecondsBeforeSkipButtonAppears())
                    return;
                funnel->_manager.DisplaySkipFunnelButton(true, funnel->_stopwatch);
                // The button has been shown, so this block needs no more ticks.
                funnel->_timeInBlock.Dispose();
            });
}

void Funnel::EndFunnel() {
    _manager.Log("Funnel is over");
    // Nothing is saved here: the subscription made at the start sees the flag and has the manager
    // record the funnel a frame later.
    Completed.SetValue(true);
    SetBackButtonEnabled(true);
}

// Shared by the skip and the kill. The block's completion must be dropped before the block is
// disposed, since that sets its flag and would start the next block. _completion is left in place,
// because through it the manager records the funnel as completed.
void Funnel::EndFromOutside() {
    _blockCompletion.Dispose();
    _timeInBlock.Dispose();
    if (_currentBlock) _currentBlock->Dispose();
    Completed.SetValue(true);
    // The start turned the back button off; a skip or a kill ends the funnel as well as its last block does.
    SetBackButtonEnabled(true);
}

// Resumes a funnel that Initialize has not armed, so there is no trigger or autocompletion to
// drop. With blocks A, B, C and D and C saved, A and B run their actions as completed blocks, C
// runs its own with the step at 2, and the loop stops there.
void Funnel::GoToCheckpoint(const std::string& blockId) {
    Log::Info("Going to checkpoint");
    if (_manager.CompletedFunnelIds().Contains(Id())) return;
    _manager.TagFunnelAsStarted(*this);
    _manager.GoingBackToCheckpoint = true;
    SubscribeToFunnelCompletion();
    _currentStep = 0;
    // The blocks before the saved one play again, already complete, so that their actions put the game back.
    while ((!_currentBlock || _currentBlock->Id() != blockId) && _currentStep < std::ssize(_config->Blocks)) {
        _currentBlock = Make<FunnelBlock>(_config->Blocks[static_cast<std::size_t>(_currentStep)]);
        if (_currentBlock->Id() != blockId) {
            // Set before the actions run, so that an action which looks at its block finds it
            // already over.
            _currentBlock->BlockIsCompleted.SetValue(true);
            ++_currentStep;
        }
        _currentBlock->ExecuteActions(*this);
    }
    // The flag covers the actions of the resumed block too, not only those of the blocks before
    // it.
    _manager.GoingBackToCheckpoint = false;
    // An action may have ended the funnel during the replay; there is then no block left to wait
    // for.
    if (Completed.Value() || !_currentBlock) return;
    _currentBlock->CreateCompletionEvents(shared_from_this());
    SubscribeToBlockCompletion();
    SubscribeToTimeSpentInBlock();
}

std::vector<std::string> Funnel::GetFunnelIdsToAutoCompleteWhenSkipped() const {
    std::vector<std::string> ids;
    for (const Ref<FTUEFunnelInfo>& funnel : _config->FunnelsToAutoCompleteWhenSkipped)
        if (funnel) ids.push_back(funnel->Id());
    return ids;
}

// Tears the funnel down without completing it. _completion goes as well, so nothing is recorded,
// and Completed keeps its value. Only a funnel that had not completed announces _tornDown.
void Funnel::Dispose() {
    _trigger.Dispose();
    _autocompletion.Dispose();
    _completion.Dispose();
    _blockCompletion.Dispose();
    _timeInBlock.Dispose();
    if (_currentBlock) _currentBlock->Dispose();
    if (Completed.Value()) return;
    _tornDown.Trigger();
    _tornDown.OnCompleted();
}

// The manager.

void FunnelManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base class may have ended this object, and then it must not take over the hook or the
    // start.
    if (!IsAlive()) return;
    // Looks the instance up at each call, so that after the manager is gone the answer is an empty
    // id and not a read through a stale pointer.
    CurrencyManager::SetRunningFunnelId([] { return Instance() ? Instance()->CurrentFunnelId() : std::string(); });
    _start = GameInitializationStatus::ObserveGameStateLoaded().Subscribe([this] { Initialize(); });
}

void FunnelManager::OnDestroy() {
    // Dropped first, so that a game state that loads late can't initialize a manager on its way
    // out.
    _start.Dispose();
    _rest.Dispose();
    for (const Ptr<Funnel>& funnel : _funnels) funnel->Dispose();
    _funnels.clear();
    _currentFunnel = nullptr;
    // It points at the stopwatch inside a funnel, which may have just gone with the list.
    _currentBlockStopwatch = nullptr;
}

// Gives null for an unknown id; callers have to check.
Ref<FTUEFunnelInfo> FunnelManager::GetFunnel(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_config->AllFunnels, [id](const auto& funnel) { return funnel && funnel->Id() == id; });
    return found == _config->AllFunnels.end() ? nullptr : *found;
}

bool FunnelManager::IsMandatoryFunnel(const FTUEFunnelInfo& funnel) const {
    return _mandatoryFunnels && std::ranges::any_of(_mandatoryFunnels->Funnels, [&funnel](const auto& mandatory) {
               return mandatory && mandatory->Id() == funnel.Id();
           });
}

float FunnelManager::TimeInSecondsBeforeSkipButtonAppears() const {
    return _config->SkipButtonApparitionDelay;
}

// Both sets are emptied first, so that restoring a second save replaces the first one's ids and
// does not mix them.
void FunnelManager::Restore(DatabaseUserSave& save) {
    FunnelTables& tables = save.Table<FunnelTables>();
    _completedFunnelIds.Clear();
    for (const std::string& id : tables.FetchCompletedFunnelsFromSave()) _completedFunnelIds.Add(id);
    _skippedFunnelIds.Clear();
    for (const std::string& id : tables.FetchSkippedFunnelsFromSave()) _skippedFunnelIds.Add(id);
}

// An empty list counts as completed.
bool FunnelManager::AllMandatoryFunnelsCompleted() const {
    return std::ranges::all_of(_mandatoryFunnels->Funnels,
                               [this](const auto& funnel) { return _completedFunnelIds.Contains(funnel->Id()); });
}

// Arms each funnel, except the one the checkpoint names, which is queued to resume. If that funnel
// is completed or belongs to another airport, no id matches and all are armed as usual.
void FunnelManager::Initialize() {
    const auto [checkpointFunnel, checkpointBlock] = FTUEPlayerPref::GetCurrentFunnelPlayerPrefs();
    for (const Ptr<Funnel>& funnel : GetUncompletedFunnelsForCurrentAirport()) {
        _funnels.push_back(funnel);
        if (checkpointFunnel.empty() || checkpointFunnel != funnel->Id()) {
            funnel->Initialize();
            continue;
        }
        const auto& blocks = funnel->Config()->Blocks;
        if (std::ranges::none_of(blocks, [&](const auto& block) { return block && block->Id() == checkpointBlock; })) {
            // The funnel has changed since the checkpoint was saved: start it afresh when it is triggered.
            Logs::Funnel.Error().Write("Checkpoint block {} is not in funnel {}", checkpointBlock, checkpointFunnel);
            FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs();
            funnel->Initialize();
            continue;
        }
        const Weak<Funnel> weak = funnel;
        RelaynEntry entry = GetFunnelNotification(
            [weak, block = checkpointBlock] {
                if (const Ptr<Funnel> resumed = weak.Lock()) resumed->GoToCheckpoint(block);
            },
            CheckpointPriority);
        entry.Method = "FunnelManager.GoToCheckpoint";
        RelaynScheduler::Instance().Register(std::move(entry));
    }
}

// Makes a funnel only for an id that has a config, is not completed and is listed in the game
// data; others are passed over silently. The airport's order is kept. Without an airport the
// result is empty.
std::vector<Ptr<Funnel>> FunnelManager::GetUncompletedFunnelsForCurrentAirport() {
    std::vector<Ptr<Funnel>> funnels;
    const Ref<AirportData> airport = Airport::Current();
    if (!airport) return funnels;
    const std::vector<std::string>& available = GameData::Get().AllFunnelIds;
    // This order is also the order in which Initialize arms them.
    for (const std::string& id : airport->FunnelIds()) {
        const Ref<FTUEFunnelInfo> config = GetFunnel(id);
        if (!config || _completedFunnelIds.Contains(id) || std::ranges::find(available, id) == available.end())
            continue;
        funnels.push_back(Make<Funnel>(*this, config));
    }
    return funnels;
}

// The current funnel and its id are set before the progress flag, so that whoever reacts to the
// flag can already ask which funnel runs. The forced mark is cleared, as the forced start has now
// become a running funnel.
void FunnelManager::TagFunnelAsStarted(Funnel& funnel) {
    Log("Triggered " + funnel.Id());
    _currentFunnel = funnel.shared_from_this();
    _currentFunnelId = funnel.Id();
    _aFunnelIsInProgress.SetValue(true);
    _aFunnelIsBeingForced.SetValue(false);
    CrashReportCustomKeys::SetFunnelKey(funnel.Id());
    SetBackButtonEnabled(false);
}

// The regular end of a running funnel, whether it was played through, skipped or killed. It saves
// the completion, drops the checkpoint, then clears the current funnel and opens the gate.
void FunnelManager::TagCurrentFunnelAsCompleted() {
    if (!_currentFunnel) return;
    const std::string id = _currentFunnel->Id();
    if (_completedFunnelIds.Contains(id)) {
        DebugUtils::Report<FunnelAlreadyAddedException>("Funnel " + id + " already completed!");
        return;
    }
    LogFunnelEvent(FunnelTutorialCompletedEvent, {{std::string(Funnel::FunnelIdParam), id}});
    CrashReportCustomKeys::SetFunnelKey("Funnel completed");
    CrashReportCustomKeys::SetFunnelBlockKey("Block completed");
    GoingBackToCheckpoint = false;
    Saved<FunnelTables>().AddFunnelToTable(id, true, RefreshEngineDate::Yes);
    FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs();
    Log(id + " is completed");
    // Before the gate opens, as after a skip.
    if (_currentFunnel->Config()->RestAfter) Rest();
    _currentFunnel = nullptr;
    _currentFunnelId.clear();
    DisplaySkipFunnelButton(false);
    _aFunnelIsInProgress.SetValue(false);
    // Added once the current funnel is cleared, so that a listener to the completed ids does not
    // find this one still running.
    _completedFunnelIds.Add(id);
}

void FunnelManager::Rest() {
    // A delay of zero or less means no rest, and the flag is then left alone.
    if (!_config || _config->RestAfterSkip <= 0) return;
    _restingAfterSkip.SetValue(true);
    _rest = Timer(TimeSpan::FromSeconds(_config->RestAfterSkip), TimeBase::Real).Subscribe([this] {
        _restingAfterSkip.SetValue(false);
    });
}

// For funnels that are not running: those autocompleted, and those completed along with a skipped
// one. The running one is refused, because recording it here would leave it as the current funnel
// with the gate still shut.
void FunnelManager::TagFunnelAsCompleted(const Funnel& funnel, bool refreshEngineDate) {
    const std::string& id = funnel.Id();
    if (_currentFunnel && _currentFunnel->Id() == id) {
        Logs::Funnel.Error().Write("Trying to use the wrong method to complete " + id +
                                   ". Use TagCurrentFunnelAsCompleted method.");
        return;
    }
    if (_completedFunnelIds.Contains(id)) {
        DebugUtils::Report<FunnelAlreadyAddedException>("Funnel " + id + " already completed!");
        return;
    }
    _completedFunnelIds.Add(id);
    Saved<FunnelTables>().AddFunnelToTable(id, true,
                                           refreshEngineDate ? RefreshEngineDate::Yes : RefreshEngineDate::No);
    Log(id + " is completed");
}

// Only asks; nothing ends before the player confirms. If there are no popups, the button is hidden
// and no question comes.
void FunnelManager::SkipCurrentFunnel() {
    DisplaySkipFunnelButton(false);
    const Ref<GenericPopupScriptablesCollection>& popups = GenericPopupScriptablesCollection::Instance();
    if (!popups) return;
    // While it is set, the button can't be shown again by the block's timer under the open
    // question.
    _skipPopupOpen = true;
    popups->ChoicePopup()->SetValue(Make<GenericChoicePopupModel>(
        Translations::Translate("Menus/FTUE/ConfirmSkipFunnel/Title"),
        Translations::Translate("Menus/FTUE/ConfirmSkipFunnel/Description"),
        Translations::Translate("BaseTranslation/No"), [this] { OnCancelSkipFunnel(); },
        Translations::Translate("BaseTranslation/Confirm"), [this] { OnClickConfirmSkipFunnel(); },
        [this] { OnCancelSkipFunnel(); }, false));
}

void FunnelManager::OnCancelSkipFunnel() {
    // Cleared before the button is asked for, which would otherwise stay hidden. The button comes
    // back only if a funnel still runs.
    _skipPopupOpen = false;
    if (const Ref<GenericPopupScriptablesCollection>& popups = GenericPopupScriptablesCollection::Instance())
        popups->ChoicePopup()->Close();
    DisplaySkipFunnelButton(true);
}

void FunnelManager::OnClickConfirmSkipFunnel() {
    if (!TryToSkipCurrentFunnel()) {
        DebugUtils::Report<FunnelFailedToSkipException>("Funnel " + _currentFunnelId + " already completed!");
        return;
    }
    _skipPopupOpen = false;
    if (const Ref<GenericPopupScriptablesCollection>& popups = GenericPopupScriptablesCollection::Instance())
        popups->ChoicePopup()->Close();
    // The player has answered: her card goes with the question, not a moment after over the airport. No lesson
    // starts in the rest that follows a skip, so none is there to take it over.
    if (const Ref<FTUEController>& overlay = FTUEController::Instance()) overlay->Dialog()->Dismiss();
}

// Logs and saves the skip, starts the rest, and then ends the funnel. False means that this funnel
// was skipped before. With no funnel running it reports that but returns true, so that the caller
// goes on to close the question.
bool FunnelManager::TryToSkipCurrentFunnel() {
    if (!_currentFunnel) {
        DebugUtils::Report<FunnelFailedToSkipException>("Trying to skip a funnel but _currentFunnel is null !");
        return true;
    }
    // The local pointer and the copied id stay good even if the current funnel is cleared
    // meanwhile.
    const Ptr<Funnel> funnel = _currentFunnel;
    const std::string id = funnel->Id();
    if (_skippedFunnelIds.Contains(id)) {
        DebugUtils::Report<FunnelAlreadySkippedException>("Funnel " + id + " already skipped!");
        Logs::Funnel.Error().Write("The funnel " + id + " has already been skipped !");
        return false;
    }
    // Zero as long as no skip button has been offered, since the stopwatch is handed over with the
    // first one.
    const double seconds = _currentBlockStopwatch ? _currentBlockStopwatch->ElapsedSeconds() : 0;
    const std::string blockId = funnel->CurrentBlock() ? funnel->CurrentBlock()->Id() : std::string();
    LogFunnelEvent(FunnelTutorialSkippedEvent,
                   {{std::string(Funnel::FunnelIdParam), id},
                    {std::string(FunnelBlock::BlockIdParam), blockId},
                    {std::string(FunnelBlock::BlockIdDuration), FormatTimeInBlock(seconds)}});
    Saved<FunnelTables>().AddSkippedFunnelToTable(id, blockId, TimeSpan::FromSeconds(seconds), RefreshEngineDate::Yes);
    _skippedFunnelIds.Add(id);
    // Before the end: the gate must stay shut as the skipped lesson's completion is recorded.
    Rest();
    funnel->EndFromOutside();
    const std::vector<std::string> alsoCompleted = funnel->GetFunnelIdsToAutoCompleteWhenSkipped();
    // Reaches only funnels made for this airport. Their triggers may still be armed, but Trigger
    // looks at the completed ids and starts nothing for them.
    for (const Ptr<Funnel>& other : _funnels)
        if (std::ranges::find(alsoCompleted, other->Id()) != alsoCompleted.end()) TagFunnelAsCompleted(*other, true);
    return true;
}

// Unlike a skip, it saves no skipped id, logs no skip and completes no other funnels.
void FunnelManager::KillCurrentFunnel() {
    if (_currentFunnel) _currentFunnel->EndFromOutside();
}

void FunnelManager::DisplaySkipFunnelButton(bool enable) {
    // Asking for the button is not enough: a funnel must be running and the skip question closed.
    // Hiding it works at any time.
    _skipFunnelButtonDisplayed.SetValue(enable && _currentFunnel && !_skipPopupOpen);
}

void FunnelManager::DisplaySkipFunnelButton(bool enable, const FunnelStopwatch& currentBlockStopwatch) {
    // Only the address is kept, so the stopwatch must live as long as the manager may read it; it
    // is a member of a funnel in _funnels, and OnDestroy clears both.
    _currentBlockStopwatch = &currentBlockStopwatch;
    DisplaySkipFunnelButton(enable);
}

// The action runs when the scheduler subscribes to the stream, which makes the subscription itself
// the start. From then on the stream tells, a frame late, whether a funnel is in progress, and so
// shows when the entry is over.
RelaynEntry FunnelManager::GetFunnelNotification(Action action, int priority) const {
    const FunnelManager* const manager = this;
    return {.IsRunningObservable =
                [manager, action] {
                    return manager->AFunnelIsInProgress().AsObservable().DelayFrame(1).DoOnSubscribe(action);
                },
            .Priority = priority};
}

void FunnelManager::Log(const std::string& message) const {
    if (LogEnabled) Logs::Funnel.Write(message);
}

// True only while the stream is true and no funnel runs. It reads the manager's instance at once,
// so the manager must exist when this is called.
Observable<bool> AndNoFunnelIsInProgress(const Observable<bool>& stream) {
    return All({stream, FunnelManager::Instance()->AFunnelIsInProgress().Not()});
}

}  // namespace paxhaven
