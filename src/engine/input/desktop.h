#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paxhaven {

/// The system's clipboard while the game has a window, otherwise one of its own.
class Clipboard {
public:
    static std::string Text();
    static void SetText(std::string_view text);
};

/// The player's web browser and mail program.
class Browser {
public:
    /// Opens an http, https or mailto address. Anything else could start a local program, and is refused with a
    /// warning. A game without a window only remembers the address.
    static void OpenUrl(std::string_view url);
    /// Empty until an address was opened.
    static const std::string& LastUrl();
};

/// Hands the clipboard and the browser over to the system. The window loop calls it once it has a window.
void ConnectDesktop();

/// Brings the game's window forward, restoring it when it is minimised. Any thread may ask; the window loop does it.
/// A game without a window only takes the focus back.
void RequestForeground();
/// Whether an event of the window loop is such a request.
bool IsForegroundRequest(std::uint32_t eventType);

}  // namespace paxhaven
