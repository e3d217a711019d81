#pragma once

#include <map>
#include <typeindex>

#include "engine/core/enum.h"
#include "simulation/navigation/navigation_graph.h"
#include "simulation/navigation/trajectory.h"

namespace paxhaven {

FLAGS_ENUM(ApronLayer, None = 0, Taxiway = 1, Runway = 2, Ramp = 4, Junction = 8);

/// Something that the game hangs on a chunk.
class IApronChunkComponent {
public:
    virtual ~IApronChunkComponent() = default;
};

/// A component of a chunk's object that gives the chunk one of those.
class IApronChunkComponentHolder {
public:
    virtual ~IApronChunkComponentHolder() = default;

    virtual Ptr<IApronChunkComponent> Get() = 0;
};

/// The components of one chunk, by their exact classes.
class ApronChunk {
public:
    /// Asks each holder on the object.
    explicit ApronChunk(const SceneObject& object);

    template <class T>
    Ptr<T> GetComponent() const {
        const auto found = _componentPerTypes.find(typeid(T));
        return found == _componentPerTypes.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, Ptr<IApronChunkComponent>> _componentPerTypes;
};

class ApronChunkNavigation;

/// From an exit of a chunk to the entry of a neighbour that it overlaps.
struct ApronEdge {
    Weak<ApronChunkNavigation> FromChunk;
    Ptr<ApronConnector> FromConnector;
    Weak<ApronChunkNavigation> ToChunk;
    Ptr<ApronConnector> ToConnector;
};

/// A piece of the apron as a node of its graph. It outlives its object for as long as a path holds it.
class ApronChunkNavigation final : public INavigationNode, public std::enable_shared_from_this<ApronChunkNavigation> {
public:
    ApronChunkNavigation(SceneObject& object, ApronLayer layer, ApronLayer collision,
                         std::vector<Ptr<TrajectoryShape>> trajectories, std::vector<std::string> tags);

    Vector3 Position() const override { return _place.Position(); }
    std::string ToString() const;
    template <class T>
    Ptr<T> GetComponent() const {
        return _components.GetComponent<T>();
    }

    /// Whether it admits aircraft with that tag.
    bool Contains(std::string_view tag) const;
    /// Whether each of the two accepts the other's layer.
    bool Collide(const ApronChunkNavigation& other) const { return Collide(other._layer) && other.Collide(_layer); }
    bool Collide(ApronLayer layer) const { return HasFlag(_collision, layer); }

    const std::vector<Ptr<ApronConnector>>& ConnectorsIn() const { return _connectorsIn; }
    const std::vector<Ptr<ApronConnector>>& ConnectorsOut() const { return _connectorsOut; }
    const std::vector<Ptr<TrajectoryShape>>& Trajectories() const { return _trajectories; }
    /// Whichever way it runs. Empty when none joins the two.
    Ptr<TrajectoryShape> GetShortestTrajectoryMatching(const Ptr<ApronConnector>& a,
                                                       const Ptr<ApronConnector>& b) const;

    std::vector<Ptr<INavigationNode>> Neighbours() const override;
    std::vector<ApronEdge> GetEdges(const ApronChunkNavigation& neighbour) const;
    void TryAddNeighbour(const Ptr<ApronConnector>& exit, const Ptr<ApronConnector>& entry,
                         const Ptr<ApronChunkNavigation>& neighbour);
    void ClearNeighbours() { _edges.clear(); }

private:
    LastingPlace _place;
    ApronChunk _components;
    ApronLayer _layer, _collision;
    std::vector<Ptr<TrajectoryShape>> _trajectories;
    std::vector<std::string> _tags;
    std::vector<Ptr<ApronConnector>> _connectorsIn, _connectorsOut;
    std::vector<ApronEdge> _edges;
};

/// The chunks to cross, from the start to the target.
using NavigationPath = std::vector<Ptr<ApronChunkNavigation>>;

/// Makes its object a chunk. With no trajectories listed, it has all those on the object and below.
class ApronChunkNavigationHolder final : public Component {
    REFLECTED(ApronChunkNavigationHolder, Component);

public:
    /// For a chunk that code lays out.
    void Set(ApronLayer layer, ApronLayer collision, std::vector<std::string> tags);
    /// Made at the first call.
    const Ptr<ApronChunkNavigation>& GetApronChunk();

private:
    ApronLayer _layer{}, _collision{};
    std::vector<Ref<Trajectory>> _trajectories;
    std::vector<std::string> _tags;
    Ptr<ApronChunkNavigation> _apronChunk;
};

}  // namespace paxhaven
