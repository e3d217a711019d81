#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/model_parameters.h"
#include "engine/art/recipe/geometry.h"
#include "engine/core/json_fwd.h"

namespace paxhaven {

class YamlDocument;

/// The body of a model, a moving part of it, or an anchor, which has no geometry.
struct ModelNode {
    std::string name;
    /// The index of an earlier node; -1 for the body, which comes first.
    int parent = -1;
    Vector3 position;
    Quaternion rotation{1, 0, 0, 0};
    Geometry geometry;
};

/// Builds models from their `*.model.yaml` recipes, reading each file once. Everything throws ContentError.
class RecipeBook {
public:
    /// `path` is relative to the content folders and has no extension: "art/vehicles/fuel_truck".
    ///
    /// `far` builds the model for being seen from afar, at 1, or from further still, at 2: the shapes have fewer
    /// sides and no bevels (see BuildShape), and at 2 there is no lettering, no decals and no face that looks down.
    /// At 3, for one of a crowd far off, the shapes are as at 2. Recipes see it as `far` and may leave out more.
    ///
    /// `lost`, if given, is set to how far in metres the model from afar strays from the one up close, at most: the
    /// bevels and rounded corners it leaves out, how far its round shapes and letters are from round, and the size of
    /// the lettering, decals and parts it leaves out. Undersides are not counted, as the camera looks down.
    std::vector<ModelNode> Build(std::string_view path, const ModelParameters& parameters = {}, int far = 0,
                                 float* lost = nullptr);

    /// The size of the things that a recipe of many small things is made of, as its `detail:` says, or 0. From afar
    /// it is simplified where they, not the whole, look small.
    float DetailOf(std::string_view path);

    /// `usedAt` is where a missing file is reported.
    const Json& Recipe(std::string_view path, const Json* usedAt = nullptr);
    const Json& Preset(std::string_view path, const Json* usedAt = nullptr);
    const Json& Palette();

    /// While `files` is set, every file that is read goes into it, relative to the content folders, whether it was
    /// read before or not.
    void RecordReads(std::set<std::string>* files) { _read = files; }

private:
    const Json& Read(const std::string& file, const Json* usedAt);

    std::map<std::string, std::shared_ptr<const YamlDocument>> _documents;
    std::set<std::string>* _read = nullptr;
};

/// Reads a mapping of plain values. Throws ContentError.
ModelParameters ReadModelParameters(const Json& mapping);

/// The whole model in its rest pose.
Geometry Flatten(const std::vector<ModelNode>& nodes);

}  // namespace paxhaven
