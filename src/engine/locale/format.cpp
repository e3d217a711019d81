/*
 * Fills the items of a format string and turns single values into text. FormatList copies plain
 * characters and hands what stands between two braces to FormatItem, which picks the argument, has
 * ToText write it and pads the result. ToText lets ValueFormatter choose by the type the argument
 * holds, so numbers, dates and durations go on to their own formatters.
 */
#include "engine/locale/format.h"

#include <cstdlib>

#include "engine/core/strings.h"
#include "engine/locale/number_format.h"
#include "engine/locale/parse.h"
#include "engine/locale/time_format.h"

namespace paxhaven {
namespace {

constexpr int kMaxWidth = 1000;

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments, const Culture& culture) {
    // The first colon ends the head, so the comma in "{0:#,0}" and the second colon in "{0:HH:mm}"
    // belong to the format.
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    // Without a comma the width is 0, for no padding; one that can't be read throws below.
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -kMaxWidth ||
        *width > kMaxWidth) {
        throw FormatError(fmt::format("Bad format item {{{}}}", item));
    }

    std::string text =
        ToText(arguments[*index], colon == std::string_view::npos ? "" : item.substr(colon + 1), culture);
    if (*width == 0) return text;
    // Measures the decoded text, not its bytes. With width 5, "42" gets three spaces in front,
    // with -5 behind; a longer text is kept whole.
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(*width) - std::ssize(DecodeUtf8(text))), ' ');
    return *width > 0 ? padding + text : text + padding;
}

struct ValueFormatter {
    std::string_view format;
    const Culture& culture;

    // Texts and flags ignore the format.
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(DateTime date) const { return detail::FormatDate(date, format, culture); }
    std::string operator()(TimeSpan span) const { return detail::FormatDuration(span, format); }
    std::string operator()(auto number) const { return detail::FormatNumber(number, format, culture); }
};

}  // namespace

std::string ToText(const FormatArgument& value, std::string_view format, const Culture& culture) {
    return std::visit(ValueFormatter{format, culture}, value.Get());
}

std::string ToInvariantText(const FormatArgument& value, std::string_view format) {
    return ToText(value, format, Culture::Invariant());
}

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            text += format[++at];
        } else {
            // Stops at a brace of either kind, so an item can't hold one, not even doubled.
            const std::size_t end = format.find_first_of("{}", at + 1);
            if (c == '}' || end == std::string_view::npos || format[end] == '{') {
                throw FormatError(fmt::format("Unmatched brace in \"{}\"", format));
            }
            text += FormatItem(format.substr(at + 1, end - at - 1), arguments, culture);
            // The loop's own step then passes the closing brace.
            at = end;
        }
    }
    return text;
}

}  // namespace paxhaven
