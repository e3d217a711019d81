/*
 * Builds the nodes of the apron graph from scene objects and answers questions about their links.
 * A holder component makes its chunk once; the chunk's constructor sorts the ends of its
 * trajectories into entries and exits. The links are added later through TryAddNeighbour, and
 * Neighbours and GetEdges return nothing until then.
 */
#include "simulation/navigation/apron_chunk.h"

#include <algorithm>

#include "engine/reflect/reflect.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/navigation/logs.h"

namespace paxhaven {

REFLECT(ApronChunkNavigationHolder, _layer, _collision, _trajectories, _tags);

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

ApronChunk::ApronChunk(const SceneObject& object) {
    for (const auto& holder : object.GetComponents<IApronChunkComponentHolder>()) {
        const Ptr<IApronChunkComponent> component = holder->Get();
        const IApronChunkComponent& target = *component;
        // The key is the dynamic class of the component, so a lookup by one of its base classes
        // finds nothing. When two holders give the same class, emplace keeps the first and the
        // second is only logged.
        if (_componentPerTypes.emplace(typeid(target), component).second) continue;
        navigation::Logs::Apron.Error().Context(&object).Write(
            "Duplicate behaviours on the game object {}. Multiple types of {}.", object.Name(),
            holder.GetObject()->GetType().Name());
    }
}

ApronChunkNavigation::ApronChunkNavigation(SceneObject& object, ApronLayer layer, ApronLayer collision,
                                           std::vector<Ptr<TrajectoryShape>> trajectories,
                                           std::vector<std::string> tags)
    : _place(object.GetTransform()),
      _components(object),
      _layer(layer),
      _collision(collision),
      _trajectories(std::move(trajectories)),
      _tags(std::move(tags)) {
    // A one-way trajectory gives its A as an entry and its B as an exit; a two-way one gives both
    // ends as both. A one-way P to Q with a two-way Q to R makes the entries P, Q, R and the exits
    // Q, R, each listed once.
    for (const Ptr<TrajectoryShape>& trajectory : _trajectories) {
        AddOnce(_connectorsIn, trajectory->ConnectorA);
        if (trajectory->TwoWays) AddOnce(_connectorsOut, trajectory->ConnectorA);
        AddOnce(_connectorsOut, trajectory->ConnectorB);
        if (trajectory->TwoWays) AddOnce(_connectorsIn, trajectory->ConnectorB);
    }
}

std::string ApronChunkNavigation::ToString() const {
    return fmt::format("chunk {}", Position());
}

bool ApronChunkNavigation::Contains(std::string_view tag) const {
    return std::ranges::find(_tags, tag) != _tags.end();
}

Ptr<TrajectoryShape> ApronChunkNavigation::GetShortestTrajectoryMatching(const Ptr<ApronConnector>& a,
                                                                         const Ptr<ApronConnector>& b) const {
    Ptr<TrajectoryShape> shortest;
    for (const Ptr<TrajectoryShape>& trajectory : _trajectories) {
        if (!trajectory->HasConnectors(a, b)) continue;
        // The strict comparison keeps the first listed of equally short trajectories.
        if (!shortest || trajectory->GetLength() < shortest->GetLength()) shortest = trajectory;
    }
    return shortest;
}

std::vector<Ptr<INavigationNode>> ApronChunkNavigation::Neighbours() const {
    std::vector<Ptr<INavigationNode>> neighbours;
    for (const ApronEdge& edge : _edges) {
        // Edges hold their chunks weakly, so two chunks linked both ways don't keep each other
        // alive. An edge whose target is gone fails to lock and is skipped, and several edges to
        // one chunk yield a single neighbour.
        if (const Ptr<INavigationNode> neighbour = edge.ToChunk.Lock()) AddOnce(neighbours, neighbour);
    }
    return neighbours;
}

std::vector<ApronEdge> ApronChunkNavigation::GetEdges(const ApronChunkNavigation& neighbour) const {
    std::vector<ApronEdge> edges;
    for (const ApronEdge& edge : _edges) {
        if (edge.ToChunk.Lock().get() == &neighbour) edges.push_back(edge);
    }
    return edges;
}

void ApronChunkNavigation::TryAddNeighbour(const Ptr<ApronConnector>& exit, const Ptr<ApronConnector>& entry,
                                           const Ptr<ApronChunkNavigation>& neighbour) {
    // Only the pair of connectors decides whether a link exists already. Two chunks may therefore
    // be joined by several edges, one for each pair.
    const auto isSame = [&](const ApronEdge& edge) { return edge.FromConnector == exit && edge.ToConnector == entry; };
    if (std::ranges::none_of(_edges, isSame)) _edges.push_back({weak_from_this(), exit, neighbour, entry});
}

void ApronChunkNavigationHolder::Set(ApronLayer layer, ApronLayer collision, std::vector<std::string> tags) {
    _layer = layer;
    _collision = collision;
    _tags = std::move(tags);
}

const Ptr<ApronChunkNavigation>& ApronChunkNavigationHolder::GetApronChunk() {
    // Once the chunk exists, a later Set changes the holder's fields but not the chunk, which took
    // its layers and tags when it was made.
    if (_apronChunk) return _apronChunk;
    if (_trajectories.empty()) _trajectories = GetComponentsInChildren<Trajectory>();
    std::vector<Ptr<TrajectoryShape>> shapes;
    for (const Ref<Trajectory>& trajectory : _trajectories) shapes.push_back(trajectory->MakeShape());
    return _apronChunk = Make<ApronChunkNavigation>(GetSceneObject(), _layer, _collision, std::move(shapes), _tags);
}

}  // namespace paxhaven
