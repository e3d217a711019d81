/*
 * Drives the game frame by frame on a simulated clock and listens to its log. Starting, waiting
 * and coming back from time away all go through RunFrame, which moves the clock, runs the engine,
 * reports the phase and then checks for errors. Log lines may arrive on worker threads, so Hear
 * only notes the first error under the mutex, and the thread that runs the script throws it at its
 * next check.
 */
#include "play/player.h"

#include <cstdio>

#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "engine/application/application.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/tasks/threads.h"
#include "liveops/observatory/observatory.h"
#include "liveops/word_of_the_day/word_of_the_day_data.h"
#include "play/script.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven::play {

// The listener is declared after the mutex and the lists that Hear uses, so they exist before the
// first line arrives and outlive the last.
Player::Player(std::filesystem::path scriptFolder, std::filesystem::path outputFolder)
    : _scriptFolder(std::move(scriptFolder)),
      _outputFolder(std::move(outputFolder)),
      _listener([this](const LogEntry& entry) { Hear(entry); }) {}

Player::~Player() {
    Quit();
}

void Player::Start() {
    // Set before the application starts: ReportPhase is silent without it, and the destructor
    // quits even a start that threw.
    _running = true;
    // Without this a second start would be reported as "travel" instead of "start".
    _hasPlayed = false;
    _secondsAway = 0;
    if (!_scene.empty()) ContentFolders::AddOverlay(_scriptFolder / "content");
    // What the script left alone is off, written with the first frame's preferences: a new data folder's file is
    // written once, where each choice waited for the disk apart.
    if (!std::exchange(_tutorialChosen, true)) FTUEPlayerPref::SetFunnelsToggledPlayerPref(false);
    // The exchange marks the choice as made, so a later start leaves the preference as it then
    // stands.
    if (!std::exchange(_wordOfTheDayChosen, true)) WordOfDayPlayerPrefSeen::SetNeverDisplay(true);
    if (!std::exchange(_observatoryChosen, true)) ObservatoryPlayerPref::SetEnable(false);
    // The migrations run inside one frame: their phase is told as they begin.
    _migrating = GameInitializationStatus::SaveMigrating().Subscribe([this](bool) { ReportPhase(); });
    Application::Start(_scene.empty() ? Application::kFirstScene : _scene);
    ReportPhase();
    RunFrames(2);
}

void Player::SetTutorial(bool on) {
    _tutorialChosen = true;
    FTUEPlayerPref::SetFunnelsToggledPlayerPref(on);
    Preferences::Save();
}

void Player::SetWordOfTheDay(bool on) {
    _wordOfTheDayChosen = true;
    // The preference stores the opposite, "never display", hence the negation.
    WordOfDayPlayerPrefSeen::SetNeverDisplay(!on);
    Preferences::Save();
}

void Player::SetObservatory(bool on) {
    _observatoryChosen = true;
    ObservatoryPlayerPref::SetEnable(on);
    Preferences::Save();
}

void Player::Quit() {
    // The flag falls before the engine quits, so a second call, such as the destructor's after a
    // normal end, does nothing.
    if (std::exchange(_running, false)) Engine::Quit();
}

void Player::RunFrame(double seconds) {
    // Workers finish before the clock moves, so their speed does not decide which frame sees their
    // results.
    ThreadPool::WaitUntilIdle();
    WallClock::Advance(TimeSpan::FromTicks(ToInt64(seconds * TimeSpan::kTicksPerSecond)));
    // Time away is paid out to a single frame. After an hour away that frame lasts 3600 s plus its
    // own 1/60 s, while the wall clock moves by 1/60 s only, since StayAway has already moved it
    // by the hour.
    Engine::RunFrame(seconds + std::exchange(_secondsAway, 0));
    ReportPhase();
    ThrowIfErrorLogged();
}

void Player::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void Player::RunFor(TimeSpan span, double frameSeconds) {
    // The condition never holds, so running out of time is the expected end and the result is
    // dropped.
    static_cast<void>(RunUntil([] { return false; }, span, frameSeconds));
}

bool Player::RunUntil(const Function<bool()>& condition, TimeSpan limit, double frameSeconds) {
    constexpr double kNegligible = 1e-6;
    // The condition is asked before each frame and once more after the last; a limit of zero asks
    // once and runs none. The frame length must be above zero, or the time left never shrinks.
    for (double left = limit.TotalSeconds(); !condition(); left -= frameSeconds) {
        // 0.05 s is three frames of 1/60 s, and rounding may leave a sliver that must not become a
        // fourth.
        if (left < kNegligible) return false;
        // The last frame is cut to fit: 0.04 s runs two full frames and one of about 0.0067 s.
        RunFrame(std::min(left, frameSeconds));
    }
    return true;
}

void Player::StayAway(TimeSpan span) {
    if (_running) Engine::SetFocus(false);
    WallClock::Advance(span);
    // A closed game is owed no long frame; its next start finds the time passed on the wall clock.
    if (!_running) return;
    _secondsAway = span.TotalSeconds();
    Engine::SetFocus(true);
    RunFrame();
}

void Player::SetUploading(bool uploading) {
    _uploading = uploading;
    // Reported at once, so the line is out before the first frame of the upload.
    ReportPhase();
}

void Player::ReportPhase() {
    if (!_reportsPhases || !_running) return;
    const bool ready = GameInitializationStatus::GameReady().Value();
    // Once an airport has been played, the way to another, or to the globe and back, is a journey: it saves, unloads
    // and loads.
    _hasPlayed |= ready;
    const Ref<GameMaster> master = GameMaster::Instance();
    // "travel" is tested first, so it hides a catch-up or an upload that goes on during a journey.
    const bool travelling = _hasPlayed && (!ready || (master && master->PlanetHubLoaded().Value()));
    // The replay of the time away at the end of a journey belongs to the journey.
    const std::string_view phase =
        travelling                                                                                  ? "travel"
        : LightSimulation::SimulationIsRunning().Value() || GameCatchUp::CatchUpIsRunning().Value() ? "catch-up"
        : _uploading                                                                                ? "upload"
        : ready                                                                                     ? "play"
        : GameInitializationStatus::SaveMigrating().Value()                                         ? "migration"
                                                                                                    : "start";
    const std::int64_t wall = WallClock::UtcNow().ToUnixSeconds();
    // A change of phase is written at once, an unchanged one after 60 s of wall clock. An hour
    // skipped in one step gives one line, not sixty.
    if (phase == _phase && wall < _phaseWallSeconds + 60) return;
    _phase = phase;
    _phaseWallSeconds = wall;
    fmt::print("phase {} {}\n", phase, wall);
    // Output to a pipe is buffered in blocks, and a line still waiting there would be lost with a
    // killed process.
    std::fflush(stdout);
}

std::filesystem::path Player::Screenshot(const std::string& name) const {
    // The name may hold folders, which are created below: "day1/shop" becomes day1/shop.png.
    const auto file = PathInside(_outputFolder, name + ".png");
    if (!file) throw Failure(fmt::format("'{}' is not a name inside the output folder", name));
    std::filesystem::create_directories(file->parent_path());
    Graphics::CaptureFrame().SavePng(*file);
    return *file;
}

void Player::ExpectError(std::string text) {
    // Only lines heard from now on are compared, so the announcement has to come before the error.
    const std::scoped_lock lock(_errorsMutex);
    _expectedErrors.push_back({std::move(text)});
}

void Player::AllowError(std::string text) {
    const std::scoped_lock lock(_errorsMutex);
    _expectedErrors.push_back({.text = std::move(text), .required = false});
}

void Player::ThrowIfErrorLogged() {
    const std::scoped_lock lock(_errorsMutex);
    // The first error is never cleared, so every later check throws it again.
    if (!_firstError.empty()) throw Failure("the game logged an error: " + _firstError);
}

void Player::ThrowIfErrorMissing() {
    const std::scoped_lock lock(_errorsMutex);
    for (const ExpectedError& expected : _expectedErrors)
        if (expected.required && !expected.seen)
            throw Failure(fmt::format("the game never logged the error \"{}\"", expected.text));
}

void Player::ForbidLog(std::string text) {
    const std::scoped_lock lock(_errorsMutex);
    _forbiddenLines.push_back(std::move(text));
}

void Player::Hear(const LogEntry& entry) {
    const std::scoped_lock lock(_errorsMutex);
    // Forbidden texts are checked before the type, as they apply to warnings and plain lines too.
    // Announcing the same text as an expected error does not excuse it.
    for (const std::string& forbidden : _forbiddenLines)
        if (Contains(entry.message, forbidden) && _firstError.empty())
            _firstError = fmt::format("\"{}\"", entry.message);
    if (entry.type == LogType::Warning || entry.type == LogType::Log) return;
    bool announced = false;
    // The loop goes on after a match, so one line "disk is full" fulfils both "disk" and "full".
    for (ExpectedError& expected : _expectedErrors)
        if (Contains(entry.message, expected.text)) announced = expected.seen = true;
    if (!announced && _firstError.empty()) _firstError = fmt::format("\"{}\"", entry.message);
}

}  // namespace paxhaven::play
