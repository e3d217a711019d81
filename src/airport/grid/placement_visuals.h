#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

class Material;
class MeshRenderer;

/// A flat guide on the ground. It is a child of the object that it is made for, and goes with it.
class GroundVisual {
public:
    const Ref<MeshRenderer>& GetMeshRenderer() const { return _meshRenderer; }
    void Enable(bool show);
    /// Moved that far from where it lies over its object's point, in that object's axes, and drawn that share of its
    /// size.
    void Shift(Vector3 offset, float scale = 1);
    /// How high it lies over its object's point before it is moved, so as to be seen over the ground.
    float Lift() const { return _lift; }

protected:
    GroundVisual(std::string name, SceneNode parent, Vector2 size, float lift, Ref<Material> material);

    Ref<MeshRenderer> _meshRenderer;
    float _lift;
    Vector2 _size;
};

class AreaOfEffectVisual final : public GroundVisual {
public:
    AreaOfEffectVisual(Vector2Int radius, SceneNode parent, std::string_view resourceName = "M_Aoe");
    void UpdateRadius(Vector2Int radius);
};

/// The footprint of a buildable that is being placed.
class BuildableSurfaceVisual final : public GroundVisual {
public:
    static constexpr std::string_view kName = "# Surface Renderer";

    BuildableSurfaceVisual(int width, int depth, SceneNode parent);
    void UpdatePlaceableFeedback(bool canPlace);
};

/// The lines of the grid around a buildable that is being placed.
class BuildableGridVisual final : public GroundVisual {
public:
    /// Lines in a metre.
    static constexpr float InteriorGridScale = 1, ExteriorGridScale = 0.25F;
    /// In metres.
    static constexpr float BuildableMinSize = 2, BuildableMaxSize = 1000, GridPadding = 2;
    /// The apron of this airport lies half a line off the world's lines.
    static constexpr std::string_view FaroAirport = "faro_airport";
    static constexpr Vector2 InteriorGridOffset{0}, ExteriorGridOffset{0.5F, 0};

    BuildableGridVisual(bool isInterior, int buildingWidth, int buildingDepth, SceneNode parent);

    /// How far, in lines, the lines are shifted from the world's: only one airport's apron is.
    static Vector2 GridOffset(bool isInterior);
};

/// A place beside a taxiway for a general-aviation ramp.
class GeneralAviationSnapPointVisual final : public GroundVisual {
public:
    GeneralAviationSnapPointVisual(Vector3 position, Vector2Int size, SceneNode parent, Ref<Material> material);
};

}  // namespace paxhaven
