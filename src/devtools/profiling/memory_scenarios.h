#pragma once

#include <string_view>

#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

class ScreenStack;

/// Named memory snapshots, to compare builds. This build takes none.
struct ProfilerProxy {
    static void TakeSnapshot(std::string_view /*name*/) {}
    static void TakeFinalSnapshot(std::string_view /*name*/) {}
};

/// Fixed walks through the game with snapshots at fixed points: loading, idling outside and inside, the planning.
/// Placed in a scene it removes itself as it starts, so none of them runs; they stay as building blocks.
class MeasurementScenario final : public Behaviour {
    REFLECTED(MeasurementScenario, Behaviour);

public:
    static Observable<Unit> GameReady();
    static Observable<Unit> ObserveSaveLoaded();
    static Observable<Unit> ObserveSimulationFinished();
    static void AccelerateGameSpeed();
    static void RestoreGameSpeed();
    static void PauseGame();

    /// Each signals once when its walk is over.
    Observable<Unit> MeasureIdle() const;
    Observable<Unit> MeasurePlanning() const;
    Observable<Unit> MeasureLoading(bool isFinalStep) const;

    /// Closes the popups and the open screen, and leaves two elements on the stack.
    void ComeBackToHomepage() const;
    void OpenPlanning() const;

private:
    void OnStart() override;

    Ref<ScreenStack> _screenStack;
};

/// Whether the screen on top of the stack is the one of a capture, at each change of the stack.
Observable<bool> TopScreenIs(std::string_view screenElement);

class CaptureBuilder final : public GameReadyBehaviour {
    REFLECTED(CaptureBuilder, GameReadyBehaviour);

public:
    static constexpr char SnapshotName[] = "BuilderSnapshot";
    static Observable<bool> BuilderObservable() { return TopScreenIs("BuilderScreen"); }

private:
    void OnGameReady() override {}
};

class CaptureHomepageAfterLoading final : public GameReadyBehaviour {
    REFLECTED(CaptureHomepageAfterLoading, GameReadyBehaviour);

public:
    static constexpr char SnapshotName[] = "HomepageSnapshotAfterLoading";
    static Observable<bool> HomepageObservable() { return TopScreenIs("Homepage"); }

private:
    void OnGameReady() override {}
};

class CapturePlanning final : public GameReadyBehaviour {
    REFLECTED(CapturePlanning, GameReadyBehaviour);

public:
    static constexpr char SnapshotName[] = "PlanningSnapshot";
    static Observable<bool> PlanningObservable() { return TopScreenIs("PlanningScreen"); }

private:
    void OnGameReady() override {}
};

class CaptureTrackRecord final : public GameReadyBehaviour {
    REFLECTED(CaptureTrackRecord, GameReadyBehaviour);

public:
    static constexpr char SnapshotName[] = "TrackRecordSnapshot";
    static Observable<bool> TrackRecordObservable() { return TopScreenIs("TrackRecordScreen"); }

private:
    void OnGameReady() override {}
};

/// Names the moment the game is ready, for the snapshots.
class ProfilingGameReadyMarker final : public GameReadyBehaviour {
    REFLECTED(ProfilingGameReadyMarker, GameReadyBehaviour);

public:
    static constexpr char MarkerName[] = "GameReady";

private:
    void OnGameReady() override {}
};

}  // namespace paxhaven
