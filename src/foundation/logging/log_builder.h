#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace paxhaven {

class Object;

/// A line of one category under construction. Each step gives a new line and nothing is emitted before Write.
/// Once the category hides the line's level, steps change nothing.
class [[nodiscard]] LogLine {
public:
    explicit LogLine(std::string_view key) : _key(key) {}

    LogLine Warning() const { return AtLevel(LogType::Warning); }
    LogLine Error() const { return AtLevel(LogType::Error); }
    /// Lines of this level are never emitted.
    LogLine Assert() const { return AtLevel(LogType::Assert); }
    /// Write then logs the exception in place of the text.
    LogLine Exception(std::exception_ptr error) const;
    /// The object that the line is about. It must outlive the line.
    LogLine Context(const Object* context) const;

    LogLine Append(std::string_view text) const;
    LogLine Return() const { return Append("\n"); }
    LogLine Separate() const;
    LogLine Introduce() const;

    void Write(std::string_view message = {}) const;
    /// Formats only if the line is shown.
    template <class First, class... Rest>
    void Write(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) const {
        WriteFormatted(format, fmt::make_format_args(first, rest...));
    }

    const std::string& Message() const { return _message; }
    LogType GetLogType() const { return _level; }
    const Object* ObjectContext() const { return _context; }

private:
    bool IsHidden() const;
    LogLine AtLevel(LogType level) const;
    void WriteFormatted(fmt::string_view format, fmt::format_args arguments) const;

    std::string_view _key;
    LogType _level = LogType::Log;
    std::string _message;
    std::exception_ptr _exception;
    const Object* _context = nullptr;
};

/// A log category. Its tag and the levels it shows are in content/foundation/LogsSettings; a key without an entry there
/// is silent. Any thread may write.
///
///     Logs::Shop.Write("Offer {} expired", id);
///     Logs::Shop.Error().Write("No price for {}", id);
class LogBuilder {
public:
    constexpr explicit LogBuilder(const char* key) : _key(key) {}

    LogLine Line() const { return LogLine(_key); }

    LogLine Warning() const { return Line().Warning(); }
    LogLine Error() const { return Line().Error(); }
    LogLine Assert() const { return Line().Assert(); }
    LogLine Exception(std::exception_ptr error) const { return Line().Exception(std::move(error)); }
    LogLine Context(const Object* context) const { return Line().Context(context); }
    LogLine Append(std::string_view text) const { return Line().Append(text); }

    void Write(std::string_view message = {}) const { Line().Write(message); }
    template <class First, class... Rest>
    void Write(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) const {
        Line().Write(format, first, rest...);
    }

    constexpr std::string_view Key() const { return _key; }

private:
    std::string_view _key;
};

}  // namespace paxhaven
