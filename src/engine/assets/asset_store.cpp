/*
 * Makes assets from their descriptions and holds them in the set `assets` until they are
 * destroyed. Load and LoadInPlace follow the same steps: find the class, Create and adopt an empty
 * object, fill its fields, then run OnLoad. Class and fields can both be inherited through a chain
 * of `use` entries, which BaseOf follows one link at a time. Asset::DestroyNow is the way out, and
 * UnloadAll empties the whole set.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/content_check.h"
#include "engine/assets/content_index.h"
#include "engine/assets/content_reader.h"
#include "engine/assets/prefab_loader.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

constexpr int kLongestChain = 16;

Static<std::set<Ref<Asset>>> assets;

/// The asset that `description` starts from, if any.
const ContentEntry* BaseOf(const Json& description, int depth) {
    const Json* used = json::Find(description, "use");
    if (!used) return nullptr;
    // Entries that use each other would recurse for ever. Depths 0 to 16 may each follow a `use`;
    // one at depth 17 fails.
    if (depth > kLongestChain) json::Fail(*used, "these assets use each other");
    return &FindUsedEntry(*used, false);
}

// Declared ahead because it and ClassNamedBy call each other along the chain.
const TypeInfo* ClassOfEntry(const ContentEntry& entry, int depth);

const TypeInfo* ClassNamedBy(const Json& description, const Json* defaultType, int depth = 0) {
    // The entry's own `type` wins, then the class of what it uses, and only without both the
    // default. With a `use`, `defaultType` is not consulted, even if the base names no class.
    if (const Json* name = json::Find(description, "type")) return &detail::ClassToCreate(*name, nullptr);
    if (const ContentEntry* base = BaseOf(description, depth)) return ClassOfEntry(*base, depth + 1);
    return defaultType ? &detail::ClassToCreate(*defaultType, nullptr) : nullptr;
}

/// From the names that the index keeps, without reading the entry's file; where they leave a doubt, a class that this
/// program lacks among them, its description is read, for the fault and its place.
const TypeInfo* ClassOfEntry(const ContentEntry& entry, int depth) {
    if (entry.classIsPlain) {
        if (!entry.typeName.empty()) {
            if (const TypeInfo* type = TypeInfo::Find(entry.typeName)) return type;
        } else if (!entry.used.empty()) {
            // At the limit this gives up quietly and the description is read below, so that BaseOf
            // can report the loop at its place in the file.
            const ContentEntry* base = depth < kLongestChain ? FindUsedEntry(entry.used, false) : nullptr;
            if (base) return ClassOfEntry(*base, depth + 1);
        } else if (entry.defaultTypeName.empty()) {
            return nullptr;
        } else if (const TypeInfo* type = TypeInfo::Find(entry.defaultTypeName)) {
            return type;
        }
    }
    return ClassNamedBy(entry.Description(), entry.DefaultType(), depth);
}

void FillAsset(Asset& asset, const Json& description, int depth = 0) {
    // The base goes first so that the description's own values are written last and win: with a
    // base of {a: 1, b: 2} and {b: 3} here, a is 1 and b ends as 3.
    if (const ContentEntry* base = BaseOf(description, depth)) FillAsset(asset, base->Description(), depth + 1);
    if (!description.is_object()) json::Fail(description, "expected a map");
    ContentReader reader;
    for (const auto& [key, value] : description.get_ref<const Json::object_t&>()) {
        const bool isField = key != "type" && key != "use" && key != "key" && key != "labels" && key != "abstract";
        if (isField) reader.Fill(asset, key, value);
    }
}

}  // namespace

REFLECT(Asset);

void Asset::DestroyNow() {
    // OnUnload may destroy this same asset again; the flag makes that second call return at once.
    if (std::exchange(_unloading, true)) return;
    RunGuarded([this] { OnUnload(); }, _path);
    assets->erase(this);
    Retire();
}

Object* AssetStore::Load(ContentEntry& entry) {
    if (entry.loaded) return entry.loaded.GetObject();
    const Json& description = entry.Description();
    ReportingFaults(description, entry.path, [&] {
        if (entry.isPrefab) return BuildPrefab(entry);
        Asset& asset = Create(ClassOf(entry), description, entry.key, entry.path);
        // It can be referred to before it is filled, so assets may refer to each other.
        entry.loaded = AnyRef(&asset);
        FillAsset(asset, description);
        FinishLoading(asset);
    });
    // Empty if the fault came before `loaded` was set, so a later call tries again. After a fault
    // while filling, this is the asset as far as it was filled.
    return entry.loaded.GetObject();
}

Asset& AssetStore::LoadInPlace(const Json& description, const TypeInfo* declared) {
    const TypeInfo* named = ClassNamedBy(description, nullptr);
    const std::string place = YamlDocument::LocationOf(description);
    // There is no entry to remember it, so each call makes a new asset, with its place in the file
    // as both name and path.
    Asset& asset = Create(named ? named : declared, description, place, place);
    FillAsset(asset, description);
    FinishLoading(asset);
    return asset;
}

const TypeInfo* AssetStore::ClassOf(const ContentEntry& entry) {
    return entry.isPrefab ? nullptr : ClassOfEntry(entry, 0);
}

Asset& AssetStore::Create(const TypeInfo* type, const Json& description, std::string name, std::string path) {
    // Must precede the cast below, which is unchecked. It also catches the null type of an entry
    // that names no class.
    if (!type || !type->IsA(TypeOf<Asset>())) json::Fail(description, "'type' must name a class of asset");
    auto& asset = static_cast<Asset&>(*type->CreateObject());
    Adopt(asset, std::move(name), std::move(path));
    NoteAuthored(asset, description);
    return asset;
}

void AssetStore::Adopt(Asset& asset, std::string name, std::string path) {
    asset._name = std::move(name);
    asset._path = std::move(path);
    assets->insert(&asset);
}

// Separate from Adopt, because the fields are filled between the two and OnLoad may rely on them.
void AssetStore::FinishLoading(Asset& asset) {
    RunGuarded([&] { asset.OnLoad(); }, asset._path);
}

// Takes one asset at a time and looks at the set afresh, since an OnUnload may add or remove
// others and would upset a plain loop. The extracted node keeps its reference until the call is
// over.
void AssetStore::UnloadAll() {
    while (!assets->empty()) DestroyImmediate(assets->extract(std::prev(assets->end())).value());
}

}  // namespace paxhaven
