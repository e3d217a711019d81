#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace paxhaven {

struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    /// What follows the digits of a percentage.
    std::string percentSuffix = " %";
    /// The size of the groups left of the first one, which always has three digits.
    int outerGroupSize = 3;
};

struct DateSymbols {
    std::array<std::string, 12> months, shortMonths;
    /// Sunday first.
    std::array<std::string, 7> days, shortDays;
    std::string am = "AM", pm = "PM";
    /// Custom patterns, as described in format.h.
    std::string shortDate = "MM/dd/yyyy";
    std::string longDate = "dddd, dd MMMM yyyy";
    std::string shortTime = "HH:mm";
    std::string longTime = "HH:mm:ss";
    std::string monthDay = "MMMM dd";
    std::string yearMonth = "yyyy MMMM";
    DayOfWeek firstDayOfWeek = DayOfWeek::Sunday;
    /// How many days of a year its first week must hold.
    int daysInFirstWeek = 1;
};

/// How a language and region write numbers and dates and order texts. Always with the digits 0 to 9 and the
/// Gregorian calendar. A culture never changes and lives as long as the process; any thread may use it.
class Culture {
public:
    /// For stored data: the same on every device.
    static const Culture& Invariant();
    /// For what the player reads. The device's, until the game's language is set to another one.
    static const Culture& Current();
    /// From LC_ALL or LANG, as `OfLocaleSetting` reads them.
    static const Culture& Device();
    /// What a device's locale setting such as "pt_BR.UTF-8" names. One that names none ("C", "POSIX" or nothing)
    /// gives American English on the 24-hour clock, as the C locale writes the time.
    static const Culture& OfLocaleSetting(std::string_view setting);
    /// Takes a name such as "fr", "pt-BR" or "pt_BR".
    static const Culture& Get(std::string_view name);
    /// The current culture if it pays in that ISO 4217 currency, else the first that does, else null.
    static const Culture* ForCurrency(std::string_view currencyCode);

    /// Holds until the statics are reset.
    static void SetCurrent(const Culture& culture);
    /// Stands in for the device's setting, and outlasts a restart of the game.
    static void SetDevice(const Culture& culture);

    /// "pt-BR"; empty for the invariant culture.
    const std::string& Name() const { return _name; }
    /// "pt".
    std::string LanguageCode() const;
    /// "Portuguese".
    std::string EnglishLanguageName() const;
    bool IsRightToLeft() const;
    /// The ISO 4217 currency of its country, as "USD" for "en-US"; empty for one that names no country.
    std::string CurrencyCode() const;
    const NumberSymbols& Numbers() const { return _numbers; }
    const DateSymbols& Dates() const { return _dates; }

    /// From 1. The last days of December never count as week 1; the first days of January may close the year before.
    int WeekOfYear(DateTime date) const;
    /// An amount of the culture's own currency. A negative `decimals` takes what is usual for it.
    std::string FormatCurrency(double amount, int decimals = -1) const;

    /// Dictionary order: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    bool operator==(const Culture& other) const { return this == &other; }

private:
    struct Rules;
    explicit Culture(std::string name);

    std::string _name;
    NumberSymbols _numbers;
    DateSymbols _dates;
    std::shared_ptr<const Rules> _rules;
};

/// Sorts texts in the dictionary order of the current culture.
struct CultureLess {
    bool operator()(std::string_view a, std::string_view b) const { return Culture::Current().Compare(a, b) < 0; }
};

}  // namespace paxhaven
