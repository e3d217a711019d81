#pragma once

#include "app/config/buildables/buildable_category.h"
#include "app/config/equipment/vehicle_type.h"
#include "progression/tutorial/funnel_config.h"
#include "progression/tutorial/tutorial_events.h"

namespace paxhaven {

class Airline;
class BuildableConfiguration;
class FTUEAnimationHandle;
class FTUEFunnelInfo;
class FunnelDeactivatableUIComponentReference;
class FunnelUISelectableReference;
class GameScreenReference;
class MissionData;
class ScreenElement;
class UpgradeInfo;

// What ends a block. Where the watched state is a value, its value at the block's start counts: a goal already
// reached ends the block at once.

#define PAXHAVEN_COMPLETION_EVENT(Kind)                    \
    class Kind final : public FTUECompletionEvent {        \
        REFLECTED(Kind, FTUECompletionEvent);              \
                                                           \
    public:                                                \
        Observable<Unit> CreateCompletionEvent() override; \
    }
PAXHAVEN_COMPLETION_EVENT(FTUEOnGameLoadedEvent);
PAXHAVEN_COMPLETION_EVENT(FTUEIsInExteriorEvent);
PAXHAVEN_COMPLETION_EVENT(FTUEIsInInteriorEvent);
/// No window over the homepage.
PAXHAVEN_COMPLETION_EVENT(FTUEIsOnHomePageEvent);
/// The airport in sight and the player's hands free: no window or popup over the homepage, whether a container holds
/// it or it stands on the screen stack alone, as the level-up; no replay of skipped or missed time under its veil, and
/// no finger or mouse button down. A word that takes the camera somewhere waits for it, so that what it shows is not
/// behind a window or that veil, and no drag of the player's is cut short.
PAXHAVEN_COMPLETION_EVENT(FTUEIsAtRestOnHomePageEvent);
PAXHAVEN_COMPLETION_EVENT(FTUEManagementListIsOpenedEvent);
PAXHAVEN_COMPLETION_EVENT(FTUEOnBuildableSelectedEvent);
/// At each change of the number of flights on the planning.
PAXHAVEN_COMPLETION_EVENT(FTUEOnFlightPlannedEvent);
#undef PAXHAVEN_COMPLETION_EVENT

class FTUEOnTimerOverEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnTimerOverEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    /// Seconds.
    float timer = 1;
};

/// An event about one of the game's screens.
class GameScreenRelatedCompletionEvent : public FTUECompletionEvent {
    REFLECTED(GameScreenRelatedCompletionEvent, FTUECompletionEvent);

protected:
    Ref<GameScreenReference> gameScreenReference;
};

class FTUEGameScreenIsOpenEvent final : public GameScreenRelatedCompletionEvent {
    REFLECTED(FTUEGameScreenIsOpenEvent, GameScreenRelatedCompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;
};

class FTUEGameScreenIsClosedEvent final : public GameScreenRelatedCompletionEvent {
    REFLECTED(FTUEGameScreenIsClosedEvent, GameScreenRelatedCompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;
};

class FTUEScreenElementVisibleEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEScreenElementVisibleEvent, FTUECompletionEvent);

public:
    NESTED_ENUM(Mode, Visible, NotVisible);
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<ScreenElement> screenElement;
    Mode mode = Mode::Visible;
};

/// The planning's contracts are in the screen stack, or no longer.
class FTUEOnPlanningSidePanelOpened final : public FTUECompletionEvent {
    REFLECTED(FTUEOnPlanningSidePanelOpened, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<ScreenElement> screenElement;
};

class FTUEOnPlanningSidePanelClosed final : public FTUECompletionEvent {
    REFLECTED(FTUEOnPlanningSidePanelClosed, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<ScreenElement> screenElement;
};

/// A click on the control that the reference means.
class FTUEOnButtonClickedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnButtonClickedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<FunnelUISelectableReference> funnelComponent;
};

class FTUEOnSpecificBuildableSelectedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnSpecificBuildableSelectedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<BuildableConfiguration> buildableToSelect;
};

/// One of that kind stands and works, or is opened later.
class FTUEOnBuildableExistsEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnBuildableExistsEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<BuildableConfiguration> buildable;
};

class FTUEOnBuilderCategoryChanged final : public FTUECompletionEvent {
    REFLECTED(FTUEOnBuilderCategoryChanged, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    BuildableCategory buildableCategory{};
};

class FTUEOnAirlineUnlockedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnAirlineUnlockedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<paxhaven::Airline> airline;
};

ENUM(UpgradeLevelMode, HigherOrEqual, LowerOrEqual);

/// Whether the game-wide level of an upgrade is on the wanted side of a level.
bool GlobalUpgradeLevelHolds(const std::string& upgradeId, UpgradeLevelMode mode, int level);

/// The game-wide level of a vehicle upgrade reaches a level, or stays under it.
class ServiceVehicleLevelCompletionEvent final : public FTUECompletionEvent {
    REFLECTED(ServiceVehicleLevelCompletionEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<UpgradeInfo> uppgrade;
    UpgradeLevelMode mode = UpgradeLevelMode::HigherOrEqual;
    int level = 1;
};

/// A drag shown by the pointer has run to its end.
class FTUEDragAnimationEndedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEDragAnimationEndedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<FTUEAnimationHandle> handle;
};

/// The list has been scrolled to its end, or to its start.
class FTUEOnScrollViewFinishedEvent final : public FTUECompletionEvent {
    REFLECTED(FTUEOnScrollViewFinishedEvent, FTUECompletionEvent);

public:
    Observable<Unit> CreateCompletionEvent() override;

private:
    Ref<FunnelDeactivatableUIComponentReference> funnelComponent;
    bool invertDirection = false;
};

// What tells that a funnel has nothing left to teach.

class FunnelCompletedAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(FunnelCompletedAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<FTUEFunnelInfo> funnelInfo;
};

class PlayerLevelTooHighAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(PlayerLevelTooHighAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    int maximumLevel = 1;
};

class AirlineUnlockedAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(AirlineUnlockedAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    std::string airlineId;
};

/// As soon as as many of one kind stand, counting those under construction.
class BuildableIsBuiltAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(BuildableIsBuiltAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;
    /// Whether one entry's count is reached.
    bool IsBuilt() const;

private:
    std::vector<BuildableAndCount> buildables;
};

/// Any truck of those types at any depot: those already there, and each bought later.
class VehicleBoughtAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(VehicleBoughtAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    std::vector<VehicleType> vehicleTypes;
};

/// The save holds the upgrade at that level, or one of that upgrade at that level or above is bought later.
class BuildableUpgradeLevelAutocompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(BuildableUpgradeLevelAutocompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<UpgradeInfo> upgrade;
    int level = 1;
};

class MissionCollectedAutoCompletionEvent final : public FTUEAutocompletionEvent {
    REFLECTED(MissionCollectedAutoCompletionEvent, FTUEAutocompletionEvent);

public:
    Observable<Unit> CreateAutoCompletionEvent() override;

private:
    Ref<MissionData> mission;
};

}  // namespace paxhaven
