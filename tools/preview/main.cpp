/*
 * A command line tool that draws each address it is given and saves all the pictures as one PNG.
 * Run adds the content overlays, draws and resets the engine for each subject in turn, so that
 * what one leaves behind does not show in the next, and then tiles the bitmaps. The exit code is 1
 * when an exception ends the run or when an error was logged, though in the second case the
 * picture is still written.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/io/content_folders.h"
#include "engine/scene/engine.h"
#include "preview/subjects.h"

namespace paxhaven::preview {
namespace {

constexpr Vector2Int kSingleSize{1600, 900}, kTileSize{600, 450};

/// Lays pictures of one size out in rows.
Bitmap Tile(const std::vector<Bitmap>& pictures, Vector2Int size, Color32 backdrop) {
    const int count = static_cast<int>(pictures.size());
    // The grid is as square as it can be, with rows rounded up: 5 pictures give 3 columns and 2
    // rows, and the last cell shows the backdrop.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count))), rows = (count + columns - 1) / columns;
    Bitmap page(columns * size.x, rows * size.y, backdrop);
    for (int i = 0; i < count; ++i) page.Blend(pictures[i], i % columns * size.x, i / columns * size.y);
    return page;
}

int Run(int argc, char** argv) {
    CLI::App app("Draws models, prefabs, scenes, sprites or sprite sheets into one PNG file.");
    std::vector<std::string> subjects, overlays;
    std::string out = "preview.png";
    std::array<int, 2> size{};
    PictureOptions options;
    std::array<float, 2> view{options.view.x, options.view.y};
    bool transparent = false;
    app.add_option("subjects", subjects, "Addresses. A model may have parameters: art/nature/tree,seed=3")->required();
    app.add_option("-o,--out", out, "The file to write")->capture_default_str();
    app.add_option("--size", size, "Of each picture: 800x600")->delimiter('x')->check(CLI::Range(16, 4096));
    app.add_option("--view", view, "Degrees around and above: 40,28")->delimiter(',');
    app.add_option("--zoom", options.zoom, "At 1 the subject just fits")->check(CLI::PositiveNumber);
    app.add_option("--content", overlays, "Another content folder")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    app.add_flag("--night", options.night, "With the lights on");
    app.add_flag("--transparent", transparent, "With no backdrop");
    CLI11_PARSE(app, argc, argv);
    options.view = {view[0], view[1]};
    // A width of 0 means that no size was given, as the option accepts nothing below 16.
    options.size = size[0] > 0 ? Vector2Int(size[0], size[1]) : subjects.size() == 1 ? kSingleSize : kTileSize;

    bool faulty = false;
    // The listener has to live through the loop to hear what is logged while drawing.
    const LogListener errors([&](const LogEntry& entry) { faulty |= entry.type < LogType::Warning; });
    std::vector<Bitmap> pictures;
    for (const std::string& subject : subjects) {
        // Added anew for each subject, because the engine is reset after each picture.
        for (const std::string& folder : overlays) ContentFolders::AddOverlay(folder);
        pictures.push_back(PictureOf(subject, options));
        Engine::Reset();
    }
    Tile(pictures, options.size, transparent ? Color32() : kBackdrop).SavePng(out);
    return faulty ? 1 : 0;
}

}  // namespace
}  // namespace paxhaven::preview

int main(int argc, char** argv) try { return paxhaven::preview::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
