/*
 * Plays a script against the game and turns the outcome into an exit code. The data folder is set
 * up first, because the simulated clock starts from the save found there; the time zone, random
 * seed and screen size are fixed before any step runs. Play then checks the whole script and runs
 * its steps in order on one Player. A step that fails is reported with its place in the script,
 * while failures outside the steps end in the handler of main.
 */
#include <CLI/CLI.hpp>

#include "engine/application/application.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/io/content_folders.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/sqlite.h"
#include "engine/render/screen.h"
#include "foundation/core/developer_mode.h"
#include "play/command.h"
#include "save/gateway/user_save_manager.h"

namespace paxhaven::play {
namespace {

std::string ListCommands() {
    std::string list = "Commands (see docs/scripted-play.md):\n";
    for (const auto& [name, command] : Command::All())
        list += fmt::format("  {:<42} {}\n", fmt::format("{} {}", name, command->usage), command->summary);
    return list;
}

/// The last moment of the device's clock at which a save in the data folder was written, if there is one that says.
std::optional<DateTime> LastSaved() {
    const std::filesystem::path file = UserSaveManager::GetSavePath();
    if (!std::filesystem::exists(file)) return std::nullopt;
    try {
        SQLiteConnection save(file);
        SQLiteDataReader reader = save.ExecuteReader("SELECT MAX(irl_date) FROM date");
        // MAX over an empty table still gives one row, holding null, so a row alone does not prove
        // that there is a date.
        if (!reader.Read() || reader.GetFieldType(0) == SQLiteDataReader::FieldType::Null) return std::nullopt;
        return DateTime::FromUnixSeconds(reader.GetInteger(0));
    } catch (const SQLiteError&) {
        // A damaged file is the game's to report.
        return std::nullopt;
    }
}

/// Every script meets the same machine at the same moment. A game that goes on from a save goes on from the moment it
/// was left, as it would on the device that wrote it.
void SimulateMachine(std::int64_t seed, Vector2Int screenSize) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    WallClock::SetTimeZone("UTC");
    WallClock::Simulate(LastSaved().value_or(DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc)));
    Random::SeedEverything(seed);
    Screen::SetSize(screenSize);
}

void RunStep(Player& player, const Step& step) {
    const Command& command = *Command::All().at(step.command);
    // The game starts with the first command that needs it, so commands before that one can still
    // choose how it starts.
    if (command.needs == Command::Needs::RunningGame && !player.IsRunning()) player.Start();
    Arguments arguments(step.arguments);
    command.run(player, arguments);
    // The command takes its words out of the arguments as it runs, so words left over are noticed
    // only after it has done its work.
    if (!arguments.Empty()) throw Failure(fmt::format("too many words: it is '{} {}'", step.command, command.usage));
    player.ThrowIfErrorLogged();
}

bool Play(const std::filesystem::path& script, const std::filesystem::path& outputFolder, bool reportPhases) {
    // Every name is checked before the Player exists: a misspelt last step fails before the first
    // one runs, without a picture.
    const std::vector<Step> steps = ReadScript(script);
    for (const Step& step : steps)
        if (!Command::All().contains(step.command))
            throw Failure(fmt::format("{}:{}: there is no command '{}'", script.string(), step.line, step.command));

    // A bare "walk.play" has an empty parent path; made absolute first, it gives the current
    // folder.
    Player player(std::filesystem::absolute(script).parent_path(), outputFolder);
    if (reportPhases) player.ReportPhases();
    std::string place;
    try {
        for (const Step& step : steps) {
            // Kept outside the try block for the handler to read: step 12 of walk.play fails as
            // "walk.play:12: " and its source.
            place = fmt::format("{}: {}", step.line, step.source);
            RunStep(player, step);
        }
        place = " at the end";
        // Quitting comes first, so that errors logged on the way out count, and an expected error
        // has until then to appear.
        player.Quit();
        player.ThrowIfErrorLogged();
        player.ThrowIfErrorMissing();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}:{}\n  failed: {}\n", script.string(), place, error.what());
        // A failure after the quit has no picture, as the game is no longer running.
        if (player.IsRunning()) fmt::print(stderr, "  screenshot: {}\n", player.Screenshot("failure").string());
        return false;
    }
}

}  // namespace
}  // namespace paxhaven::play

int main(int argc, char** argv) try {
    using namespace paxhaven;

    std::filesystem::path script, dataFolder, servicesFolder, outputFolder;
    std::int64_t seed = 1;
    std::string size = "1920x1080";
    bool reportPhases = false, developer = false;

    CLI::App app("Plays Paxhaven from a script, without a display and on a simulated clock.");
    app.add_option("script", script, "A .play file")->required()->type_name("FILE");
    app.add_option("--data-dir", dataFolder, "Where the save is kept (default: a temporary folder)")->type_name("DIR");
    app.add_option("--services-dir", servicesFolder, "The local services' state (default: inside the data folder)")
        ->type_name("DIR");
    app.add_option("--out", outputFolder, "Where screenshots go (default: build/play/<script's name>)")
        ->type_name("DIR");
    app.add_option("--seed", seed, "The same seed gives the same game")->type_name("N")->capture_default_str();
    app.add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
    app.add_flag(
        "--phases", reportPhases,
        "Writes 'phase NAME WALL' whenever the game turns to start, migration, play, catch-up or upload, and each "
        "simulated minute");
    app.add_flag("--developer", developer, "Plays with the developer's tools, as the game's own option gives them");
    app.footer(play::ListCommands());
    // Returns from main by itself after --help or a wrong option, before any folder is made.
    CLI11_PARSE(app, argc, argv);

    // Declared before the data folder, and so destroyed after it.
    const TemporaryFolder temporary;
    const DataFolder data(dataFolder.empty() ? temporary.Path() : dataFolder, servicesFolder);
    play::SimulateMachine(seed, ParseScreenSize(size));
    DeveloperMode::SetLaunchOption(developer);
    // scripts/walk.play writes to build/play/walk.
    if (outputFolder.empty()) outputFolder = ContentFolders::Project() / "build/play" / script.stem();
    return play::Play(script, outputFolder, reportPhases) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "paxhaven-play: {}\n", error.what());
    return 1;
}
