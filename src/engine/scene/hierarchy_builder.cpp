/*
 * Builds scene objects and copies whole trees of them while they are dormant, waking them only
 * when their fields are filled. A copy takes two passes: the first creates bare counterparts and
 * notes each pair, the second copies the fields with the complete map at hand, so a reference to
 * an object later in the tree can find its copy too.
 */
#include "engine/scene/hierarchy_builder.h"

#include "engine/scene/transform.h"

namespace paxhaven {
namespace {

void CollectTree(const SceneObject& object, std::vector<const SceneObject*>& objects) {
    objects.push_back(&object);
    for (const SceneObject* child : object.Children()) CollectTree(*child, objects);
}

}  // namespace

SceneObject& HierarchyBuilder::Create(std::string name, Scene& scene, SceneObject* parent, const TypeInfo* transform) {
    if (!transform) transform = parent ? &parent->GetTransform().GetType() : &TypeOf<Transform>();
    return *new SceneObject(std::move(name), scene, parent, *transform);
}

Component& HierarchyBuilder::Replace(Component& component, const TypeInfo& type) {
    std::vector<Component*>& components = component.GetSceneObject()._components;
    // An index rather than an iterator, because Attach appends to this vector and may reallocate
    // it.
    const auto place = std::ranges::find(components, &component) - components.begin();
    Component& replacement = Attach(component.GetSceneObject(), type);
    if (&replacement == components.front()) return replacement;
    // Keeps the order: replacing A by C in [T, A, B] gives [T, A, B, C] after Attach and [T, C, B,
    // A] after the swap.
    std::swap(components[place], components.back());
    DestroyImmediate(&component);
    return replacement;
}

Object* HierarchyBuilder::Instantiate(Object& original, SceneObject* parent, const Vector3* position,
                                      const Quaternion* rotation) {
    const SceneObject* source = SceneNode(original).Get();
    if (!source) throw InvalidOperationError(original.Path() + " is not a prefab or a scene object");
    Scene& scene = parent ? parent->GetScene() : SceneManager::ActiveScene();

    std::vector<const SceneObject*> objects;
    // Listed before the first copy exists, so a parent inside the source does not draw the copies
    // into the walk.
    CollectTree(*source, objects);
    CopyContext copies;
    std::vector<std::pair<const Object*, Object*>> pairs;
    const auto note = [&](const Object& from, Object& to) {
        copies.Add(&from, &to);
        pairs.emplace_back(&from, &to);
    };
    for (const SceneObject* object : objects) {
        // CollectTree lists parents first, so the copy of an object's parent is already noted
        // here.
        auto* holder = object == source ? parent : static_cast<SceneObject*>(copies.CopyOf(object->Parent()));
        SceneObject& copy = Create({}, scene, holder, &object->GetTransform().GetType());
        note(*object, copy);
        for (const Component* component : object->Components()) note(*component, copy.Attach(component->GetType()));
    }
    for (const auto& [from, to] : pairs) {
        from->GetType().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from), copies);
    }

    auto* root = static_cast<SceneObject*>(pairs.front().second);
    // Both pointers are given or neither. Placing precedes waking, so components are created at
    // the final position.
    if (position) root->GetTransform().SetPositionAndRotation(*position, *rotation);
    Wake({&root, 1});
    if (parent) parent->NotifyChildrenChanged();
    return copies.CopyOf(&original);
}

Object* detail::Instantiate(const AnyRef& original, SceneNode parent, const Vector3* position,
                            const Quaternion* rotation) {
    if (!original) ThrowNullReference(typeid(SceneObject*), original.IsSet());
    return HierarchyBuilder::Instantiate(*original.GetObject(), parent.Get(), position, rotation);
}

}  // namespace paxhaven
