#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace paxhaven {

/// What it took to draw a frame.
struct DrawStatistics {
    /// All of them, those for shadows and the interface included.
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    std::size_t triangles = 0;
    std::size_t shadowTriangles = 0;
    /// While stages are timed, the processor time in milliseconds of the whole process, the drawing's own threads
    /// included, that each stage of the frame took, in the order of their first end; a stage that ends for each camera
    /// adds up.
    std::vector<std::pair<std::string_view, double>> stages;

    /// Of the frame being drawn, or else of the last one.
    static DrawStatistics& Current();

    /// Each stage then waits for its drawing to be done, which a frame otherwise never does: for measuring only.
    static void SetTimesStages(bool times);
    /// The end of a stage and the start of the next, when stages are timed. The first stage starts with the frame.
    static void EndStage(std::string_view name);
    /// The start of the frame's first stage, when stages are timed.
    static void StartStages();

    void CountDraw(std::size_t triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace paxhaven
