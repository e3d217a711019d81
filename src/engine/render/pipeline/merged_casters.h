#pragma once

#include <unordered_set>
#include <vector>

#include "engine/render/gl/gl_geometry.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/mesh_instance.h"

namespace paxhaven {

class Mesh;

/// Shadow casters of many meshes drawn as one: their triangles are put in the world's place on the processor, so that
/// a shadow map needs a draw for all of them instead of one for each mesh. What stood still since the frame before is
/// kept on the GPU and sent again only when that changes; what moves is sent each frame. Of a closed surface, only the
/// triangles that face the sun are drawn: the nearest of it to the sun is always one of those.
class MergedCasters {
public:
    /// A figure's limbs are moved by the vertex shader, so its copies are drawn as instances instead.
    static bool Takes(const Mesh& mesh);

    /// Adds copies of a mesh to the next Draw. The mesh must stay alive and unchanged until then. A double-sided one
    /// keeps every triangle.
    void Add(const Mesh& mesh, std::span<const MeshInstance> instances, bool doubleSided);
    /// Draws what was added since the last Draw, lit along `sunDirection`, with a program in use that takes world
    /// positions at location 0, and forgets it. Gives the number of draws. A triangle whose shadow falls nowhere that
    /// `receivers` sees is left out; of those that stand still, one whose shadow falls within `slack` is kept, and
    /// they are sent again once the view has moved further.
    int Draw(Vector3 sunDirection, const std::optional<ShadowReceivers>& receivers = {}, float slack = 0);

private:
    struct Key {
        std::uint64_t data;
        std::array<Vector4, 3> rows;
        bool doubleSided;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Caster {
        Key key;
        const Mesh* mesh;
    };
    struct Part {
        std::vector<Key> keys;
        /// Where the sun shone from when they were sent, and where the view might show shadows then, widened by the
        /// slack.
        Vector3 sunDirection;
        std::optional<ShadowReceivers> receivers;
        GlGeometry geometry;
        std::size_t indexCount = 0;
    };

    /// Gives the part the casters' triangles, unless it holds these already. Gives whether it has any.
    static bool Fill(Part& part, std::span<const Caster> casters, Vector3 sunDirection,
                     const std::optional<ShadowReceivers>& receivers, float slack, bool keep);

    std::vector<Caster> _added;
    std::unordered_set<Key, KeyHash> _before;
    std::vector<Caster> _still, _moving;
    Part _stillPart, _movingPart;
};

}  // namespace paxhaven
