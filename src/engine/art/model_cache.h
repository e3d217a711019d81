#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/model_parameters.h"
#include "engine/core/function.h"
#include "engine/render/mesh_data.h"

namespace paxhaven {

/// A mesh of a model: its data, or, as the model cache gives it, what is known of it and how to read it from the entry
/// when it is first needed.
struct StoredMesh {
    MeshData data;
    /// Empty where `data` is the whole mesh.
    Function<MeshData()> read;
    VertexExtent extent;
    std::size_t triangles = 0;

    StoredMesh() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a mesh built is stored as it is.
    StoredMesh(MeshData mesh) : data(std::move(mesh)), triangles(data.TriangleCount()) {}
    bool IsEmpty() const { return triangles == 0; }
    /// The data, read now where it is yet to be read.
    MeshData Take() && { return read ? read() : std::move(data); }
};

/// What a recipe was built into up close.
struct BuiltModel {
    struct Part {
        std::string name;
        int parent = -1;
        Vector3 position;
        Quaternion rotation{1, 0, 0, 0};
        StoredMesh solid, glass;
    };
    /// Of a body that is drawn in tiles.
    struct Tile {
        int x = 0, z = 0;
        bool translucent = false;
        StoredMesh mesh;
    };
    std::vector<Part> parts;
    std::vector<Tile> tiles;
    Bounds bounds;
    /// The recipe's `detail:`.
    float detail = 0;
};

/// What a recipe was built into for being seen from afar, at each level.
struct BuiltFarLevels {
    static constexpr std::size_t kLevels = 3;
    using Levels = std::array<MeshData, kLevels>;

    /// The recipe from afar leaves out moving parts: the model is drawn in full at every distance.
    bool inFull = false;
    std::array<float, kLevels> lost{};
    /// Of each part, solid and glass.
    std::vector<std::array<Levels, 2>> parts;
    /// Of each tile, in the order of BuiltModel::tiles, with where it lies: a body built anew may lie in other tiles.
    struct Tile {
        int x = 0, z = 0;
        bool translucent = false;
        Levels levels;
    };
    std::vector<Tile> tiles;
};

/// Keeps what recipes were built into from one run to the next, beside the program, so that a start loads the meshes
/// instead of building them again. An entry holds the files that its recipe was built from, where they were found and
/// a fingerprint of each one's content, and the version of the code that built it: an entry whose recipe, presets or
/// palette have changed since, or are now found elsewhere, or that another build of the game wrote, is not used, and
/// is replaced once the model is built again. So is one that is cut short or damaged. Main thread only.
class ModelCache {
public:
    /// Where the entries are; empty keeps none. Defaults to ContentFolders::Cache().
    static void SetFolder(std::filesystem::path folder);

    /// Nothing if there is no sound entry for the model. The whole entry is checked now, and its meshes are read from
    /// it when they are first needed (StoredMesh::read), on the main thread.
    static std::optional<BuiltModel> Load(std::string_view recipe, const ModelParameters& parameters);
    static std::optional<BuiltFarLevels> LoadFar(std::string_view recipe, const ModelParameters& parameters);
    /// `files` are those that the recipe was built from, relative to the content folders. A failure to write is no
    /// fault: the model is built again next time.
    static void Store(std::string_view recipe, const ModelParameters& parameters, const std::set<std::string>& files,
                      const BuiltModel& model);
    static void StoreFar(std::string_view recipe, const ModelParameters& parameters, const std::set<std::string>& files,
                         const BuiltFarLevels& levels);
};

}  // namespace paxhaven
