/*
 * Turns durations into text along two paths and supplies timestamps in seconds. The Display
 * functions hand a fixed pattern to DurationFormatter, while FormatTime picks the largest unit
 * that applies and adds translated unit names. ToSmartTimeDisplay puts a special text for very
 * short spans in front of FormatTime.
 */
#include "foundation/helpers/time/times.h"

#include "engine/locale/format.h"
#include "engine/locale/translations.h"

namespace paxhaven {

std::string DurationFormatter::Format(std::string_view format, TimeSpan duration) {
    std::string text;
    while (!format.empty()) {
        const bool isOptional = format.front() == '[';
        const std::size_t end = format.find(isOptional ? ']' : '[');
        // An opening bracket that is never closed is dropped, and the rest is read again without
        // it.
        if (isOptional && end == std::string_view::npos) {
            format.remove_prefix(1);
            continue;
        }
        // Without a further "[", `end` is npos and substr takes the whole rest.
        const std::string_view section = isOptional ? format.substr(1, end - 1) : format.substr(0, end);
        format.remove_prefix(isOptional ? end + 1 : section.size());
        if (section.empty()) continue;
        const std::string shown = ToText(duration, section);
        // Comparing the texts, not the durations, hides an optional section whose own unit is
        // zero: "[mm]" vanishes for exactly one hour.
        if (!isOptional || shown != ToText(TimeSpan::Zero(), section)) text += shown;
    }
    return text;
}

std::string Times::ToDurationString(TimeSpan duration, std::string_view format) {
    return DurationFormatter::Format(format, duration);
}

std::string Times::DisplayTimeFromSeconds(std::int64_t seconds, bool showDays) {
    return ToDurationString(TimeSpan::FromSeconds(static_cast<double>(seconds)),
                            showDays ? "dd'd'hh'h'mm'm'ss" : "hh'h'mm'm'ss");
}

std::string Times::DisplayTimeFromSecondsWithoutSeconds(std::int64_t seconds, bool showDays) {
    return ToDurationString(TimeSpan::FromSeconds(static_cast<double>(seconds)), showDays ? "dd'd'hh'h'mm" : "hh'h'mm");
}

std::string Times::DisplayTimeFromMinutesWithoutSeconds(std::int64_t minutes, bool showDays) {
    return DisplayTimeFromSecondsWithoutSeconds(minutes * 60, showDays);
}

std::int64_t Times::GetCurrentIrlTimestamp() {
    return WallClock::UtcNow().ToUnixSeconds();
}

std::int64_t Times::TotalSeconds(DateTime date) {
    // Counts from tick zero instead of using ToUnixSeconds as the current timestamp does. Halves
    // go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt64(RoundHalfToEven(TimeSpan::FromTicks(date.Ticks()).TotalSeconds()));
}

std::string Utils::FormatTime(TimeSpan timeSpan, bool light, bool showDays, bool showBothUnits,
                              bool showLatterPartEvenIfZero) {
    const auto leading = [](int value, std::string_view unitKey) {
        return fmt::format("{:02}{}", value, Translations::Translate(unitKey));
    };
    const auto latter = [&](int value, std::string_view unitKey) -> std::string {
        if (light || (value == 0 && !showLatterPartEvenIfZero)) return {};
        // With "h" and "m" as unit texts, 90 minutes read "01h 30m", or "01h30" without both
        // units.
        return showBothUnits ? " " + leading(value, unitKey) : fmt::format("{:02}", value);
    };

    // The parts are read from the absolute span, so the sign appears once, in front.
    const TimeSpan span = timeSpan.Duration();
    // What shows as zero seconds takes no sign.
    const std::string sign = timeSpan.TotalSeconds() <= -1 ? Culture::Current().Numbers().negativeSign : "";
    if (span.Days() > 0 && showDays) {
        // Days are not padded to two digits, and seconds are left out at this size.
        return sign + std::to_string(span.Days()) + Translations::Translate("Time/Days") +
               latter(span.Hours(), "Time/Hours") + latter(span.Minutes(), "Time/Minutes");
    }
    // Days reach this point when showDays is off and are folded into the hours: 1 day and 2 hours
    // give 26.
    if (const int hours = span.Days() * 24 + span.Hours(); hours > 0) {
        return sign + leading(hours, "Time/Hours") + latter(span.Minutes(), "Time/Minutes");
    }
    if (span.Minutes() == 0) return sign + leading(span.Seconds(), "Time/Seconds");
    return sign + leading(span.Minutes(), "Time/Minutes") + latter(span.Seconds(), "Time/Seconds");
}

std::string Utils::ToSmartTimeDisplay(TimeSpan timeSpan, bool showLatterPartEvenIfZero) {
    if (timeSpan.TotalSeconds() < 1 && timeSpan.Seconds() == 0) return Translations::Translate("UI/BuilderUI/Instant");
    return FormatTime(timeSpan, false, true, true, showLatterPartEvenIfZero);
}

}  // namespace paxhaven
