/*
 * Links chunks whose connectors overlap and searches for ways across them. ApronConnectivity
 * writes the links into the chunks themselves, so it has to be made before the
 * AircraftNavigationNetwork that is to use them.
 */
#include "simulation/navigation/apron_network.h"

#include <algorithm>

namespace paxhaven {

namespace {

bool IsRoadOpen(const INavigationNode&, const INavigationNode& to, const NavigationAgentData& agent) {
    const auto& chunk = dynamic_cast<const ApronChunkNavigation&>(to);
    // Only the chunk being entered is tested, not the one being left. An agent without tags may
    // enter every chunk.
    return std::ranges::all_of(agent.Tags, [&](const std::string& tag) { return chunk.Contains(tag); });
}

}  // namespace

ApronConnectivity::ApronConnectivity(const std::vector<Ptr<ApronChunkNavigation>>& chunks, Rect worldBounds)
    : _quadTree(worldBounds) {
    for (const Ptr<ApronChunkNavigation>& chunk : chunks) {
        chunk->ClearNeighbours();
        for (const Ptr<ApronConnector>& entry : chunk->ConnectorsIn()) {
            if (!_connectorToChunks.emplace(entry, chunk).second) {
                throw std::invalid_argument(entry->ToString() + " is the entry of two chunks");
            }
            _quadTree.Insert(entry);
        }
        // Both ends of a two-way trajectory are already in the map as entries, and emplace leaves
        // those as they are.
        for (const Ptr<ApronConnector>& exit : chunk->ConnectorsOut()) _connectorToChunks.emplace(exit, chunk);
    }
    // Linking needs a second pass: the tree must hold the entries of all chunks first, or an exit
    // would miss neighbours that come later in the list.
    for (const Ptr<ApronChunkNavigation>& chunk : chunks) {
        for (const Ptr<ApronConnector>& exit : chunk->ConnectorsOut()) {
            for (const Ptr<ApronConnector>& entry : Search(exit->ComputeWorldBounds())) {
                const Ptr<ApronChunkNavigation>& neighbour = GetParent(entry);
                // A two-way connector is an entry as well as an exit and finds itself in the
                // search. Without the first test its chunk would become its own neighbour.
                if (entry != exit && chunk->Collide(*neighbour))
                    GetParent(exit)->TryAddNeighbour(exit, entry, neighbour);
            }
        }
    }
}

AircraftNavigationNetwork::AircraftNavigationNetwork(const std::vector<Ptr<ApronChunkNavigation>>& chunks) {
    _graph.FillGraph({chunks.begin(), chunks.end()});
}

NavigationPath AircraftNavigationNetwork::FindPath(const ApronChunkNavigation& start,
                                                   const ApronChunkNavigation& target,
                                                   const NavigationAgentData& agent) const {
    const auto distance = &NavigationGraph::GetDistance;
    NavigationPath path;
    // The search takes positions, not nodes, so the two chunks serve only to say where the way
    // begins and ends.
    for (const auto& node :
         _graph.GetPath(start.Position(), target.Position(), agent, &IsRoadOpen, distance, distance)) {
        path.push_back(node.As<ApronChunkNavigation>());
    }
    return path;
}

}  // namespace paxhaven
