#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/ref.h"

namespace paxhaven {

/// One prefab or asset, as its file describes it.
struct ContentEntry {
    std::string path;
    std::string key;
    std::vector<std::string> labels;
    bool isPrefab = false;
    const Json* description = nullptr;
    /// The class that its file gives to the entries that name none.
    const Json* defaultType = nullptr;
    /// The asset, or the root of the prefab, once it is loaded.
    AnyRef loaded;
};

/// The YAML files of the content folders, each read when it is first needed. What it gives lasts until the reset.
/// A file that cannot be read is logged and counts as empty.
class ContentIndex {
public:
    /// A prefab and an asset may share a path.
    static std::vector<ContentEntry*> AtPath(const std::string& path);
    /// These two read every file.
    static std::vector<ContentEntry*> WithKey(const std::string& key);
    static const std::vector<ContentEntry*>& All();

    static bool HasScene(std::string_view name);
    /// Throws ContentError.
    static const Json& SceneNamed(std::string_view name);
    static std::vector<std::string> SceneNames();

    /// Notices the files that were added since the folders were last listed.
    static void Rescan();
};

}  // namespace paxhaven
