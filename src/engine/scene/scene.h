#pragma once

#include "engine/scene/scene_object.h"

namespace paxhaven {

/// A loaded scene: it owns its objects, and destroying it destroys them.
class Scene final : public Object {
    REFLECTED(Scene, Object);

public:
    const std::string& Name() const { return _name; }
    std::string Path() const override { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

private:
    friend class SceneManager;
    friend class SceneObject;

    Scene(std::string name, bool holdsTemplates) : _name(std::move(name)), _holdsTemplates(holdsTemplates) {}

    void DestroyNow() override;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _holdsTemplates;
    bool _unloading = false;
};

/// Single unloads every other scene first.
enum class LoadSceneMode { Single, Additive };

/// A scene's name is that of its file: "MainScene" is `MainScene.scene.yaml`, wherever it lies in the content.
class SceneManager {
public:
    /// Every object is created and enabled before this returns. Throws ContentError when there is no such scene.
    static Ref<Scene> Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    /// These two begin whether or not anyone listens. Requests are served in order, one at the start of each of the
    /// next frames; the stream then gives one value, also to a late subscriber.
    static Observable<Unit> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
    /// A scene that is not loaded by then is ignored.
    static Observable<Unit> UnloadAsync(std::string name);
    static Ref<Scene> CreateScene(std::string name);

    /// Whether the content has a scene of that name.
    static bool Exists(std::string_view name);
    /// Empty when it is not loaded.
    static Ref<Scene> Find(std::string_view name);
    /// In the order of loading, then the scene of the objects kept across loads.
    static std::vector<Ref<Scene>> LoadedScenes();
    static Observable<Ref<Scene>> SceneLoaded();
    static Observable<std::string> SceneUnloaded();

    /// Where objects with no parent go. It is the oldest loaded scene until another is chosen.
    static Scene& ActiveScene();
    static void SetActiveScene(const Ref<Scene>& scene);
    /// The object leaves its parent, if it has one.
    static void MoveToScene(SceneNode object, Scene& scene);
    /// Moves the object's topmost ancestor to a scene that is never unloaded.
    static void KeepAcrossLoads(SceneNode object);

private:
    friend class Engine;
    friend class HierarchyBuilder;
    friend class Scene;

    static Scene& Templates();
    static void ServeNextRequest();
    static void Forget(const Scene& scene);
    static void UnloadAll();
};

namespace detail {
Object* Instantiate(const AnyRef& original, SceneNode parent, const Vector3* position, const Quaternion* rotation);
std::vector<Object*> FindObjects(const ObjectFilter& filter, Inactive inactive, std::size_t limit);
}  // namespace detail

/// Copies a prefab or a live object with all its children, and gives the copy of `original`, which is a scene object
/// or a component. The copy keeps its name and local placement, and is created and enabled before this returns.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, SceneNode parent = {}) {
    return detail::RefTo<T>(detail::Instantiate(original, parent, nullptr, nullptr));
}

/// The same, at a place in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, SceneNode parent = {}) {
    return detail::RefTo<T>(detail::Instantiate(original, parent, &position, &rotation));
}

/// Searches every loaded scene, so keep the result. It also finds components that have not been woken yet.
template <class T>
Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip) {
    const std::vector<Object*> found = detail::FindObjects(ObjectFilter::Of<T>(), inactive, 1);
    return found.empty() ? nullptr : detail::RefTo<T>(found.front());
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip) {
    return detail::RefsTo<T>(detail::FindObjects(ObjectFilter::Of<T>(), inactive, SIZE_MAX));
}

}  // namespace paxhaven
