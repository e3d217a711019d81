#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json_fwd.h"

namespace paxhaven {

/// The value of an event's parameter: nothing, a text, a number, a flag, or an enumeration, which is kept by name.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(bool flag) : _value(flag) {}
    AnalyticsValue(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(float number) : _value(number) {}
    AnalyticsValue(double number) : _value(number) {}
    template <NamedEnum E>
    AnalyticsValue(E value) : _value(ToString(value)) {}
    template <class T>
    AnalyticsValue(const std::optional<T>& value) : AnalyticsValue(value ? AnalyticsValue(*value) : AnalyticsValue()) {}

    /// "12", "0.1", "NaN", "True"; empty for nothing.
    std::string Text() const;
    void WriteTo(Json& json) const;

private:
    std::variant<std::monostate, std::string, bool, std::int64_t, float, double> _value;
};

struct AnalyticsParameter {
    std::string Name;
    AnalyticsValue Value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace paxhaven
