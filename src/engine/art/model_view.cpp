/*
 * Turns the parts of a model into scene objects with mesh renderers, at and below the view's own
 * object. SetModel and SetParameters run Build again at once, while OnCreate, FindPart and
 * Renderers go through EnsureBuilt, which builds when there are no part objects yet. Build fills
 * the two lists that the lookups then answer from.
 */
#include "engine/art/model_view.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {
namespace {

constexpr std::string_view kGlassMaterial = "art/materials/glass";
const std::string kGlassChild = "(glass)";

// An object that is already there keeps its own layer; a new one takes its parent's.
Ref<SceneObject> ChildNamed(SceneObject& parent, const std::string& name) {
    if (Ref<SceneObject> existing = parent.Find(name)) return existing;
    Ref<SceneObject> child = SceneObject::Create(name, parent);
    child->SetLayer(parent.GetLayer());
    return child;
}

}  // namespace

REFLECT(ModelView, OPTIONAL(_model), _with, _castsShadow);

Ref<Model> ModelView::GetModel() const {
    return _model && !_with.empty() ? _model->With(_with) : _model;
}

void ModelView::SetModel(Ref<Model> model) {
    _model = std::move(model);
    Build();
}

void ModelView::SetParameters(ModelParameters parameters) {
    _with = std::move(parameters);
    Build();
}

Ref<Transform> ModelView::FindPart(std::string_view path) {
    EnsureBuilt();
    const Ref<SceneObject> found = GetSceneObject().Find(path);
    // Find also reaches objects that are not parts, such as one hung on an anchor or the glass
    // child, so the result counts if Build listed it.
    return found && std::ranges::count(_objects, found) > 0 ? &found->GetTransform() : nullptr;
}

const std::vector<Ref<MeshRenderer>>& ModelView::Renderers() {
    EnsureBuilt();
    return _renderers;
}

void ModelView::CheckContent(ContentCheck& check) const {
    if (_model) GetModel()->CheckContent(check);
}

void ModelView::OnCreate() {
    EnsureBuilt();
}

void ModelView::EnsureBuilt() {
    if (_objects.empty()) Build();
}

void ModelView::Build() {
    if (GetSceneObject().IsTemplate()) return;
    // The old renderers are emptied but their objects stay, so a part that the new model lacks
    // shows nothing while things hung on it survive.
    for (const Ref<MeshRenderer>& renderer : std::exchange(_renderers, {})) {
        if (renderer) renderer->SetMesh(nullptr);
    }
    _objects.clear();
    if (!_model) return;

    for (const Model::Part& part : GetModel()->Parts()) {
        Ref<SceneObject> object = &GetSceneObject();
        // Parents must come before their children in the list, as `part.parent` indexes the
        // objects made so far. A part without a parent is the view's own object, whose transform
        // is left alone.
        if (part.parent >= 0) {
            object = ChildNamed(*_objects[part.parent], part.name);
            object->GetTransform().SetLocalPosition(part.position);
            object->GetTransform().SetLocalRotation(part.rotation);
        }
        _objects.push_back(object);
        if (part.solid) Show(*object, part.solid);
        // Glass needs a child of its own: a second Show on the same object would get the same
        // renderer and replace the solid mesh.
        if (part.glass)
            Show(*ChildNamed(*object, kGlassChild), part.glass)->SetMaterial(Assets::Load<Material>(kGlassMaterial));
    }
}

Ref<MeshRenderer> ModelView::Show(SceneObject& object, const Ref<Mesh>& mesh) {
    const Ref<MeshRenderer> renderer = object.GetOrAddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetCastsShadow(_castsShadow);
    return _renderers.emplace_back(renderer);
}

}  // namespace paxhaven
