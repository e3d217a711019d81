#pragma once

#include <cstddef>

namespace paxhaven {

/// What it took to draw a frame.
struct DrawStatistics {
    /// All of them, those for shadows and the interface included.
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    std::size_t triangles = 0;
    std::size_t shadowTriangles = 0;

    /// Of the frame being drawn, or else of the last one.
    static DrawStatistics& Current();

    void CountDraw(std::size_t triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace paxhaven
