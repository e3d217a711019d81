#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/render/gl/gl_geometry.h"
#include "engine/render/mesh_data.h"

namespace paxhaven {

class GlProgram;
struct MeshInstance;

/// Triangles for drawing with. They stay readable, and are sent to the GPU when they are first drawn.
class Mesh final : public Asset {
    REFLECTED(Mesh, Asset);

public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    /// Shared meshes of MeshData's shapes. Content names them "engine/meshes/cube" and so on.
    static const Ref<Mesh>& Cube();
    static const Ref<Mesh>& Quad();
    static const Ref<Mesh>& Plane();

    const MeshData& Data() const { return _data; }
    /// Throws if an index is out of range.
    void SetData(MeshData data);
    const Bounds& GetBounds() const { return _bounds; }

    /// A cheaper mesh that is drawn in this one's place wherever it looks smaller than `share` of the view's height
    /// (see ShareOfView). It may have a simpler one of its own. Null draws this mesh at any size.
    void SetSimpler(Ref<Mesh> simpler, float share);
    const Ref<Mesh>& Simpler() const { return _simpler; }
    /// This mesh, or the simplest of its stand-ins that suits something that looks `share` of the view's height.
    Mesh& LevelFor(float share);
    /// A large mesh may be drawn as tiles that together hold its triangles, each culled and simplified by itself.
    /// Empty for a mesh that is drawn whole.
    void SetTiles(std::vector<Ref<Mesh>> tiles) { _tiles = std::move(tiles); }
    const std::vector<Ref<Mesh>>& Tiles() const { return _tiles; }
    /// A tile holds many small things spread across it, the nearest of which looks largest: its level is chosen by how
    /// large they look where it comes nearest to the eye, and not at its middle.
    void SetSpread(bool spread) { _spread = spread; }
    bool IsSpread() const { return _spread; }

    /// With a program in use whose vertex shader is mesh.vert.
    void Draw(GlProgram& program, std::span<const MeshInstance> instances);

private:
    MeshData _data;
    Bounds _bounds;
    /// The lowest pivot of any limb, or 0 if it has none.
    float _hipHeight = 0;
    Ref<Mesh> _simpler;
    float _simplerBelow = 0;
    std::vector<Ref<Mesh>> _tiles;
    bool _spread = false;
    GlGeometry _uploaded;
    bool _changed = false;
};

}  // namespace paxhaven
