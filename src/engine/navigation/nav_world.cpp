/*
 * Holds grounds and obstacles and the Detour mesh made from them. Adding or removing one only
 * marks the tiles near it and moves the revision on; the next query rebuilds those tiles before it
 * searches, so many changes in between cost one rebuild. FindPath gets a corridor of polygons,
 * pulls it into corners, drops the needless ones and starts the result at the exact point asked
 * for.
 */
#include "engine/navigation/nav_world.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace paxhaven {
namespace {

using Settings = NavMeshSettings;

// Together they fill the 22 bits that a polygon's reference has for them.
constexpr int kMaxTiles = 1 << 12;
constexpr int kMaxPolygonsPerTile = 1 << 10;
constexpr int kMaxSearchNodes = 16384;
constexpr int kMaxCorridor = 2048;
constexpr int kMaxCorners = 256;
// A destination this far from the mesh still gives a partial path toward it.
constexpr float kFarthestDestination = 10;

const dtQueryFilter kEverywhere;

float GroundDistance(Vector3 a, Vector3 b) {
    return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

Bounds BoundsOf(const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    return Bounds::FromMinMax(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
}

}  // namespace

NavWorld::NavWorld() : _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
    // Tiles count from the origin in steps of kTileSize. Invalidate and NavTile reckon on the same
    // grid, and all three must agree.
    const dtNavMeshParams params{{0, 0, 0}, Settings::kTileSize, Settings::kTileSize, kMaxTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(_mesh->init(&params)) || dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes)))
        throw std::bad_alloc();
}

NavWorld::~NavWorld() = default;

NavWorld::Id NavWorld::AddGround(std::vector<Triangle> triangles) {
    if (triangles.empty()) return 0;
    Bounds bounds = BoundsOf(triangles.front());
    for (const Triangle& triangle : triangles) bounds.Encapsulate(BoundsOf(triangle));
    Invalidate(bounds, Work::Bake);
    _grounds.emplace(++_lastId, Ground{std::move(triangles), bounds});
    return _lastId;
}

NavWorld::Id NavWorld::AddObstacle(const BoxShape& box) {
    Invalidate(box.GetBounds(), Work::Carve);
    _obstacles.emplace(++_lastId, box);
    return _lastId;
}

// Grounds and obstacles take their ids from one counter, so an id names at most one thing in the
// two maps; an id in neither does nothing.
void NavWorld::Remove(Id id) {
    if (const auto ground = _grounds.extract(id)) Invalidate(ground.mapped().bounds, Work::Bake);
    if (const auto obstacle = _obstacles.extract(id)) Invalidate(obstacle.mapped().GetBounds(), Work::Carve);
}

void NavWorld::Invalidate(const Bounds& bounds, Work work) {
    // The margin marks neighbours too: a box from x 15.5 to 15.8 lies in tile 0, but 15.8 + 1 is
    // 16.8, so tile 1 is built again as well.
    const Vector3 low = (bounds.Min() - Settings::kTileMargin) / Settings::kTileSize;
    const Vector3 high = (bounds.Max() + Settings::kTileMargin) / Settings::kTileSize;
    for (int x = FloorToInt(low.x); x <= FloorToInt(high.x); ++x) {
        for (int z = FloorToInt(low.z); z <= FloorToInt(high.z); ++z) {
            Work& pending = _pending[{x, z}];
            // A bake once asked for must not be lowered by a later carve; this counts on Bake
            // being the greater Work.
            pending = std::max(pending, work);
        }
    }
    ++_revision;
}

void NavWorld::RebuildTiles() {
    for (const auto& [key, work] : std::exchange(_pending, {})) {
        NavTile& tile = _tiles.try_emplace(key, Vector2Int(key.first, key.second)).first->second;
        const Bounds around = tile.Surroundings();
        if (work == Work::Bake) {
            std::vector<Triangle> triangles;
            for (const auto& [id, ground] : _grounds) {
                if (!ground.bounds.Intersects(around)) continue;
                for (const Triangle& triangle : ground.triangles)
                    if (BoundsOf(triangle).Intersects(around)) triangles.push_back(triangle);
            }
            tile.Bake(triangles);
        }
        std::vector<BoxShape> obstacles;
        for (const auto& [id, box] : _obstacles)
            if (box.GetBounds().Intersects(around)) obstacles.push_back(box);
        tile.Carve(obstacles, *_mesh);
        // Only after the carve, which has taken the tile's old polygons off the mesh.
        if (tile.IsEmpty()) _tiles.erase(key);
    }
}

std::optional<NavWorld::Spot> NavWorld::Locate(Vector3 point, float across, float up) const {
    const Vector3 extents(across, up, across);
    Spot spot;
    // The search covers a box, whose corners lie too far off: with 1 across, a point 0.9 away on
    // both x and z is 1.27 away.
    if (dtStatusFailed(_query->findNearestPoly(&point.x, &extents.x, &kEverywhere, &spot.polygon, &spot.point.x)) ||
        spot.polygon == 0 || GroundDistance(point, spot.point) > across)
        return std::nullopt;
    return spot;
}

std::optional<Vector3> NavWorld::NearestPoint(Vector3 point, float maxDistance) {
    RebuildTiles();
    const auto spot = Locate(point, maxDistance, maxDistance);
    // Locate checks the distance on the ground plane alone; here height counts too.
    if (!spot || glm::distance(point, spot->point) > maxDistance) return std::nullopt;
    return spot->point;
}

bool NavWorld::IsWithinReach(Vector3 point) {
    RebuildTiles();
    return Locate(point, Settings::kReach, Settings::kAgentHeight).has_value();
}

bool NavWorld::IsClear(const Spot& from, const Spot& to) const {
    // A straight line would cut through a slope or pass under a storey.
    if (std::abs(from.point.y - to.point.y) > Settings::kStepHeight) return false;
    // A corner lies on an edge, where a ray can go either way: stop just short of it, and start just beyond.
    const Vector3 inset = Normalized(to.point - from.point) * 0.01F;
    const Vector3 end = to.point - inset;
    const auto start = Locate(from.point + inset, 0.001F, Settings::kStepHeight);
    if (!start) return false;
    dtRaycastHit hit{};
    // Detour gives the share of the ray at which it met a wall, or a huge number when it met none.
    return dtStatusSucceed(_query->raycast(start->polygon, &start->point.x, &end.x, &kEverywhere, 0, &hit)) &&
           hit.t >= 1;
}

std::vector<NavWorld::Spot> NavWorld::Straighten(std::span<const std::uint32_t> corridor, const Spot& from,
                                                 const Spot& to) const {
    std::array<float, 3 * kMaxCorners> points;
    std::array<dtPolyRef, kMaxCorners> polygons;
    int count = 0;
    _query->findStraightPath(&from.point.x, &to.point.x, corridor.data(), static_cast<int>(corridor.size()),
                             points.data(), nullptr, polygons.data(), &count, kMaxCorners);
    const auto corner = [&](int i) { return Spot{polygons[i], {points[3 * i], points[3 * i + 1], points[3 * i + 2]}}; };

    // The search can bend a corridor around the corner of a tile in open ground: drop the corners that nothing forces.
    std::vector<Spot> corners{from};
    // The last corner stays; another stays only if the one after it cannot be reached straight
    // from the last one kept. For A, B, C, D, if A sees C, B goes, and C is then judged by whether
    // A sees D.
    for (int i = 1; i < count; ++i)
        if (i + 1 == count || !IsClear(corners.back(), corner(i + 1))) corners.push_back(corner(i));
    return corners;
}

NavMeshPath NavWorld::FindPath(Vector3 start, Vector3 destination) {
    RebuildTiles();
    NavMeshPath path{.destination = destination, .revision = _revision};
    const auto from = Locate(start, Settings::kReach, Settings::kAgentHeight);
    auto to = Locate(destination, Settings::kReach, Settings::kAgentHeight);
    bool complete = to.has_value();
    if (!to) to = Locate(destination, kFarthestDestination, kFarthestDestination);
    if (!from || !to) return path;

    std::vector<Spot> corners{*from, *to};
    if (!IsClear(*from, *to)) {
        std::array<dtPolyRef, kMaxCorridor> corridor;
        int length = 0;
        _query->findPath(from->polygon, to->polygon, &from->point.x, &to->point.x, &kEverywhere, corridor.data(),
                         &length, kMaxCorridor);
        if (length == 0) return path;
        // Detour ends the corridor at the polygon nearest the destination when it cannot get
        // there. The path then aims at the closest point of that polygon.
        if (corridor[length - 1] != to->polygon) {
            complete = false;
            _query->closestPointOnPoly(corridor[length - 1], &destination.x, &to->point.x, nullptr);
        }
        corners = Straighten(std::span(corridor).first(length), *from, *to);
        // A line with more than kMaxCorners corners is cut short, and then counts as partial.
        complete = complete && GroundDistance(corners.back().point, to->point) < Settings::kCellSize;
    }

    constexpr float kSamePoint = 0.001F;
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    path.corners.emplace_back(start.x, from->point.y, start.z);
    // A start on the mesh is not doubled here; one off it, as on a seat, gets its mesh point as
    // the next corner.
    for (const Spot& corner : corners)
        if (GroundDistance(corner.point, path.corners.back()) > kSamePoint) path.corners.push_back(corner.point);
    if (complete) {
        // A destination on the mesh replaces the last corner, and one off it follows its mesh
        // point. The first corner is never taken, so a path to its own start has two.
        if (path.corners.size() > 1 && GroundDistance(path.corners.back(), destination) <= kSamePoint)
            path.corners.pop_back();
        path.corners.emplace_back(destination.x, to->point.y, destination.z);
    }
    return path;
}

}  // namespace paxhaven
