#pragma once

#include "engine/assets/asset.h"

namespace paxhaven {

struct ContentEntry;

/// For the engine: owns every asset, and makes assets and prefabs from their descriptions. The game uses Assets.
class AssetStore {
public:
    /// The entry's one instance: an asset, or the root of a prefab. Null, after logging why, when it cannot be made.
    static Object* Load(ContentEntry& entry);
    /// An asset written where a reference was expected. It is of class `declared` unless it names another.
    static Asset& LoadInPlace(const Json& description, const TypeInfo* declared);
    /// Null when the entry is a prefab or names no class.
    static const TypeInfo* ClassOf(const ContentEntry& entry);

    static void Adopt(Asset& asset, std::string name, std::string path);
    static void FinishLoading(Asset& asset);
    static void UnloadAll();

private:
    static Asset& Create(const TypeInfo* type, const Json& description, std::string name, std::string path);
};

}  // namespace paxhaven
