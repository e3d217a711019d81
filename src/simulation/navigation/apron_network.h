#pragma once

#include <unordered_map>

#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

/// Making one links the chunks anew, each to those whose entries its exits overlap.
class ApronConnectivity {
public:
    /// Throws when two chunks share an entry.
    ApronConnectivity(const std::vector<Ptr<ApronChunkNavigation>>& chunks, Rect worldBounds);

    const Ptr<ApronChunkNavigation>& GetParent(const Ptr<ApronConnector>& connector) const {
        return _connectorToChunks.at(connector);
    }
    /// The entries in a rectangle on the ground.
    std::vector<Ptr<ApronConnector>> Search(Rect area) const { return _quadTree.Search(area); }

private:
    std::unordered_map<Ptr<ApronConnector>, Ptr<ApronChunkNavigation>> _connectorToChunks;
    QuadTree<Ptr<ApronConnector>> _quadTree;
};

/// Finds ways over chunks as they are linked now.
class AircraftNavigationNetwork {
public:
    explicit AircraftNavigationNetwork(const std::vector<Ptr<ApronChunkNavigation>>& chunks);

    /// It enters only chunks that admit every tag of the agent. Empty when there is no way.
    NavigationPath FindPath(const ApronChunkNavigation& start, const ApronChunkNavigation& target,
                            const NavigationAgentData& agent) const;

private:
    NavigationGraph _graph;
};

}  // namespace paxhaven
