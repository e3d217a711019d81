#pragma once

#include <string_view>
#include <vector>

#include "engine/art/model.h"
#include "engine/scene/component.h"

namespace paxhaven {

class MeshRenderer;

/// Shows a model at its object: the body on the object itself, and a child for each moving part and anchor.
///
/// A child that already has a part's name is moved into place instead, and a MeshRenderer that is already there is
/// used. That is how a prefab refers to a part, or hangs something on an anchor.
class ModelView final : public Component {
    REFLECTED(ModelView, Component);

public:
    /// With this view's parameters applied.
    Ref<Model> GetModel() const;
    /// These two keep the objects of the parts that both models have. The other parts of the old one are left empty.
    void SetModel(Ref<Model> model);
    void SetParameters(ModelParameters parameters);

    /// By names joined by "/": "EngineLeft1/Fan". Empty if the model has no such part.
    /// This and Renderers may be called before the view is created, but not on a prefab.
    Ref<Transform> FindPart(std::string_view path);
    /// Of the body and the moving parts, glass included.
    const std::vector<Ref<MeshRenderer>>& Renderers();

    void CheckContent(ContentCheck& check) const override;

private:
    void OnCreate() override;
    void EnsureBuilt();
    void Build();
    Ref<MeshRenderer> Show(SceneObject& object, const Ref<Mesh>& mesh);

    Ref<Model> _model;
    ModelParameters _with;
    bool _castsShadow = true;

    /// In the order of the model's parts.
    std::vector<Ref<SceneObject>> _objects;
    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace paxhaven
