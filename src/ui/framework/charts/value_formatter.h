#pragma once

#include <string>

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(ValueFormattingType, None, Smart, Personalized, SmartPersonalized);

/// Writes the labels of a chart's ticks, dots and bars, in the current culture.
class ValueFormatter {
public:
    virtual ~ValueFormatter() = default;

    /// An empty format stands for "{0}".
    std::string FormatValue(double value, ValueFormattingType type, const std::string& format = {}) const;
    /// By default, the nearest whole number.
    virtual std::string SmartFormat(double value) const;
    std::string PersonalizedFormat(double value, const std::string& format, bool smart = false) const;
};

}  // namespace paxhaven
