/*
 * Reads the folders below a root into a tree of the models and pictures in them, and narrows such
 * a tree to a search text. Loading walks the disk once, records the folders worth listing and then
 * hangs each on its parent. Filtering never alters the tree it is given: it builds new folders
 * with copies of the matching files. The file entries also turn their paths into the addresses
 * under which the assets are found.
 */
#include "devtools/model_viewer/model_viewer_tree.h"

#include <algorithm>
#include <array>
#include <map>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace paxhaven {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kModelExtension = ".model.yaml";
/// What the game draws pictures from.
constexpr std::array<std::string_view, 3> kTextureExtensions{".png", ".jpg", ".svg"};

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    // The length is compared first, since the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= end.size() && EqualsIgnoreCase(text.substr(text.size() - end.size()), end);
}

// The search text must already be in lower case, as only the name is lowered here. File names come
// with their extension, so "png" finds the pictures of that kind.
bool Matches(std::string_view name, std::string_view lowerText) {
    return lowerText.empty() || ToLowerAscii(name).find(lowerText) != std::string::npos;
}

Ptr<ModelViewerFolder> FilterFolder(const ModelViewerFolder& folder, std::string_view lowerText) {
    auto kept = Make<ModelViewerFolder>(folder.Name(), folder.FullPath());
    for (const ModelViewerFile& file : folder.Files)
        if (Matches(file.Name(), lowerText)) kept->Files.push_back(file);
    for (const Ptr<ModelViewerFolder>& sub : folder.SubFolders)
        if (Ptr<ModelViewerFolder> filtered = FilterFolder(*sub, lowerText)) kept->SubFolders.push_back(filtered);
    // Files and subfolders are filtered first, because a folder stays for the sake of anything
    // kept below it. A folder that matches only by its own name comes back empty and folded.
    if (!Matches(folder.Name(), lowerText) && kept->Files.empty() && kept->SubFolders.empty()) return {};
    kept->IsExpanded = !kept->Files.empty() || !kept->SubFolders.empty();
    return kept;
}

}  // namespace

bool ModelViewerFile::IsTexture() const {
    return std::ranges::any_of(kTextureExtensions, [&](std::string_view end) { return _name.ends_with(end); });
}

// Takes off the whole double extension, so "art/fuel_truck.model.yaml" becomes "art/fuel_truck";
// cutting at the last dot would leave ".model" behind.
std::string ModelViewerFile::ModelAddress() const {
    return EndsWithIgnoringCase(_filePath, kModelExtension)
               ? _filePath.substr(0, _filePath.size() - kModelExtension.size())
               : _filePath;
}

std::string ModelViewerFile::TextureAddress() const {
    const std::size_t dot = _filePath.rfind('.');
    // A dot with a slash after it belongs to a folder: "signs.old/beach" has no extension and
    // stays whole.
    return dot == std::string::npos || _filePath.find('/', dot) != std::string::npos ? _filePath
                                                                                     : _filePath.substr(0, dot);
}

bool ModelViewerLoader::IsListed(std::string_view fileName) {
    return EndsWithIgnoringCase(fileName, kModelExtension) ||
           std::ranges::any_of(kTextureExtensions,
                               [&](std::string_view end) { return EndsWithIgnoringCase(fileName, end); });
}

ModelViewerFolders ModelViewerLoader::GetFoldersTreeList(const fs::path& root, const fs::path& dataPath) {
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        Log::Error("Path does not exist: " + root.string());
        return {};
    }
    const fs::path rootFull = fs::absolute(root).lexically_normal();

    // Keeps the order of the walk, which the map, sorted by path, would lose.
    std::vector<Ptr<ModelViewerFolder>> recorded;
    std::map<fs::path, Ptr<ModelViewerFolder>> byPath;
    for (auto entry = fs::recursive_directory_iterator(rootFull, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (!entry->is_directory(error)) continue;
        const fs::path directory = entry->path().lexically_normal();
        std::vector<ModelViewerFile> files;
        bool hasSubdirectory = false;
        for (const fs::directory_entry& child : fs::directory_iterator(directory, error)) {
            if (child.is_directory(error)) {
                hasSubdirectory = true;
            } else if (const std::string name = child.path().filename().string(); IsListed(name)) {
                // The relative path is worked out from the text of the two paths alone, so
                // `dataPath` has to be absolute, as the root's path is by now.
                files.emplace_back(name, child.path().lexically_relative(dataPath).generic_string());
            }
        }
        if (files.empty() && !hasSubdirectory) continue;
        auto folder = Make<ModelViewerFolder>(directory.filename().string(), directory.string());
        folder->Files = std::move(files);
        recorded.push_back(folder);
        byPath[directory] = folder;
    }

    ModelViewerFolders top;
    for (const Ptr<ModelViewerFolder>& folder : recorded) {
        const fs::path parent = fs::path(folder->FullPath()).parent_path();
        // The walk doesn't yield the root itself, so its direct children find no parent in the map
        // and become the top of the tree.
        if (parent == rootFull) {
            top.push_back(folder);
        } else if (const auto found = byPath.find(parent); found != byPath.end()) {
            found->second->SubFolders.push_back(folder);
        }
    }
    return top;
}

ModelViewerFolders ModelViewerLoader::Filter(const ModelViewerFolders& folders, std::string_view text) {
    // The result shares its folders with the caller's tree here, whereas a real search returns new
    // ones.
    if (text.empty()) return folders;
    const std::string lower = ToLowerAscii(text);
    ModelViewerFolders kept;
    for (const Ptr<ModelViewerFolder>& folder : folders)
        if (Ptr<ModelViewerFolder> filtered = FilterFolder(*folder, lower)) kept.push_back(filtered);
    return kept;
}

}  // namespace paxhaven
