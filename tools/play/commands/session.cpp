// Starting and stopping the game, and letting time pass.

#include <cstdio>

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "foundation/core/developer_mode.h"
#include "play/command.h"
#include "services/backend/backend_manager.h"
#include "simulation/core/game_engine.h"

namespace paxhaven::play {
namespace {

void UseScene(Player& player, Arguments& arguments) {
    player.Quit();
    player.UseScene(arguments.Text());
}

/// As the option `--developer` does, from the next start on.
void SetDeveloperSwitch(Player&, Arguments& arguments) {
    // Accept takes the word only when it matches, so a failed test for `on` leaves it there for
    // the test for `off`.
    if (arguments.Accept("on")) return DeveloperMode::SetLaunchOption(true);
    if (arguments.Accept("off")) return DeveloperMode::SetLaunchOption(false);
    throw Failure("expected on or off");
}

void Resize(Player& player, Arguments& arguments) {
    Screen::SetSize(ParseScreenSize(arguments.Text()));
    // Before the start there are no frames to run, and the size just set is what the game will
    // start with.
    if (player.IsRunning()) player.RunFrames(3);
}

void Restart(Player& player, Arguments& arguments) {
    player.Quit();
    // The time away passes between the quit and the start, so the new session is the one that
    // meets it.
    if (arguments.Accept("after")) player.StayAway(arguments.Duration());
    player.Start();
}

void RunFrames(Player& player, Arguments& arguments) {
    const int count = arguments.Integer();
    // Without `of` the player chooses the frame length. With it, `count` frames of the given
    // length run one by one: 10 frames of half a second ask for 5 seconds in all. A count of zero
    // runs none.
    if (!arguments.Accept("of")) return player.RunFrames(count);
    const double seconds = arguments.Duration().TotalSeconds();
    for (int frame = 0; frame < count; ++frame) player.RunFrame(seconds);
}

void Wait(Player& player, Arguments& arguments) {
    player.RunFor(arguments.Duration());
}

void Advance(Player& player, Arguments& arguments) {
    // Without an airport, or with its clock stopped, there are only the seconds of the frames.
    const int speed = std::max(1, GameEngine::Speed());
    // The duration is game time, so it is divided by the speed to get the time to play: 30 minutes
    // at speed 3 take 10 minutes of frames. The lower bound of 1 also prevents a division by zero
    // when the speed is 0. The speed is read once, so a change during the run does not alter its
    // length.
    player.RunFor(TimeSpan::FromTicks(arguments.Duration().Ticks() / speed), Time::kMaximumDeltaTime);
}

void StayAway(Player& player, Arguments& arguments) {
    player.StayAway(arguments.Duration());
}

/// Away until the next moment of the real day that has that time, in UTC: to watch a timer of the wall clock end.
void StayAwayUntil(Player& player, Arguments& arguments) {
    const std::string text = arguments.Text();
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) throw Failure("expected HH:MM:SS");
    const DateTime now = WallClock::UtcNow();
    DateTime target = now.Date() + TimeSpan::FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds);
    // A time already past today, or exactly now, means tomorrow's, so the time away is always
    // positive. At 14:00:00, `13:30:00` gives 23 and a half hours; `14:00:00` gives a full day.
    if (target <= now) target = target + TimeSpan::FromDays(1);
    player.StayAway(target - now);
}

void Tutorial(Player& player, Arguments& arguments) {
    const std::string choice = arguments.Text();
    // The word is checked before anything is set, so a misspelt one fails instead of counting as
    // `off`.
    if (choice != "on" && choice != "off") throw Failure("expected on or off");
    player.SetTutorial(choice == "on");
}

void WordOfTheDay(Player& player, Arguments& arguments) {
    const std::string choice = arguments.Text();
    if (choice != "on" && choice != "off") throw Failure("expected on or off");
    player.SetWordOfTheDay(choice == "on");
}

void Observatory(Player& player, Arguments& arguments) {
    const std::string choice = arguments.Text();
    if (choice != "on" && choice != "off") throw Failure("expected on or off");
    player.SetObservatory(choice == "on");
}

/// The start waits for the player's choice between the save on this device and a cloud copy dated after it.
bool AsksWhichSaveToKeep() {
    const auto& backend = BackendManager::Instance();
    // Without a backend manager there is no conflict to ask about, so a wait may call this from
    // the first frame of the start.
    return backend && backend->SaveConflict().Value();
}

void WaitReady(Player& player, Arguments&) {
    using Status = GameInitializationStatus;
    // Loading can end in three ways, and the wait stops at the first of them, so that a failed
    // start or an open question is reported at once and not as a timeout after 60 seconds.
    const auto isOver = [] { return Status::GameReady().Value() || Status::Error().Value() || AsksWhichSaveToKeep(); };
    if (!player.RunUntil(isOver, TimeSpan::FromSeconds(60))) throw Failure("the game is still loading");
    if (!Status::GameReady().Value() && AsksWhichSaveToKeep())
        throw Failure("the start waits for the player to choose between this device's save and the cloud's newer copy");
    // The wait ended, the game is not ready and no choice is pending, so the error must hold a
    // value that can be described. Were this tested before the choice, a pending question would be
    // reported as a failed start.
    if (!Status::GameReady().Value()) throw Failure("the start-up failed: " + Describe(Status::Error().Value()));
    // What waited for the game has its first frames.
    player.RunFrames(3);
}

void ExpectError(Player& player, Arguments& arguments) {
    player.ExpectError(arguments.Text());
}

void AllowError(Player& player, Arguments& arguments) {
    player.AllowError(arguments.Text());
}

void ForbidLog(Player& player, Arguments& arguments) {
    player.ForbidLog(arguments.Text());
}

// Commands marked Needs::Nothing can stand before the start. That matters for the expectations
// about errors and logs, which have to be in place before the start-up logs anything, and for the
// settings that the next start takes up.
const Command commands[] = {
    {"scene", "NAME", "Starts from that scene, with the content beside the script", UseScene, Command::Needs::Nothing},
    {"size", "WxH", "Resizes the screen", Resize, Command::Needs::Nothing},
    {"developer", "on|off", "From the next start on, the developer's tools are there or not, as --developer sets them",
     SetDeveloperSwitch, Command::Needs::Nothing},
    {"tutorial", "on|off", "Whether the tutorials run; they are off unless a script asks for them", Tutorial,
     Command::Needs::Nothing},
    {"word-of-the-day", "on|off", "Whether the news pages show after the start; they do not unless a script asks",
     WordOfTheDay, Command::Needs::Nothing},
    {"observatory", "on|off", "Whether the idle camera may start; it may not unless a script allows it", Observatory,
     Command::Needs::Nothing},
    {"restart", "[after DURATION]", "Quits and starts again on the same data", Restart},
    {"frames", "N [of DURATION]", "Runs that many frames, each that long as on a loaded machine", RunFrames},
    {"wait", "DURATION", "Plays on at 60 frames a second", Wait},
    {"advance", "DURATION", "Lets game time pass, in the longest frames possible", Advance},
    {"away", "DURATION", "Minimises the game for that much real time", StayAway},
    {"away-until", "HH:MM:SS", "Minimises the game until that time of the real day, in UTC", StayAwayUntil},
    {"expect-error", "TEXT", "Announces an error that the game must log", ExpectError, Command::Needs::Nothing},
    {"allow-error", "TEXT", "Lets errors with that text through, without asking for one", AllowError,
     Command::Needs::Nothing},
    {"forbid-log", "TEXT", "Fails on any line, a warning too, that the game logs with that text", ForbidLog,
     Command::Needs::Nothing},
    {"wait-ready", "", "Plays until the airport is loaded", WaitReady},
};

}  // namespace
}  // namespace paxhaven::play
