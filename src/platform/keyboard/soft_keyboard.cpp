/*
 * Holds the last reported keyboard frame in one static slot: a report overwrites it, an empty one
 * clears it.
 */
#include "platform/keyboard/soft_keyboard.h"

#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<std::optional<SoftKeyboard::Frame>> shownKeyboard;

}  // namespace

std::optional<SoftKeyboard::Frame> SoftKeyboard::Current() {
    return *shownKeyboard;
}

void SoftKeyboard::Report(std::optional<Frame> frame) {
    *shownKeyboard = frame;
}

}  // namespace paxhaven
