/*
 * Checks the loading profiler: measures kept by key, their running and error state, the order
 * given by the board's sort buttons and the text of an elapsed time. EmbeddedProfilerInstance
 * records a measure only while a board exists, so one test compares its behaviour before and after
 * a board is made. Complaints about unknown or repeated keys are read from the log.
 */
#include "devtools/profiler/embedded_profiler.h"
#include "devtools/profiler/embedded_profiler_board.h"
#include "devtools/profiling/memory_scenarios.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "foundation/core/developer_mode.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using EmbeddedProfilerTest = EngineTest;

TEST_F(EmbeddedProfilerTest, RecordsEachMeasureOnceAndOnlyOnABoard) {
    std::vector<std::string> lines;
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    EmbeddedProfilerInstance profiler;
    profiler.StartMeasure("Alone");
    profiler.StopMeasure("Alone", false);
    EXPECT_TRUE(lines.empty()) << "without a board nothing is recorded, nor said";

    DeveloperMode::SetLaunchOption(true);
    const auto board = Instantiate(Assets::Load<SceneObject>("devtools/profiler/board"));
    // The board outlasts the option: it is switched off right after, and the instance is still
    // expected below.
    DeveloperMode::SetLaunchOption(false);
    ASSERT_TRUE(EmbeddedProfilerBoard::Instance());
    // This stop finds no key, which shows that the start made without a board was not kept for
    // later.
    profiler.StopMeasure("Alone", false);
    profiler.StartMeasure(ProfilerSampleNames::FirstLoading);
    profiler.StartMeasure(ProfilerSampleNames::FirstLoading);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Trying to stop a Key in the LoadingMeasureAdapter that doesn't exist (key:Alone).",
                         "Trying to add a Key in the LoadingMeasureAdapter that already exists (key:FirstLoading)."}));
    DestroyImmediate(board.Get());
}

TEST_F(EmbeddedProfilerTest, AStoppedMeasureKeepsItsFirstTimeAndItsLastVerdict) {
    ProfilerSampleInfo info("Step", 1.5F);
    EXPECT_TRUE(info.IsRunning());
    info.Stop(true);
    const TimeSpan took = info.ElapsedTime();
    info.Stop(false);
    EXPECT_FALSE(info.Error());
    EXPECT_FALSE(info.IsRunning());
    EXPECT_EQ(info.ElapsedTime(), took);
}

TEST_F(EmbeddedProfilerTest, SortsFailedAndRunningMeasuresFirst) {
    using Sort = SortEmbeddedProfilerBoardButton::SortType;
    // early starts at 1 and still runs; late starts at 2 and is stopped with an error. So late
    // comes first by error, early by running state, and late by name, a before b.
    ProfilerSampleInfo early("b", 1), late("a", 2);
    late.Stop(true);
    EXPECT_TRUE(SortEmbeddedProfilerBoardButton::Before(Sort::StartTime, early, late));
    EXPECT_TRUE(SortEmbeddedProfilerBoardButton::Before(Sort::Error, late, early));
    EXPECT_FALSE(SortEmbeddedProfilerBoardButton::Before(Sort::Error, early, late));
    EXPECT_TRUE(SortEmbeddedProfilerBoardButton::Before(Sort::Running, early, late));
    EXPECT_TRUE(SortEmbeddedProfilerBoardButton::Before(Sort::Name, late, early));
}

TEST_F(EmbeddedProfilerTest, WritesAnElapsedTimeInItsStandardForm) {
    // A second has 10,000,000 ticks, so 12,345,000 are 1.2345 s, written with seven decimals.
    // Whole days go in front with a dot: 26 hours and 3 seconds become 1.02:00:03.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromTicks(12'345'000), "00:00:01.2345000"},
        {TimeSpan::FromHours(26) + TimeSpan::FromSeconds(3), "1.02:00:03"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(ProfilerSampleView::FormatElapsed(span), text);
}

TEST_F(EmbeddedProfilerTest, AMeasurementScenarioLeavesNoTrace) {
    const auto scenario = SceneObject::Create("Scenario");
    scenario->AddComponent<MeasurementScenario>();
    RunFrames(1);
    EXPECT_FALSE(scenario) << "it is gone in its first frame";
}

}  // namespace
}  // namespace paxhaven
