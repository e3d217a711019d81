#pragma once

#include "engine/animation/tween.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "progression/tutorial/funnel_config.h"
#include "progression/tutorial/funnel_ui_references.h"

namespace paxhaven {

class Buildable;
class BuildableConfiguration;
class BuildableViewInfo;
class MissionData;
class SceneObject;
class ScreenElement;
class Airline;
class ContractInfo;
class Service;

// What a tutorial's block does as it starts. Each runs again when a checkpoint is replayed: it tells a replay by
// FunnelManager::GoingBackToCheckpoint, or by its block being complete already.

/// Saves where the tutorial stands; a replay runs the reload actions instead.
class CheckpointAction final : public FTUEAction {
    REFLECTED(CheckpointAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    std::vector<Ref<FTUEAction>> actionsOnReload;
};

/// The base of the actions on a control, which may be one row of a list.
class UIElementRelatedAction : public FTUEAction {
    REFLECTED(UIElementRelatedAction, FTUEAction);

public:
    /// The row meant is the one at `positionInList`.
    bool ListSelectionIsByIndex() const {
        return isAListElementAction && listSelectionType == ListSelectionType::Index;
    }
    /// The row meant is the one whose id is, or holds, `elementIdInList`.
    bool ListSelectionIsById() const { return isAListElementAction && listSelectionType != ListSelectionType::Index; }

protected:
    bool isAListElementAction = false;
    ListSelectionType listSelectionType = ListSelectionType::Index;
    std::uint32_t positionInList = 0;
    std::string elementIdInList;
};

class FTUEComponentAction : public UIElementRelatedAction {
    REFLECTED(FTUEComponentAction, UIElementRelatedAction);

public:
    void Execute(Funnel& funnel) override;
    bool ElementIsValid() const;
    bool ListElementIsValid() const;

protected:
    /// Tells the wrappers which row is meant.
    void SetComponentListPositionIfNeeded();

    Ref<FunnelUIComponentReference> funnelComponent;
};

/// Points at a control until the block ends.
class FTUEShowHintAction final : public FTUEComponentAction {
    REFLECTED(FTUEShowHintAction, FTUEComponentAction);

public:
    void Execute(Funnel& funnel) override;

private:
    void CheckContent(ContentCheck& check) const override;

    std::vector<ActionBehaviourInfo> behaviours;
};

/// Opens a screen: in a new flow, or over what is open.
class FTUEOpenScreenAction : public FTUEAction {
    REFLECTED(FTUEOpenScreenAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

protected:
    Ref<ScreenElement> _screen;
    bool _inNewFlow = true;
};

#define PAXHAVEN_OPEN_SCREEN_ACTION(Kind)            \
    class Kind final : public FTUEOpenScreenAction { \
        REFLECTED(Kind, FTUEOpenScreenAction);       \
    }
PAXHAVEN_OPEN_SCREEN_ACTION(FTUEOpenContractShopAction);
PAXHAVEN_OPEN_SCREEN_ACTION(FTUEOpenMissionScreenAction);
PAXHAVEN_OPEN_SCREEN_ACTION(FTUEOpenPlanningAction);
#undef PAXHAVEN_OPEN_SCREEN_ACTION

/// Opens the management list, unless it shows.
class FTUEOpenManagementListAction final : public FTUEOpenScreenAction {
    REFLECTED(FTUEOpenManagementListAction, FTUEOpenScreenAction);

public:
    void Execute(Funnel& funnel) override;
};

class FTUECloseBuilderAction final : public FTUEAction {
    REFLECTED(FTUECloseBuilderAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
};

class FTUECloseScreenElementAction final : public FTUEAction {
    REFLECTED(FTUECloseScreenElementAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<ScreenElement> screenElement;
};

class FTUEShowInGameLoadingAction final : public FTUEAction {
    REFLECTED(FTUEShowInGameLoadingAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
};

class FTUEHideInGameLoadingAction final : public FTUEAction {
    REFLECTED(FTUEHideInGameLoadingAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
};

ENUM(SkipTimeMode, FixedDuration, TimeOfDay);

/// Moves the game clock on: by a span, or to the next time of day.
class FTUESkipTimeAction final : public FTUEAction {
    REFLECTED(FTUESkipTimeAction, FTUEAction);

public:
    struct TimeOfDay {
        REFLECTED(TimeOfDay);
        int Hours = 0, Minutes = 0, Seconds = 0;
    };

    void Execute(Funnel& funnel) override;
    /// Seconds from `now` to the next time the clock shows `target`; a whole day when it shows it now.
    static std::int64_t SecondsToNext(std::int64_t now, const TimeOfDay& target);

private:
    SkipTimeMode mode = SkipTimeMode::FixedDuration;
    int duration = 0;
    TimeOfDay targetTime;
};

/// Offers the contract that the tutorial plays with, unless it is offered already.
class FTUEGenerateContractAction final : public FTUEAction {
    REFLECTED(FTUEGenerateContractAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ptr<ContractInfo> contractInfo;
};

/// Shuts the passenger overview's side panel.
class FTUEForceClosePaxOverviewSidePanel final : public FTUEAction {
    REFLECTED(FTUEForceClosePaxOverviewSidePanel, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
};

/// Glides the camera to the place for a general-aviation ramp nearest to it, or to the origin when there is none.
class FTUEMoveToGeneralAviation final : public FTUEAction {
    REFLECTED(FTUEMoveToGeneralAviation, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
    /// The first of the nearest, on a tie.
    static Vector3 NearestPlace(const std::vector<Vector3>& places, Vector3 from);
};

/// Glides the camera to the middle of a builder area.
class FTUEMoveToBuilderArea final : public FTUEAction {
    REFLECTED(FTUEMoveToBuilderArea, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    std::string areaTag;
};

class FtueMoveToPosition final : public FTUEAction {
    REFLECTED(FtueMoveToPosition, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Vector3 position{0};
};

/// The camera goes to the airliner that has touched down, wherever it is on the ground, from the runway to its stand
/// and back, or to the position when none is; from the terminal it goes outside first. Rolling in, the airliner is kept
/// in view until it stands at its ramp, unless the player moves the view first.
class FtueMoveToLandedAirliner final : public FTUEAction {
    REFLECTED(FtueMoveToLandedAirliner, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    static void GoToAirliner(Vector3 fallback);

    Vector3 position{0};
};

/// Says one thing or another of the airliner that has touched down: that it rolls to its ramp, that it stands there
/// already, as one does that landed early in a skip, or what it did before it left, as one does that landed and took
/// off within a skip.
class FtueSayOfLandedAirliner final : public FTUEAction {
    REFLECTED(FtueSayOfLandedAirliner, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<FTUEAction> onItsWay, atItsRamp, gone;
};

class FtueMoveCurrentBuildableToPosition final : public FTUEAction {
    REFLECTED(FtueMoveCurrentBuildableToPosition, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Vector3 position{0};
    float rotation = 0;
};

/// Finishes the newest worksite of a kind at once.
class FTUEForceSpeedUpAction final : public FTUEAction {
    REFLECTED(FTUEForceSpeedUpAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<BuildableViewInfo> buildableType;
};

ENUM(BuildableComparisonMode, ExactId, Contains);

/// Until the funnel ends, only the buildables that pass may be selected.
class FTUESelectBuildableAction final : public FTUEAction {
    REFLECTED(FTUESelectBuildableAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    BuildableComparisonMode comparisonMode = BuildableComparisonMode::ExactId;
    std::string buildableId;
    bool isLastConstructed = false;
    bool needsToBeActive = false;
    bool needsToBeInConstruction = false;
};

/// Marks the newest worksite of a kind until the funnel ends.
class FTUEShowBuildableHintAction final : public FTUEAction {
    REFLECTED(FTUEShowBuildableHintAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    BuildableComparisonMode comparisonMode = BuildableComparisonMode::ExactId;
    std::string buildableId;
};

/// Marks on the ground where a building is to go, until the funnel ends.
class FTUEShowBuildableConstructionZoneAction final : public FTUEAction {
    REFLECTED(FTUEShowBuildableConstructionZoneAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
    const Ref<SceneObject>& Zone() const { return zoneInstance; }

private:
    Ref<SceneObject> zone;
    Vector3 position{0};
    /// Degrees about each axis.
    Vector3 rotation{0};
    Vector3 scale{1};
    /// The latest shown: a second run replaces it, and only that one is taken away.
    Ref<SceneObject> zoneInstance;
};

/// Takes the camera to the first working building of a kind and rings it until the block ends; nothing without one.
class FTUEShowBuildableFocusCameraHintAction final : public FTUEAction {
    REFLECTED(FTUEShowBuildableFocusCameraHintAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<BuildableConfiguration> buildableConfig;
};

/// A hint that glides from one control to the next along the route, loop after loop, until the block ends.
class FTUEMoveHintBetweenComponents final : public FTUEAction {
    REFLECTED(FTUEMoveHintBetweenComponents, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
    const Ref<SceneObject>& Hint() const { return currentHint; }

private:
    void Restore();

    std::vector<Ref<FunnelUIComponentReference>> elementsRoute;
    Ref<SceneObject> hintTemplate;
    float timeBetweenEachMove = 1;
    float delayAfterEachMove = 0;
    /// Kept for the funnels that set it: the loops follow one another at once.
    float delayAfterEachLoop = 0;
    int loopCount = -1;
    Ref<SceneObject> currentHint;
    Tween sequence;
};

/// Takes the camera to the latest building, once a view switch under way has ended: the working ones and then the
/// worksites, each by when its works end, or began where no end is set.
class FTUEMoveToLastBuildableAction : public FTUEAction {
    REFLECTED(FTUEMoveToLastBuildableAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
    /// The last of the candidates by their time, a stable order keeping the last of equals; none without any.
    Ref<Buildable> Latest() const;

protected:
    virtual std::vector<Ref<Buildable>> GetBuildables() const;
    virtual DateTime TimeToCompare(const Buildable& buildable) const;
};

/// The working building whose works ended last.
class FTUEMoveToLastActiveBuildableAction final : public FTUEMoveToLastBuildableAction {
    REFLECTED(FTUEMoveToLastActiveBuildableAction, FTUEMoveToLastBuildableAction);

protected:
    std::vector<Ref<Buildable>> GetBuildables() const override;
    DateTime TimeToCompare(const Buildable& buildable) const override;
};

/// The worksite whose works began last.
class FTUEMoveToLastInactiveBuildableAction final : public FTUEMoveToLastBuildableAction {
    REFLECTED(FTUEMoveToLastInactiveBuildableAction, FTUEMoveToLastBuildableAction);

protected:
    std::vector<Ref<Buildable>> GetBuildables() const override;
    DateTime TimeToCompare(const Buildable& buildable) const override;
};

/// When every deliverer of the terminal is busy, finishes the terminal's works that are furthest along.
class FTUEFreeInsideWorker final : public FTUEAction {
    REFLECTED(FTUEFreeInsideWorker, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
};

/// When the apron's works need all of its workers, finishes those that are furthest along.
class FTUEFreeOutsideWorker final : public FTUEAction {
    REFLECTED(FTUEFreeOutsideWorker, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
};

/// Kept for the funnels that list it: the mission is collected from its own button.
class FTUEForceCollectMission final : public FTUEAction {
    REFLECTED(FTUEForceCollectMission, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<MissionData> missionType;
};

class FTUEPutAirlineOrderInAirlineUnlockAction final : public FTUEAction {
    REFLECTED(FTUEPutAirlineOrderInAirlineUnlockAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;

private:
    Ref<Airline> airline;
    int order = 0;
};

/// Until the funnel ends, one contract leads the shop's list.
class FTUEForceContractToFirstPositionInListAction final : public FTUEAction, public IRecyclerViewOverrideSorting {
    REFLECTED(FTUEForceContractToFirstPositionInListAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
    std::vector<contract_shop::ContractModel> OverrideSort(
        std::vector<contract_shop::ContractModel> list) const override;

private:
    std::string contractId;
    Ref<FunnelUIListReference> list;
};

/// Until the funnel ends, the contracts that need a service lead the shop's list.
class FTUEForceContractWithServiceToFirstPositionInListAction final : public FTUEAction,
                                                                      public IRecyclerViewOverrideSorting {
    REFLECTED(FTUEForceContractWithServiceToFirstPositionInListAction, FTUEAction);

public:
    void Execute(Funnel& funnel) override;
    std::vector<contract_shop::ContractModel> OverrideSort(
        std::vector<contract_shop::ContractModel> list) const override;

private:
    Ref<Service> service;
    Ref<FunnelUIListReference> list;
};

}  // namespace paxhaven
