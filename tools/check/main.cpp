/*
 * Sets up a scratch data folder and the overlaid content folders, runs the translation and content
 * checks, then prints one line per fault and the total. Faults alone decide the exit code; unused
 * classes are listed without counting.
 */
#include <CLI/CLI.hpp>

#include "engine/assets/content_check.h"
#include "engine/core/log.h"
#include "engine/io/content_folders.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/locale/translations.h"
#include "engine/scene/engine.h"

int main(int argc, char** argv) {
    using namespace paxhaven;

    CLI::App app("Loads the content of the game and of its play scripts, and reports what is wrong with it.");
    bool listUnused = false;
    std::vector<std::string> overlays;
    app.add_flag("--unused", listUnused, "Also list the classes that no content and no code creates");
    app.add_option("--with", overlays, "Another content folder to check with it")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    // Declared before data so that it is destroyed after it: the folder outlives the object built
    // on its path.
    const TemporaryFolder scratch;
    const DataFolder data(scratch.Path());
    Log::SetConsoleOutput(false);
    // Overlays are added before the first check, because the checks take no folder as an argument.
    ContentFolders::AddOverlay(ContentFolders::Project() / "tests/play/content");
    for (const std::string& folder : overlays) ContentFolders::AddOverlay(std::filesystem::absolute(folder));

    std::vector<std::string> faults = Translations::CheckContent();
    std::ranges::move(CheckAllContent(), std::back_inserter(faults));
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    if (listUnused) {
        for (const std::string& name : UnusedClasses()) fmt::print("unused: {}\n", name);
    }
    // Runs while data and scratch still exist, as both last until main returns.
    Engine::Reset();

    fmt::print("{} faults\n", faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
