#pragma once

#include "engine/render/renderer.h"

namespace paxhaven {

class Mesh;

/// Draws a mesh at its object. All renderers of one mesh and material are drawn at once.
class MeshRenderer final : public Renderer {
    REFLECTED(MeshRenderer, Renderer);

public:
    MeshRenderer();

    const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }
    /// A transparent material never casts one.
    void SetCastsShadow(bool casts) { _castsShadow = casts; }
    bool CastsShadow() const { return _castsShadow; }

    Bounds GetBounds() const override;

private:
    void Submit(DrawList& list, const View& view) override;

    Ref<Mesh> _mesh;
    bool _castsShadow = true;
    /// Its place in an animation's cycle, from 0 to 1, so that figures do not walk in step. Taken from its id once: a
    /// crowd's frame would otherwise look that up for each figure.
    float _phase;
};

}  // namespace paxhaven
