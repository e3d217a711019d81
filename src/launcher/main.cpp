#include <CLI/CLI.hpp>

#include "engine/application/application.h"
#include "engine/io/content_folders.h"
#include "engine/io/data_folder.h"
#include "engine/io/log_file.h"
#include "engine/io/version.h"
#include "engine/io/yaml.h"
#include "engine/render/window.h"
#include "engine/text/font.h"
#include "foundation/core/developer_mode.h"
#include "platform/links/app_links.h"

int main(int argc, char** argv) try {
    using namespace paxhaven;

    std::filesystem::path dataFolder, servicesFolder;
    std::string size = "1600x900", link;
    bool developer = false;
    WindowOptions window{.title = "Paxhaven"};

    CLI::App app("Paxhaven: build an airport and keep it flying.");
    app.set_version_flag("--version", "Paxhaven " + Version::OfGame().ToString());
    app.add_option("--data-dir", dataFolder, "Where the save is kept (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--services-dir", servicesFolder, "The local services' state (default: inside the data folder)")
        ->type_name("DIR");
    // A size that does not fit the screen is made smaller, and so is the default, so the help names the rule, not a
    // size that a screen of the same size would not show.
    const CLI::Option* sizeOption =
        app.add_option("--size", size,
                       "The window's size, if it fits the screen (default 1600x900, at most 92% of the screen)")
            ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen, whatever the size");
    app.add_flag("--developer", developer,
                 "Opens the developer's tools: the terminal, the profiler and the debug panel");
    app.add_option("link", link, "A deep link, such as pxh://shop");
    CLI11_PARSE(app, argc, argv);
    AppLinks::SetLaunchLink(link);
    DeveloperMode::SetLaunchOption(developer);
    window.size = ParseScreenSize(size);
    window.sizeAskedFor = sizeOption->count() > 0;
    // Before a window opens on a game that could not show it.
    if (!ContentFolders::AreThere()) throw ContentError(ContentFolders::Explain("The game's content is missing"));
    // Nor on one that could not write a word: a missing or damaged font of its own is only reported.
    static_cast<void>(Font::Of(Typeface::Regular));

    const DataFolder data(dataFolder.empty() ? DataFolder::Default() : dataFolder, servicesFolder);
    const LogFile log(DataFolder::Path());
    Application::Run(window);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "paxhaven: {}\n", error.what());
    // Started from the desktop, as a second time while the game runs, the player has no terminal to read it in.
    paxhaven::Window::ShowMessageBox("Paxhaven", error.what());
    return 1;
}
