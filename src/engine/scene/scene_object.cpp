/*
 * Keeps the tree of scene objects and drives the life of their components. An object is active in
 * the hierarchy when it and all its ancestors are switched on; switching, moving and destroying
 * all lead to RefreshActivity, which first updates the flags of the subtree and only then calls
 * components. Callbacks may rearrange the tree, so the loops that run them walk copies of the
 * lists. Destruction has two phases: ShutDownTree ends the behaviour while the objects are still
 * linked, and RetireTree then takes the tree apart.
 */
#include "engine/scene/scene_object.h"

#include <ranges>
#include <typeindex>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/reactive/subject.h"
#include "engine/scene/active_self.h"
#include "engine/scene/class_answers.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace paxhaven {
namespace {

// There is one listener of each kind. Null means none, and setting one replaces the former.
constinit ActiveSelfListener activeSelfListener = nullptr;
constinit ArrangementListener arrangementListener = nullptr;

std::unordered_set<std::type_index>& CreatedClasses() {
    // It is never freed, so it can still be asked while other statics are being destroyed.
    static auto* classes = new std::unordered_set<std::type_index>;
    return *classes;
}

}  // namespace

REFLECT(SceneObject, _name, KEY(_activeSelf, "active"), _layer, _tag, METHOD(SetActive));

void SetActiveSelfListener(ActiveSelfListener listener) {
    activeSelfListener = listener;
}

void SetArrangementListener(ArrangementListener listener) {
    arrangementListener = listener;
}

bool detail::NoteCreated(const std::type_info& type) {
    return CreatedClasses().insert(type).second;
}

bool detail::IsEverCreated(const std::type_info& type) {
    return CreatedClasses().contains(type);
}

SceneNode::SceneNode(const Object* object) {
    if (!object || !object->IsAlive()) return;
    // Asked of every object that a reference passes.
    thread_local ClassAnswers components;
    const auto isComponent = [](const Object* one) { return dynamic_cast<const Component*>(one) != nullptr; };
    // Whether it is a component depends on its class alone, so a static_cast can follow the
    // remembered answer. An object that is neither a component nor a scene object leaves the node
    // empty.
    if (components.Ask(0, *object, isComponent)) {
        _object = &static_cast<const Component*>(object)->GetSceneObject();
    } else {
        _object = dynamic_cast<SceneObject*>(const_cast<Object*>(object));
    }
}

// Visits the object's own components, then climbs or descends depth first until the visitor
// returns true. The visitor of First does so at a match; that of Every always returns false and so
// sees the whole reach.
template <class Visitor>
bool ComponentQueries::AnyComponent(const SceneObject& object, Reach reach, Inactive inactive, Visitor& visit) {
    if (std::ranges::any_of(object.Components(), std::ref(visit))) return true;
    if (reach == Reach::Parents) return object.Parent() && AnyComponent(*object.Parent(), reach, inactive, visit);
    // Only children are filtered, and by their own switch: the starting object and its ancestors
    // are visited even when inactive, and a search below an inactive object still finds what is in
    // its switched-on children.
    return reach == Reach::Children && std::ranges::any_of(object.Children(), [&](const SceneObject* child) {
               return (child->ActiveSelf() || inactive == Inactive::Include) &&
                      AnyComponent(*child, reach, inactive, visit);
           });
}

Object* ComponentQueries::First(const ObjectFilter& filter, Reach reach, Inactive inactive) const {
    Object* found = nullptr;
    auto visit = [&](Component* component) { return filter.accepts(component) && (found = component); };
    AnyComponent(*_sceneObject, reach, inactive, visit);
    return found;
}

std::vector<Object*> ComponentQueries::Every(const ObjectFilter& filter, Reach reach, Inactive inactive) const {
    std::vector<Object*> found;
    auto visit = [&](Component* component) {
        if (filter.accepts(component)) found.push_back(component);
        return false;
    };
    AnyComponent(*_sceneObject, reach, inactive, visit);
    return found;
}

// Made when first asked for, so an unobserved object carries only an empty pointer.
// `announcedActive` is the state that subscribers last heard, which may lag behind the real one
// while callbacks run.
struct SceneObject::ActivityStreams {
    Subject<> enabled, disabled;
    CompositeDisposable untilDisabled;
    bool announcedActive = false;
};

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent, const TypeInfo& transform)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {
    // It refers to itself, so queries can start from `_sceneObject` in scene objects and
    // components alike. Its address also serves as a span of one root.
    _sceneObject = this;
    Siblings().push_back(this);
    // Comes before any other component is attached, which puts the transform first in the list.
    // Later replacements keep it there.
    UseTransform(transform);
}

// Defined here because deleting the streams needs their complete type.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, SceneNode parent) {
    SceneObject* holder = parent.Get();
    auto* object = holder ? new SceneObject(std::move(name), *holder->_scene, holder, holder->_transform->GetType())
                          : new SceneObject(std::move(name), SceneManager::ActiveScene(), nullptr, TypeOf<Transform>());
    // Set before waking, so that components created by RefreshActivity would already see the
    // inherited layer.
    if (holder) object->_layer = holder->_layer;
    RefreshActivity({&object, 1});
    if (holder) holder->NotifyChildrenChanged();
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

bool SceneObject::IsTemplate() const {
    return _scene->_holdsTemplates;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    // The listener hears of the switch even when an inactive ancestor keeps the object inactive,
    // in which case RefreshActivity finds nothing to do.
    if (activeSelfListener) activeSelfListener(*this);
    RefreshActivity({&_sceneObject, 1});
}

SceneObject::ActivityStreams& SceneObject::Activity() const {
    // Starts from the present state, so streams made on an active object stay silent until it is
    // disabled.
    if (!_activity) _activity.reset(new ActivityStreams{.announcedActive = _activeInHierarchy});
    return *_activity;
}

Observable<Unit> SceneObject::OnEnableAsObservable() const {
    return Activity().enabled;
}

Observable<Unit> SceneObject::OnDisableAsObservable() const {
    return Activity().disabled;
}

void SceneObject::KeepUntilDisabled(Subscription subscription) const {
    if (_activeInHierarchy) Activity().untilDisabled.Add(std::move(subscription));
}

void SceneObject::UpdateActivity(std::vector<SceneObject*>& changed) {
    // Reads the parent's flag, so parents must be updated before their children. An object without
    // a parent counts as having an active one, except among the prefabs.
    const bool active = _activeSelf && !_destroying && (_parent ? _parent->_activeInHierarchy : !IsTemplate());
    // The descent can stop at an unchanged object, because its children depend only on this flag
    // and on their own state.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    changed.push_back(this);
    for (SceneObject* child : _children) child->UpdateActivity(changed);
}

void SceneObject::RefreshActivity(std::span<SceneObject* const> roots) {
    // A callback may change anything, so each step looks at the state of that moment. The pointers stay good,
    // because what is destroyed meanwhile is not freed before the end of the frame.
    std::vector<SceneObject*> changed;
    for (SceneObject* root : roots) root->UpdateActivity(changed);
    std::vector<Component*> components;
    for (const SceneObject* object : changed) {
        components.insert(components.end(), object->_components.begin(), object->_components.end());
    }

    for (Component* component : components) {
        component->_sceneObject->_activeInHierarchy ? component->Create() : component->_untilDisabled.Clear();
    }
    // A separate loop, so that creation is through for the whole subtree before the first
    // component starts running.
    for (Component* component : components) component->RefreshRunning();

    for (const SceneObject* object : changed) {
        ActivityStreams* streams = object->_activity.get();
        const bool active = object->_activeInHierarchy;
        // Compares with what was announced, not with what changed. If an object is switched on and
        // a component's callback switches it off again, both the inner and the outer call find
        // false against false, and subscribers hear nothing.
        if (!streams || std::exchange(streams->announcedActive, active) == active) continue;
        // Subscriptions held for the active period end before the disabled signal goes out.
        if (!active) streams->untilDisabled.Clear();
        RunGuarded([&] { (active ? streams->enabled : streams->disabled).Trigger(); }, object->_name);
    }
    if (arrangementListener && !changed.empty())
        for (const SceneObject* root : roots) arrangementListener(*root);
}

Ref<Component> SceneObject::Add(const TypeInfo& type) {
    if (_destroying) throw InvalidOperationError(Path() + " is being destroyed");
    Component& component = Attach(type);
    // On an inactive object, creation waits until RefreshActivity finds it active.
    if (_activeInHierarchy) component.Create();
    component.RefreshRunning();
    return &component;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) throw InvalidOperationError(type.FullName() + " is not a component");
    if (type.IsA(TypeOf<Transform>())) {
        UseTransform(type);
        return *_transform;
    }
    // The transform is exchanged before the component is constructed, so the component finds the
    // class it requires.
    if (const TypeInfo* transform = type.RequiredTransform()) UseTransform(*transform);
    Component* component = _components.emplace_back(static_cast<Component*>(type.CreateObject()));
    // Set only after construction, so a component's constructor cannot reach its scene object.
    component->_sceneObject = this;
    return *component;
}

void SceneObject::UseTransform(const TypeInfo& type) {
    // A transform of the class or of one derived from it stays, so asking for plain Transform
    // never takes a special one away.
    if (_transform && _transform->GetType().IsA(type)) return;
    Transform* replaced = std::exchange(_transform, static_cast<Transform*>(type.CreateObject()));
    _transform->_sceneObject = this;
    if (replaced) {
        // The new transform takes over the first place, on which HierarchyBuilder::Replace relies,
        // and then the local placement of the old one.
        _components.front() = _transform;
        _transform->_position = replaced->LocalPosition();
        _transform->_rotation = replaced->_rotation;
        _transform->_scale = replaced->_scale;
        _transform->_version = replaced->_version;
        // The children's world placement now hangs on another transform.
        for (const SceneObject* child : _children) child->_transform->MarkChanged();
        replaced->ShutDown();
        replaced->Retire();
    } else {
        _components.push_back(_transform);
    }
    _transform->OnPlaced();
    if (_activeInHierarchy) _transform->Create();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::SetParent(SceneNode parent, bool worldPositionStays) {
    SceneObject* holder = parent.Get();
    // The same parent is a no-op. Without a parent, the object becomes a root of the scene it is
    // in.
    if (holder != _parent) MoveTo(holder ? *holder->_scene : *_scene, holder, worldPositionStays);
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent, bool worldPositionStays) {
    if (!IsAlive()) return;
    if (IsTemplate() || scene._holdsTemplates) throw InvalidOperationError("a prefab cannot be rearranged: " + Path());
    // IsChildOf counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsChildOf(this)) throw InvalidOperationError(Path() + " cannot be its own ancestor");

    // The world placement is read while the old parent is still linked; afterwards it would be
    // computed from the new one.
    const Vector3 position = _transform->Position();
    const Quaternion rotation = _transform->Rotation();
    const Vector3 scale = _transform->LossyScale();
    // Siblings picks its list by `_parent` and `_scene`, so the object must leave the old list
    // before these change and join the new one after.
    std::erase(Siblings(), this);
    SceneObject* formerParent = std::exchange(_parent, parent);
    JoinScene(scene);
    Siblings().push_back(this);
    _transform->MarkChanged();
    _transform->OnPlaced();
    if (worldPositionStays) {
        const Vector3 outer = parent ? parent->_transform->LossyScale() : Vector3(1);
        // An axis on which the parent's scale is 0 is divided by 1 instead. A scale of (2, 3, 4)
        // under (2, 0, 4) becomes (1, 3, 1) locally.
        _transform->SetLocalScale(scale / glm::mix(outer, Vector3(1), glm::equal(outer, Vector3(0))));
        _transform->SetPositionAndRotation(position, rotation);
    }

    RefreshActivity({&_sceneObject, 1});
    // A root that moves to another scene has no parent before or after, so the notices about
    // parents and children are skipped.
    if (parent == formerParent) return;
    if (arrangementListener) arrangementListener(*this);
    NotifyParentChanged();
    if (formerParent) formerParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::JoinScene(Scene& scene) {
    // A subtree always shares one scene, so an object that is already there needs no descent.
    if (std::exchange(_scene, &scene) == &scene) return;
    for (SceneObject* child : _children) child->JoinScene(scene);
}

void SceneObject::NotifyParentChanged() {
    for (Component* component : std::vector(_components)) {
        if (component->_stage == Component::Stage::Created) component->Call(&Component::OnParentChanged);
    }
    // Goes down the whole subtree, since the line of ancestors has changed for every descendant.
    // NotifyChildrenChanged, by contrast, tells only the one object.
    for (SceneObject* child : std::vector(_children)) child->NotifyParentChanged();
}

void SceneObject::NotifyChildrenChanged() {
    for (Component* component : std::vector(_components)) {
        if (component->_stage == Component::Stage::Created) component->Call(&Component::OnChildrenChanged);
    }
}

bool SceneObject::IsChildOf(SceneNode ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    SceneObject* object = _sceneObject;
    // Name by name, each a view of the path: a search that runs in every frame makes no strings.
    while (true) {
        const std::size_t end = path.find('/');
        const std::string_view name = path.substr(0, end);
        // For "Panel/Title" the first round looks for "Panel" and leaves "Title" for the second.
        // The first child of a name is taken for good: if only a second "Panel" has a "Title", the
        // result is empty.
        const auto child = std::ranges::find(object->_children, name, &SceneObject::_name);
        if (child == object->_children.end()) return nullptr;
        object = *child;
        if (end == std::string_view::npos) return object;
        path.remove_prefix(end + 1);
    }
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::vector<SceneObject*>& siblings = Siblings();
    // The list holds at least this object, so the upper bound is not negative. Among 4 siblings, 9
    // becomes 3 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts without the object itself, so it ends up exactly there: moving A to 2 in
    // [A, B, C, D] gives [B, C, D] and then [B, C, A, D].
    siblings.insert(siblings.begin() + index, this);
    if (arrangementListener) arrangementListener(*this);
    if (_parent) _parent->NotifyChildrenChanged();
}

void SceneObject::DestroyNow() {
    if (std::exchange(_destroying, true)) return;
    // With `_destroying` set, the object counts as inactive, so the whole subtree is disabled
    // while it is still complete and linked.
    RefreshActivity({&_sceneObject, 1});
    ShutDownTree();
    std::erase(Siblings(), this);
    RetireTree();
    if (arrangementListener) arrangementListener(*this);
    // A parent that is itself being destroyed is not told.
    if (_parent && !_parent->_destroying) _parent->NotifyChildrenChanged();
}

void SceneObject::ShutDownTree() {
    // Children come here without passing through DestroyNow. The mark makes Add refuse new
    // components and a later DestroyNow return at once.
    _destroying = true;
    for (Component* component : std::vector(_components)) component->ShutDown();
    if (_activity) {
        RunGuarded([this] { _activity->enabled.OnCompleted(); }, _name);
        RunGuarded([this] { _activity->disabled.OnCompleted(); }, _name);
    }
    Lifetime().Dispose();
    for (SceneObject* child : std::vector(_children)) {
        // A callback may have taken it to safety.
        if (child->_parent == this) child->ShutDownTree();
    }
}

void SceneObject::RetireTree() {
    // It may have been put here while its new parent was shutting down.
    if (!_destroying) ShutDownTree();
    // Callbacks during the shutdown of a late arrival may add more children, so this repeats until
    // none is left.
    while (!_children.empty()) {
        for (SceneObject* child : std::exchange(_children, {})) child->RetireTree();
    }
    // Components go after the children, and the object itself last. The list is emptied first, so
    // nothing reaches a retired component through it.
    for (Component* component : std::exchange(_components, {})) component->Retire();
    Retire();
}

}  // namespace paxhaven
