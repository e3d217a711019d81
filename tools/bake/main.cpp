/*
 * Bakes the source content into the baked folder and turns the report into console output and an
 * exit code, which is 1 for reported errors and for exceptions alike.
 */
#include <CLI/CLI.hpp>

#include "engine/art/bake/content_baker.h"
#include "engine/io/content_folders.h"

int main(int argc, char** argv) try {
    using namespace paxhaven;

    CLI::App app("Bakes the sprite sheets, pictures and sounds whose sources have changed.");
    bool everything = false;
    app.add_flag("--all", everything, "Start from nothing");
    CLI11_PARSE(app, argc, argv);

    // With the folder gone, no earlier output is left in it to be kept, so the bake below starts
    // from the sources alone.
    if (everything) std::filesystem::remove_all(ContentFolders::Baked());
    const BakeReport report = BakeContent(ContentFolders::Source(), ContentFolders::Baked());
    if (!report.written.empty()) fmt::print("Baked {} file(s)\n", report.written.size());
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
