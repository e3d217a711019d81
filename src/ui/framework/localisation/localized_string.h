#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/codec.h"

namespace paxhaven {

/// A translation key or a literal text, with the values of its placeholders. It is translated each time it is
/// converted, never changes, and is cheap to copy. A default one is null.
///
///     LocalizedString::FromKey("Hud/Level").Replace("#LEVEL", ToText(level)).ToString()
class LocalizedString {
public:
    /// Placeholders and their values, applied in order: of two that begin alike, give the longer first.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    LocalizedString() = default;
    /// With a key, the literal is ignored.
    LocalizedString(std::optional<std::string> key, std::optional<std::string> literal, Parameters parameters = {});
    static LocalizedString FromKey(std::string key) { return {std::move(key), std::nullopt}; }
    static LocalizedString FromText(std::string text) { return {std::nullopt, std::move(text)}; }

    [[nodiscard]] LocalizedString Replace(std::string placeholder, std::string value) const;
    [[nodiscard]] LocalizedString Replace(const Parameters& added) const;
    [[nodiscard]] LocalizedString WithParameters(std::string placeholder, std::string value) const {
        return Replace(std::move(placeholder), std::move(value));
    }
    [[nodiscard]] LocalizedString WithParameters(const Parameters& added) const { return Replace(added); }

    bool IsNull() const { return !_data; }
    std::optional<std::string> Key() const;
    /// Nothing for a null string.
    std::optional<std::string> ToOptionalString() const;
    /// Empty for a null string.
    std::string ToString() const { return ToOptionalString().value_or(""); }
    operator std::string() const { return ToString(); }

    /// Only copies of one string are equal, so a view model that is built anew is shown anew, in the present language.
    bool operator==(const LocalizedString&) const = default;

    friend std::string operator+(const LocalizedString& a, const LocalizedString& b) {
        return a.ToString() + b.ToString();
    }
    friend std::string operator+(const LocalizedString& a, const std::string& b) { return a.ToString() + b; }
    friend std::string operator+(const std::string& a, const LocalizedString& b) { return a + b.ToString(); }
    /// For fmt.
    friend std::string format_as(const LocalizedString& text) { return text.ToString(); }

private:
    struct Data;

    std::shared_ptr<const Data> _data;
};

/// A key, which the content check looks up, or `{ text: literal }`.
template <>
struct Codec<LocalizedString> {
    static void Read(LocalizedString& value, const Json& json, ReadContext& context);
    static void Write(const LocalizedString& value, Json& json, const JsonOptions& options);
    static void Check(const LocalizedString& value, ContentCheck& check, bool required);
};

}  // namespace paxhaven
