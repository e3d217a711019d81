#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/art/bake/content_hash.h"
#include "engine/art/recipe/fields.h"
#include "engine/art/recipe/recipe_book.h"
#include "engine/render/bitmap.h"

namespace paxhaven {

/// One entry of a sheet file. Reading it checks it and is quick; painting it is the slow part.
class SpriteRecipe {
public:
    /// `defaults` holds keys that apply where the entry lacks them, and may be null. Throws ContentError.
    SpriteRecipe(std::string name, const Json& entry, const Json* defaults, RecipeBook& book);

    const std::string& Name() const { return _name; }
    /// In pixels.
    Vector2Int Size() const { return _size; }
    /// Left, bottom, right and top, in pixels.
    Vector4 Border() const { return _border; }
    Vector2 Pivot() const { return _pivot; }
    /// Pixels per unit of the interface.
    float Density() const { return _density; }
    /// Changes whenever the picture would, also through a model or an SVG file.
    std::string Hash() const { return _hash.ToString(); }

    Bitmap Paint() const;

private:
    using Painter = std::function<Bitmap()>;
    struct Placement;

    void AddLayer(Fields& layer, Fields& defaults, RecipeBook& book);
    void AddBadge(const Json& icon, const Scope& names);
    void AddStep(Painter painter, Color top, Color bottom, bool erases = false);
    Painter Lettering(std::vector<Polygon> outlines, const Placement& place) const;
    Painter Svg(const std::string& path, const Json& where, const Placement& place);
    Painter Picture(const Json& model, Fields& layer, Fields& defaults, RecipeBook& book, const Placement& place);

    std::string _name;
    Vector2Int _size;
    Vector4 _border;
    Vector2 _pivot;
    float _density = 1;
    ContentHash _hash;
    std::vector<std::function<void(Bitmap&)>> _steps;
};

}  // namespace paxhaven
