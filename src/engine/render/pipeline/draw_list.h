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
    /// What the items of one run share: they are drawn together, and the runs sort as they are drawn.
    struct RunKey {
        bool transparent;
        int order;
        float nearness;
        std::uintptr_t material;
        std::uintptr_t mesh;
        bool mirrored;
        std::uintptr_t overrides;

        auto operator<=>(const RunKey&) const = default;
    };
    /// The items of a view that share their key, and their copies. Their keys stay in the order of their items.
    struct Run {
        RunKey key;
        std::size_t hash;
        /// Of its first key.
        std::uint32_t item;
        std::uint32_t keys = 0;
        std::uint32_t copies = 0;
        /// Where its next copy goes in the batches.
        std::uint32_t next = 0;
    };
    /// An item in view: what copying its copies reads, and no more, a few bytes for each figure of a crowd.
    struct Key {
        std::uint32_t run;
        std::uint32_t item;
        /// Of its item.
        std::uint32_t firstCopy;
        std::uint32_t copies;
    };

    /// Tiles of one mesh drawn as one: their meshes' data, in the order drawn, and the mesh that joins them once it is
    /// made.
    struct Joined {
        std::vector<std::uint64_t> versions;
        Ref<Mesh> mesh;
        int sightings = 0;
        std::uint32_t lastSeen = 0;
    };

    /// Starts the runs of a view afresh.
    void ClearRuns();
    /// The run of that key, which it starts if there is none; `item` is the item of the key that asks.
    std::uint32_t RunOf(const RunKey& key, std::uint32_t item);
    /// Adds an item in view to the run of that key.
    void AddKey(const RunKey& key, std::uint32_t item);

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
    /// The runs by their hashes, a power of two of them, at most half of them taken.
    std::vector<std::uint32_t> _runSlots;
    std::vector<std::uint32_t> _runOrder;
    std::vector<Bounds> _occluders;
    std::uint32_t _lastTilesOf = 0;
    /// The keys of a view's opaque tiles.
    std::vector<std::uint32_t> _tiledKeys;
    std::vector<Joined> _joined;
    /// How many times a view was batched: the clock by which joined tiles are forgotten.
    std::uint32_t _batchings = 0;
};

}  // namespace paxhaven
