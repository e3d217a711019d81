#include "engine/assets/content_index.h"

#include <filesystem>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "engine/reflect/codec.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefab = ".prefab.yaml";
constexpr std::string_view kAsset = ".asset.yaml";
constexpr std::string_view kAssetList = ".assets.yaml";
constexpr std::string_view kScene = ".scene.yaml";

struct ContentFile {
    std::shared_ptr<const YamlDocument> document;
    std::deque<ContentEntry> entries;
};

/// Files are named by their paths within the content folders.
struct Listing {
    std::set<std::string> entryFiles;
    std::map<std::string, std::string, std::less<>> sceneFiles;
    /// Where each file was found, in the first folder that has it.
    std::unordered_map<std::string, fs::path> places;
};

struct Catalogue {
    std::vector<ContentEntry*> all;
    std::unordered_map<std::string, std::vector<ContentEntry*>> byKey;
};

Static<std::unordered_map<std::string, ContentFile>> files;
Static<std::optional<Listing>> listing;
Static<std::optional<Catalogue>> catalogue;

std::string LastPart(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string WithoutEnding(const std::string& file, std::string_view ending) {
    return file.substr(0, file.size() - ending.size());
}

const Listing& TheListing() {
    if (*listing) return **listing;
    Listing& found = listing->emplace();
    for (const fs::path& folder : ContentFolders::All()) {
        // The iterator's paths are the folder's followed by the file's within it.
        const std::size_t prefix = folder.native().size() + (folder.native().ends_with('/') ? 0 : 1);
        std::error_code missing;
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder, missing)) {
            const std::string& whole = item.path().native();
            if (!whole.ends_with(".yaml")) continue;
            const std::string file = whole.substr(prefix);
            const bool isScene = file.ends_with(kScene);
            const bool hasEntries = file.ends_with(kPrefab) || file.ends_with(kAsset) || file.ends_with(kAssetList);
            if (!isScene && !hasEntries) continue;
            if (isScene) found.sceneFiles.emplace(LastPart(WithoutEnding(file, kScene)), file);
            if (hasEntries) found.entryFiles.insert(file);
            found.places.try_emplace(file, item.path());
        }
    }
    return found;
}

std::vector<std::string> LabelsOf(const Json& description) {
    std::vector<std::string> labels;
    ReadContext context;
    if (const Json* list = json::Find(description, "labels")) ReadValue(labels, *list, context);
    return labels;
}

ContentEntry& AddEntry(ContentFile& file, const std::string& path, const Json& description) {
    if (!description.is_object()) json::Fail(description, "expected a map");
    ContentEntry entry{
        .path = path, .key = LastPart(path), .labels = LabelsOf(description), .description = &description};
    ReadContext context;
    if (const Json* key = json::Find(description, "key")) ReadValue(entry.key, *key, context);
    return file.entries.emplace_back(std::move(entry));
}

void ListEntries(ContentFile& file, const std::string& name) {
    const Json& root = file.document->Root();
    if (name.ends_with(kPrefab)) AddEntry(file, WithoutEnding(name, kPrefab), root).isPrefab = true;
    if (name.ends_with(kAsset)) AddEntry(file, WithoutEnding(name, kAsset), root);
    if (!name.ends_with(kAssetList)) return;

    if (!root.is_object()) json::Fail(root, "expected a map of names to assets");
    const std::vector<std::string> sharedLabels = LabelsOf(root);
    for (const auto& [key, description] : root.items()) {
        if (key == "type" || key == "labels") continue;
        ContentEntry& entry = AddEntry(file, WithoutEnding(name, kAssetList) + "/" + key, description);
        entry.defaultType = json::Find(root, "type");
        entry.labels.insert(entry.labels.end(), sharedLabels.begin(), sharedLabels.end());
    }
}

/// Null when there is no such file.
ContentFile* Open(const std::string& name) {
    if (const auto known = files->find(name); known != files->end()) return &known->second;
    if (!TheListing().entryFiles.contains(name) && !name.ends_with(kScene)) return nullptr;
    // Where the listing found it, unless it has gone since: each folder looked into again is a path made and a stat.
    std::optional<fs::path> place;
    if (const auto listed = TheListing().places.find(name); listed != TheListing().places.end()) {
        std::error_code gone;
        if (fs::is_regular_file(listed->second, gone)) place = listed->second;
    }
    if (!place) place = ContentFolders::Find(name);
    if (!place) return nullptr;

    ContentFile& file = (*files)[name];
    try {
        file.document = YamlDocument::Load(*place);
        ListEntries(file, name);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
    return &file;
}

Catalogue& TheCatalogue() {
    if (*catalogue) return **catalogue;
    Catalogue& made = catalogue->emplace();
    for (const std::string& name : TheListing().entryFiles) {
        ContentFile* file = Open(name);
        if (!file) continue;
        for (ContentEntry& entry : file->entries) {
            made.all.push_back(&entry);
            made.byKey[entry.key].push_back(&entry);
        }
    }
    return made;
}

}  // namespace

std::vector<ContentEntry*> ContentIndex::AtPath(const std::string& path) {
    std::vector<ContentEntry*> found;
    const std::string folder = path.substr(0, path.rfind('/'));
    for (const std::string& name : {path + kPrefab.data(), path + kAsset.data(), folder + kAssetList.data()}) {
        ContentFile* file = Open(name);
        if (!file) continue;
        for (ContentEntry& entry : file->entries) {
            if (entry.path == path) found.push_back(&entry);
        }
    }
    return found;
}

std::vector<ContentEntry*> ContentIndex::WithKey(const std::string& key) {
    const auto found = TheCatalogue().byKey.find(key);
    return found == TheCatalogue().byKey.end() ? std::vector<ContentEntry*>() : found->second;
}

const std::vector<ContentEntry*>& ContentIndex::All() {
    return TheCatalogue().all;
}

bool ContentIndex::HasScene(std::string_view name) {
    return TheListing().sceneFiles.contains(name);
}

const Json& ContentIndex::SceneNamed(std::string_view name) {
    const auto found = TheListing().sceneFiles.find(name);
    const ContentFile* file = found == TheListing().sceneFiles.end() ? nullptr : Open(found->second);
    if (!file || !file->document) throw ContentError(fmt::format("there is no readable scene called '{}'", name));
    return file->document->Root();
}

std::vector<std::string> ContentIndex::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, file] : TheListing().sceneFiles) names.push_back(name);
    return names;
}

void ContentIndex::Rescan() {
    listing->reset();
    catalogue->reset();
}

}  // namespace paxhaven
