#pragma once

#include <optional>

#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

/// One step of a path: across a chunk, to the entry of the next.
struct PathChunk {
    float GetLength() const;
    bool TrajectoryIsBackward() const { return Trajectory && Trajectory->ConnectorA != EntryConnectorFromCurrentChunk; }

    Ptr<ApronConnector> EntryConnectorFromCurrentChunk, ExitConnectorFromNextChunk;
    ApronEdge EdgeDestination;
    /// Empty when none joins the two, and the step goes straight.
    Ptr<TrajectoryShape> Trajectory;
};

struct TrajectoryFindingException : PathfindingException {
    TrajectoryFindingException(Vector3 position, const ApronChunkNavigation& current, const ApronChunkNavigation& next);
};

/// Chooses the steps of a path. Each gives nothing when the chunks offer no way.
struct TrajectoryFinder {
    /// The first step, from the connector nearest a free position. It ends at the current chunk's own exit.
    static std::optional<PathChunk> Initialize(Vector3 position, const ApronChunkNavigation& current,
                                               const ApronChunkNavigation& next);
    static std::optional<PathChunk> GetTrajectoryPath(const Ptr<ApronConnector>& start,
                                                      const ApronChunkNavigation& current,
                                                      const ApronChunkNavigation& next);
    /// These two start in the chunk that `last` leads to.
    static std::optional<PathChunk> ContinueFromLast(const PathChunk& last, const ApronChunkNavigation& next);
    static std::optional<PathChunk> ContinueInsideSameChunk(const PathChunk& last, const Ptr<ApronConnector>& target);
};

}  // namespace paxhaven
