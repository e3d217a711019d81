#pragma once

#include "progression/tutorial/funnel_config.h"

namespace paxhaven {

class AchievementData;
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

/// That mission is done: as the step begins already, collected or still waiting to be, or later. A step that follows
/// one which ended on the same mission sees it done, where the news of its completion reached only the step before and
/// the next would wait for one that never comes again.
class FtueMissionDoneEvent final : public FTUECompletionEvent {
    REFLECTED(FtueMissionDoneEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<MissionData> _mission;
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

/// Every step of the achievement has been collected: in the save, or in a new list of the available ones.
class AchievementCollectedAutoCompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(AchievementCollectedAutoCompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<AchievementData> _achievement;
};

/// The achievement's progress has reached its last step: in the save, or from now on.
class AchievementCompletedAutoCompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(AchievementCompletedAutoCompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<AchievementData> _achievement;
};

/// Each time the service's licence is obtained or lost, and at once when it already is.
class ServiceActiveAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(ServiceActiveAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<Service> _service;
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

/// The player holds no building to put down: none picked from the catalogue, none picked up to move. A lesson that the
/// airport's own life may start, as a take-off's pay, waits for the placement to be confirmed or given up, since its
/// veil would leave the placement's buttons out of reach and its first steps would take the building away.
class NothingBeingPlaced final : public FTUEUnlockCondition {
    REFLECTED(NothingBeingPlaced, FTUEUnlockCondition);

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

/// Completed in the save, then latching once its progress reaches its last step.
class AchievementCompletedUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(AchievementCompletedUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<AchievementData> achievement;
};

/// Whether the latest mission of its kind to be current is this one.
class MissionCurrentlyActiveUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(MissionCurrentlyActiveUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<MissionData> mission;
};

/// Whether the latest mission collected is this one, those of the save first.
class MissionCollectedUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(MissionCollectedUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<MissionData> mission;
};

/// Whether the latest mission completed is this one: first whether the save has it done.
class MissionCompletedUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(MissionCompletedUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<MissionData> mission;
};

/// Holds for good once the mission is completed and waits for its reward; says nothing before.
class MissionToCollectUnlockCondition final : public FTUEUnlockCondition {
    REFLECTED(MissionToCollectUnlockCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;

private:
    Ref<MissionData> mission;
};

/// The store has started.
class ShopInitializedUnlockedCondition final : public FTUEUnlockCondition {
    REFLECTED(ShopInitializedUnlockedCondition, FTUEUnlockCondition);

public:
    Observable<bool> IsValid() override;
};

}  // namespace paxhaven
