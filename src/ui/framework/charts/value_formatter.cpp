#include "ui/framework/charts/value_formatter.h"

#include "engine/locale/format.h"

namespace paxhaven {

std::string ValueFormatter::FormatValue(double value, ValueFormattingType type, const std::string& format) const {
    using enum ValueFormattingType;
    if (type == None) return ToText(value);
    if (type != Personalized && type != SmartPersonalized) return SmartFormat(value);
    return PersonalizedFormat(value, format.empty() ? "{0}" : format, type == SmartPersonalized);
}

std::string ValueFormatter::SmartFormat(double value) const {
    return ToText(value, "0");
}

std::string ValueFormatter::PersonalizedFormat(double value, const std::string& format, bool smart) const {
    return smart ? Format(format, SmartFormat(value)) : Format(format, value);
}

}  // namespace paxhaven
