#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace paxhaven {

/// There is no display, or it cannot draw with OpenGL ES 3.0. The message is fit for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    /// In points. Shrunk to fit the display, see FitWindowToDisplay.
    Vector2Int size{1600, 900};
    /// Whether the player chose the size, rather than taking the default.
    bool sizeAskedFor = false;
    bool fullscreen = false;
    /// Needs no display and leaves Screen alone. Such a window only provides a context to capture pictures with.
    bool offscreen = false;
};

/// The window's size in points on a display whose usable bounds are `usable`. Each side on its own: one that the
/// player chose is kept where it fits them; one of the default size, or one chosen too large, is shrunk to leave room
/// for the title bar. The game lays out for any shape, so a screen of another shape is filled rather than banded.
Vector2Int FitWindowToDisplay(Vector2Int size, bool askedFor, Vector2Int usable);

/// A resizable, high-DPI window with vsync, and its OpenGL context. There is at most one at a time.
class Window {
public:
    /// Starts SDL's video and event subsystems. Throws GraphicsError.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* Current();
    /// Whether a WindowOpening is still opening one: what its frames will show may be made ready meanwhile.
    static bool IsOpening();
    /// Unless a window is open, opens an offscreen one that lasts until the process ends. Throws GraphicsError.
    static void EnsureContext();
    /// Differs for every context that the process has had; 0 while there is none.
    static std::uint32_t ContextId();
    /// Tells the player in a small box of its own, with no window of the game needed, and waits for its OK. False, at
    /// once, where the desktop cannot show one: no display, or neither its dialog tool nor the fonts that SDL's own box
    /// draws with.
    static bool ShowMessageBox(const std::string& title, const std::string& message);

    bool IsOffscreen() const { return _offscreen; }
    /// Copies the window's size and density to Screen. Call it once the frame's events have been read.
    void UpdateScreen() const;
    /// From a position in a mouse event (points, from the top left) to Screen's pixels.
    Vector2 ToScreen(Vector2 point) const;
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    /// Shows what has been drawn, and waits for the display.
    void Present();
    /// Has what has been drawn start on its way to the window without waiting for it to be done: a renderer that draws
    /// on the processor does so on threads of its own meanwhile. PresentIfDrawn shows it.
    void PresentOnceDrawn();
    /// Shows the picture handed to PresentOnceDrawn, if it is done or if asked to wait for it. True if it was shown.
    bool PresentIfDrawn(bool wait);
    /// Whether a picture handed to PresentOnceDrawn waits to be shown.
    bool HasPictureInFlight() const { return _inFlight != nullptr; }

    SDL_Window* Handle() const { return _window; }

private:
    friend class WindowOpening;

    /// Opens it; unless `here`, lets go of its context at the end, for another thread to take.
    Window(const WindowOptions& options, bool here);
    /// Makes its context the calling thread's, and it the current window.
    void TakeHere();
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    /// The fence after the picture that PresentOnceDrawn sent on its way.
    void* _inFlight = nullptr;
    bool _offscreen;
};

/// A window opening on a thread of its own. Connecting to the display, loading the renderer's libraries and making the
/// context take the first tenth of a second of a start, which the first frames, which read the content, log in and
/// open the save and draw nothing, need not wait for. Meanwhile Window::Current() is null, Window::IsOpening() true,
/// and the thread that made it makes no other call to SDL's video or events, which are the opening's until Take has
/// given the window.
class WindowOpening {
public:
    explicit WindowOpening(const WindowOptions& options);
    /// Waits for the opening, and closes the window if it was never taken.
    ~WindowOpening();
    WindowOpening(const WindowOpening&) = delete;
    WindowOpening& operator=(const WindowOpening&) = delete;

    /// Returns once the display is known to be there, the window still opening; throws GraphicsError where there is
    /// none. The game waits for this before its first frame.
    void WaitForDisplay();
    /// The window once it is open, with its context made the calling thread's and Screen set from it. Null while it is
    /// still opening, unless `wait`. Throws the GraphicsError that opening it met, once.
    Window* Take(bool wait);
    /// Returns at `until`, or sooner once the window is open.
    void WaitUntil(std::chrono::steady_clock::time_point until) const;

private:
    std::future<void> _display;
    std::future<std::unique_ptr<Window>> _opening;
    std::unique_ptr<Window> _window;
};

}  // namespace paxhaven
