#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/function.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

#if defined(__SANITIZE_ADDRESS__)
#define PAXHAVEN_LEAKS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define PAXHAVEN_LEAKS_CHECKED 1
#endif
#endif
#if defined(PAXHAVEN_LEAKS_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace paxhaven {
namespace {

constexpr Vector2Int kSmallestSize{640, 360};
/// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92F;

// The context outlives a restart of the game, so these are no Statics.
Window* current = nullptr;
std::uint32_t contextsMade = 0;
/// Read and written on the thread that runs the game.
WindowOpening* opening = nullptr;

Vector2Int FitToDisplay(const WindowOptions& options) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return options.size;
    const Vector2Int usable{bounds.w, bounds.h};
    const Vector2Int size = FitWindowToDisplay(options.size, options.sizeAskedFor, usable);
    if (options.sizeAskedFor && size != options.size)
        Log::Warning(fmt::format("The window of {}x{} does not fit the display's {}x{}: it opens at {}x{}",
                                 options.size.x, options.size.y, usable.x, usable.y, size.x, size.y));
    return size;
}

/// With no display SDL falls back on a driver that shows nothing, which helps only those who asked for it.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Vector2Int FitWindowToDisplay(Vector2Int size, bool askedFor, Vector2Int usable) {
    const Vector2Int largest(Vector2(usable) * kLargestShareOfDisplay);
    for (const int axis : {0, 1})
        if (!askedFor || size[axis] > usable[axis]) size[axis] = std::min(size[axis], largest[axis]);
    return size;
}

Window::Window(const WindowOptions& options) : Window(options, true) {}

Window::Window(const WindowOptions& options, bool here) : _offscreen(options.offscreen) {
    if (current) throw GraphicsError("A window is already open.");
    if (_offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(fmt::format("No display is available: {}", SDL_GetError()));
    if (FellBackOnInvisibleDriver()) {
        Close();
        throw GraphicsError("No display is available.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Vector2Int size = _offscreen ? kSmallestSize : FitToDisplay(options);
    Vector2Int at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect display;
    if (options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        // Without a window manager nothing resizes a window to the screen, though SDL counts it as resized: it is
        // made as large as the screen from the start, so that the game lays out for the size that shows.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {display.w, display.h};
        at = {display.x, display.y};
    }
    _window = SDL_CreateWindow(options.title.c_str(), at.x, at.y, size.x, size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        const std::string message = fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
        Close();
        throw GraphicsError(message);
    }

    SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    if (here) {
        TakeHere();
    } else {
        SDL_GL_MakeCurrent(_window, nullptr);
    }
}

void Window::TakeHere() {
    if (SDL_GL_MakeCurrent(_window, _context) != 0)
        throw GraphicsError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(_offscreen ? 0 : 1);
    current = this;
    ++contextsMade;
    UpdateScreen();
}

Window::~Window() {
    current = nullptr;
    Close();
}

void Window::Close() {
    if (_inFlight) glDeleteSync(static_cast<GLsync>(std::exchange(_inFlight, nullptr)));
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return current;
}

bool Window::IsOpening() {
    return opening && !current;
}

bool Window::ShowMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

void Window::EnsureContext() {
    // SDL is the opening's until it is done: a capture in the first frames draws in the window that opens.
    if (!current && opening) opening->Take(true);
    // `current` holds it from here on. It is never closed: the driver may be gone before the destructors at exit run.
    if (!current) new Window({.offscreen = true});
}

std::uint32_t Window::ContextId() {
    return current ? contextsMade : 0;
}

void Window::UpdateScreen() const {
    if (_offscreen) return;
    Vector2Int pixels;
    Vector2Int points;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    Screen::SetSize(pixels);
    Screen::SetDpi(Screen::kDefaultDpi * static_cast<float>(Screen::Width()) /
                   static_cast<float>(std::max(points.x, 1)));
}

Vector2 Window::ToScreen(Vector2 point) const {
    Vector2Int points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    const Vector2 share = point / Vector2(glm::max(points, 1));
    return Vector2(share.x, 1 - share.y) * Vector2(Screen::Size());
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::Present() {
    if (_inFlight) glDeleteSync(static_cast<GLsync>(std::exchange(_inFlight, nullptr)));
    SDL_GL_SwapWindow(_window);
}

void Window::PresentOnceDrawn() {
    if (_inFlight) glDeleteSync(static_cast<GLsync>(_inFlight));
    _inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The drawing starts now, rather than when the picture is shown.
    glFlush();
}

bool Window::PresentIfDrawn(bool wait) {
    if (!_inFlight) return false;
    const GLsync fence = static_cast<GLsync>(_inFlight);
    const GLenum state = glClientWaitSync(fence, 0, 0);
    if (!wait && state == GL_TIMEOUT_EXPIRED) return false;
    Present();
    return true;
}

WindowOpening::WindowOpening(const WindowOptions& options) {
    if (opening || current) throw GraphicsError("A window is already open.");
    // The frames before it opens lay out for the size asked for, which it has unless the display is smaller.
    if (!options.fullscreen) Screen::SetSize(options.size);
    auto display = std::make_shared<std::promise<void>>();
    _display = display->get_future();
    _opening = std::async(std::launch::async, [options, display] {
#if defined(PAXHAVEN_LEAKS_CHECKED)
        // The display's libraries keep blocks in the state of the thread that reached them, which they never free and
        // which goes with the thread: the leak checker could no longer tell them from ours.
        const __lsan::ScopedDisabler librariesOwn;
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            display->set_exception(
                std::make_exception_ptr(GraphicsError(fmt::format("No display is available: {}", SDL_GetError()))));
            return std::unique_ptr<Window>();
        }
        // Held until the window holds SDL's video itself.
        const ScopeExit letGo([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
        if (FellBackOnInvisibleDriver()) {
            display->set_exception(std::make_exception_ptr(GraphicsError("No display is available.")));
            return std::unique_ptr<Window>();
        }
        display->set_value();
        return std::unique_ptr<Window>(new Window(options, false));
    });
    opening = this;
}

WindowOpening::~WindowOpening() {
    if (opening == this) opening = nullptr;
    if (_opening.valid()) _opening.wait();
}

void WindowOpening::WaitForDisplay() {
    if (_display.valid()) _display.get();
}

Window* WindowOpening::Take(bool wait) {
    if (!_opening.valid()) return _window.get();
    if (!wait && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    if (opening == this) opening = nullptr;
    _window = _opening.get();
    // Without a display there is no window: that is told by WaitForDisplay, once.
    if (!_window) {
        WaitForDisplay();
        throw GraphicsError("No display is available.");
    }
    _window->TakeHere();
    return _window.get();
}

void WindowOpening::WaitUntil(std::chrono::steady_clock::time_point until) const {
    if (_opening.valid()) static_cast<void>(_opening.wait_until(until));
}

}  // namespace paxhaven

/// Read by the leak checker: the software renderer loses a few blocks of its own in every context that draws.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\n";
}
