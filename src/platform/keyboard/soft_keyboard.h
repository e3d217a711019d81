#pragma once

#include <optional>

namespace paxhaven {

/// The system's on-screen keyboard. A desktop has none; a touch device's window layer reports it here.
struct SoftKeyboard {
    /// In pixels.
    struct Frame {
        /// The part of the window that stays visible.
        int visibleHeight = 0;
        /// The system's text box above the keys.
        int inputHeight = 0;
    };

    static std::optional<Frame> Current();
    static void Report(std::optional<Frame> frame);
};

}  // namespace paxhaven
