/*
 * Answers requests for assets and prefabs by address, label or class. Authored content comes from
 * ContentIndex entries, which Fitting filters and has AssetStore load; classes with files of their
 * own come from functions that AssetLoader objects register, and their results are kept in
 * `loadedFromFiles`. FindObject joins the two routes. Assets made or cloned by code go through
 * Adopt and enter neither the index nor that map by doing so.
 */
#include "engine/assets/assets.h"

#include <typeindex>

#include "engine/assets/asset_store.h"
#include "engine/assets/content_index.h"
#include "engine/assets/content_reader.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/yaml.h"
#include "engine/scene/component.h"

namespace paxhaven {
namespace {

using LoadFunction = Ref<Asset> (*)(const std::string&);

// AssetLoader objects in other source files register during static initialisation, whose order
// between files is not fixed, so the map is made at the first call. It is never deleted and so
// outlasts every static destructor.
std::unordered_map<std::type_index, LoadFunction>& Loaders() {
    static auto* loaders = new std::unordered_map<std::type_index, LoadFunction>;
    return *loaders;
}

// The class is part of the key, so one address can stand for assets of two classes.
Static<std::map<std::pair<std::type_index, std::string>, Ref<Asset>>> loadedFromFiles;

/// The entry's asset, or the fitting part of its prefab's root.
Object* Fitting(ContentEntry& entry, const ObjectFilter& wanted, const Assets::Labels& labels) {
    const auto isMissing = [&](const std::string& label) { return std::ranges::count(entry.labels, label) == 0; };
    if (std::ranges::any_of(labels, isMissing)) return nullptr;
    // An asset and a prefab often share a name; only the one that can fit is loaded.
    if (const TypeInfo* type = TypeInfo::Find(wanted.id); type && type != &TypeOf<Object>()) {
        // Skips a pair that cannot match: an asset class with a prefab (true == true), or a scene
        // class with an asset (false == false). Interfaces outside Object pass, and are judged
        // after loading.
        if (type->IsA(TypeOf<Object>()) && type->IsA(TypeOf<Asset>()) == entry.isPrefab) return nullptr;
    }

    Object* object = AssetStore::Load(entry);
    if (!object || wanted.accepts(object)) return object;
    if (!entry.isPrefab) return nullptr;
    const std::vector<Component*>& components = static_cast<SceneObject*>(object)->Components();
    // With several fitting components on the root, the first in its list is taken.
    const auto found = std::ranges::find_if(components, wanted.accepts);
    return found == components.end() ? nullptr : *found;
}

Object* OnlyFitting(const std::vector<ContentEntry*>& entries, const ObjectFilter& wanted,
                    const Assets::Labels& labels) {
    Object* found = nullptr;
    const ContentEntry* first = nullptr;
    for (ContentEntry* entry : entries) {
        Object* object = Fitting(*entry, wanted, labels);
        if (!object) continue;
        // Only a second entry that fits is a conflict; an asset and a prefab with one key are fine
        // when the wanted class tells them apart.
        if (first) throw ContentError(fmt::format("'{}' is both {} and {}", entry->key, first->path, entry->path));
        found = object;
        first = entry;
    }
    return found;
}

Object* LoadFromOwnFile(const std::string& address, const ObjectFilter& wanted) {
    const auto loader = Loaders().find(wanted.id);
    if (loader == Loaders().end()) return nullptr;
    // A reference into a std::map stays valid when the loader itself loads other files and adds to
    // the map. A failed load leaves the slot empty, so the next request tries again.
    Ref<Asset>& asset = (*loadedFromFiles)[{wanted.id, address}];
    if (!asset) asset = loader->second(address);
    return asset.Get();
}

}  // namespace

AssetLoader::AssetLoader(const std::type_info& type, LoadFunction load) {
    Loaders().emplace(type, load);
}

Object* Assets::FindObject(std::string_view address, const ObjectFilter& wanted, const Labels& labels) {
    const std::string name(address);
    if (Object* found = OnlyFitting(ContentIndex::AtPath(name), wanted, labels)) return found;
    // Files of this kind carry no labels, so a request with labels passes them by. Keys come last:
    // an authored path, then a file, hides a key of the same name.
    if (Object* found = labels.empty() ? LoadFromOwnFile(name, wanted) : nullptr) return found;
    return OnlyFitting(ContentIndex::WithKey(name), wanted, labels);
}

Object& Assets::LoadObject(std::string_view address, const ObjectFilter& wanted, const Labels& labels) {
    if (Object* found = FindObject(address, wanted, labels)) return *found;
    const std::string labelled = labels.empty() ? "" : " labelled " + Join(labels, ", ");
    throw ContentError(fmt::format("there is no {} called '{}'{}", TypeNameOf(wanted.id), address, labelled));
}

std::vector<Object*> Assets::LoadObjects(const Labels& labels, const ObjectFilter& wanted) {
    std::vector<Object*> found;
    for (ContentEntry* entry : ContentIndex::All()) {
        if (Object* object = Fitting(*entry, wanted, labels)) found.push_back(object);
    }
    return found;
}

std::vector<Object*> Assets::LoadObjects(const TypeInfo& type) {
    std::vector<Object*> found;
    for (ContentEntry* entry : ContentIndex::All()) {
        const TypeInfo* declared = nullptr;
        try {
            // The class is asked for before anything is loaded, so entries of other classes stay
            // unloaded. Prefabs give null and are left out.
            declared = AssetStore::ClassOf(*entry);
        } catch (const ContentError&) {
            // A class that this program lacks is not the one wanted. The content check reports a misspelt one.
        }
        if (Object* object = declared && declared->IsA(type) ? AssetStore::Load(*entry) : nullptr)
            found.push_back(object);
    }
    return found;
}

void Assets::Adopt(Asset& asset, std::string name) {
    // Having no file, the asset gets its name as its path too. Its fields are already set by now,
    // so OnLoad can follow at once.
    AssetStore::Adopt(asset, name, name);
    AssetStore::FinishLoading(asset);
}

Asset& Assets::CloneAsset(const Asset& original) {
    const TypeInfo& type = original.GetType();
    auto& copy = static_cast<Asset&>(*type.CreateObject());
    // Copy takes untyped addresses, and dynamic_cast<void*> gives the start of the complete
    // object, which need not be where its Asset part lies. Copying comes before Adopt so that
    // OnLoad sees the copied fields.
    type.Copy(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(&original), {});
    Adopt(copy, original.Name());
    return copy;
}

}  // namespace paxhaven
