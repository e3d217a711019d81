/*
 * Keeps a key or a literal with its placeholder values in shared data that does not change after
 * construction. Replace builds a new string from a copy, and the text is put together only on
 * conversion. The codec stores a key as a plain string and a literal as a map.
 */
#include "ui/framework/localisation/localized_string.h"

#include "engine/core/strings.h"
#include "engine/locale/translations.h"

namespace paxhaven {

struct LocalizedString::Data {
    std::optional<std::string> localizationKey, localizedString;
    Parameters parameters;
};

LocalizedString::LocalizedString(std::optional<std::string> key, std::optional<std::string> literal,
                                 Parameters parameters)
    : _data(new Data{std::move(key), std::move(literal), std::move(parameters)}) {}

LocalizedString LocalizedString::Replace(std::string placeholder, std::string value) const {
    return Replace(Parameters{{std::move(placeholder), std::move(value)}});
}

LocalizedString LocalizedString::Replace(const Parameters& added) const {
    // A null string becomes a non-null one here, with neither key nor literal.
    Data copy = _data ? *_data : Data();
    copy.parameters.insert(copy.parameters.end(), added.begin(), added.end());
    return {std::move(copy.localizationKey), std::move(copy.localizedString), std::move(copy.parameters)};
}

std::optional<std::string> LocalizedString::Key() const {
    return _data ? _data->localizationKey : std::nullopt;
}

std::optional<std::string> LocalizedString::ToOptionalString() const {
    if (!_data) return {};
    std::optional<std::string> text = _data->localizedString;
    if (_data->localizationKey) text = Translations::Translate(*_data->localizationKey);
    // "Level #LEVEL" with "#LEVEL" set to "7" becomes "Level 7". A value that contains a later
    // placeholder has that replaced too. With any parameters the result is a string, even if there
    // was no text.
    for (const auto& [placeholder, value] : _data->parameters) text = ReplaceAll(text.value_or(""), placeholder, value);
    return text;
}

void Codec<LocalizedString>::Read(LocalizedString& value, const Json& json, ReadContext& context) {
    const Json* literal = json::IsMap(json) ? json::Find(json, "text") : nullptr;
    std::string text;
    ReadValue(text, literal ? *literal : json, context);
    value = literal ? LocalizedString::FromText(text) : LocalizedString::FromKey(text);
}

void Codec<LocalizedString>::Write(const LocalizedString& value, Json& json, const JsonOptions&) {
    // A key is written without its parameters.
    if (value.IsNull() || value.Key()) return WriteValue(value.Key(), json);
    json::SetMap(json);
    // The map has no place for parameters, so the literal is written with its values filled in.
    WriteValue(value.ToString(), json::Member(json, "text"));
}

void Codec<LocalizedString>::Check(const LocalizedString& value, ContentCheck& check, bool) {
    const std::optional<std::string> key = value.Key();
    // Null strings and literals have no key and pass.
    if (key && !Translations::Find(*key)) check.Fail("there is no translation of \"" + *key + "\"");
}

}  // namespace paxhaven
