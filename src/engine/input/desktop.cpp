/*
 * Serves the clipboard and the browser from strings kept in the process, and passes them on to SDL
 * as well once `ConnectDesktop` has run. Requests to come forward take another path: they are
 * pushed as an SDL user event, which the event loop picks out with `IsForegroundRequest`. While no
 * event type is registered, the focus is set directly on the main thread, or posted to it from
 * another.
 */
#include "engine/input/desktop.h"

#include <SDL.h>

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/engine.h"
#include "engine/tasks/threads.h"

namespace paxhaven {
namespace {

/// Registered once for the process: SDL keeps its user events across a restart of the engine.
std::atomic<std::uint32_t> foregroundEvent = 0;

struct Desktop {
    bool connected = false;
    std::string clipboard;
    std::string lastUrl;
};

Static<Desktop> desktop;

}  // namespace

void ConnectDesktop() {
    desktop->connected = true;
    if (foregroundEvent == 0) {
        const std::uint32_t registered = SDL_RegisterEvents(1);
        // SDL returns this value when it has no user events left. The type then stays 0, so
        // `RequestForeground` keeps to the main thread path.
        if (registered != static_cast<std::uint32_t>(-1)) foregroundEvent = registered;
    }
}

void RequestForeground() {
    if (const std::uint32_t type = foregroundEvent; type != 0) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    } else if (MainThread::IsCurrent()) {
        Engine::SetFocus(true);
    } else {
        MainThread::Post([] { Engine::SetFocus(true); });
    }
}

bool IsForegroundRequest(std::uint32_t eventType) {
    return eventType != 0 && eventType == foregroundEvent;
}

std::string Clipboard::Text() {
    if (!desktop->connected) return desktop->clipboard;
    // SDL hands over a buffer that the caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(std::string_view text) {
    desktop->clipboard = text;
    if (desktop->connected && SDL_SetClipboardText(desktop->clipboard.c_str()) != 0)
        Log::Warning(fmt::format("Cannot write to the clipboard: {}", SDL_GetError()));
}

void Browser::OpenUrl(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning(fmt::format("Not opening \"{}\": it is neither a web nor a mail address.", url));
        return;
    }
    // The copy also supplies the terminating zero that SDL needs and a string_view may lack.
    desktop->lastUrl = url;
    if (desktop->connected && SDL_OpenURL(desktop->lastUrl.c_str()) != 0)
        Log::Warning(fmt::format("Cannot open \"{}\": {}", url, SDL_GetError()));
}

const std::string& Browser::LastUrl() {
    return desktop->lastUrl;
}

}  // namespace paxhaven
