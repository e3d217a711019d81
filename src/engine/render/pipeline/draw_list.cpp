#include "engine/render/pipeline/draw_list.h"

#include <bit>

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace paxhaven {
namespace {

std::uintptr_t Address(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

bool HasUniformsOf(const ShaderValues& values, const ShaderValues& other) {
    return std::ranges::all_of(other.Entries(), [&](const ShaderValues::Entry& entry) {
        if (MeshInstance::Holds(entry.property)) return true;
        const ShaderValues::Entry* own = values.Find(entry.property);
        return own && *own == entry;
    });
}

/// The mesh to draw for something whose bounds look `share` of the view's height. Stand-ins yet to be made are made
/// over the next frames, and the mesh itself is drawn until then.
Mesh& LevelOf(Mesh& mesh, const ApparentSizes& sizes, const Bounds& bounds) {
    return mesh.MaySimplify() ? mesh.LevelSoonFor(sizes.ShareOfHeight(bounds, mesh.IsSpread())) : mesh;
}

/// How the rays from the points that share a coordinate along one axis meet an occluder's slab along that axis, the
/// stretch between its two faces: from `near` to `far` along the ray, or all along or never for a ray that runs along
/// the slab.
struct SlabCrossing {
    bool along = false;
    bool outside = false;
    float near = 0;
    float far = 0;
};

SlabCrossing CrossingOf(float slabLow, float slabHigh, float from, float ray) {
    const float low = slabLow - from;
    const float high = slabHigh - from;
    if (ray == 0) return {.along = true, .outside = low > 0 || high < 0};
    const float first = low / ray;
    const float second = high / ray;
    return {.near = std::min(first, second), .far = std::max(first, second)};
}

/// Narrows the stretch of a ray that lies in an occluder, `enter` to `leave`, to one more of its slabs; false once
/// nothing is left, and the ray misses it.
bool Narrow(const SlabCrossing& slab, float& enter, float& leave) {
    if (slab.along) return !slab.outside;
    enter = std::max(enter, slab.near);
    leave = std::min(leave, slab.far);
    return !(enter > leave);
}

/// A shadow is drawn with the mesh of something this much smaller.
constexpr float kShadowShare = 0.25F;
/// Where a mesh of radius r looks a share s of the view's height, its stand-in strays from it by at most this times
/// r / s, this share of half the view's height (about two pixels of a picture 1080 high), as a model's are made to.
constexpr float kStandInLoss = 0.004F;
/// How many texels of the shadow map a shadow's stand-in may stray by: a shadow is looked up in nine samples 1.25
/// texels apart, each between four texels, so that its edge is softened over as many.
constexpr float kTexelsLost = 4;

/// The mesh whose shadow is drawn for something whose bounds look `share` of the view's height, in a shadow map whose
/// texels are `texel` across (0 for any size): that of something four times smaller, or simpler still where the
/// texels are coarser than that.
Mesh& ShadowLevelOf(Mesh& mesh, const ApparentSizes& sizes, const Bounds& bounds, float texel) {
    if (!mesh.MaySimplify()) return mesh;
    float share = sizes.ShareOfHeight(bounds, mesh.IsSpread()) * kShadowShare;
    if (texel > 0) share = std::min(share, kStandInLoss * glm::length(bounds.extents) / (kTexelsLost * texel));
    return mesh.LevelSoonFor(share);
}

/// Tiles are joined once the views batched have shown them alike this many times, so that a moving view, whose tiles
/// come and go, does not join a new set at every frame...
constexpr int kSightingsToJoin = 3;
/// ...and forgotten once none has shown them for this many.
constexpr std::uint32_t kBatchingsToForget = 600;
/// At most this many sets of tiles are followed at once, the least lately shown forgotten first.
constexpr std::size_t kMostJoined = 16;

/// The item of a key whose tile is drawn by the mesh that joins its set.
constexpr std::uint32_t kLeftOut = std::numeric_limits<std::uint32_t>::max();
/// A slot of the table of runs that holds none.
constexpr std::uint32_t kNoRun = std::numeric_limits<std::uint32_t>::max();

/// One mesh of the triangles of `meshes`, in their order.
MeshData JoinedData(std::span<const Mesh* const> meshes) {
    MeshData joined;
    std::size_t vertices = 0, indices = 0;
    for (const Mesh* mesh : meshes) {
        vertices += mesh->Data().vertices.size();
        indices += mesh->Data().indices.size();
    }
    joined.vertices.reserve(vertices);
    joined.indices.reserve(indices);
    for (const Mesh* mesh : meshes) {
        const auto first = static_cast<std::uint32_t>(joined.vertices.size());
        joined.vertices.insert(joined.vertices.end(), mesh->Data().vertices.begin(), mesh->Data().vertices.end());
        for (const std::uint32_t index : mesh->Data().indices) joined.indices.push_back(first + index);
    }
    return joined;
}

}  // namespace

bool ShadowReceivers::Shade(const Bounds& bounds, Vector3 sunDirection, float slack) const {
    // Each point of the box casts a shadow along the sun, down to the lowest height, so the shadow lies in the hull
    // around the box and what it casts on that height.
    if (sunDirection.y >= 0) return true;
    const Vector2 slope = Vector2(sunDirection.x, sunDirection.z) / -sunDirection.y;
    const Vector2 drops = glm::max(Vector2(bounds.Min().y, bounds.Max().y) - lowest, 0.0F);
    const Vector2 low = glm::min(slope * drops.x, slope * drops.y);
    const Vector2 high = glm::max(slope * drops.x, slope * drops.y);
    const Bounds cast = Bounds::FromMinMax({bounds.Min().x + low.x, lowest, bounds.Min().z + low.y},
                                           {bounds.Max().x + high.x, lowest, bounds.Max().z + high.y});
    return seen.TouchesHull(bounds, cast, margin + slack);
}

DrawList::~DrawList() {
    for (const Joined& joined : _joined) Destroy(joined.mesh);
}

void DrawList::Clear() {
    _items.clear();
    _instances.clear();
    _overrides.clear();
    _occluders.clear();
}

void DrawList::AddOccluder(const Bounds& occluder) {
    _occluders.push_back(occluder);
}

void DrawList::Add(Mesh& mesh, Material& material, const ShaderValues& values, const Matrix4& matrix, bool castsShadow,
                   float phase) {
    MeshInstance& instance = AddGroup(mesh, material, values, mesh.GetBounds().Transformed(matrix), 1).front();
    instance.SetMatrix(matrix);
    instance.motion.w = phase;
    _items.back().castsShadow = castsShadow && !material.IsTransparent();
    _items.back().batch.mirrored = glm::determinant(glm::mat3(matrix)) < 0;
}

void DrawList::AddTiles(const Mesh& whole, Material& material, const ShaderValues& values, const Matrix4& matrix,
                        bool castsShadow, float phase) {
    ++_lastTilesOf;
    for (const Ref<Mesh>& tile : whole.Tiles()) {
        Add(*tile, material, values, matrix, castsShadow, phase);
        _items.back().tilesOf = _lastTilesOf;
    }
}

std::span<MeshInstance> DrawList::AddGroup(Mesh& mesh, Material& material, const ShaderValues& values,
                                           const Bounds& bounds, std::size_t count) {
    MeshInstance instance = MeshInstance::Default();
    instance.Take(material.Values());
    const ShaderValues* overrides = instance.Take(values) ? nullptr : Shared(values);
    _items.push_back({{&mesh, &material, overrides, false, _instances.size(), count}, bounds, false});
    _instances.insert(_instances.end(), count, instance);
    return std::span(_instances).last(count);
}

const ShaderValues* DrawList::Shared(const ShaderValues& values) {
    for (const ShaderValues* known : _overrides) {
        if (HasUniformsOf(*known, values) && HasUniformsOf(values, *known)) return known;
    }
    return _overrides.emplace_back(&values);
}

void DrawList::BatchVisible(const View& view, DrawBatches& result) {
    const Frustum frustum(view.ViewProjection());
    const Vector3 forward = view.Forward();
    const std::optional<Vector3> eye = view.orthographicSize > 0 ? std::nullopt : std::optional<Vector3>(view.position);
    const ApparentSizes sizes(view);
    ClearRuns();
    _tiledKeys.clear();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const auto& [batch, bounds, castsShadow, tilesOf] = _items[i];
        if (!frustum.Touches(bounds) || IsOccluded(bounds, forward, eye)) continue;
        const bool transparent = batch.material->IsTransparent();
        if (tilesOf > 0 && !transparent) _tiledKeys.push_back(static_cast<std::uint32_t>(_keys.size()));
        AddKey({transparent, batch.material->Order(), transparent ? -glm::dot(bounds.center, forward) : 0,
                Address(batch.material), Address(&LevelOf(*batch.mesh, sizes, bounds)), batch.mirrored,
                Address(batch.overrides)},
               static_cast<std::uint32_t>(i));
    }
    Merge(result, true);
}

void DrawList::BatchShadowCasters(const Frustum& frustum, Vector3 sunDirection, const View& seenFrom,
                                  DrawBatches& result, const std::optional<ShadowReceivers>& receivers, float texel) {
    const ApparentSizes sizes(seenFrom);
    ClearRuns();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const auto& [batch, bounds, castsShadow, tilesOf] = _items[i];
        if (castsShadow && frustum.Touches(bounds) && (!receivers || receivers->Shade(bounds, sunDirection)) &&
            !IsOccluded(bounds, sunDirection))
            AddKey({.material = Address(batch.material),
                    .mesh = Address(&ShadowLevelOf(*batch.mesh, sizes, bounds, texel))},
                   static_cast<std::uint32_t>(i));
    }
    Merge(result, false);
}

// A view is mostly a few meshes drawn many times over. Its items are gathered into runs of one key as they are culled,
// only the runs are sorted, and the items of each stay in the order they came in: the order of a sort of them all,
// which took three times as long for a crowd twice as large. Gathered as they are culled, the keys are read once more
// and no longer three times: a crowd of 4,000 did not keep them in the processor's cache.
void DrawList::ClearRuns() {
    _keys.clear();
    _runs.clear();
    _runSlots.assign(64, kNoRun);
}

std::uint32_t DrawList::RunOf(const RunKey& key, std::uint32_t item) {
    // Adding zero makes the two zeros one, as they compare.
    std::size_t hash = key.material;
    for (const std::size_t part : {std::size_t(key.mesh), std::size_t(key.overrides),
                                   std::size_t(std::bit_cast<std::uint32_t>(key.nearness + 0.0F)),
                                   std::size_t(key.order), std::size_t(key.transparent) << 1 | key.mirrored})
        hash = (hash ^ part) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
    const std::size_t mask = _runSlots.size() - 1;
    std::size_t slot = hash & mask;
    for (; _runSlots[slot] != kNoRun; slot = (slot + 1) & mask) {
        const Run& run = _runs[_runSlots[slot]];
        if (run.hash == hash && run.key == key) return _runSlots[slot];
    }
    const auto run = static_cast<std::uint32_t>(_runs.size());
    _runs.push_back({key, hash, item});
    _runSlots[slot] = run;
    if (_runs.size() * 2 > _runSlots.size()) {
        _runSlots.assign(_runSlots.size() * 2, kNoRun);
        const std::size_t wider = _runSlots.size() - 1;
        for (std::uint32_t each = 0; each < _runs.size(); ++each) {
            std::size_t at = _runs[each].hash & wider;
            while (_runSlots[at] != kNoRun) at = (at + 1) & wider;
            _runSlots[at] = each;
        }
    }
    return run;
}

void DrawList::AddKey(const RunKey& key, std::uint32_t item) {
    const std::uint32_t run = RunOf(key, item);
    const DrawBatch& batch = _items[item].batch;
    const auto copies = static_cast<std::uint32_t>(batch.instanceCount);
    ++_runs[run].keys;
    _runs[run].copies += copies;
    _keys.push_back({run, item, static_cast<std::uint32_t>(batch.firstInstance), copies});
}

void DrawList::JoinTiles() {
    ++_batchings;
    // The tiles of one mesh in one material, in the order they were added.
    struct Set {
        std::uint32_t tilesOf;
        std::uintptr_t material;
        std::vector<std::uint32_t> keys;
    };
    std::vector<Set> sets;
    if (_tiledKeys.size() > 1) {
        for (const std::uint32_t key : _tiledKeys) {
            const std::uint32_t tilesOf = _items[_keys[key].item].tilesOf;
            const std::uintptr_t material = _runs[_keys[key].run].key.material;
            auto set = std::ranges::find_if(
                sets, [&](const Set& each) { return each.tilesOf == tilesOf && each.material == material; });
            if (set == sets.end()) set = sets.insert(sets.end(), {tilesOf, material, {}});
            set->keys.push_back(key);
        }
    }
    // A key that leaves its run takes its copies along.
    const auto leave = [&](const Key& key) {
        --_runs[key.run].keys;
        _runs[key.run].copies -= key.copies;
    };
    bool leftOut = false;
    std::vector<const Mesh*> meshes;
    std::vector<std::uint64_t> versions;
    for (const Set& set : sets) {
        if (set.keys.size() < 2) continue;
        meshes.clear();
        versions.clear();
        for (const std::uint32_t key : set.keys) {
            meshes.push_back(reinterpret_cast<const Mesh*>(_runs[_keys[key].run].key.mesh));
            versions.push_back(meshes.back()->DataVersion());
        }
        auto joined = std::ranges::find(_joined, versions, &Joined::versions);
        if (joined == _joined.end()) joined = _joined.insert(_joined.end(), {versions, {}, 0, 0});
        joined->lastSeen = _batchings;
        if (!joined->mesh && ++joined->sightings >= kSightingsToJoin)
            joined->mesh = Assets::Create<Mesh>(meshes.front()->Path(), JoinedData(meshes));
        if (!joined->mesh) continue;
        Key& first = _keys[set.keys.front()];
        RunKey key = _runs[first.run].key;
        key.mesh = Address(joined->mesh.Get());
        leave(first);
        first.run = RunOf(key, first.item);
        ++_runs[first.run].keys;
        _runs[first.run].copies += first.copies;
        for (const std::uint32_t other : std::span(set.keys).subspan(1)) {
            leave(_keys[other]);
            _keys[other].item = kLeftOut;
        }
        leftOut = true;
    }
    if (leftOut) std::erase_if(_keys, [](const Key& key) { return key.item == kLeftOut; });

    const auto forget = [&](const Joined& joined) {
        const bool stale = _batchings - joined.lastSeen > kBatchingsToForget;
        if (stale) Destroy(joined.mesh);
        return stale;
    };
    std::erase_if(_joined, forget);
    while (_joined.size() > kMostJoined) {
        const auto oldest = std::ranges::min_element(_joined, {}, &Joined::lastSeen);
        Destroy(oldest->mesh);
        _joined.erase(oldest);
    }
}

void DrawList::Merge(DrawBatches& result, bool joinTiles) {
    if (joinTiles) JoinTiles();
    _runOrder.clear();
    for (std::uint32_t run = 0; run < _runs.size(); ++run) {
        if (_runs[run].keys > 0) _runOrder.push_back(run);
    }
    std::ranges::sort(_runOrder, [&](std::uint32_t a, std::uint32_t b) { return _runs[a].key < _runs[b].key; });
    result.batches.clear();
    const auto drawOf = [](const RunKey& key) { return std::tie(key.material, key.mesh, key.mirrored, key.overrides); };
    const RunKey* last = nullptr;
    std::uint32_t copies = 0;
    for (const std::uint32_t each : _runOrder) {
        Run& run = _runs[each];
        if (!last || drawOf(run.key) != drawOf(*last)) {
            const DrawBatch& item = _items[run.item].batch;
            result.batches.push_back(
                {reinterpret_cast<Mesh*>(run.key.mesh), item.material, item.overrides, item.mirrored, copies, 0});
        }
        last = &run.key;
        result.batches.back().instanceCount += run.copies;
        run.next = copies;
        copies += run.copies;
    }
    // The copies are read once, in the order they were added, each written where its run's go: gathering each run's
    // in turn read them all over again for each run, which a crowd twice as large no longer kept in the cache.
    result.instances.resize(copies);
    for (const Key& key : _keys) {
        std::uint32_t& to = _runs[key.run].next;
        std::copy_n(_instances.begin() + static_cast<std::ptrdiff_t>(key.firstCopy), key.copies,
                    result.instances.begin() + static_cast<std::ptrdiff_t>(to));
        to += key.copies;
    }
}

bool DrawList::IsOccluded(const Bounds& bounds, Vector3 direction, std::optional<Vector3> eye) const {
    // What an occluder hides, the points whose rays pass through it, is convex, as the box is: where the rays from each
    // corner of the box pass through it, so do those from inside. Along each axis a corner takes one of two
    // coordinates, so the eight rays meet each slab of the occluder in one of two ways: worked out once each, as the
    // first corner's ray is followed, and for the others only once that one passes through.
    const Vector3 low = bounds.Min();
    const Vector3 size = bounds.Size();
    const float reach = eye ? 1 : std::numeric_limits<float>::infinity();
    return std::ranges::any_of(_occluders, [&](const Bounds& occluder) {
        if (eye ? eye->y <= occluder.Min().y : direction.y >= 0) return false;
        const Vector3 slabLow = occluder.Min();
        const Vector3 slabHigh = occluder.Max();
        std::array<std::array<SlabCrossing, 2>, 3> slabs;
        const auto work = [&](int axis, int side) {
            const float from = low[axis] + size[axis] * static_cast<float>(side);
            const float ray = eye ? (*eye)[axis] - from : -direction[axis];
            slabs[axis][side] = CrossingOf(slabLow[axis], slabHigh[axis], from, ray);
        };
        float enter = 0;
        float leave = reach;
        for (int axis = 0; axis < 3; ++axis) {
            work(axis, 0);
            if (!Narrow(slabs[axis][0], enter, leave)) return false;
        }
        for (int axis = 0; axis < 3; ++axis) work(axis, 1);
        for (int corner = 1; corner < 8; ++corner) {
            enter = 0;
            leave = reach;
            for (int axis = 0; axis < 3; ++axis) {
                if (!Narrow(slabs[axis][(corner >> axis) & 1], enter, leave)) return false;
            }
        }
        return true;
    });
}

std::optional<Vector2> DrawList::VisibleHeights(const View& view) const {
    const Frustum frustum(view.ViewProjection());
    std::optional<Vector2> heights;
    for (const Item& item : _items) {
        if (item.batch.material->IsTransparent() || !frustum.Touches(item.bounds)) continue;
        const Vector2 own(item.bounds.Min().y, item.bounds.Max().y);
        heights = heights ? Vector2(std::min(heights->x, own.x), std::max(heights->y, own.y)) : own;
    }
    return heights;
}

float DrawList::Clearance(const View& view) const {
    const Frustum frustum(view.ViewProjection());
    std::optional<float> nearest;
    for (const Item& item : _items) {
        const float distance =
            glm::distance(view.position, glm::clamp(view.position, item.bounds.Min(), item.bounds.Max()));
        if ((!nearest || distance < *nearest) && frustum.Touches(item.bounds)) nearest = distance;
    }
    return nearest.value_or(0);
}

std::optional<Bounds> DrawList::CasterBounds(const Matrix4& transform) const {
    std::optional<Bounds> all;
    for (const Item& item : _items) {
        if (!item.castsShadow) continue;
        const Bounds own = item.bounds.Transformed(transform);
        if (!all) all = own;
        all->Encapsulate(own);
    }
    return all;
}

}  // namespace paxhaven
