#include "engine/application/application.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/application/window_events.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/io/system_memory.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace paxhaven {
namespace {

using Clock = std::chrono::steady_clock;

/// Keeps a display without vsync from spinning.
constexpr auto kShortestFrame = std::chrono::milliseconds(4);
/// The same for a frame that drew nothing while a screen hides the world: there a frame is the load's next step, and
/// many of its steps wait for the next frame, so that a whole pause after each made the load wait on the clock. Short,
/// but not none: a screen that waits for the player does not spin.
constexpr auto kShortestUndrawnFrame = std::chrono::milliseconds(1);
/// How often a screen that hides the whole world is drawn again: ten pictures a second show a bar that fills and
/// words that change as smoothly as the eye follows them.
constexpr auto kCoveredFrameInterval = std::chrono::milliseconds(100);
constexpr int kLargestScreenSide = 8192;

/// How long a minimised game sleeps between two looks at whether it was asked to stop.
constexpr int kAwayWaitMilliseconds = 250;

/// Raised by the interrupt and termination signals; the frame loop turns it into a quit, as the window's close does.
volatile std::sig_atomic_t stopAsked = 0;

extern "C" void AskToStop(int /*signal*/) {
    stopAsked = 1;
}

/// The terminal's interrupt key and a termination quit the game as its Quit does, its save written and closed, also
/// where the game was started with the interrupt ignored, as a background job of a script is.
void QuitOnStopSignals() {
    struct sigaction action{};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

/// Those asked for before this frame's drawing began, to run once the window shows it, and those asked for since.
std::vector<std::function<void()>> afterThisFrame, afterNextFrame;

const FrameHook startOfDrawing(
    FramePhase::Draw,
    [] {
        afterThisFrame.insert(afterThisFrame.end(), std::make_move_iterator(afterNextFrame.begin()),
                              std::make_move_iterator(afterNextFrame.end()));
        afterNextFrame.clear();
    },
    -1);

std::vector<void (*)()>& StartHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

void RunAfterShown() {
    for (const auto& callback : std::exchange(afterThisFrame, {})) RunGuarded(callback);
}

void Handle(const SDL_Event& event, const Window& window) {
    if (event.type == SDL_QUIT) Engine::RequestQuit();
    // Shown again, uncovered or resized, the window may have lost what it showed.
    if (event.type == SDL_WINDOWEVENT) Graphics::ForgetShownPicture();
    if (IsForegroundRequest(event.type)) {
        SDL_RestoreWindow(window.Handle());
        SDL_RaiseWindow(window.Handle());
    }
    if (auto input = ToInputEvent(event, window)) Input::Push(std::move(*input));
}

/// Runs frames until the window has opened, drawing nothing and reading no events, as SDL is the opening's. True once
/// it is open; false if the game was asked to stop first.
bool RunFramesWhileOpening(WindowOpening& opening, Clock::time_point& lastFrame) {
    while (!opening.Take(false)) {
        if (stopAsked) {
            Engine::RequestQuit();
            return false;
        }
        if (Engine::IsQuitRequested()) return false;
        const Clock::time_point now = Clock::now();
        Engine::RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count(), false);
        opening.WaitUntil(now + kShortestUndrawnFrame);
    }
    return true;
}

void RunFrames(WindowOpening& opening) {
    Clock::time_point lastFrame = Clock::now(), lastDrawn;
    if (!RunFramesWhileOpening(opening, lastFrame)) return;
    Window& window = *opening.Take(true);
    ConnectDesktop();
    while (!Engine::IsQuitRequested()) {
        SDL_Event event;
        // Away, it wakes now and then: a signal brings no event.
        if (!Engine::HasFocus() && SDL_WaitEventTimeout(&event, kAwayWaitMilliseconds)) Handle(event, window);
        while (SDL_PollEvent(&event)) Handle(event, window);
        if (stopAsked) {
            Engine::RequestQuit();
            break;
        }

        // Only a minimised game is away: behind another window the airport stays open.
        const bool minimised = (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
        if (minimised == Engine::HasFocus()) Engine::SetFocus(!minimised);
        if (minimised) continue;

        window.UpdateScreen();
        // A picture of the loading screen is shown as soon as it is drawn, while the next steps of the load run.
        if (window.PresentIfDrawn(false)) RunAfterShown();
        const Clock::time_point now = Clock::now();
        // A cover over the whole world, as the loading screen, shows only the interface's slow changes: its
        // progress and its words. Drawn at every frame, a software renderer made the load wait on the drawing.
        const bool draw = !Graphics::IsWorldCovered() || now - lastDrawn >= kCoveredFrameInterval;
        // The picture before is shown before another is drawn over it.
        if (draw && window.PresentIfDrawn(true)) RunAfterShown();
        Engine::RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count(), draw);
        // A frame of the loading screen that would show what the window shows is not drawn: it waits as one that
        // draws nothing.
        const bool drew = draw && !Graphics::DrewNothingNew();
        if (drew && Graphics::DrewInterfaceAlone()) {
            // A picture of the interface alone, such as the loading screen's, is left to the renderer while the
            // frames go on: the load waited for it at every one.
            window.PresentOnceDrawn();
        } else if (drew) {
            window.Present();
            RunAfterShown();
        }
        // From the picture's end, as a long frame would otherwise have the next one drawn at once.
        if (draw) lastDrawn = Clock::now();
        std::this_thread::sleep_until(now + (drew ? kShortestFrame : kShortestUndrawnFrame));
    }
}

std::optional<int> ParseScreenSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (end != text.data() + text.size() || side < 1 || side > kLargestScreenSide) return std::nullopt;
    return side;
}

}  // namespace

StartHook::StartHook(void (*callback)()) {
    StartHooks().push_back(callback);
}

void Application::Start(std::string_view scene) {
    SystemMemory::GiveLargeBlocksBack();
    for (const auto hook : StartHooks()) hook();
    SceneManager::Load(std::string(scene));
}

void Application::Run(const WindowOptions& options) {
    // Input tells fingers from the mouse by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Before the window opens: SDL opens one part at a time, and the loading screen's music starts in the first frames.
    Audio::OpenDevice();
    WindowOpening opening(options);
    QuitOnStopSignals();
    const ScopeExit quit(&Engine::Quit);
    // The first scene is made while the display is reached; no frame runs before it is known to be there.
    Start();
    opening.WaitForDisplay();
    RunFrames(opening);
}

void Application::AfterNextShownFrame(std::function<void()> callback) {
    afterNextFrame.push_back(std::move(callback));
}

Vector2Int ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = ParseScreenSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseScreenSide(text.substr(cross + 1));
    if (!width || !height) throw std::invalid_argument(fmt::format("'{}' is not a size such as 1600x900", text));
    return {*width, *height};
}

}  // namespace paxhaven
