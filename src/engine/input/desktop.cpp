#include "engine/input/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

struct Desktop {
    bool connected = false;
    std::string clipboard;
    std::string lastUrl;
};

Static<Desktop> desktop;

}  // namespace

void ConnectDesktop() {
    desktop->connected = true;
}

std::string Clipboard::Text() {
    if (!desktop->connected) return desktop->clipboard;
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
    desktop->lastUrl = url;
    if (desktop->connected && SDL_OpenURL(desktop->lastUrl.c_str()) != 0)
        Log::Warning(fmt::format("Cannot open \"{}\": {}", url, SDL_GetError()));
}

const std::string& Browser::LastUrl() {
    return desktop->lastUrl;
}

}  // namespace paxhaven
