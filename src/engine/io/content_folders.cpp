/*
 * Derives the content folders from the location of the running executable and searches them for
 * files. `Find` walks the list that `All` builds: overlays first, then the authored content, then
 * the baked. The cache folder is not part of that search.
 */
#include "engine/io/content_folders.h"

#include <fmt/format.h>

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

Static<std::vector<fs::path>> overlays;

// Linux keeps a link to the running executable at this path, so the working directory plays no
// part. It is read once, and a failure to read it throws.
const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

}  // namespace

// A program at /work/game/build/release/paxhaven gives /work/game.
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
    // Goes to the front, so the overlay added last is searched first.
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
        // With an error code, a folder that is missing or cannot be read counts as not having the
        // file, where the other overload could throw.
        std::error_code ignored;
        if (fs::path file = folder / relativePath; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

bool ContentFolders::AreThere() {
    std::error_code ignored;
    return fs::is_directory(Source(), ignored) && fs::is_directory(Baked(), ignored);
}

std::string ContentFolders::Explain(std::string_view fault, const std::vector<fs::path>& searched) {
    std::string folders;
    for (const fs::path& folder : searched) {
        std::error_code ignored;
        folders += fmt::format("\n  {}{}", folder.string(), fs::is_directory(folder, ignored) ? "" : " (not there)");
    }
    // A copy of the program alone, or one started from another build's folder, finds neither.
    return fmt::format(
        "{}, in the content folders:{}\nThe game reads its content from the checkout that it was built "
        "in: start build/release/paxhaven there, once scripts/build has made it, or scripts/run, which "
        "builds the game and starts it.",
        fault, folders);
}

}  // namespace paxhaven
