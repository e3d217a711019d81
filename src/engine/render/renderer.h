#pragma once

#include "engine/render/shader_values.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class DrawList;
class Material;
struct View;

/// What is drawn in the world while it is enabled, by the cameras that see its object's layer.
class Renderer : public Behaviour {
    REFLECTED(Renderer, Behaviour);

public:
    /// Adds what the enabled renderers on these layers draw.
    static void SubmitAll(DrawList& list, const View& view, LayerMask layers);

    /// Shared with other renderers. With none, the class's own default is drawn.
    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = std::move(material); }
    /// This renderer's own shader values, which override its material's. Colour, paint, pose, wear and the builder's
    /// tints cost nothing; renderers that differ in another value take a draw each.
    ShaderValues& Values() { return _values; }
    const ShaderValues& Values() const { return _values; }

    /// In the world.
    virtual Bounds GetBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Submit(DrawList& list, const View& view) = 0;

    /// Its material, or the one at that path, which is remembered.
    Material& MaterialOr(std::string_view defaultPath);

private:
    Ref<Material> _material;
    Ref<Material> _defaultMaterial;
    ShaderValues _values;
    std::size_t _placeInList = 0;
};

}  // namespace paxhaven
