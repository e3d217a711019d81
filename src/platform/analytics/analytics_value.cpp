/*
 * Turns an analytics value into text or JSON by visiting the variant that holds it.
 */
#include "platform/analytics/analytics_value.h"

#include <cmath>

#include "engine/core/json.h"

namespace paxhaven {

std::string AnalyticsValue::Text() const {
    return std::visit(
        []<class T>(const T& value) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                // Without this branch fmt would write "true" in lower case.
                return value ? "True" : "False";
            } else if constexpr (std::is_floating_point_v<T>) {
                // fmt would write "nan" here.
                return std::isnan(value) ? "NaN" : fmt::to_string(value);
            } else {
                return fmt::to_string(value);
            }
        },
        _value);
}

void AnalyticsValue::WriteTo(Json& json) const {
    std::visit(
        [&]<class T>(const T& value) {
            // An empty value leaves the target as it was and does not reset it to null.
            if constexpr (!std::is_same_v<T, std::monostate>) json = value;
        },
        _value);
}

}  // namespace paxhaven
