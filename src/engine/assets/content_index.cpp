#include "engine/assets/content_index.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "engine/assets/content_index_version.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/byte_stream.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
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
    /// Where it was read, and its text's length and fingerprint; a length of zero when it could not be read.
    fs::path place;
    std::size_t size = 0;
    std::uint64_t fingerprint = 0;
    /// Its entries are read, with no fault.
    bool sound = false;
};

/// What the index of keys keeps of one file's text.
struct IndexedFile {
    std::size_t size = 0;
    std::uint64_t fingerprint = 0;
    std::vector<ContentEntry> entries;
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
/// The entries at each path asked for, until the folders are listed again or the loaded values are let go: a path is
/// asked for at every reference to it, and each asking looked for three files by name.
Static<std::unordered_map<std::string, std::vector<ContentEntry*>>> byPath;
Static<std::optional<Catalogue>> catalogue;
/// By the file's name within the content folders, read from the cache at the first search by key or label.
Static<std::optional<std::unordered_map<std::string, IndexedFile>>> keyIndex;

std::string LastPart(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string WithoutEnding(const std::string& file, std::string_view ending) {
    return file.substr(0, file.size() - ending.size());
}

/// Calls `visit` with the path of each entry below the folder `whole`, depth first in the order that the system lists
/// them, as the library's iterator does, and without following links to folders. The iterator made a path of each of
/// the folders' 4,000 entries and split it into its parts, where the listing wants the names of a third of them.
template <class Visit>
void ListFolder(std::string& whole, Visit& visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(whole.c_str()), &closedir);
    if (!folder) return;
    const std::size_t length = whole.size();
    while (const dirent* item = readdir(folder.get())) {
        const std::string_view name = item->d_name;
        if (name == "." || name == "..") continue;
        whole.resize(length);
        if (!whole.ends_with('/')) whole += '/';
        whole += name;
        visit(whole);
        bool isFolder = item->d_type == DT_DIR;
        if (item->d_type == DT_UNKNOWN) {
            struct stat status{};
            isFolder = lstat(whole.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        }
        if (isFolder) ListFolder(whole, visit);
    }
    whole.resize(length);
}

const Listing& TheListing() {
    if (*listing) return **listing;
    Listing& found = listing->emplace();
    for (const fs::path& folder : ContentFolders::All()) {
        // The paths are the folder's followed by the file's within it.
        const std::size_t prefix = folder.native().size() + (folder.native().ends_with('/') ? 0 : 1);
        const auto note = [&](const std::string& whole) {
            if (!whole.ends_with(".yaml")) return;
            const std::string file = whole.substr(prefix);
            const bool isScene = file.ends_with(kScene);
            const bool hasEntries = file.ends_with(kPrefab) || file.ends_with(kAsset) || file.ends_with(kAssetList);
            if (!isScene && !hasEntries) return;
            if (isScene) found.sceneFiles.emplace(LastPart(WithoutEnding(file, kScene)), file);
            if (hasEntries) found.entryFiles.insert(file);
            found.places.try_emplace(file, whole);
        };
        std::string whole = folder.native();
        ListFolder(whole, note);
    }
    return found;
}

std::vector<std::string> LabelsOf(const Json& description) {
    std::vector<std::string> labels;
    ReadContext context;
    if (const Json* list = json::Find(description, "labels")) ReadValue(labels, *list, context);
    return labels;
}

/// A plain name into `name`, or false.
bool NoteName(std::string& name, const Json* written) {
    if (!written) return true;
    if (!written->is_string() || written->get_ref<const std::string&>().empty()) return false;
    name = written->get_ref<const std::string&>();
    return true;
}

ContentEntry& AddEntry(std::deque<ContentEntry>& entries, const std::string& name, const std::string& path,
                       const Json& description, const Json* defaultType) {
    if (!description.is_object()) json::Fail(description, "expected a map");
    ContentEntry& entry = entries.emplace_back();
    entry.path = path;
    entry.key = LastPart(path);
    entry.labels = LabelsOf(description);
    entry.file = name;
    entry.description = &description;
    entry.defaultType = defaultType;
    ReadContext context;
    if (const Json* key = json::Find(description, "key")) ReadValue(entry.key, *key, context);
    entry.classIsPlain = NoteName(entry.typeName, json::Find(description, "type")) &&
                         NoteName(entry.used, json::Find(description, "use")) &&
                         NoteName(entry.defaultTypeName, defaultType);
    return entry;
}

/// Throws ContentError, leaving those listed before the fault.
void ListEntries(std::deque<ContentEntry>& entries, const Json& root, const std::string& name) {
    if (name.ends_with(kPrefab)) AddEntry(entries, name, WithoutEnding(name, kPrefab), root, nullptr).isPrefab = true;
    if (name.ends_with(kAsset)) AddEntry(entries, name, WithoutEnding(name, kAsset), root, nullptr);
    if (!name.ends_with(kAssetList)) return;

    if (!root.is_object()) json::Fail(root, "expected a map of names to assets");
    const std::vector<std::string> sharedLabels = LabelsOf(root);
    for (const auto& [key, description] : root.items()) {
        if (key == "type" || key == "labels") continue;
        ContentEntry& entry =
            AddEntry(entries, name, WithoutEnding(name, kAssetList) + "/" + key, description, json::Find(root, "type"));
        entry.labels.insert(entry.labels.end(), sharedLabels.begin(), sharedLabels.end());
    }
}

/// The description and the default class of each entry that ListEntries lists of `root`, in its order, without the
/// rest of what it reads: for a text that the index lists already, whose entries are made once the file is needed.
std::vector<std::pair<const Json*, const Json*>> DescriptionsOf(const Json& root, const std::string& name) {
    std::vector<std::pair<const Json*, const Json*>> found;
    if (name.ends_with(kPrefab) || name.ends_with(kAsset)) found.emplace_back(&root, nullptr);
    if (!name.ends_with(kAssetList)) return found;
    if (!root.is_object()) json::Fail(root, "expected a map of names to assets");
    const Json* defaultType = json::Find(root, "type");
    for (const auto& [key, description] : root.get_ref<const Json::object_t&>()) {
        if (key != "type" && key != "labels") found.emplace_back(&description, defaultType);
    }
    return found;
}

/// The file's text and where it was read: where the listing found it, unless it has gone since, when the folders are
/// looked into again, each a path made and a stat. Nothing when it is nowhere; no text when it cannot be read.
std::optional<std::pair<fs::path, std::optional<std::string>>> TextOf(const std::string& name, const fs::path* listed) {
    // Reading it where it was listed is the only look at it: a stat before would walk its path once more.
    if (std::optional<std::string> text = listed ? TryReadFile(*listed) : std::nullopt)
        return std::pair(*listed, std::move(text));
    std::optional<fs::path> found = ContentFolders::Find(name);
    if (!found) return {};
    std::optional<std::string> text = TryReadFile(*found);
    return std::pair(std::move(*found), std::move(text));
}

/// Reads the file's values and lists its entries; a fault is logged and leaves the file with what was listed before it.
void Read(ContentFile& file, const std::string& name, std::string_view text) {
    try {
        file.document = YamlDocument::Load(file.place, text);
        ListEntries(file.entries, file.document->Root(), name);
        file.sound = true;
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
}

/// Null when there is no such file. Reads it whole, unless `indexed`, what the index of keys knows of it, is of its
/// text: then its entries are taken from there, and their descriptions read when first asked for.
ContentFile* Open(const std::string& name, IndexedFile* indexed = nullptr) {
    if (const auto known = files->find(name); known != files->end()) return &known->second;
    // The listing's places are those of its files with entries, and of its scenes.
    const auto listed = TheListing().places.find(name);
    const bool isListed = listed != TheListing().places.end();
    if (!isListed && !name.ends_with(kScene)) return nullptr;
    auto read = TextOf(name, isListed ? &listed->second : nullptr);
    if (!read) return nullptr;

    ContentFile& file = (*files)[name];
    file.place = std::move(read->first);
    const std::optional<std::string>& text = read->second;
    if (!text) {
        Log::Error(fmt::format("{}: cannot be read", file.place.string()));
        return &file;
    }
    file.size = text->size();
    file.fingerprint = YamlDocument::FingerprintOf(*text);
    if (indexed && indexed->size == file.size && indexed->fingerprint == file.fingerprint) {
        // The index is let go once the files are listed: its entries are moved, not copied.
        file.entries.assign(std::make_move_iterator(indexed->entries.begin()),
                            std::make_move_iterator(indexed->entries.end()));
        indexed->entries.clear();
        file.sound = true;
        return &file;
    }
    Read(file, name, *text);
    return &file;
}

namespace keys {

/// Changes whenever what the index holds is laid out differently.
constexpr std::uint32_t kLayout = 1;
constexpr std::string_view kMagic = "paxhaven keys\n";

fs::path File() {
    const fs::path folder = YamlDocument::CacheFolder();
    return folder.empty() ? fs::path() : folder / "keys.index";
}

/// Of this code, which lists the entries, and of the one that reads their values.
const std::string& Version() {
    static const std::string version = fmt::format("{} {}", kContentIndexVersion, YamlDocument::ReaderVersion());
    return version;
}

class Writer : public ByteWriter {
public:
    using ByteWriter::Put;
    void Put(const ContentEntry& entry) {
        for (const std::string* text : {&entry.path, &entry.key, &entry.typeName, &entry.used, &entry.defaultTypeName})
            Put(std::string_view(*text));
        Put(static_cast<std::uint64_t>(entry.labels.size()));
        for (const std::string& label : entry.labels) Put(std::string_view(label));
        Put(static_cast<std::uint8_t>((entry.isPrefab ? 1U : 0U) | (entry.classIsPlain ? 2U : 0U)));
    }
};

class Reader : public ByteReader {
public:
    using ByteReader::ByteReader;
    std::string Line() { return std::string(Text()); }
    ContentEntry Entry(const std::string& file) {
        ContentEntry entry;
        entry.file = file;
        for (std::string* text : {&entry.path, &entry.key, &entry.typeName, &entry.used, &entry.defaultTypeName})
            *text = Line();
        entry.labels.resize(Count(sizeof(std::uint64_t)));
        for (std::string& label : entry.labels) label = Line();
        const auto flags = Get<std::uint8_t>();
        if (flags > 3U) Fail();
        entry.isPrefab = (flags & 1U) != 0;
        entry.classIsPlain = (flags & 2U) != 0;
        return entry;
    }
};

/// Empty when there is none, or it is damaged, cut short or of another build.
std::unordered_map<std::string, IndexedFile> Read() {
    std::unordered_map<std::string, IndexedFile> index;
    const fs::path file = File();
    const std::optional<std::string> bytes = file.empty() ? std::nullopt : TryReadFile(file);
    if (!bytes || !std::string_view(*bytes).starts_with(kMagic)) return index;
    Reader reader(std::string_view(*bytes).substr(kMagic.size()));
    if (reader.Get<std::uint32_t>() != kLayout || reader.Text() != Version()) return index;
    const auto body = reader.Get<std::uint64_t>();
    if (!reader.Sound() || FastFingerprint(reader.Rest()) != body) return index;
    const std::size_t count = reader.Count(3 * sizeof(std::uint64_t));
    index.reserve(count);
    for (std::size_t files = count; files > 0 && reader.Sound(); --files) {
        std::string name = reader.Line();
        IndexedFile& indexed = index[name];
        indexed.size = reader.Get<std::uint64_t>();
        indexed.fingerprint = reader.Get<std::uint64_t>();
        const std::size_t entries = reader.Count(1);
        indexed.entries.reserve(entries);
        for (std::size_t entry = 0; entry < entries && reader.Sound(); ++entry)
            indexed.entries.push_back(reader.Entry(name));
    }
    if (!reader.AtEnd()) index.clear();
    return index;
}

/// Of each file listed and read with no fault, by its name. A failure to write is no fault: the files are read again
/// next time.
void Write(const std::vector<std::pair<const std::string*, const ContentFile*>>& sound) {
    const fs::path file = File();
    if (file.empty()) return;
    Writer body;
    body.Put(static_cast<std::uint64_t>(sound.size()));
    for (const auto& [name, read] : sound) {
        body.Put(std::string_view(*name));
        body.Put(static_cast<std::uint64_t>(read->size));
        body.Put(read->fingerprint);
        body.Put(static_cast<std::uint64_t>(read->entries.size()));
        for (const ContentEntry& entry : read->entries) body.Put(entry);
    }
    Writer whole;
    whole.Bytes() = kMagic;
    whole.Put(kLayout);
    whole.Put(std::string_view(Version()));
    whole.Put(FastFingerprint(body.Bytes()));
    whole.Bytes() += body.Bytes();

    // An index cut short by a power cut fails its fingerprint and is made again.
    WriteCacheFile(file, whole.Bytes());
}

}  // namespace keys

Catalogue& TheCatalogue() {
    if (*catalogue) return **catalogue;
    if (!*keyIndex) keyIndex->emplace(keys::Read());
    auto& index = **keyIndex;
    Catalogue& made = catalogue->emplace();
    made.byKey.reserve(2 * TheListing().entryFiles.size());
    std::vector<std::pair<const std::string*, const ContentFile*>> sound;
    bool noted = false;
    for (const std::string& name : TheListing().entryFiles) {
        const auto known = index.find(name);
        IndexedFile* indexed = known == index.end() ? nullptr : &known->second;
        ContentFile* file = Open(name, indexed);
        if (!file) continue;
        for (ContentEntry& entry : file->entries) {
            made.all.push_back(&entry);
            made.byKey[entry.key].push_back(&entry);
        }
        // A file read whole, now or by an earlier question, is noted for the next start; one with a fault is read
        // again, so that its fault is told again.
        if (!file->sound) continue;
        sound.emplace_back(&name, file);
        noted = noted || !indexed || indexed->size != file->size || indexed->fingerprint != file->fingerprint;
    }
    if (noted) keys::Write(sound);
    // The files' entries are listed: the index is read again only for another listing.
    keyIndex->reset();
    return made;
}

}  // namespace

const std::vector<ContentEntry*>& ContentIndex::AtPath(const std::string& path) {
    const auto [asked, isNew] = byPath->try_emplace(path);
    if (!isNew) return asked->second;
    std::vector<ContentEntry*>& found = asked->second;
    const std::string_view folder = std::string_view(path).substr(0, path.rfind('/'));
    // A path is asked for at every reference to it: the three names are made in one text.
    std::string name;
    name.reserve(path.size() + kAssetList.size());
    for (const auto& [start, ending] : {std::pair(std::string_view(path), kPrefab),
                                        std::pair(std::string_view(path), kAsset), std::pair(folder, kAssetList)}) {
        name.assign(start).append(ending);
        ContentFile* file = Open(name);
        if (!file) continue;
        for (ContentEntry& entry : file->entries) {
            if (entry.path == path) found.push_back(&entry);
        }
    }
    return found;
}

const std::vector<ContentEntry*>& ContentIndex::WithKey(const std::string& key) {
    static const std::vector<ContentEntry*> none;
    const auto found = TheCatalogue().byKey.find(key);
    return found == TheCatalogue().byKey.end() ? none : found->second;
}

const std::vector<ContentEntry*>& ContentIndex::All() {
    return TheCatalogue().all;
}

bool ContentIndex::HasScene(std::string_view name) {
    return TheListing().sceneFiles.contains(name);
}

const Json& ContentIndex::SceneNamed(std::string_view name) {
    const auto found = TheListing().sceneFiles.find(name);
    if (found == TheListing().sceneFiles.end())
        throw ContentError(ContentFolders::Explain(fmt::format("There is no scene called '{}'", name)));
    const ContentFile* file = Open(found->second);
    if (!file || !file->document) throw ContentError(fmt::format("{}: is no readable scene", found->second));
    return file->document->Root();
}

std::vector<std::string> ContentIndex::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, file] : TheListing().sceneFiles) names.push_back(name);
    return names;
}

const Json& ContentEntry::Description() const {
    if (description) return *description;
    ContentFile* read = nullptr;
    if (const auto known = files->find(file); known != files->end()) read = &known->second;
    if (!read || read->place.empty()) throw ContentError(fmt::format("{}: is not in the content folders", file));
    if (!read->document) {
        // The text that the index was checked against, from its entry in the cache without reading the file again.
        read->document = YamlDocument::Load(read->place, read->size, read->fingerprint);
        // The same text lists the same entries, in the same order.
        const auto listed = DescriptionsOf(read->document->Root(), file);
        if (listed.size() != read->entries.size())
            throw ContentError(fmt::format("{}: its entries are not those of the index", read->place.string()));
        for (std::size_t i = 0; i < listed.size(); ++i)
            std::tie(read->entries[i].description, read->entries[i].defaultType) = listed[i];
    }
    if (!description) throw ContentError(fmt::format("{}: holds no entry {}", read->place.string(), path));
    return *description;
}

const Json* ContentEntry::DefaultType() const {
    Description();
    return defaultType;
}

void ContentIndex::LetGoOfLoadedValues() {
    // The paths were asked for again and again as the airport loaded, and seldom are once it is ready: what was found
    // at each goes too, before the start's memory is at its highest.
    *byPath = {};
    YamlDocument::PackEntries();
    for (auto& [name, file] : *files) {
        // A scene has no entries, and a file with a fault is kept for the place of its fault.
        if (!file.document || !file.sound || file.entries.empty()) continue;
        if (!std::ranges::all_of(file.entries, [](const ContentEntry& entry) { return bool(entry.loaded); })) continue;
        file.document.reset();
        for (ContentEntry& entry : file.entries) entry.description = entry.defaultType = nullptr;
    }
}

void ContentIndex::Rescan() {
    listing->reset();
    catalogue->reset();
    byPath->clear();
}

}  // namespace paxhaven
