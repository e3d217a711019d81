#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ptr.h"

namespace paxhaven {

class ModelViewerFile {
public:
    ModelViewerFile(std::string name, std::string filePath) : _name(std::move(name)), _filePath(std::move(filePath)) {}

    /// With its extension.
    const std::string& Name() const { return _name; }
    /// From the content folder, with "/" between the folders.
    const std::string& FilePath() const { return _filePath; }
    /// A picture (PNG, JPEG or SVG) rather than a model. Only the extension in lower case counts.
    bool IsTexture() const;
    /// The address of the model, which is the path without its extension: "art/vehicles/fuel_truck".
    std::string ModelAddress() const;
    /// The same for a picture: "airport/decoration/advert_beach".
    std::string TextureAddress() const;

private:
    std::string _name;
    std::string _filePath;
};

class ModelViewerFolder {
public:
    ModelViewerFolder(std::string name, std::string fullPath)
        : _name(std::move(name)), _folderPath(std::move(fullPath)) {}

    const std::string& Name() const { return _name; }
    const std::string& FullPath() const { return _folderPath; }

    std::vector<Ptr<ModelViewerFolder>> SubFolders;
    std::vector<ModelViewerFile> Files;
    bool IsExpanded = false;

private:
    std::string _name;
    std::string _folderPath;
};

using ModelViewerFolders = std::vector<Ptr<ModelViewerFolder>>;

struct ModelViewerLoader {
    /// Whether the viewer lists a file of that name: a model recipe or a picture, its extension in any case.
    static bool IsListed(std::string_view fileName);

    /// The folders below `root` that hold a listed file or another folder, as a tree, in the order in which the disk
    /// gives them. The root's own files are left out. File paths are taken from `dataPath`.
    static ModelViewerFolders GetFoldersTreeList(const std::filesystem::path& root,
                                                 const std::filesystem::path& dataPath);

    /// The folders on the way to a file whose name holds `text` in any case, expanded and with only those files; a
    /// folder whose own name holds it is kept too, folded. An empty text keeps the whole tree as it stands.
    static ModelViewerFolders Filter(const ModelViewerFolders& folders, std::string_view text);
};

}  // namespace paxhaven
