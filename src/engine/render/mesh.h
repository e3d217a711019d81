#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/asset.h"
#include "engine/core/function.h"
#include "engine/render/gl/gl_geometry.h"
#include "engine/render/mesh_data.h"

namespace paxhaven {

class GlProgram;
struct MeshInstance;

/// Makes the stand-ins of a group of meshes, such as those of every part of a model, together and only once. It may
/// do so in steps, which the frames take one after another.
class LevelMaker {
public:
    virtual ~LevelMaker() = default;

    bool IsMade() const { return _made; }
    /// Whether it is in line to be made over the next frames, or was.
    bool IsWaiting() const { return _waiting; }
    /// Takes the steps that are left.
    void MakeOnce() {
        while (!_made) _made = Step();
    }

private:
    friend class Mesh;

    /// Takes the next step; true once each mesh of the group has its stand-ins (Mesh::SetSimpler).
    virtual bool Step() = 0;

    bool _made = false, _waiting = false;
};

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

    /// Reads the data first where it is yet to be read (SetDataLater).
    const MeshData& Data() const {
        if (_later) ReadLater();
        return _data;
    }
    /// Throws if an index is out of range.
    void SetData(MeshData data);
    /// Data that `read` gives when the mesh is first read or drawn, of which the box and the lowest pivot of a limb
    /// (VertexExtent) and the triangles' count are known already, as of a mesh kept in a file: a game that draws
    /// nothing holds only the meshes that it reads, and one that draws holds those of models that it draws up close.
    /// `read` runs once, on the main thread, and gives that many triangles, whose indices are in range.
    void SetDataLater(const VertexExtent& extent, std::size_t triangles, Function<MeshData()> read);
    /// Whether the data is yet to be read.
    bool IsReadLater() const { return static_cast<bool>(_later); }
    /// Without reading the data.
    std::size_t TriangleCount() const { return _later ? _laterTriangles : _data.TriangleCount(); }
    const Bounds& GetBounds() const { return _bounds; }
    /// Tells one set of data from every other that any mesh has held, so that what is worked out from it may be kept.
    std::uint64_t DataVersion() const { return _dataVersion; }
    /// Whether the mesh is a figure's, whose limbs the vertex shader moves.
    bool HasLimbs() const { return _hipHeight > 0; }
    /// MeshData::ClosedTriangles, worked out once.
    const std::vector<MeshData::Closure>& ClosedTriangles() const;
    /// Works out ClosedTriangles of those meshes that have yet to, on several threads when they are many, as the first
    /// frame's shadow casters are. Nothing else may use the meshes meanwhile.
    static void WorkOutClosedTriangles(std::span<const Mesh* const> meshes);
    bool KnowsClosedTriangles() const { return _closedTriangles.has_value(); }

    /// A cheaper mesh that is drawn in this one's place wherever it looks smaller than `share` of the view's height
    /// (see ShareOfView). It may have a simpler one of its own. Null draws this mesh at any size.
    void SetSimpler(Ref<Mesh> simpler, float share);
    /// Stand-ins that `maker` makes when they are first needed, which is where this mesh looks smaller than `upTo` of
    /// the view's height. Until then it is drawn itself.
    void SetSimplerLater(std::shared_ptr<LevelMaker> maker, float upTo);
    /// Makes the stand-ins first if they are yet to be made.
    const Ref<Mesh>& Simpler() const;
    /// The stand-in made so far, without making any.
    const Ref<Mesh>& MadeSimpler() const { return _simpler; }
    /// The share of the view's height below which Simpler is drawn.
    float SimplerBelow() const { return _simplerBelow; }
    /// Whether it has stand-ins, or may have once they are made.
    bool MaySimplify() const { return _simpler || _maker; }
    /// This mesh, or the simplest of its stand-ins that suits something that looks `share` of the view's height.
    /// Makes the stand-ins first if they are yet to be made.
    Mesh& LevelFor(float share);
    /// The same, but where the stand-ins that this calls for are yet to be made, they are put in line to be made
    /// over the next frames (MakeWaitingLevels) and this mesh is given. Inside a MakeLevelsAtOnce they are made now.
    Mesh& LevelSoonFor(float share);

    /// Takes the steps of the stand-ins in line, first asked first made, until `seconds` have gone by, and at least
    /// one. A frame does this with a share of its time, so that a view that suddenly needs many does not stall.
    static void MakeWaitingLevels(double seconds);
    /// While one lives, LevelSoonFor makes the stand-ins it needs at once: a picture taken of a view is the same
    /// however soon after loading it is taken.
    class MakeLevelsAtOnce {
    public:
        MakeLevelsAtOnce();
        ~MakeLevelsAtOnce();
        MakeLevelsAtOnce(const MakeLevelsAtOnce&) = delete;
        MakeLevelsAtOnce& operator=(const MakeLevelsAtOnce&) = delete;
    };
    /// A large mesh may be drawn as tiles that together hold its triangles, each culled and simplified by itself.
    /// Empty for a mesh that is drawn whole. Once it has tiles the mesh lets go of its own triangles, which the tiles
    /// hold, and keeps only its bounds, which take in every tile's.
    void SetTiles(std::vector<Ref<Mesh>> tiles);
    const std::vector<Ref<Mesh>>& Tiles() const { return _tiles; }
    /// A tile holds many small things spread across it, the nearest of which looks largest: its level is chosen by how
    /// large they look where it comes nearest to the eye, and not at its middle.
    void SetSpread(bool spread) { _spread = spread; }
    bool IsSpread() const { return _spread; }

    /// With a program in use whose vertex shader is mesh.vert.
    void Draw(GlProgram& program, std::span<const MeshInstance> instances);

private:
    void ReadLater() const;

    mutable MeshData _data;
    mutable Function<MeshData()> _later;
    std::size_t _laterTriangles = 0;
    Bounds _bounds;
    /// The lowest pivot of any limb, or 0 if it has none.
    float _hipHeight = 0;
    std::uint64_t _dataVersion = 0;
    mutable std::optional<std::vector<MeshData::Closure>> _closedTriangles;
    /// Makes the stand-ins if they are yet to be made.
    void MakeLevels() const;

    Ref<Mesh> _simpler;
    float _simplerBelow = 0;
    mutable std::shared_ptr<LevelMaker> _maker;
    float _makeBelow = 0;
    std::vector<Ref<Mesh>> _tiles;
    bool _spread = false;
    GlGeometry _uploaded;
    bool _changed = false;
};

}  // namespace paxhaven
