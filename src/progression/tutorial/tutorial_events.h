#pragma once

#include "progression/tutorial/funnel_config.h"

namespace paxhaven {

class BuildableConfiguration;
class FunnelDialogInfo;
class FunnelUIListReference;
class GameScreenReference;
class MissionData;
class ScreenElement;
class ScreenStack;
class Service;

// What ends a block.

#define PAXHAVEN_PLAIN_COMPLETION_EVENT(Kind)              \
    class Kind final : public FTUECompletionEvent {        \
        REFLECTED(Kind, FTUECompletionEvent);              \
                                                           \
    public:                                                \
        Observable<Unit> CreateCompletionEvent() override; \
    }
/// A catch-up that was seen running has ended.
PAXHAVEN_PLAIN_COMPLETION_EVENT(FTUESimulationEndEvent);
PAXHAVEN_PLAIN_COMPLETION_EVENT(HygieneModeEnabledCompletionEvent);
/// A worksite appears after the block has started.
PAXHAVEN_PLAIN_COMPLETION_EVENT(InactiveBuildableAddedEvent);
#undef PAXHAVEN_PLAIN_COMPLETION_EVENT

/// The last page of the dialog has been read, and then passed.
class OnDialogEndEvent final : public FTUECompletionEvent {
    REFLECTED(OnDialogEndEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    void CheckContent(ContentCheck& check) const override;

    Ref<FunnelDialogInfo> funnelDialog;
};

class FTUEListContentLoadedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEListContentLoadedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<FunnelUIListReference> list;
};

class FtueOnAutocompletionEvent final : public FTUECompletionEvent {
    REFLECTED(FtueOnAutocompletionEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<FTUEAutocompletionEvent> autocompletionEvent;
};

/// A worksite of that kind is being built.
class FTUEOnWorksiteBeingRemovedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnWorksiteBeingRemovedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<BuildableConfiguration> worksite;
};

// What shows that the player knows a tutorial already.

/// Any signed contract.
class ContractSignedAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(ContractSignedAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;
};

/// The mission is completed: found in the save, or completed from now on. A repeated mission still active in the
/// save does not count until it is completed again.
class MissionCompletedAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(MissionCompletedAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<MissionData> _mission;
};

// What must hold before a tutorial may start.

class MinLevelUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(MinLevelUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    int unlockLevel = 0;
};

/// Holds for good once the funnel is completed; says nothing before.
class FunnelCompletedUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(FunnelCompletedUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<FTUEFunnelInfo> funnelInfo;
};

class IsInsideTerminal final : public FTUEUnlockCondition {
    REFLECTED(IsInsideTerminal, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;
};

class IsOutsideTerminal final : public FTUEUnlockCondition {
    REFLECTED(IsOutsideTerminal, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;
};

/// The latest word of any of the screens.
class GameScreenIsOpenUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(GameScreenIsOpenUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    std::vector<Ref<GameScreenReference>> gameScreenReferences;
};

/// Nothing is open over the homepage.
class ScreenStackIsHomepageOnly final : public FTUEUnlockCondition {
    REFLECTED(ScreenStackIsHomepageOnly, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<ScreenStack> screenStack;
    Ref<ScreenElement> homepageScreenElement;
};

class RefreshContractAvailableUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(RefreshContractAvailableUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;
};

struct BuildableAndCount {
    REFLECTED(BuildableAndCount);

    Ref<BuildableConfiguration> Buildable;
    int Count = 1;
};

/// Each of the buildables stands at least that many times.
class BuildableIsBuiltUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(BuildableIsBuiltUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    std::vector<BuildableAndCount> buildables;
};

/// The latest offered contract needs the service and may still be signed.
class ContractWithServiceAvailableUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(ContractWithServiceAvailableUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    std::string serviceId;
};

}  // namespace paxhaven
