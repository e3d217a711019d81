#pragma once

#include "engine/render/screen.h"
#include "platform/keyboard/soft_keyboard.h"

/// How much of the screen the on-screen keyboard covers: nothing on a desktop.
namespace paxhaven::TouchScreenKeyboardUtils {

inline int GetPixelHeight(bool includeInput) {
    const auto frame = SoftKeyboard::Current();
    return frame ? Screen::Height() - frame->visibleHeight + (includeInput ? frame->inputHeight : 0) : 0;
}

inline float GetKeyboardHeightRatio(bool includeInput) {
    return Clamp01(static_cast<float>(GetPixelHeight(includeInput)) / static_cast<float>(Screen::Height()));
}

}  // namespace paxhaven::TouchScreenKeyboardUtils
