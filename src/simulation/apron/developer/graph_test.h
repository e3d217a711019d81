#pragma once

#include "engine/scene/behaviour.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/navigation/apron_navigation_agent.h"

namespace paxhaven {

class ApronExpansion;
class ApronChunkNavigationHolder;
class Camera;

/// The rank of the apron piece on the same object, where its chunks overlap another's.
class ApronExpansionPriorityHolder final : public Component {
    REFLECTED(ApronExpansionPriorityHolder, Component);

public:
    int Priority = 0;
};

/// An object that an apron agent drives, in a developer's scene.
class ApronNavigationAgentHolder final : public Component {
    REFLECTED(ApronNavigationAgentHolder, Component);

public:
    const ApronNavigationAgent& Agent() const { return _agent; }
    /// Steps the agent, and takes the object there, facing the way it went.
    void Actualize(float deltaTime);
    void SetOnGraph(const Ptr<ApronChunkNavigation>& chunk, const Ptr<ApronConnector>& connector);
    /// A way over the graph from the agent's chunk to that one, with no tags. False when the agent did not take it.
    bool SetDestination(const ApronNavigation& navigation, const Ptr<ApronChunkNavigation>& chunk);
    /// To the entry of that chunk of its way, at once.
    void Warp(const ApronChunkNavigation& chunk);

private:
    void OnCreate() override;
    void MoveTo(Vector3 position) const;

    float _speed = 10;
    float _distanceToTarget = 1;
    ApronNavigationAgent _agent;
};

/// A developer's scene of the apron graph alone: the chunks that lie in the scene make a graph of its own, which the
/// running airport's never meets; agents drive over it. A click on the ground sends them to the nearest connector's
/// chunk, the right button warps them there, and space pauses them.
class GraphTest final : public Behaviour {
    REFLECTED(GraphTest, Behaviour);

public:
    static constexpr float AgentSearchSize = 1000;
    static constexpr float MouseSearchSize = 100;

    /// The graph as the game builds it: the pieces take their ranks, and a chunk that loses an overlap is set aside.
    void Construct();
    /// The graph of every active chunk of the scene, overlaps and all.
    void Init();
    /// Every chunk set aside by a construction comes back first. Then every piece, with the overlaps resolved, or only
    /// the piece of the lowest rank, as laid, since pieces laid over one another would put two nodes in one place.
    void Rebuild(bool resolveOverlaps);

    const ApronNavigation& Navigation() const { return _navigation; }
    bool ResolvesOverlaps() const { return _resolveOverlaps; }
    /// Of the chunks of the scene's active pieces, those that are not in the graph.
    int SetAsideChunks() const;

    /// The agents go to the chunk of the connector nearest that point of the ground.
    void SendAgentsTo(Vector3 ground);
    void WarpAgentsTo(Vector3 ground);

private:
    void OnStart() override;
    void Update() override;
    std::vector<Ref<ApronExpansion>> Expansions() const;
    std::vector<Ref<ApronChunkNavigationHolder>> ActiveChunkHolders() const;
    Rect GlobalBounds() const;
    void PlaceAgents() const;
    /// Empty, with an error logged, when no connector is near.
    std::pair<Ptr<ApronConnector>, Ptr<ApronChunkNavigation>> MouseSearch(Vector3 ground);
    std::vector<Ref<ApronNavigationAgentHolder>> ActiveAgents() const;

    float speedMultiplier = 1;
    /// The scene's own, through which the pointer looks at the ground.
    Ref<Camera> _camera;
    std::vector<Ref<ApronNavigationAgentHolder>> agents;
    float globalBoundSize = 4000;
    bool _resolveOverlaps = true;
    Rect _mouseSearchRectangle;
    Vector3 _mouseTarget{0};
    bool _pause = false;
    bool _rightButtonWasDown = false;
    ApronNavigation _navigation;
};

/// Lays the pieces of the current airport's apron, every one of them as if all were bought, below its object and where
/// the airport has them, each with its rank, on the object's layer. They touch neither the airport's grid nor its
/// graph.
class ApronGraphPieces final : public Component {
    REFLECTED(ApronGraphPieces, Component);

    void OnCreate() override;
};

}  // namespace paxhaven
