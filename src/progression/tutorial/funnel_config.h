#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class Funnel;

ENUM(FunnelType, None = 0, Action = 10, Information = 20);

// The four families keep no state, and give a fresh stream at each call: one asset may serve several funnels.

class FTUETrigger : public ServerUpdatableConfig {
    REFLECTED(FTUETrigger, ServerUpdatableConfig);

public:
    virtual Observable<Unit> CreateTriggerEvent() = 0;
    /// Brings the game to where the trigger would have found it.
    virtual void ActionsToPerformBeforeForcingFunnel() {}
};

class FTUEUnlockCondition : public ServerUpdatableConfig {
    REFLECTED(FTUEUnlockCondition, ServerUpdatableConfig);

public:
    /// It does not hold before its first value.
    virtual Observable<bool> IsValid() = 0;
};

class FTUECompletionEvent : public ServerUpdatableConfig {
    REFLECTED(FTUECompletionEvent, ServerUpdatableConfig);

public:
    virtual Observable<Unit> CreateCompletionEvent() = 0;
};

/// Says that the player has already done what a funnel teaches.
class FTUEAutocompletionEvent : public ServerUpdatableConfig {
    REFLECTED(FTUEAutocompletionEvent, ServerUpdatableConfig);

public:
    virtual Observable<Unit> CreateAutoCompletionEvent() = 0;
};

class FTUEAction : public ServerUpdatableConfig {
    REFLECTED(FTUEAction, ServerUpdatableConfig);

public:
    /// Runs again when a checkpoint is replayed.
    virtual void Execute(Funnel& funnel) = 0;
};

/// One step of a funnel: its actions run in order, and the first of its events ends it.
class FTUEBlockInfo final : public ServerUpdatableConfig {
    REFLECTED(FTUEBlockInfo, ServerUpdatableConfig);

public:
    std::vector<Ref<FTUEAction>> Actions;
    std::vector<Ref<FTUECompletionEvent>> CompletionEvents;

private:
    void CheckContent(ContentCheck& check) const override;
};

/// A tutorial. Any trigger starts it while all its unlock conditions hold.
class FTUEFunnelInfo final : public ServerUpdatableConfig {
    REFLECTED(FTUEFunnelInfo, ServerUpdatableConfig);

public:
    std::vector<Ref<FTUETrigger>> Triggers;
    std::vector<Ref<FTUEUnlockCondition>> UnlockConditions;
    bool CanBeForced = false;
    /// With none it is never forced.
    std::vector<Ref<FTUEUnlockCondition>> ForceTriggerConditions;
    std::vector<Ref<FTUEAutocompletionEvent>> AutocompletionEvents;
    std::vector<Ref<FTUEBlockInfo>> Blocks;
    paxhaven::FunnelType FunnelType{};
    bool Unskippable = false;
    /// Its last word says that the lessons are over: the next one waits out the rest that follows a skip, rather than
    /// start in the same breath.
    bool RestAfter = false;
    std::vector<Ref<FTUEFunnelInfo>> FunnelsToAutoCompleteWhenSkipped;

private:
    /// Refuses what the engine could not run: a missing trigger or block, and blocks that a checkpoint would mix up.
    void CheckContent(ContentCheck& check) const override;
};

class FunnelManagerConfig final : public ServerUpdatableConfig {
    REFLECTED(FunnelManagerConfig, ServerUpdatableConfig);

public:
    /// Seconds in one block.
    float SkipButtonApparitionDelay = 0;
    /// Real seconds after a confirmed skip, or after the goodbye of a lesson that rests after it, before another lesson
    /// may start, so that the end is felt as one.
    float RestAfterSkip = 0;
    std::vector<Ref<FTUEFunnelInfo>> AllFunnels;
};

/// The first airport's clock stands still until these are completed.
class MandatoryFunnels final : public ServerUpdatableConfig {
    REFLECTED(MandatoryFunnels, ServerUpdatableConfig);

public:
    std::vector<Ref<FTUEFunnelInfo>> Funnels;
};

/// Every funnel of the game.
class FunnelListVariable final : public ServerUpdatableConfig {
    REFLECTED(FunnelListVariable, ServerUpdatableConfig);

public:
    std::vector<Ref<FTUEFunnelInfo>> Items;
};

struct FunnelReference {
    REFLECTED(FunnelReference);

    std::string Id;
};

/// The funnels of one airport, by id, in the order they are made.
class FunnelIdListVariable final : public ServerUpdatableConfig {
    REFLECTED(FunnelIdListVariable, ServerUpdatableConfig);

public:
    std::vector<std::string> Items() const;

    std::vector<FunnelReference> List;
};

}  // namespace paxhaven
