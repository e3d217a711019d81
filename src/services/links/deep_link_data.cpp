#include "services/links/deep_link_data.h"

#include <cctype>

#include "engine/core/strings.h"

namespace paxhaven {

namespace {

bool IsMadeOf(std::string_view text, std::string_view besidesLettersAndDigits) {
    // The letter is taken as unsigned char because std::isalnum is undefined for negative values,
    // which bytes beyond ASCII can be.
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char letter) {
        return std::isalnum(letter) || besidesLettersAndDigits.find(letter) != std::string_view::npos;
    });
}

/// `query` runs from the first "?" to the next one: what a second "?" begins is not read.
std::map<std::string, std::string> ParseUriParameters(const std::string& query) {
    std::map<std::string, std::string> parameters;
    // The fragment is cut off before the split, or it would end up in the last value.
    for (const std::string& piece : Split(Split(query, '#').front(), '&')) {
        const std::size_t equals = piece.find('=');
        const std::string name = piece.substr(0, equals);
        // A piece such as "a", "a=" or "=5" is skipped, not an error. IsMadeOf refuses an empty
        // name, so name[0] is read only when there is one.
        if (equals == std::string::npos || equals + 1 == piece.size() || !IsMadeOf(name, "_.") || name[0] == '.')
            continue;
        if (!parameters.emplace(name, ReplaceAll(piece.substr(equals + 1), " ", "%20")).second) {
            throw std::invalid_argument("The parameter " + name + " is given twice.");
        }
    }
    return parameters;
}

}  // namespace

std::optional<ApplicationDeepLinkData> ApplicationDeepLinkData::ParseFromDeepLinkUrl(const std::string& link) {
    if (IsBlank(link)) return std::nullopt;
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos || !IsMadeOf(link.substr(0, colon), "+-.") ||
        !std::isalpha(static_cast<unsigned char>(link[0]))) {
        throw InvalidLinkError("The link has no valid scheme.");
    }
    ApplicationDeepLinkData data{link, {}, {}, {}};
    // A valid scheme without "//" is no failure: the result carries the link alone, with an empty
    // scheme and root.
    if (link.compare(colon, 3, "://") != 0) return data;
    const std::vector<std::string> pieces = Split(link.substr(colon + 3), '?');
    data.UrlScheme = link.substr(0, colon);
    data.Root = pieces.front();
    if (pieces.size() > 1 && !IsBlank(pieces[1])) data.Parameters = ParseUriParameters(pieces[1]);
    return data;
}

std::string ApplicationDeepLinkData::ToString() const {
    return fmt::format("UrlScheme: {}\nRoot: {}\nParameters: Total {}\n{}", UrlScheme, Split(Root, '#').front(),
                       Parameters.size(),
                       Join(Parameters, " ", [](const auto& parameter) { return '[' + parameter.first + ']'; }));
}

}  // namespace paxhaven
