#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/model_parameters.h"
#include "engine/assets/asset.h"

namespace paxhaven {

class FarLevels;
class Mesh;
struct BuiltModel;
struct Geometry;

/// A map of plain values.
DECLARE_CODEC(ModelParameters, Other);

/// The meshes and anchors of a recipe, built when they are first asked for. Its address is the recipe's path, such as
/// "art/vehicles/fuel_truck". Content may also write `{ type: Model, _recipe: path, _with: { length: 12 } }`.
class Model final : public Asset {
    REFLECTED(Model, Asset);

public:
    /// The body, which comes first, a moving part or an anchor.
    struct Part {
        std::string name;
        /// The index of an earlier part; -1 for the body.
        int parent = -1;
        Vector3 position;
        Quaternion rotation{1, 0, 0, 0};
        /// Either may be empty.
        Ref<Mesh> solid, glass;
    };

    Model() = default;
    Model(std::string recipe, ModelParameters parameters) : _recipe(std::move(recipe)), _with(std::move(parameters)) {}

    /// The same model with some parameters changed. Equal requests give the same asset, so they are drawn at once.
    Ref<Model> With(const ModelParameters& changes) const;

    /// A faulty recipe is logged once and gives a magenta cube. Each mesh has simpler stand-ins for where it looks
    /// small (Mesh::Simpler), built from the recipe for being seen from afar, unless those would save little. They are
    /// built for all the meshes together when one of them first needs them.
    const std::vector<Part>& Parts() const;
    /// Builds the stand-ins now, if the parts are built and the stand-ins are not. A fault in the recipe from afar is
    /// logged.
    void BuildFarLevels() const;
    /// In its rest pose.
    Bounds GetBounds() const;

    void CheckContent(ContentCheck& check) const override;

    /// Lets go of the meshes of every model that nothing in a loaded scene shows, with their tiles and the stand-ins
    /// that no model kept shares, as an airport that has been left shows nothing of its own: the next request builds
    /// them again, from the model cache. A model whose stand-ins are in line to be made is kept. Gives how many models
    /// let go of their meshes.
    static int LetGoOfUnshown();

    /// The share of the view's height below which a model is drawn as built from afar, from further, and as one of a
    /// crowd far off.
    static constexpr float kFarShares[] = {0.2F, 0.05F, 0.02F};

private:
    friend class FarLevels;

    /// What the parts and tiles hold, for the model cache.
    BuiltModel Built() const;
    /// Takes the parts and tiles from the model cache.
    void Adopt(BuiltModel built) const;
    /// Leaves every mesh's stand-ins, and the tiles' of a body drawn in tiles, to be built when needed.
    void PrepareFarLevels(std::shared_ptr<FarLevels> far) const;
    /// Takes the levels from the model cache, if it holds them. False if it does not.
    bool LoadFarLevels(FarLevels& far) const;
    void StoreFarLevels(const FarLevels& far) const;
    /// Builds the recipe from afar at the next of `far`'s levels. False where it cannot be built, or leaves out moving
    /// parts (which sets its `inFull`): the model is then drawn in full at every distance.
    bool BuildFarLevel(FarLevels& far) const;
    /// Keeps the meshes of the level just built and lets go of its geometry, the tiles a few at a time. True once it
    /// has kept them all.
    bool KeepFarLevel(FarLevels& far) const;
    /// Gives every mesh its stand-ins from the levels built, the tiles a few at a time. True once it is done.
    bool AddFarLevels(FarLevels& far) const;

    std::string _recipe;
    ModelParameters _with;
    mutable std::vector<Part> _parts;
    mutable Bounds _bounds;
    mutable std::shared_ptr<FarLevels> _farLevels;
};

/// A colour of `art/palette.yaml`, or a formula such as "shirts(3)". Throws ContentError.
Color PaletteColor(std::string_view formula);

}  // namespace paxhaven
