/*
 * Turns ICU's locale data into the number, date, currency and sorting rules of a culture. Get
 * builds a culture on first use and keeps it for the life of the process, so references and
 * pointers to it can be held freely. Current gives the chosen culture, or else the device's, which
 * is found from the environment when first needed. The constructor fixes the calendar and digits
 * in the locale before anything is read from it, and the later formatting, sorting and case
 * changes use that same locale.
 */
#include "engine/locale/culture.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>

#include <unicode/calendar.h>
#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>

#include "engine/core/statics.h"
#include "engine/core/strings.h"

namespace paxhaven {
namespace {

// Null means not yet determined for `device` and not chosen for `current`. Neither owns its
// culture. A reset of the statics clears only the choice; the device's culture stays.
std::atomic<const Culture*> device = nullptr;
std::atomic<const Culture*> current = nullptr;
const OnStaticsReset resetCurrent([] { current = nullptr; });

std::string Utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// Without the direction marks and the narrow space, which not every font has.
std::string Plain(icu::UnicodeString text) {
    for (const char16_t* mark : {u"\u200E", u"\u200F", u"\u061C"}) text.findAndReplace(mark, u"");
    return Utf8(text.findAndReplace(u"\u202F", u"\u00A0"));
}

// ICU reports a fallback to more general data as a warning, which counts as success. Only real
// errors throw.
void Check(UErrorCode status, const icu::Locale& locale) {
    if (U_SUCCESS(status)) return;
    throw std::runtime_error(fmt::format("No data for the culture '{}': {}", locale.getName(), u_errorName(status)));
}

// The cast relies on the "latn" digits that the constructor sets: for numbering systems that work
// by rules, ICU creates a formatter of another class.
std::unique_ptr<icu::DecimalFormat> NumberFormatOf(const icu::Locale& locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DecimalFormat> format(
        static_cast<icu::DecimalFormat*>(icu::NumberFormat::createInstance(locale, style, status)));
    Check(status, locale);
    return format;
}

NumberSymbols NumberSymbolsOf(const icu::Locale& locale) {
    using Symbols = icu::DecimalFormatSymbols;
    const auto format = NumberFormatOf(locale, UNUM_DECIMAL);
    const Symbols& symbols = *format->getDecimalFormatSymbols();
    icu::UnicodeString suffix;
    // Some languages put the sign in front, as Turkish does in "%12". Their suffix is empty, and
    // "%" is taken instead. Any space before the sign is part of the suffix.
    const std::string percent = Plain(NumberFormatOf(locale, UNUM_PERCENT)->getPositiveSuffix(suffix));
    return {.decimalSeparator = Plain(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
            .groupSeparator = Plain(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol)),
            .negativeSign = Plain(symbols.getSymbol(Symbols::kMinusSignSymbol)),
            .percentSuffix = percent.empty() ? "%" : percent,
            .outerGroupSize = format->getSecondaryGroupingSize() > 0 ? format->getSecondaryGroupingSize() : 3};
}

/// Rewrites one of ICU's date patterns in the letters of ours.
std::string ToCustomPattern(std::string_view pattern) {
    // Goes through the pattern in runs of one repeated byte. Quoted text and unknown letters are
    // copied, so "d 'de' MMMM 'de' y" becomes "d 'de' MMMM 'de' yyyy". The bytes of a character
    // such as 年 pass through one by one, since none of them equals an ASCII letter.
    std::string custom;
    bool quoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(letter));
        pattern.remove_prefix(run.size());
        // An odd run of quotes opens or closes quoted text; a pair is a literal quote and changes
        // nothing. Without this, an "a" in a quoted word would turn into "tt".
        if (letter == '\'' && run.size() % 2 == 1) quoted = !quoted;
        switch (quoted ? '\0' : letter) {
            case 'y': custom += "yyyy"; break;
            case 'L': custom.append(run.size(), 'M'); break;
            case 'K': custom.append(run.size(), 'h'); break;
            case 'k': custom.append(run.size(), 'H'); break;
            case 'E':
            case 'c': custom += "dddd"; break;
            case 'a':
            case 'B': custom += "tt"; break;
            case 'G': break;
            default: custom += run;
        }
    }
    return ReplaceAll(custom, "\u00A0", " ");
}

DateSymbols DateSymbolsOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols names(locale, status);
    Check(status, locale);

    DateSymbols symbols;
    std::int32_t count = 0;
    std::ranges::transform(std::span(names.getMonths(count), 12), symbols.months.begin(), Plain);
    std::ranges::transform(std::span(names.getShortMonths(count), 12), symbols.shortMonths.begin(), Plain);
    // ICU numbers the weekdays from 1 for Sunday and leaves the first element unused. Skipping it
    // puts Sunday at index 0, as `firstDayOfWeek` also counts.
    std::ranges::transform(std::span(names.getWeekdays(count) + UCAL_SUNDAY, 7), symbols.days.begin(), Plain);
    std::ranges::transform(std::span(names.getShortWeekdays(count) + UCAL_SUNDAY, 7), symbols.shortDays.begin(), Plain);
    symbols.am = Plain(names.getAmPmStrings(count)[0]);
    symbols.pm = Plain(names.getAmPmStrings(count)[1]);
    return symbols;
}

void AddRegionalDateRules(const icu::Locale& locale, DateSymbols& symbols) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    Check(status, locale);

    // ICU picks the order and separators that the locale uses for the wanted fields. The "j" below
    // stands for the locale's own hour form: the same "jm" gives "h:mm tt" for American English
    // and "HH:mm" for German.
    const auto best = [&](const char16_t* fields) {
        return ToCustomPattern(Plain(patterns->getBestPattern(fields, status)));
    };
    symbols.shortDate = best(u"yMd");
    symbols.longDate = best(u"yMMMMEEEEd");
    symbols.shortTime = best(u"jm");
    symbols.longTime = best(u"jms");
    symbols.monthDay = best(u"MMMMd");
    symbols.yearMonth = best(u"yMMMM");
    symbols.firstDayOfWeek = static_cast<DayOfWeek>(calendar->getFirstDayOfWeek(status) - UCAL_SUNDAY);
    symbols.daysInFirstWeek = calendar->getMinimalDaysInFirstWeek();
}

/// A device that names no culture reads American English, but keeps the 24-hour clock of its C locale.
constexpr char kUnnamedDeviceCulture[] = "en-US-u-hc-h23";

std::string DeviceSetting() {
    // LC_ALL overrides LANG, and a variable set to nothing counts as not set.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (setting && *setting) return setting;
    }
    return {};
}

std::string CurrencyOf(const icu::Locale& locale) {
    if (!*locale.getCountry()) return {};
    UErrorCode status = U_ZERO_ERROR;
    // Three letters and the terminator. It starts zeroed, so the result is an empty text if ICU
    // writes no code.
    std::array<char16_t, 4> code{};
    ucurr_forLocale(locale.getName(), code.data(), code.size(), &status);
    return Utf8(code.data());
}

}  // namespace

struct Culture::Rules {
    icu::Locale locale;
    std::unique_ptr<icu::Collator> collator;
};

Culture::Culture(std::string name) : _name(std::move(name)) {
    // ICU functions do nothing once the status holds an error, so the one Check below covers the
    // keywords and the collator alike.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(_name.empty() ? "en" : _name.c_str());
    if (locale.isBogus()) locale = icu::Locale::getEnglish();
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    _rules = std::make_shared<Rules>(
        Rules{locale, std::unique_ptr<icu::Collator>(icu::Collator::createInstance(locale, status))});
    Check(status, locale);

    _dates = DateSymbolsOf(locale);
    // The culture without a name has English names and sorting, but leaves its numbers and
    // regional date rules at their defaults.
    if (_name.empty()) return;
    _numbers = NumberSymbolsOf(locale);
    AddRegionalDateRules(locale, _dates);
}

const Culture& Culture::Invariant() {
    static const Culture& invariant = Get("");
    return invariant;
}

const Culture& Culture::Current() {
    // Read once, so that a reset by another thread between the test and the use cannot yield null.
    const Culture* chosen = current;
    return chosen ? *chosen : Device();
}

const Culture& Culture::Device() {
    // Threads arriving here together find the same culture, since Get keeps one for each name.
    if (!device) device = &OfLocaleSetting(DeviceSetting());
    return *device;
}

const Culture& Culture::OfLocaleSetting(std::string_view setting) {
    // Cuts off encoding and modifier: "de_DE.UTF-8" gives "de_DE", and "C.UTF-8" gives "C", which
    // names no culture.
    const std::string_view name = setting.substr(0, setting.find_first_of(".@"));
    return Get(name.empty() || name == "C" || name == "POSIX" ? kUnnamedDeviceCulture : name);
}

const Culture& Culture::Get(std::string_view name) {
    static std::mutex mutex;
    // Never destroyed, so cultures stay usable while other statics are torn down. A map does not
    // move its elements when it grows, which keeps the references given out valid.
    static auto& known = *new std::map<std::string, Culture>;

    // "en_US" and "en-US" share one culture. Case is not evened out.
    const std::string key = ReplaceAll(name, "_", "-");
    const std::scoped_lock lock(mutex);
    const auto found = known.find(key);
    // Built under the lock, so the constructor must not call Get. If it throws, nothing is stored,
    // and the next call tries again.
    return found != known.end() ? found->second : known.emplace(key, Culture(key)).first->second;
}

const Culture* Culture::ForCurrency(std::string_view currencyCode) {
    // An empty code would otherwise match a locale without a country, for which CurrencyOf is
    // empty too.
    if (currencyCode.empty()) return nullptr;
    // Many countries can share a currency: for "EUR", a current culture of France is kept rather
    // than replaced by the first match in ICU's list.
    if (CurrencyOf(Current()._rules->locale) == currencyCode) return &Current();
    std::int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, count)) {
        if (CurrencyOf(locale) == currencyCode) return &Get(locale.getName());
    }
    return nullptr;
}

// Keeps the address, not a copy, so the culture must live on as those from Get do.
void Culture::SetCurrent(const Culture& culture) {
    current = &culture;
}

void Culture::SetDevice(const Culture& culture) {
    device = &culture;
}

std::string Culture::LanguageCode() const {
    return _rules->locale.getLanguage();
}

std::string Culture::EnglishLanguageName() const {
    icu::UnicodeString name;
    return Utf8(_rules->locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Culture::CurrencyCode() const {
    return CurrencyOf(_rules->locale);
}

bool Culture::IsRightToLeft() const {
    return _rules->locale.isRightToLeft();
}

// Weeks begin on the culture's first day, and days before week 1 belong to the last week of the
// year before. With weeks from Monday and at least 4 days in the first, 1 January 2021, a Friday,
// has 4 days of the old year before it. The 3 that remain are too few, so the week is 0, and the
// call for 31 December 2020 gives (365 + 2) / 7 + 1 = 53. Year 1 has no year before it and starts
// at week 1.
int Culture::WeekOfYear(DateTime date) const {
    const DateTime newYear(date.Year(), 1, 1);
    const int daysOfOldYear =
        (static_cast<int>(newYear.GetDayOfWeek()) - static_cast<int>(_dates.firstDayOfWeek) + 7) % 7;
    const bool newYearIsInWeekOne = 7 - daysOfOldYear >= _dates.daysInFirstWeek;
    const int week = (date.DayOfYear() - 1 + daysOfOldYear) / 7 + (newYearIsInWeekOne ? 1 : 0);
    return week > 0 || date.Year() == 1 ? std::max(week, 1) : WeekOfYear(newYear.AddDays(-1));
}

std::string Culture::FormatCurrency(double amount, int decimals) const {
    const auto format = NumberFormatOf(_rules->locale, UNUM_CURRENCY);
    // ICU would round halves to the even digit by default: 2.5 without decimals would give 2
    // instead of 3.
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    // A negative count keeps the number of decimals usual for the currency.
    if (decimals >= 0) {
        format->setMinimumFractionDigits(decimals);
        format->setMaximumFractionDigits(decimals);
    }
    icu::UnicodeString text;
    return Plain(format->format(amount, text));
}

// Negative, zero or positive, as `a` sorts before, with or after `b`. Zero does not prove that the
// bytes are equal.
int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    return _rules->collator->compareUTF8(a, b, status);
}

// Follows the language, and the length can change: "i" becomes "İ" in Turkish, and "ß" becomes
// "SS".
std::string Culture::ToUpper(std::string_view text) const {
    return Utf8(icu::UnicodeString::fromUTF8(text).toUpper(_rules->locale));
}

std::string Culture::ToLower(std::string_view text) const {
    return Utf8(icu::UnicodeString::fromUTF8(text).toLower(_rules->locale));
}

}  // namespace paxhaven
