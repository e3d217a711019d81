#include "engine/io/content_folders.h"

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

Static<std::vector<fs::path>> overlays;

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

}  // namespace

const fs::path& ContentFolders::Project() {
    // Programs are built into build/<preset>.
    static const fs::path project = ProgramFolder().parent_path().parent_path();
    return project;
}

fs::path ContentFolders::Source() {
    return Project() / "content";
}

fs::path ContentFolders::Baked() {
    return ProgramFolder() / "content";
}

fs::path ContentFolders::Cache() {
    return ProgramFolder() / "content-cache";
}

void ContentFolders::AddOverlay(fs::path folder) {
    overlays->insert(overlays->begin(), std::move(folder));
}

std::vector<fs::path> ContentFolders::All() {
    std::vector<fs::path> folders = *overlays;
    folders.push_back(Source());
    folders.push_back(Baked());
    return folders;
}

std::optional<fs::path> ContentFolders::Find(std::string_view relativePath) {
    for (const fs::path& folder : All()) {
        std::error_code ignored;
        if (fs::path file = folder / relativePath; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

}  // namespace paxhaven
