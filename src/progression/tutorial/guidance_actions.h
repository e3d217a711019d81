#pragma once

#include "engine/core/math.h"
#include "progression/tutorial/tutorial_actions.h"
#include "services/ads/ad_origin.h"

namespace paxhaven {

class ContractInfo;
class CurrencyReward;
class FTUEAnimationHandle;
class FunnelDialogInfo;
class GameInteraction;
class Airline;
class Buildable;
class FunnelUIListReference;

// What a block does to the game and to its screens. An action that changes something until its funnel ends puts it
// back when the funnel's Completed turns true, however the funnel ends: completed, skipped or killed. One that must
// not repeat on a replayed block looks whether the block is complete already.

/// Locks or unlocks a control for the rest of the funnel; the first of its runs in a funnel puts the control back as
/// it found it.
class FTUEInteractableComponentAction : public FTUEComponentAction {
    REFLECTED(FTUEInteractableComponentAction, FTUEComponentAction);

public:
    void Execute(Funnel& funnel) override;

protected:
    explicit FTUEInteractableComponentAction(bool value) : _value(value) {}

private:
    Ref<FunnelDeactivatableUIComponentReference> Reference() const;

    bool _value;
    bool alreadyExecutedForThisFunnel = false;
    bool wasInteractableBeforeFunnel = true;
};

class FTUEDisableComponentAction final : public FTUEInteractableComponentAction {
    REFLECTED(FTUEDisableComponentAction, FTUEInteractableComponentAction);

public:
    FTUEDisableComponentAction() : FTUEInteractableComponentAction(false) {}
};

class FTUEEnableComponentAction final : public FTUEInteractableComponentAction {
    REFLECTED(FTUEEnableComponentAction, FTUEInteractableComponentAction);

public:
    FTUEEnableComponentAction() : FTUEInteractableComponentAction(true) {}
};

/// Unlocks a control when the reference points at the row it means.
class FTUEEnableButtonAction final : public FTUEComponentAction {
    REFLECTED(FTUEEnableButtonAction, FTUEComponentAction);

public:
    void Execute(Funnel& funnel) override;
};

class FTUEInteractionAction : public FTUEAction {
    REFLECTED(FTUEInteractionAction, FTUEAction);

protected:
    Ref<GameInteraction> gameInteractionType;
};

/// Forbids a game interaction until the funnel ends.
class FTUEDisableInteractionAction final : public FTUEInteractionAction {
    REFLECTED(FTUEDisableInteractionAction, FTUEInteractionAction);

public:
    void Execute(Funnel& funnel) override;
};

class FTUEEnableInteractionAction final : public FTUEInteractionAction {
    REFLECTED(FTUEEnableInteractionAction, FTUEInteractionAction);

public:
    void Execute(Funnel& funnel) override;
};

#define PAXHAVEN_PLAIN_ACTION(Kind)            \
    class Kind final : public FTUEAction {     \
        REFLECTED(Kind, FTUEAction);           \
                                               \
    public:                                    \
        void Execute(Funnel& funnel) override; \
    }
/// The clock stands still until the funnel ends.
PAXHAVEN_PLAIN_ACTION(FTUEPauseAction);
PAXHAVEN_PLAIN_ACTION(FTUEUnpauseAction);
/// The homepage's buttons slide away until the funnel ends.
PAXHAVEN_PLAIN_ACTION(FTUEHideBottomHUDAction);
PAXHAVEN_PLAIN_ACTION(FTUEHideTopHUDAction);
PAXHAVEN_PLAIN_ACTION(FTUEShowBottomHUDAction);
PAXHAVEN_PLAIN_ACTION(FTUEShowTopHUDAction);
PAXHAVEN_PLAIN_ACTION(FTUEShowHomepageAction);
PAXHAVEN_PLAIN_ACTION(FTUECloseSkipTimeAction);
/// Folds the skip-time list after each skip taken until the block ends; `FTUECloseSkipTimeAction` folds it at once.
PAXHAVEN_PLAIN_ACTION(FtueFoldSkipTimeAfterEachSkip);
/// The planning's contracts stay in sight until the funnel ends.
PAXHAVEN_PLAIN_ACTION(FTUEForceKeepPlanningSidePanelOpenAction);
PAXHAVEN_PLAIN_ACTION(FTUEEnablePlanningSidePanelAction);
PAXHAVEN_PLAIN_ACTION(FTUEForceClosePlanningSidePanelAction);
PAXHAVEN_PLAIN_ACTION(FTUEForceOpenPlanningSidePanelAction);
PAXHAVEN_PLAIN_ACTION(FTUEHidePlanningGhostAction);
PAXHAVEN_PLAIN_ACTION(FTUEHideDialogAction);
PAXHAVEN_PLAIN_ACTION(FTUEGoToExteriorAction);
PAXHAVEN_PLAIN_ACTION(FTUEGoToInteriorAction);
/// Nothing stays selected, nor the selected building's bar open.
PAXHAVEN_PLAIN_ACTION(FTUEDeselectAllBuildable);
PAXHAVEN_PLAIN_ACTION(FTUEResetBuilderCategoriesAction);
/// Kept for the funnels that list it: the builder needs no leave to stay closed.
PAXHAVEN_PLAIN_ACTION(FTUEDontOpenBuilderAction);
#undef PAXHAVEN_PLAIN_ACTION

/// The planning shows tomorrow if a flight of the first contract cannot land today at noon, where the hand drops it.
/// With ringTheFirstLanding, for a lesson without the hand, it shows the first day whose line has room for the flight
/// and rings its block at the first landing that a drop takes an hour or more ahead, moving it on as the clock runs
/// until the block ends.
class FTUEShowPlanningDayWithRoomAction final : public FTUEAction {
    REFLECTED(FTUEShowPlanningDayWithRoomAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    bool ringTheFirstLanding = false;
};

/// The next flight dragged onto the planning lands at that hour.
class FTUEForcePlanFlightAction final : public FTUEAction {
    REFLECTED(FTUEForcePlanFlightAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    float targetTime = 0;
};

/// A ghost of the contract's flight on the first ramp, where the player is to drop it.
class FTUEShowPlanningGhostAction final : public FTUEAction {
    REFLECTED(FTUEShowPlanningGhostAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    // Written in place, as the contract that the lesson generates: a contract's terms are no asset of their own.
    Ptr<ContractInfo> contractInfo;
    float startingHour = 0;
};

/// The speaker says a dialog until the funnel ends; a replayed block does not say it again.
class FTUEShowDialogAction final : public FTUEAction {
    REFLECTED(FTUEShowDialogAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FunnelDialogInfo> dialog;
};

class FTUEStartDragAnimationAction final : public FTUEAction {
    REFLECTED(FTUEStartDragAnimationAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FTUEAnimationHandle> handle;
    bool repeat = true;
    bool hideDuringInputs = true;
};

class FTUEEndDragAnimationAction final : public FTUEAction {
    REFLECTED(FTUEEndDragAnimationAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FTUEAnimationHandle> handle;
};

/// The builder's catalogue jumps to that buildable.
class FTUEScrollToBuilderItem final : public FTUEAction {
    REFLECTED(FTUEScrollToBuilderItem, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<Buildable> buildable;
};

class FTUEAutoScrollScrollView final : public FTUEAction {
    REFLECTED(FTUEAutoScrollScrollView, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FunnelUIListReference> funnelComponent;
};

class ScrollToIdAction final : public FTUEAction {
    REFLECTED(ScrollToIdAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FunnelUIListReference> funnelComponent;
    std::string idToScrollTo;
};

class ScrollToPositionAction final : public FTUEAction {
    REFLECTED(ScrollToPositionAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FunnelUIListReference> funnelComponent;
    int positionToScrollTo = 0;
};

/// Grants money once, even when the block is replayed.
class FTUEGiveCurrencyReward final : public FTUEAction {
    REFLECTED(FTUEGiveCurrencyReward, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ptr<CurrencyReward> currencyReward;
    bool showMicroMessage = true;
};

class FTUEGrantAirlineRelationship final : public FTUEAction {
    REFLECTED(FTUEGrantAirlineRelationship, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<paxhaven::Airline> airline;
    std::int16_t relationship = 0;
};

class FTUESetTrackRecordAirlineFilter final : public FTUEAction {
    REFLECTED(FTUESetTrackRecordAirlineFilter, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<paxhaven::Airline> airline;
};

/// Gives free time skips: the used count goes down by that many.
class FTUESkipTimeGiveFree final : public FTUEAction {
    REFLECTED(FTUESkipTimeGiveFree, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    int amount = 1;
};

class FTUERefreshAdAction final : public FTUEAction {
    REFLECTED(FTUERefreshAdAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    AdOrigin ad{};
};

}  // namespace paxhaven
