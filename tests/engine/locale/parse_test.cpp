/*
 * Covers reading numbers, dates and durations from text, where a failure is an empty optional and
 * not an exception. Dates are compared as text through one helper, and durations go through the
 * formatter and back.
 */
#include "engine/locale/parse.h"

#include <gtest/gtest.h>

#include "engine/locale/format.h"

namespace paxhaven {
namespace {

// One string carries the whole result: a failed parse shows as empty text, FFF leaves out a zero
// fraction with its point, and K adds Z only for a UTC time.
std::string Shown(std::optional<DateTime> date) {
    return ToInvariantText(date, "yyyy-MM-dd HH:mm:ss.FFFK");
}

TEST(Parse, NumbersMustFillTheText) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* bad : {"", "4 2", "1.5", "2147483648", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(ParseDouble("-1,234.5e1"), -12345);
    EXPECT_EQ(ParseDouble("1.234,5", Culture::Get("de")), 1234.5);
    EXPECT_FALSE(ParseDouble("1.2,3"));
}

TEST(Parse, LenientDates) {
    // An offset moves the time to UTC, even across midnight: 01:00 at +02:00 is 23:00 the day
    // before. A date that starts with the year reads the same in French, while 03/05 follows the
    // culture's order.
    const struct {
        const char *text, *expected, *culture = "";
    } cases[] = {
        {"03/05/2024 14:07:09", "2024-03-05 14:07:09"},
        {"03/05/2024", "2024-05-03 00:00:00", "fr-FR"},
        {"2024-03-05", "2024-03-05 00:00:00", "fr-FR"},
        {"2024-03-05T14:07:09.25Z", "2024-03-05 14:07:09.25Z"},
        {"2024-03-05T01:00:00+02:00", "2024-03-04 23:00:00Z"},
        {"2024-03-05 23:00 -0130", "2024-03-06 00:30:00Z"},
        {"Tue, 05 Mar 2024 14:07:09 GMT", "2024-03-05 14:07:09Z"},
        {"3/5/24 12:30 AM", "2024-03-05 00:30:00", "en-US"},
        {"mardi 5 mars 2024 14:07", "2024-03-05 14:07:00", "fr-FR"},
        {"", ""},
        {"soon", ""},
        {"02/30/2024", ""},
        {"2024-03-05 24:00", ""},
        {"1709215629", ""},
    };
    for (const auto& [text, expected, culture] : cases) {
        EXPECT_EQ(Shown(ParseDateTime(text, Culture::Get(culture))), expected) << text;
    }
}

TEST(Parse, ExactDatesAcceptNothingElse) {
    EXPECT_EQ(Shown(ParseDateTimeExact("05/03/2024 14:07", "dd/MM/yyyy HH:mm", DateTimeKind::Utc)),
              "2024-03-05 14:07:00Z");
    // Each text breaks one rule: a missing leading zero, a missing time, extra seconds, and a day
    // that April lacks.
    for (const char* bad : {"5/03/2024 14:07", "05/03/2024", "05/03/2024 14:07:09", "31/04/2024 14:07"}) {
        EXPECT_FALSE(ParseDateTimeExact(bad, "dd/MM/yyyy HH:mm")) << bad;
    }
}

TEST(Parse, DurationsReadBackAsWritten) {
    for (const double seconds : {0.0, -90.0, 90'061.5}) {
        EXPECT_EQ(ParseTimeSpan(ToText(TimeSpan::FromSeconds(seconds))), TimeSpan::FromSeconds(seconds));
    }
    // A bare number counts days.
    EXPECT_EQ(ParseTimeSpan("3"), TimeSpan::FromDays(3));
    EXPECT_FALSE(ParseTimeSpan("01:60"));
}

}  // namespace
}  // namespace paxhaven
