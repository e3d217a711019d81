#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reactive/observable.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/layer.h"

namespace paxhaven {

class Component;
class Scene;
class SceneObject;
class Transform;

/// A parameter that takes a scene object or any of its components, by pointer, reference or Ref. It may be empty.
class SceneNode {
public:
    SceneNode() = default;
    SceneNode(std::nullptr_t) {}
    SceneNode(const Object* object);
    SceneNode(const Object& object) : SceneNode(&object) {}
    SceneNode(const AnyRef& object) : SceneNode(object.GetObject()) {}

    SceneObject* Get() const { return _object; }

private:
    SceneObject* _object = nullptr;
};

/// Whether a search enters objects that are switched off. The object it starts from is always searched.
enum class Inactive { Skip, Include };

class ComponentClass;
template <class T>
const ComponentClass& AddedAtRunTime();

/// A class of component that code adds by its type at run time, from a table of kinds say. Only AddedAtRunTime<T>()
/// gives one, and naming T there tells the content check that code creates it, as AddComponent<T>() does: a class
/// added by its type is never taken for one that nothing creates.
class ComponentClass {
public:
    ComponentClass(const ComponentClass&) = delete;
    ComponentClass& operator=(const ComponentClass&) = delete;

    const TypeInfo& Type() const { return _type; }

private:
    template <class T>
    friend const ComponentClass& AddedAtRunTime();

    explicit ComponentClass(const TypeInfo& type) : _type(type) {}

    const TypeInfo& _type;
};

namespace detail {

/// Remembers, for the content check, that something makes objects of this class.
bool NoteCreated(const std::type_info& type);
bool IsEverCreated(const std::type_info& type);
template <class T>
inline const bool kCreatedByCode = NoteCreated(typeid(T));

template <class T>
Ref<T> RefTo(Object* object) {
    return dynamic_cast<T*>(object);
}

template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<Object*>& objects) {
    std::vector<Ref<T>> refs;
    refs.reserve(objects.size());
    for (Object* object : objects) refs.push_back(RefTo<T>(object));
    return refs;
}

}  // namespace detail

/// The searches that a scene object and its components share. T is a class or an interface; results come in
/// hierarchy order, then component order.
class ComponentQueries {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return detail::RefTo<T>(First(ObjectFilter::Of<T>(), Reach::Self, Inactive::Include));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::RefTo<T>(First(ObjectFilter::Of<T>(), Reach::Children, inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return detail::RefTo<T>(First(ObjectFilter::Of<T>(), Reach::Parents, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return detail::RefsTo<T>(Every(ObjectFilter::Of<T>(), Reach::Self, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::RefsTo<T>(Every(ObjectFilter::Of<T>(), Reach::Children, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return detail::RefsTo<T>(Every(ObjectFilter::Of<T>(), Reach::Parents, Inactive::Include));
    }

protected:
    ComponentQueries() = default;
    ~ComponentQueries() = default;

    SceneObject* _sceneObject = nullptr;

private:
    enum class Reach { Self, Children, Parents };

    Object* First(const ObjectFilter& filter, Reach reach, Inactive inactive) const;
    std::vector<Object*> Every(const ObjectFilter& filter, Reach reach, Inactive inactive) const;
    template <class Visitor>
    static bool AnyComponent(const SceneObject& object, Reach reach, Inactive inactive, Visitor& visit);
};

/// A node of a scene: a name, a transform, components and children. Its scene or its parent owns it.
class SceneObject final : public Object, public ComponentQueries {
    REFLECTED(SceneObject, Object);

public:
    /// An empty active object. With no parent it joins the active scene. Its transform is of its parent's class.
    static Ref<SceneObject> Create(std::string name, SceneNode parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene, joined by "/".
    std::string Path() const override;
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Scene& GetScene() const { return *_scene; }
    /// Part of a prefab: it can be read and instantiated, and is never woken.
    bool IsTemplate() const;

    bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the callbacks of every component that this wakes or stops before it returns.
    void SetActive(bool active);
    /// These fire each time ActiveInHierarchy turns true or false, and complete when the object is destroyed.
    Observable<Unit> OnEnableAsObservable() const;
    Observable<Unit> OnDisableAsObservable() const;

    Transform& GetTransform() const { return *_transform; }
    /// The transform comes first. The list changes under a loop that adds or destroys components.
    const std::vector<Component*>& Components() const { return _components; }
    /// On an active object, the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        static_assert(std::is_same_v<T, typename ReflectAccess::Nearest<T>::Type>, "a component says REFLECTED");
        static_cast<void>(detail::kCreatedByCode<T>);
        return static_cast<T*>(Add(TypeOf<T>()).Get());
    }
    Ref<Component> AddComponent(const ComponentClass& type) { return Add(type.Type()); }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent; }
    /// Makes it the last child. With no parent it moves to the top of its scene.
    void SetParent(SceneNode parent, bool worldPositionStays = true);
    /// Also true for the object itself.
    bool IsChildOf(SceneNode ancestor) const;
    /// The list changes under a loop that moves or immediately destroys children: loop over a copy then.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// A descendant by names joined by "/", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Component;
    friend class HierarchyBuilder;
    friend class Scene;
    friend class SceneManager;
    struct ActivityStreams;

    SceneObject(std::string name, Scene& scene, SceneObject* parent, const TypeInfo& transform);
    ~SceneObject() override;

    void DestroyNow() override;
    void KeepUntilDisabled(Subscription subscription) const override;

    Ref<Component> Add(const TypeInfo& type);
    void ShutDownTree();
    void RetireTree();

    Component& Attach(const TypeInfo& type);
    void UseTransform(const TypeInfo& type);
    std::vector<SceneObject*>& Siblings() const;
    void MoveTo(Scene& scene, SceneObject* parent, bool worldPositionStays);
    void JoinScene(Scene& scene);
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    ActivityStreams& Activity() const;
    void UpdateActivity(std::vector<SceneObject*>& changed);
    static void RefreshActivity(std::span<SceneObject* const> roots);

    std::string _name;
    std::string _tag;
    Scene* _scene;
    SceneObject* _parent;
    Transform* _transform = nullptr;
    std::vector<Component*> _components;
    std::vector<SceneObject*> _children;
    mutable std::unique_ptr<ActivityStreams> _activity;
    Layer _layer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
};

}  // namespace paxhaven
