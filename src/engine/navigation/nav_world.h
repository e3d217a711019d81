#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/nav_tile.h"

class dtNavMeshQuery;

namespace paxhaven {

/// The ground that can be walked on, less the obstacles that stand on it, apart from any scene.
///
/// A change only marks the tiles that it touches; they are rebuilt by the next query, so an answer is never stale.
class NavWorld {
public:
    using Id = std::uint32_t;

    NavWorld();
    ~NavWorld();

    /// The triangles are in world space. Pieces of ground that touch are joined; the others are islands.
    Id AddGround(std::vector<Triangle> triangles);
    Id AddObstacle(const BoxShape& box);
    /// Removes a piece of ground or an obstacle. 0 is the id of neither.
    void Remove(Id id);

    /// Differs after every change.
    std::uint32_t Revision() const { return _revision; }

    std::optional<Vector3> NearestPoint(Vector3 point, float maxDistance);
    /// Whether a path can start here.
    bool IsWithinReach(Vector3 point);
    /// Invalid when the start is out of reach of the mesh, or the destination nowhere near it.
    NavMeshPath FindPath(Vector3 start, Vector3 destination);

private:
    struct Ground {
        std::vector<Triangle> triangles;
        Bounds bounds;
    };
    struct Spot {
        std::uint32_t polygon = 0;
        Vector3 point;
    };
    using TileKey = std::pair<int, int>;
    enum class Work { Carve, Bake };

    void Invalidate(const Bounds& bounds, Work work);
    void RebuildTiles();
    std::optional<Spot> Locate(Vector3 point, float across, float up) const;
    bool IsClear(const Spot& from, const Spot& to) const;
    std::vector<Spot> Straighten(std::span<const std::uint32_t> corridor, const Spot& from, const Spot& to) const;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::map<Id, Ground> _grounds;
    std::map<Id, BoxShape> _obstacles;
    std::map<TileKey, NavTile> _tiles;
    std::map<TileKey, Work> _pending;
    Id _lastId = 0;
    std::uint32_t _revision = 0;
};

}  // namespace paxhaven
