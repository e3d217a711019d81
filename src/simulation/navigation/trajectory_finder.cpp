/*
 * Picks the steps that lead an aircraft from chunk to chunk. Initialize starts from a free
 * position, the other methods from a known connector. Each step carries the edge it leaves by, and
 * that edge names the connector and the chunk where the next step begins.
 */
#include "simulation/navigation/trajectory_finder.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "foundation/helpers/geometry/vectors.h"

namespace paxhaven {

float PathChunk::GetLength() const {
    if (Trajectory) return Trajectory->GetLength();
    return glm::distance(EntryConnectorFromCurrentChunk->Position(), ExitConnectorFromNextChunk->Position());
}

TrajectoryFindingException::TrajectoryFindingException(Vector3 position, const ApronChunkNavigation& current,
                                                       const ApronChunkNavigation& next)
    : PathfindingException(fmt::format("Cannot find a trajectory between {} and {}. The object is at position {}.",
                                       current.ToString(), next.ToString(), position)) {}

// Tries every trajectory that touches an exit towards the next chunk and keeps the one whose far
// end is nearest. With far ends at 30 and 12 from the position, the one at 12 becomes the entry.
std::optional<PathChunk> TrajectoryFinder::Initialize(Vector3 position, const ApronChunkNavigation& current,
                                                      const ApronChunkNavigation& next) {
    std::optional<PathChunk> best;
    float nearest = std::numeric_limits<float>::max();
    for (const ApronEdge& edge : current.GetEdges(next)) {
        for (const Ptr<TrajectoryShape>& trajectory : current.Trajectories()) {
            const Ptr<ApronConnector> entry = trajectory->GetOtherExtremity(edge.FromConnector);
            // A trajectory that does not touch this exit has no other extremity and is passed
            // over. Of equally near entries the first stays.
            if (!entry || glm::distance(entry->Position(), position) >= nearest) continue;
            nearest = glm::distance(entry->Position(), position);
            best = {entry, edge.FromConnector, edge, trajectory};
        }
    }
    return best;
}

std::optional<PathChunk> TrajectoryFinder::GetTrajectoryPath(const Ptr<ApronConnector>& start,
                                                             const ApronChunkNavigation& current,
                                                             const ApronChunkNavigation& next) {
    const std::vector<ApronEdge> edges = current.GetEdges(next);
    // Without this test, the search below would give the end of an empty list, which must not be
    // dereferenced.
    if (edges.empty()) return std::nullopt;
    const ApronEdge& edge = *std::ranges::min_element(edges, {}, [&](const ApronEdge& each) {
        return glm::distance(start->Position(), each.ToConnector->Position());
    });
    // The step ends at the next chunk's connector, but the trajectory is sought only up to this
    // chunk's own exit.
    return PathChunk{start, edge.ToConnector, edge, current.GetShortestTrajectoryMatching(start, edge.FromConnector)};
}

std::optional<PathChunk> TrajectoryFinder::ContinueFromLast(const PathChunk& last, const ApronChunkNavigation& next) {
    // The edge holds its chunk weakly, so the chunk must still exist here.
    return GetTrajectoryPath(last.EdgeDestination.ToConnector, *last.EdgeDestination.ToChunk.Lock(), next);
}

std::optional<PathChunk> TrajectoryFinder::ContinueInsideSameChunk(const PathChunk& last,
                                                                   const Ptr<ApronConnector>& target) {
    const Ptr<ApronConnector>& entry = last.EdgeDestination.ToConnector;
    const Weak<ApronChunkNavigation>& chunk = last.EdgeDestination.ToChunk;
    const Ptr<TrajectoryShape> trajectory = chunk->GetShortestTrajectoryMatching(entry, target);
    // Here a missing trajectory means no step at all, not a straight one.
    if (!trajectory) return std::nullopt;
    // The edge leads from the chunk back into itself, so a further step starts at the target.
    return PathChunk{entry, target, {chunk, entry, chunk, target}, trajectory};
}

}  // namespace paxhaven
