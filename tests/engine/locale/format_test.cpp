/*
 * Pins the exact text that numbers, dates and durations take under standard formats, custom
 * pictures and composite strings, and how a culture changes it. The value tables run through one
 * helper that formats a value and compares the result. The culture tests at the end check the data
 * beneath the formatting: week rules, clock style, sort order, casing and currency.
 */
#include "engine/locale/format.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

struct Case {
    FormatArgument value;
    const char* format;
    const char* expected;
    const char* culture = "en-US";
};

// The format and culture are added to the failure message because all rows of a table fail at the
// same line.
void Check(std::initializer_list<Case> cases) {
    for (const auto& [value, format, expected, culture] : cases) {
        EXPECT_EQ(ToText(value, format, Culture::Get(culture)), expected) << format << " in " << culture;
    }
}

TEST(Format, StandardNumbers) {
    // Halves round away from zero on the decimal digits, so 2.675 gives 2.68 although its binary
    // value lies just below that. Rounding may add a digit, as 999.96 becomes 1,000.0, and a
    // negative that rounds to zero loses its sign. A float without a format shows at most seven
    // significant digits, so 12345678 turns into 1.234568E+07.
    Check({{-1234567, "n0", "-1,234,567"},
           {1234567.891, "N", "1.234.567,89", "de"},
           {1234567, "n0", "1\u00A0234\u00A0567", "fr"},
           {1234567, "n0", "12,34,567", "en-IN"},
           {1234, "n0", "1,234", "ar-EG"},
           {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
           {2.5, "F0", "3"},
           {2.675, "F2", "2.68"},
           {999.96F, "n1", "1,000.0"},
           {-0.4, "F0", "0"},
           {0.004, "F1", "0.0"},
           {-5, "D2", "-05"},
           {0, "D2", "00"},
           {255, "X4", "00FF"},
           {0.256, "P0", "26%"},
           {4.99, "c", "$4.99"},
           {1234.5, "E2", "1.23E+003"},
           {0.1F + 0.6F, "", "0.7"},
           {0.1 + 0.2, "R", "0.30000000000000004"},
           {100.0, "", "100"},
           {12345678.0F, "", "1.234568E+07"},
           {0.0001, "", "0.0001"},
           {0.00001, "", "1E-05"},
           {std::nanf(""), "F0", "NaN"}});
}

TEST(Format, NumberPictures) {
    // A # drops a digit that is zero after rounding, and the point goes with the last decimal:
    // 2.001 becomes 2. Quoted text may split one number, so 930 reads 09:30. Sections serve
    // positive, negative and zero in that order, and the choice follows the rounded value: -0.2
    // becomes 0 and takes the third.
    Check({{5, "00", "05"},
           {123, "00", "123"},
           {-5, "00", "-05"},
           {0.25, "0.0", "0.3"},
           {1.5, "0.##", "1.5"},
           {2.001, "0.##", "2"},
           {0.5, "#.0#", ".5"},
           {1234.5, "#,0.00", "1,234.50"},
           {0.5, "0%", "50%"},
           {930, "00':'00", "09:30"},
           {3, "+0;(0);none", "+3"},
           {-3, "+0;(0);none", "(3)"},
           {-0.2, "+0;(0);none", "none"}});
}

TEST(Format, Dates) {
    // Day 5 and month 3 could each pass for the other, so a swapped order shows, and 14 o'clock
    // tells the 24-hour clock from the 12-hour one.
    const DateTime date = DateTime::Utc(2024, 3, 5, 14, 7, 9).AddMilliseconds(120);
    Check({{date, "", "03/05/2024 14:07:09", ""},
           {date, "F", "Tuesday, 05 March 2024 14:07:09", ""},
           {date, "dd/MM/yyyy - hh:mm tt", "05/03/2024 - 02:07 PM", ""},
           {date.Date(), "h tt", "12 AM"},
           {date, "yyyy-MM-ddTHH:mm:ssZ", "2024-03-05T14:07:09Z"},
           {date, "yyMMddHHmmssffffff", "240305140709120000"},
           {date, "o", "2024-03-05T14:07:09.1200000Z"},
           {date, "g", "3/5/2024 2:07 PM"},
           {date, "g", "05/03/2024 14:07", "fr-FR"},
           {date, "D", "martes, 5 de marzo de 2024", "es"}});
}

TEST(Format, Durations) {
    // One day, one hour, one minute and 1.5 seconds: 86,400 + 3,600 + 60 + 1.5.
    const TimeSpan span = TimeSpan::FromSeconds(90'061.5);
    // A custom picture writes neither the sign nor the parts it leaves out, so the negated span
    // shows 01:01:01 without its day.
    Check({{span, "", "1.01:01:01.5000000"},
           {TimeSpan::FromSeconds(-90), "", "-00:01:30"},
           {span, "dd'd'hh'h'mm'm'ss", "01d01h01m01"},
           {-span, R"(hh\:mm\:ss)", "01:01:01"}});
    // The colon must be escaped or quoted in a duration picture, unlike in one for dates.
    EXPECT_THROW(ToText(span, "hh:mm"), FormatError);
}

TEST(Format, CompositeItems) {
    EXPECT_EQ(FormatInvariant("{1}: {0:n0} {{{2}}}{3}", 1200, "pax", true, std::optional<int>()), "pax: 1,200 {True}");
    // A positive width aligns right and a negative one left. Width counts characters, not bytes: é
    // takes two bytes in UTF-8 and still gets two spaces.
    EXPECT_EQ(FormatInvariant("[{0,3}|{1,-3}|{2:HH:mm}]", 7, "é", DateTime(2024, 1, 1, 6, 5)), "[  7|é  |06:05]");
    // The sole argument is a double, so {1} has no value to show and {0:D} asks for a format meant
    // for integers.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{}", "{0:D}", "{0:'0}"}) {
        EXPECT_THROW(FormatInvariant(bad, 1.5), FormatError) << bad;
    }
}

TEST(Culture, WeeksOfTheYearFollowTheRegion) {
    // 1 January 2022 is a Saturday. American weeks start on Sunday and week 1 holds 1 January, so
    // the next day opens week 2. French weeks start on Monday and that weekend still belongs to
    // week 52. The last day of 2024 stays in week 53, where ISO 8601 would say week 1 of 2025.
    const struct {
        const char* culture;
        DateTime date;
        int week;
    } cases[] = {
        {"en-US", {2022, 1, 1}, 1}, {"en-US", {2022, 1, 2}, 2},    {"fr-FR", {2022, 1, 2}, 52},
        {"fr-FR", {2022, 1, 3}, 1}, {"fr-FR", {2024, 12, 31}, 53},
    };
    for (const auto& [culture, date, week] : cases) EXPECT_EQ(Culture::Get(culture).WeekOfYear(date), week) << culture;
}

TEST(Culture, ADeviceThatNamesNoCultureReadsEnglishOnThe24HourClock) {
    const DateTime afternoon(2024, 3, 5, 14, 7, 9);
    const struct {
        const char* setting;
        const char* language;
        const char* time;
        const char* longTime;
    } cases[] = {
        {"C.UTF-8", "en", "14:07", "14:07:09"},
        {"POSIX", "en", "14:07", "14:07:09"},
        {"", "en", "14:07", "14:07:09"},
        {"en_US.UTF-8", "en", "2:07 PM", "2:07:09 PM"},
        {"en_GB.UTF-8", "en", "14:07", "14:07:09"},
        {"fr_FR@euro", "fr", "14:07", "14:07:09"},
    };
    for (const auto& [setting, language, time, longTime] : cases) {
        const Culture& culture = Culture::OfLocaleSetting(setting);
        EXPECT_EQ(culture.LanguageCode(), language) << setting;
        EXPECT_EQ(ToText(afternoon, "t", culture), time) << setting;
        EXPECT_EQ(ToText(afternoon, "T", culture), longTime) << setting;
    }
    // Only the clock differs from American English.
    const Culture& unnamed = Culture::OfLocaleSetting("C");
    EXPECT_EQ(unnamed.CurrencyCode(), "USD");
    EXPECT_EQ(ToText(afternoon, "d", unnamed), "3/5/2024");
    EXPECT_EQ(ToText(1234567.5, "n1", unnamed), "1,234,567.5");
}

TEST(Culture, OrdersAndCasesTextAsItsLanguageDoes) {
    // Comparing bytes would put é after Z.
    EXPECT_LT(Culture::Get("fr").Compare("école", "Zèbre"), 0);
    // Turkish pairs the dotted i with a dotted capital.
    EXPECT_EQ(Culture::Get("tr").ToUpper("izmir"), "İZMİR");
    EXPECT_EQ(Culture::Get("pt_BR").EnglishLanguageName(), "Portuguese");
    EXPECT_EQ(Culture::ForCurrency("JPY")->Name(), "ja-JP");
    // An unknown currency gives null, so the result needs a check before use.
    EXPECT_EQ(Culture::ForCurrency("???"), nullptr);
}

}  // namespace
}  // namespace paxhaven
