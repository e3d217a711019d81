#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/log.h"
#include "engine/core/subscription.h"
#include "engine/core/time_span.h"

namespace paxhaven::play {

/// Runs the game without a display, on a simulated clock. Whatever runs frames throws a Failure once the game has
/// logged an error that the script did not announce.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Player(std::filesystem::path scriptFolder, std::filesystem::path outputFolder);
    /// Quits the game.
    ~Player();

    /// From the next start on: begins with that scene, and also reads the folder "content" beside the script.
    void UseScene(std::string name) { _scene = std::move(name); }
    bool IsRunning() const { return _running; }
    /// Whether the tutorials run. Unless a script asks for them, a game starts without.
    void SetTutorial(bool on);
    /// Whether the news pages show after the start. Unless a script asks for them, a game starts without.
    void SetWordOfTheDay(bool on);
    /// Whether the idle camera may start. Unless a script asks for it, a game starts without, so that waits on the
    /// homepage stay on the homepage.
    void SetObservatory(bool on);
    const std::filesystem::path& OutputFolder() const { return _outputFolder; }
    void Start();
    /// As when the window is closed.
    void Quit();

    void RunFrame(double seconds = kFrameSeconds);
    void RunFrames(int count);
    void RunFor(TimeSpan span, double frameSeconds = kFrameSeconds);
    /// False if the time runs out first.
    [[nodiscard]] bool RunUntil(const Function<bool()>& condition, TimeSpan limit, double frameSeconds = kFrameSeconds);
    /// Moves the wall clock while the game is minimised or closed.
    void StayAway(TimeSpan span);

    /// From now on writes `phase NAME WALL` to standard output, flushed, whenever the game turns to `start`, `play`,
    /// `catch-up` or `upload`, and again after each simulated minute of the wall clock (WALL is its Unix seconds).
    /// A harness that kills the game reads in the last line what it was doing, give or take the frame that changed it.
    void ReportPhases() { _reportsPhases = true; }
    /// For the frames of an upload that a step asked for.
    void SetUploading(bool uploading);

    /// Writes NAME.png into the output folder, and gives its path.
    std::filesystem::path Screenshot(const std::string& name) const;

    /// From now on, errors that contain this text are let through. At least one has to come.
    void ExpectError(std::string text);
    /// From now on, errors that contain this text are let through, whether one comes or not.
    void AllowError(std::string text);
    /// From now on, a line of any kind, a warning too, that contains this text fails the script.
    void ForbidLog(std::string text);
    void ThrowIfErrorLogged();
    void ThrowIfErrorMissing();

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
        bool required = true;
    };

    void Hear(const LogEntry& entry);
    void ReportPhase();

    std::filesystem::path _scriptFolder, _outputFolder;
    std::string _scene;
    bool _running = false;
    double _secondsAway = 0;
    bool _reportsPhases = false, _uploading = false, _hasPlayed = false, _tutorialChosen = false,
         _wordOfTheDayChosen = false, _observatoryChosen = false;
    std::string _phase;
    std::int64_t _phaseWallSeconds = 0;

    /// Workers write to the log too.
    std::mutex _errorsMutex;
    std::vector<ExpectedError> _expectedErrors;
    std::vector<std::string> _forbiddenLines;
    std::string _firstError;
    LogListener _listener;
    Subscription _migrating;
};

}  // namespace paxhaven::play
