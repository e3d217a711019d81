#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/ref.h"

namespace paxhaven {

/// One prefab or asset, as its file describes it.
///
/// Its path, key, labels and what it says of its class come from the index of keys, which keeps them for each file's
/// text: its description is read from the file only when first asked for.
struct ContentEntry {
    std::string path;
    std::string key;
    std::vector<std::string> labels;
    bool isPrefab = false;
    /// Its own `type:`, the `use:` it starts from and its file's `type:` for the entries that name none; each empty
    /// when not written. Only when `classIsPlain` are they the whole story: otherwise one of them is no plain name, and
    /// the class is read from the description.
    std::string typeName;
    std::string used;
    std::string defaultTypeName;
    bool classIsPlain = true;
    /// The asset, or the root of the prefab, once it is loaded.
    AnyRef loaded;

    /// Reads its file when first asked. Throws ContentError.
    const Json& Description() const;
    /// The class that its file gives to the entries that name none.
    const Json* DefaultType() const;

    /// Its file, within the content folders.
    std::string file;
    /// Set by the index once the file is read.
    mutable const Json* description = nullptr;
    mutable const Json* defaultType = nullptr;
};

/// The YAML files of the content folders, each read when it is first needed. What it gives lasts until the reset.
/// A file that cannot be read is logged and counts as empty.
///
/// The keys, labels and classes of every file are kept in the content cache by the fingerprint of the file's text
/// (`content-cache/keys.index`), so that the searches by key and label need not read every file: a file whose text is
/// not in the index, a changed one among them, is read and noted there.
class ContentIndex {
public:
    /// A prefab and an asset may share a path. What it gives holds until the folders are listed again (Rescan) or the
    /// loaded values are let go.
    static const std::vector<ContentEntry*>& AtPath(const std::string& path);
    /// These two read every file. What they give holds until the folders are listed again.
    static const std::vector<ContentEntry*>& WithKey(const std::string& key);
    static const std::vector<ContentEntry*>& All();

    static bool HasScene(std::string_view name);
    /// Throws ContentError.
    static const Json& SceneNamed(std::string_view name);
    static std::vector<std::string> SceneNames();

    /// Notices the files that were added since the folders were last listed.
    static void Rescan();
    /// Lets go of the values of each file whose entries are all loaded, as nothing reads them once the assets and the
    /// prefabs' roots hold them: a file is read again from its text's cache entry when one of them is asked for again
    /// (an asset or a prefab that starts from one of them). Only where no value of an entry is in use.
    static void LetGoOfLoadedValues();
};

}  // namespace paxhaven
