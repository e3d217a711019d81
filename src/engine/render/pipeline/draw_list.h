#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/pipeline/mesh_instance.h"
#include "engine/render/view.h"

namespace paxhaven {

class Material;
class Mesh;

/// One mesh in one material, and all the copies of it that are drawn at once.
struct DrawBatch {
    Mesh* mesh;
    Material* material;
    /// A renderer's values if some of them do not fit in an instance, else null.
    const ShaderValues* overrides;
    bool mirrored;
    std::size_t firstInstance;
    std::size_t instanceCount;
};

struct DrawBatches {
    std::vector<DrawBatch> batches;
    std::vector<MeshInstance> instances;

    std::span<const MeshInstance> InstancesOf(const DrawBatch& batch) const {
        return std::span(instances).subspan(batch.firstInstance, batch.instanceCount);
    }
};

/// Where the shadows that a view shows may fall: what it sees, out to where they fade, and nothing below the lowest
/// of the solid things in it.
struct ShadowReceivers {
    Frustum seen;
    float lowest;
    /// How far beside what the view sees a shadow may still darken it: its soft edge, and where a surface looks it up.
    float margin;
    /// How far above itself a surface looks up its shadow: what lies lower on it casts none on it.
    float rise = 0;
    /// Of what it sees, near and far, if they are known.
    std::array<Vector3, 8> corners{};

    /// Whether a shadow of what lies in the box, from a sun along `sunDirection`, may fall there, or within `slack`
    /// of it.
    bool Shade(const Bounds& bounds, Vector3 sunDirection, float slack = 0) const;
};

/// Everything that a camera might draw in a frame, and its culling and batching. Needs no context.
/// What is added must stay alive and unchanged until the list is cleared.
class DrawList {
public:
    DrawList() = default;
    DrawList(DrawList&&) = default;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    void Clear();

    /// `phase`, from 0 to 1, keeps figures from walking in step.
    void Add(Mesh& mesh, Material& material, const ShaderValues& values, const Matrix4& matrix, bool castsShadow,
             float phase = 0);
    /// Adds the tiles of a mesh drawn in tiles (Mesh::Tiles), each culled and simplified by itself. The opaque tiles
    /// in view that share a material are drawn as one once a view has shown the same ones at the same levels for a
    /// while: a large scenery would otherwise take a draw for each tile.
    void AddTiles(const Mesh& whole, Material& material, const ShaderValues& values, const Matrix4& matrix,
                  bool castsShadow, float phase = 0);
    /// An opaque box, such as the slab under a roof, or a level rectangle (see Occluder).
    void AddOccluder(const Bounds& occluder);
    /// Adds copies that are culled and sorted as one and cast no shadow. Fill in their matrices before adding more.
    std::span<MeshInstance> AddGroup(Mesh& mesh, Material& material, const ShaderValues& values, const Bounds& bounds,
                                     std::size_t count);

    /// What is in view, in the order of drawing: the opaque, then the transparent from back to front. What lies wholly
    /// behind an occluder as the view sees it is left out, and a mesh that looks small is drawn as its simpler
    /// stand-in.
    void BatchVisible(const View& view, DrawBatches& result);
    /// What casts a shadow into the frustum, from a sun that shines along `sunDirection`. A caster that lies wholly in
    /// the shadow of an occluder is left out, and so is one whose shadow falls nowhere that `receivers` sees. Each is
    /// drawn as it would be from four times as far as `seenFrom`, or simpler where the map's texels, `texel` across,
    /// are coarser than that: a shadow shows only an outline, and that softened.
    void BatchShadowCasters(const Frustum& frustum, Vector3 sunDirection, const View& seenFrom, DrawBatches& result,
                            const std::optional<ShadowReceivers>& receivers = {}, float texel = 0);
    /// The heights between which the solid things in view lie, lowest first.
    std::optional<Vector2> VisibleHeights(const View& view) const;
    /// How far the nearest thing in view is from the camera; 0 if nothing is in view.
    float Clearance(const View& view) const;
    /// The box around everything that casts a shadow, once it is transformed.
    std::optional<Bounds> CasterBounds(const Matrix4& transform) const;

private:
    struct Item {
        DrawBatch batch;
        Bounds bounds;
        bool castsShadow;
        /// The tiles of one mesh added at once share a number, from 1, and their copy.
        std::uint32_t tilesOf = 0;
    };
    /// Sorts as the items are drawn.
    struct Key {
        bool transparent;
        int order;
        float nearness;
        std::uintptr_t material;
        std::uintptr_t mesh;
        bool mirrored;
        std::uintptr_t overrides;
        std::uint32_t item;
        /// Of its item.
        std::uint32_t copies;

        auto operator<=>(const Key&) const = default;
    };
    /// A key less its item: the keys of one run, which differ only in their items.
    struct Run {
        std::size_t hash;
        std::uint32_t first;
    };

    /// Tiles of one mesh drawn as one: their meshes' data, in the order drawn, and the mesh that joins them once it is
    /// made.
    struct Joined {
        std::vector<std::uint64_t> versions;
        Ref<Mesh> mesh;
        int sightings = 0;
        std::uint32_t lastSeen = 0;
    };

    /// Gathers the keys into runs and puts the runs in the order of drawing, which is that of a sort of the keys, in
    /// time that grows as their number does.
    void GatherRuns();

    /// The first set of values in the list that needs the same uniforms, so that equal sets share a draw.
    const ShaderValues* Shared(const ShaderValues& values);
    void Merge(DrawBatches& result, bool joinTiles);
    /// Gives the first tile of each set of tiles in view that are drawn as one the mesh that joins them, and leaves out
    /// the keys of the others.
    void JoinTiles();
    /// Whether every ray from the box to `eye`, or along `-direction` if there is no eye, passes through one occluder.
    /// An occluder hides nothing from an eye or a sun below its base, whose faces that look down may not be drawn.
    bool IsOccluded(const Bounds& bounds, Vector3 direction, std::optional<Vector3> eye = {}) const;

    std::vector<Item> _items;
    std::vector<MeshInstance> _instances;
    std::vector<const ShaderValues*> _overrides;
    std::vector<Key> _keys;
    std::vector<Run> _runs;
    std::vector<std::uint32_t> _runOfKey, _runOrder, _runStart;
    std::vector<Bounds> _occluders;
    std::uint32_t _lastTilesOf = 0;
    std::size_t _tiledKeys = 0;
    std::vector<Joined> _joined;
    /// How many times a view was batched: the clock by which joined tiles are forgotten.
    std::uint32_t _batchings = 0;
};

}  // namespace paxhaven
