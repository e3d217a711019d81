/*
 * Keeps the list of loaded scenes, loads and destroys them, and queues asynchronous requests that
 * are run one per call of ServeNextRequest. Loading builds a scene while its objects are dormant,
 * wakes them, and then announces it. Destroying goes through Scene::DestroyNow, which shuts the
 * objects down, has the manager forget the scene, and then retires everything. Prefabs and objects
 * kept across loads live in two extra scenes, made when first needed and held outside the loaded
 * list.
 */
#include "engine/scene/scene.h"

#include "engine/assets/content_index.h"
#include "engine/assets/prefab_loader.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reactive/subject.h"
#include "engine/scene/class_answers.h"
#include "engine/scene/component.h"
#include "engine/scene/hierarchy_builder.h"

namespace paxhaven {
namespace {

struct Request {
    Action work;
    ReplaySubject<> done;
};

// `active` is empty until a scene is chosen, and again once that scene is destroyed; ActiveScene
// then falls back to the oldest loaded one.
struct Scenes {
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active, kept, templates;
    std::deque<Request> requests;
    Subject<Ref<Scene>> onLoaded;
    Subject<std::string> onUnloaded;
};

Static<Scenes> scenes;

Observable<Unit> Enqueue(Action work) {
    scenes->requests.push_back({std::move(work), {}});
    return scenes->requests.back().done;
}

/// `answers` are the search's own: kept for the whole run, those of every class of component for every class
/// searched for would come to megabytes.
void FindIn(const SceneObject& object, const ObjectFilter& filter, Inactive inactive, std::size_t limit,
            ClassAnswers& answers, std::vector<Object*>& found) {
    // This ends the whole branch, as nothing below an inactive object is active in the hierarchy.
    if (inactive == Inactive::Skip && !object.ActiveInHierarchy()) return;
    for (Component* component : object.Components()) {
        if (found.size() < limit && answers.Ask(0, *component, filter.accepts)) found.push_back(component);
    }
    for (const SceneObject* child : object.Children()) {
        if (found.size() < limit) FindIn(*child, filter, inactive, limit, answers, found);
    }
}

}  // namespace

REFLECT(Scene);

void Scene::DestroyNow() {
    if (std::exchange(_unloading, true)) return;
    // Everything stops before anything goes, so that OnDisable still finds its neighbours.
    for (SceneObject* root : _roots) root->_activeSelf = false;
    // Works on a copy, because a callback may add, move or destroy roots.
    SceneObject::RefreshActivity(std::vector(_roots));
    for (SceneObject* root : std::vector(_roots)) {
        // A root that a callback has moved to another scene in the meantime is spared.
        if (root->_scene == this) root->ShutDownTree();
    }
    SceneManager::Forget(*this);
    // Retiring can run callbacks that put further objects here. Each pass empties the list first,
    // so newcomers land in a fresh one and get a pass of their own.
    while (!_roots.empty()) {
        for (SceneObject* root : std::exchange(_roots, {})) root->RetireTree();
    }
    Retire();
    // Subscribers get the name, since the scene itself is retired by now. The scene of the prefabs
    // goes unannounced.
    if (!_holdsTemplates) RunGuarded([this] { scenes->onUnloaded.OnNext(_name); }, _name);
}

Ref<Scene> SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    // Fetched before anything is unloaded, so a failure here leaves the loaded scenes in place.
    const Json& description = ContentIndex::SceneNamed(name);
    if (mode == LoadSceneMode::Single) {
        // A copy, because each destroyed scene takes itself off the list through Forget. The kept
        // scene is not on it and so survives.
        for (const Ref<Scene>& other : std::vector(scenes->loaded)) DestroyImmediate(other);
    }
    Ref<Scene> scene = CreateScene(name);
    BuildScene(description, *scene);
    HierarchyBuilder::Wake(std::vector(scene->_roots));
    RunGuarded([&] { scenes->onLoaded.OnNext(scene); }, name);
    return scene;
}

Observable<Unit> SceneManager::LoadAsync(std::string name, LoadSceneMode mode) {
    return Enqueue([name = std::move(name), mode] { Load(name, mode); });
}

Observable<Unit> SceneManager::UnloadAsync(std::string name) {
    return Enqueue([name = std::move(name)] { DestroyImmediate(Find(name)); });
}

void SceneManager::ServeNextRequest() {
    if (scenes->requests.empty()) return;
    // The request leaves the queue before it runs, so its work may queue more; those wait for a
    // later call.
    const Request request = std::move(scenes->requests.front());
    scenes->requests.pop_front();
    try {
        request.work();
    } catch (...) {
        // A failure goes to whoever listens, and to the log only when nobody does at this moment.
        if (!request.done.HasObservers()) Log::Exception(std::current_exception());
        return request.done.OnError(std::current_exception());
    }
    request.done.Trigger();
    request.done.OnCompleted();
}

Ref<Scene> SceneManager::CreateScene(std::string name) {
    // The scene is listed from here on, so Find already gives it while Load is still building it.
    return scenes->loaded.emplace_back(new Scene(std::move(name), false));
}

bool SceneManager::Exists(std::string_view name) {
    return ContentIndex::HasScene(name);
}

Ref<Scene> SceneManager::Find(std::string_view name) {
    // Load accepts a name that is already loaded; of several scenes with one name, the oldest is
    // found.
    const auto found = std::ranges::find(scenes->loaded, name, [](const Ref<Scene>& scene) { return scene->Name(); });
    return found == scenes->loaded.end() ? nullptr : *found;
}

std::vector<Ref<Scene>> SceneManager::LoadedScenes() {
    std::vector<Ref<Scene>> all = scenes->loaded;
    if (scenes->kept) all.push_back(scenes->kept);
    return all;
}

Observable<Ref<Scene>> SceneManager::SceneLoaded() {
    return scenes->onLoaded;
}

Observable<std::string> SceneManager::SceneUnloaded() {
    return scenes->onUnloaded;
}

Scene& SceneManager::ActiveScene() {
    if (scenes->active) return *scenes->active;
    // With nothing loaded, an empty scene is created and listed, so later calls find it as the
    // oldest instead of making another.
    return scenes->loaded.empty() ? *CreateScene("Default") : *scenes->loaded.front();
}

void SceneManager::SetActiveScene(const Ref<Scene>& scene) {
    scenes->active = &*scene;
}

void SceneManager::MoveToScene(SceneNode object, Scene& scene) {
    Ref(object.Get())->MoveTo(scene, nullptr, true);
}

void SceneManager::KeepAcrossLoads(SceneNode object) {
    Ref<SceneObject> root = object.Get();
    while (root->Parent()) root = root->Parent();
    if (!scenes->kept) scenes->kept = new Scene("Kept", false);
    if (scenes->kept != root->_scene) MoveToScene(root, *scenes->kept);
}

Scene& SceneManager::Templates() {
    if (!scenes->templates) scenes->templates = new Scene("Prefabs", true);
    return *scenes->templates;
}

void SceneManager::Forget(const Scene& scene) {
    std::erase(scenes->loaded, &scene);
    if (scenes->active == &scene) scenes->active = nullptr;
}

void SceneManager::UnloadAll() {
    // Newest first, as later scenes lean on earlier ones.
    while (!scenes->loaded.empty() || scenes->kept) {
        DestroyImmediate(scenes->loaded.empty() ? scenes->kept : scenes->loaded.back());
    }
    // Cleared after the scenes are gone, so requests queued by callbacks during their destruction
    // are dropped as well.
    scenes->requests.clear();
    DestroyImmediate(scenes->templates);
}

std::vector<Object*> detail::FindObjects(const ObjectFilter& filter, Inactive inactive, std::size_t limit) {
    std::vector<Object*> found;
    ClassAnswers answers;
    for (const Ref<Scene>& scene : SceneManager::LoadedScenes()) {
        // Depth first, an object before its children, so a search with a limit of 1 gives the
        // first match in the oldest scene that has one.
        for (const SceneObject* root : scene->Roots()) FindIn(*root, filter, inactive, limit, answers, found);
    }
    return found;
}

}  // namespace paxhaven
