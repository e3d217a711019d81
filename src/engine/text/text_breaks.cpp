/*
 * Asks ICU where lines may break and how directions nest. Both questions go through a copy of the
 * text with one UTF-16 unit a character, so that ICU's positions are the caller's indices. If ICU
 * fails, the answers fall back to no breaks and to level 0.
 */
#include "engine/text/text_breaks.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

namespace paxhaven {
namespace {

constexpr char32_t kFirstRightToLeftCode = 0x590;

/// One unit for each character, so that indices carry over. What needs two is broken around like an ideograph.
std::u16string Narrow(std::span<const char32_t> text) {
    std::u16string units;
    units.reserve(text.size());
    for (char32_t code : text) units.push_back(code <= 0xFFFF ? static_cast<char16_t>(code) : u'\u2603');
    return units;
}

}  // namespace

std::vector<bool> FindLineBreaks(std::span<const char32_t> text) {
    UErrorCode status = U_ZERO_ERROR;
    // Opened once and kept, as only the text changes between calls.
    static const icu::LocalUBreakIteratorPointer iterator(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    const std::u16string units = Narrow(text);
    const int length = static_cast<int>(units.size());
    std::vector<bool> breaks(length);
    if (iterator.isNull()) return breaks;

    ubrk_setText(iterator.getAlias(), units.data(), length, &status);
    // The first boundary found lies after the start, so `breaks[0]` is always false; `SetText`
    // relies on that.
    for (int at = ubrk_next(iterator.getAlias()); at != UBRK_DONE && at < length; at = ubrk_next(iterator.getAlias()))
        breaks[at] = true;
    return breaks;
}

std::vector<std::uint8_t> FindBidiLevels(std::span<const char32_t> text) {
    std::vector<std::uint8_t> levels(text.size());
    if (std::ranges::all_of(text, [](char32_t code) { return code < kFirstRightToLeftCode; })) return levels;

    const std::u16string units = Narrow(text);
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    // The first strongly directed character sets the direction of the paragraph, left to right if
    // there is none.
    ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int>(units.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* found = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_SUCCESS(status)) std::copy_n(found, levels.size(), levels.begin());
    return levels;
}

// Levels {0, 1, 1, 0} give {0, 2, 1, 3}.
std::vector<int> VisualOrder(std::span<const std::uint8_t> levels) {
    std::vector<int> order(levels.size());
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
    return order;
}

}  // namespace paxhaven
